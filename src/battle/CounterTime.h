// CounterTime: the battle clock, on the clock's text in the header.
//
// The guardian has `timeLeft` seconds to win. The clock is one of the battle's three
// clocks (with the enemy's countdown and the SP gauge) that the controller, the exit
// popup and the battle end switch together; while it stands, no HP changes hands.
//
// Every frame, in this order:
//   1. above 30 s left: black text, and the low-time state is cleared;
//   2. at 30 s or less, once: red text, the music switches to the low-time track;
//   3. if it runs: timeLeft and timePassed move by the frame's delta, and the text
//      shows the seconds left ("95", "07", "120");
//   4. if it runs and no time is left: the guardian is lost by time-up.
// Steps 1 and 2 run whether or not the clock runs, so colour and music follow the time
// left while paused too. Step 1 looks at "above 30", not "30 or above": at exactly
// 30.0 s both steps would hold at once and the low-time track would restart every
// frame for as long as the clock stood there.
//
// The clock runs in Update, before the frame's routines: when time runs out in the
// frame in which an enemy's blow lands (a routine), the time-up comes first, the battle
// is over, and the blow takes no HP.
#pragma once

#include "engine/Component.h"

namespace numeria {

class BackgroundBattle;
class Element;
class MainSummon;

class CounterTime : public Component {
public:
    static constexpr float kRunningOut = 30.0f;  // seconds left at which the clock turns red

    Element* counterTime = nullptr;  // its own text
    bool startCounter = false;       // the battle clock runs; gates every change of HP
    float timeLeft = 0.0f;           // seconds left; set from the guardian's time at the start
    float timePassed = 0.0f;         // seconds the clock has run in this battle
    bool isRunningOut = false;       // the red low-time state is on
    MainSummon* mainSummon = nullptr;
    BackgroundBattle* backgroundBattle = nullptr;

    void Start() override;
    void Update() override;

    void setRunning(bool runs) { startCounter = runs; }
    // The clock set to a whole battle's time: the start, a revive.
    void refill(float seconds) { timeLeft = seconds; }
    // Seconds won on top (an answer ability).
    void addSeconds(float seconds) { timeLeft += seconds; }
};

}  // namespace numeria
