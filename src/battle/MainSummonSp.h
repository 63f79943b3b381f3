// MainSummonSp: the guardian's SP gauge, which charges towards its skill.
//
// So far it holds what the question loop and the scene controller read and switch: the
// running flag of the charge, the Binary Territory effect (questions of 0 and 1 only),
// whether a skill effect is draining the gauge, and showSPFull() for the skill
// tutorial. The charge, the skills and their effects come with the guardian's skills.
#pragma once

#include "engine/Component.h"

namespace numeria {

class MainSummonSp : public Component {
public:
    bool startCounter = false;
    bool BinaryTeritoryActive = false;
    bool shownFull = false;

    // True while an effect skill runs and drains the gauge; of the effects, only Binary
    // Territory exists so far.
    bool isEffectActive() const { return BinaryTeritoryActive; }

    // Shows the gauge as full (the skill tutorial starts with it full).
    void showSPFull() { shownFull = true; }
};

}  // namespace numeria
