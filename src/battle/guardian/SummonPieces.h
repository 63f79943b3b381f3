// SummonPieces: the summon's effect pieces show only while the summon plays.
//
// The card, the circle, the aura, the operator signs and the particles are the summon
// animation's pieces: the controller turns their "startSummon" flag on at the start
// button and off when the guardian arrives. The scene has no animation clips, so this
// small component stands in for them: its element is shown while its flag is on and
// hidden otherwise, and the guardian is not left standing in its summoning light.
#pragma once

#include "engine/Component.h"

namespace numeria {

class Animator;

class SummonPiece : public Component {
public:
    void Start() override;
    void Update() override;

private:
    Animator* animator_ = nullptr;
};

}  // namespace numeria
