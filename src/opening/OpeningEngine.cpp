#include "opening/OpeningEngine.h"

#include <string>

#include "engine/Element.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "data/SettingKeys.h"
#include "save/SaveSystem.h"
#include "common/SceneChange.h"
#include "common/Transition.h"

namespace numeria {
namespace {

constexpr const IntKey& kBeginingKey = opening_keys::kIsBegining;

// The end of the new-game story: the flag has done its work, and the opening dialog
// follows.
SceneId toOpeningDialog() {
    kBeginingKey.set(0);
    return SceneId::Dialog;
}

// The skip reads the flag when its wait is over, so both routines of one path lead to
// the same scene.
SceneId afterSkip() {
    if (kBeginingKey.get() == 1) return toOpeningDialog();
    return SceneId::Cover;
}

}  // namespace

void OpeningEngine::Start() {
    transition = scene().findObjectOfType<Transition>();
    // Read for its side effect only: the first launch creates the game progress file.
    SaveSystem::LoadGameProgress();
    if (kBeginingKey.get() != 1) {
        startRoutine(logoPath());
    } else {
        if (logoScreen) logoScreen->setShown(false);
        startRoutine(storyPath());
    }
}

void OpeningEngine::playStory() {
    if (historyBegining) {
        historyBegining->play();
    } else {
        Log::line("OPENING: the scene has no story narration to play; the story's time still passes");
    }
}

Routine OpeningEngine::logoPath() {
    co_await wait(kLogoSeconds);
    playStory();
    co_await wait(kStorySeconds);
    changeScene(*this, transition, SceneId::Cover);
}

Routine OpeningEngine::storyPath() {
    playStory();
    co_await wait(kStorySeconds);
    changeSceneChosenAtLoad(*this, transition, toOpeningDialog);
}

void OpeningEngine::skipHistoryStory() { changeSceneChosenAtLoad(*this, transition, afterSkip); }

}  // namespace numeria
