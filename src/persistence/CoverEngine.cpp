/*
 * Looks up the scene's transition at start and asks for it to open after kCoverOpenDelay.
 */
#include "persistence/CoverEngine.h"

#include "engine/Scene.h"
#include "persistence/SceneChange.h"
#include "persistence/Transition.h"

namespace numeria {

void CoverEngine::Start() {
    transition = scene().findObjectOfType<Transition>();
    openTransitionAfter(*this, transition, kCoverOpenDelay);
}

}  // namespace numeria
