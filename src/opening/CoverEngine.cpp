/*
 * Finds the scene's transition at start and schedules its opening after kCoverOpenDelay.
 */
#include "opening/CoverEngine.h"

#include "engine/Scene.h"
#include "common/SceneChange.h"
#include "common/Transition.h"

namespace numeria {

void CoverEngine::Start() {
    transition = scene().findObjectOfType<Transition>();
    openTransitionAfter(*this, transition, kCoverOpenDelay);
}

}  // namespace numeria
