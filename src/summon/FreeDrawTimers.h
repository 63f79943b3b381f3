// SummonFreeDraw: the summon screen's two free-draw countdowns.
//
// At scene start a missing, empty or unreadable "nextN" / "nextR" becomes now (so the
// first visit offers both free draws). Every frame both keys are read again, so a due
// time a draw has just written shows on the next frame; the lines under the gold and
// gem draw buttons get "1 Free Summon!" or the countdown, and the draw logic is told
// whether each free draw is due. A due time beyond one period (the clock was set back)
// is logged once per visit and waited out: see FreeDrawRule.h.
#pragma once

#include "engine/Clock.h"
#include "engine/Component.h"

namespace numeria {

class Element;

// What the draw logic takes from the timers each frame.
class FreeDrawReceiver {
public:
    virtual ~FreeDrawReceiver() = default;
    virtual void setFreeDraws(bool normalIsFree, bool rareIsFree) = 0;
};

class SummonFreeDraw : public Component {
public:
    Element* textGoldDrawTimer = nullptr;  // under the normal draw; handed over by the builder
    Element* textGemDrawTimer = nullptr;   // under the rare draw
    DateTime nextN;
    DateTime nextR;
    FreeDrawReceiver* generateSummon = nullptr;

    void Start() override;
    void Update() override;

    bool isFreeNormalDraw() const { return freeNormal_; }
    bool isFreeRareDraw() const { return freeRare_; }

private:
    bool freeNormal_ = false, freeRare_ = false;
    bool loggedNormal_ = false, loggedRare_ = false;  // the set-back clock, once a visit
};

}  // namespace numeria
