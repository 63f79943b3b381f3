/*
 * Counts down the guardian's seconds and ends the fight for it when they run out. Other battle
 * code switches startCounter and changes timeLeft between frames, so Update tests both afresh each
 * time.
 */
#include "battle/CounterTime.h"

#include "battle/BackgroundBattle.h"
#include "battle/BattleNumbers.h"
#include "battle/MainSummon.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace numeria {
namespace {
constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kRed{190, 25, 25, 255};  // deep enough to read on the light clock plate
}  // namespace

void CounterTime::Start() {
    counterTime = &element();
    mainSummon = scene().findObjectOfType<MainSummon>();
    backgroundBattle = scene().findObjectOfType<BackgroundBattle>();
    timeLeft = mainSummon ? mainSummon->time : 0.0f;
    timePassed = 0.0f;
    isRunningOut = false;
}

void CounterTime::Update() {
    // Added time re-arms the low-time switch: 25 s plus 10 gives 35, and the next fall to 30
    // starts that track again.
    if (timeLeft > kRunningOut) {
        counterTime->txt().color = kBlack;
        isRunningOut = false;
    }
    if (timeLeft <= kRunningOut && !isRunningOut) {
        isRunningOut = true;
        counterTime->txt().color = kRed;
        if (backgroundBattle) {
            backgroundBattle->stopMusicAll();
            backgroundBattle->startMusicNormalTimeout();
        }
    }
    if (startCounter) {
        const float dt = Time::deltaTime();
        timeLeft -= dt;
        timePassed += dt;
        counterTime->txt().value = clockText(timeLeft);
    }
    if (timeLeft <= 0 && startCounter) {
        // Cleared before the loss is reported, so it is reported once and Calculate::hitsLand()
        // already refuses further hits.
        startCounter = false;
        if (mainSummon) mainSummon->dieByTimeUp();
    }
}

}  // namespace numeria
