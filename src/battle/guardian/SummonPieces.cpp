/*
 * Start must run before Update, which reads the animator pointer that Start caches.
 */
#include "battle/guardian/SummonPieces.h"

#include "engine/Element.h"

namespace numeria {

void SummonPiece::Start() {
    animator_ = &element().anim();
    Update();
}

void SummonPiece::Update() { element().setShown(animator_->getBool("startSummon")); }

}  // namespace numeria
