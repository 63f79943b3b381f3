// CounterTime: the battle clock, the time the guardian has left to win.
//
// So far it only holds what the scene controller sets: whether the clock runs and the
// seconds left. The countdown itself, its bar and the loss at zero come with the
// guardian's battle unit; until then the clock stands still.
#pragma once

#include "engine/Component.h"

namespace numeria {

class CounterTime : public Component {
public:
    bool startCounter = false;  // the battle clock runs; gates every change of HP
    float timeLeft = 0.0f;      // seconds left, set from the guardian's time at the start
};

}  // namespace numeria
