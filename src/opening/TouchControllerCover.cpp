#include "opening/TouchControllerCover.h"

#include <string>

#include "engine/Element.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "data/SettingKeys.h"
#include "data/StoryStep.h"
#include "save/SaveSystem.h"
#include "common/SceneChange.h"
#include "common/Transition.h"

namespace numeria {

void TouchControllerCover::Start() { transition = scene().findObjectOfType<Transition>(); }

void TouchControllerCover::clickFromCover() {
    if (isLeavingScene(*this)) return;
    // Any tap on the cover clears a new-game story left unfinished, before it decides.
    opening_keys::kIsBegining.set(0);
    int progress = SaveSystem::LoadGameProgress().progress;
    if (progress < 0) {
        // A negative step belongs to no way out and would leave the player on the cover
        // for good; the opening has not been played, so it starts again.
        Log::line("COVER: game progress " + std::to_string(progress) + " is below 0; starting the opening again");
        progress = 0;
    }
    if (isOpeningOver(progress)) {
        changeScene(*this, transition, SceneId::City, SceneWait::shortThenLong());
    } else if (progress >= StoryStep::BeginingAfterTutor) {
        changeScene(*this, transition, SceneId::Dialog, SceneWait::halves());
    } else {
        opening_keys::kIsBegining.set(1);
        changeScene(*this, transition, SceneId::LogoStory);
    }
    if (buttonClick) buttonClick->play();
}

}  // namespace numeria
