/*
 * Finds the battle scene's partners at start and leaves for the city or the dialog scene through
 * the shared transition.
 */
#include "battle/TouchController.h"

#include "battle/question/Calculate.h"
#include "engine/Scene.h"
#include "common/SceneChange.h"
#include "common/Transition.h"

namespace numeria {

void TouchController::Start() {
    transition = scene().findObjectOfType<Transition>();
    calculate = scene().findObjectOfType<Calculate>();
    // Without a Calculate the partners stay null, and PressStartBattle returns at once.
    if (calculate) findBattlePartners();
}

void TouchController::toCity() {
    changeScene(*this, transition, SceneId::City, SceneWait::shortThenLong());
}

void TouchController::toDialog() {
    changeScene(*this, transition, SceneId::Dialog, SceneWait::halves());
}

}  // namespace numeria
