#include "story/TouchControllerDialog.h"

#include "engine/Element.h"
#include "engine/Scene.h"
#include "common/SceneChange.h"
#include "common/Transition.h"
#include "story/DialogEngine.h"

namespace numeria {

void TouchControllerDialog::Start() {
    dialogEngine = scene().findObjectOfType<DialogEngine>();
    transition = scene().findObjectOfType<Transition>();
    // The dialog player chose its event in its own Start, which runs first (it stands
    // before this controller in the scene).
    if (buttonToCity) buttonToCity->setShown(!dialogEngine || dialogEngine->needsWayOut());
}

void TouchControllerDialog::chatDialog() {
    if (dialogEngine) dialogEngine->changeChat();
}

void TouchControllerDialog::closeGradeUpPopup() {
    if (popupGradeUp) popupGradeUp->setShown(false);
}

void TouchControllerDialog::toCity() { changeScene(*this, transition, SceneId::City); }
void TouchControllerDialog::toDialog() { changeScene(*this, transition, SceneId::Dialog); }
void TouchControllerDialog::toQuest() { changeScene(*this, transition, SceneId::Map); }
void TouchControllerDialog::toBattle() { changeScene(*this, transition, SceneId::Battle); }

}  // namespace numeria
