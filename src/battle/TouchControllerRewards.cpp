// The result popup's side of TouchController: the video button, the revive it leads to,
// and the buttons that close the level-up box and the ads-not-ready popup.
#include <string>

#include "battle/Calculate.h"
#include "battle/CounterTime.h"
#include "battle/MainEnemyTimer.h"
#include "battle/MainSummon.h"
#include "battle/MainSummonSp.h"
#include "battle/TouchController.h"
#include "engine/Element.h"
#include "engine/Log.h"
#include "engine/SceneParts.h"

namespace numeria {

void TouchController::clickAdRewardRevive() {
    if (!calculate || !calculate->isEligibleButton) return;
    if (!adMobEngine) {
        Log::line("BATTLE: no rewarded-video service in the scene; the video button does nothing");
        return;
    }
    const std::string category = calculate->isWIN ? "BattleReward" : "BattleRevive";
    if (!adMobEngine->ShowVideoRewardAd(category)) {
        if (PopupAdsNotReady) PopupAdsNotReady->setShown(true);
        return;
    }
    calculate->awaitVideo(category);
}

void TouchController::reSummonActive() {
    if (!calculate || !calculate->takeVideoReward("BattleRevive")) return;
    if (mainSummon) mainSummon->setSummonBaseStat();
    if (counterTime && mainSummon) counterTime->refill(mainSummon->time);
    // Card, circle, aura, guardian and shadow first, the signs and particles after.
    for (Animator* animator : {summonAnimators[0], summonAnimators[1], summonAnimators[2], summonGuardian,
                               summonShadow})
        setFlag(animator, "startSummon", true);
    for (Animator* unit : {summonGuardian, summonShadow}) {
        setFlag(unit, "startIddle", false);
        setFlag(unit, "startIddleFB", false);
    }
    for (Animator* animator : {summonAnimators[5], summonAnimators[6], summonAnimators[7]})
        setFlag(animator, "startSummon", true);
    calculate->ReviveAfterAds();
    // Like the first summon: an exit popup closed during it leaves the clocks to its end.
    isFightBegun = false;
    startRoutine(reCallingAnimationSummon());
}

Routine TouchController::reCallingAnimationSummon() {
    co_await wait(1.0f);
    play(summonCardSet);
    co_await wait(0.2f);
    play(summonCircleEffect);
    co_await wait(2.0f);

    playArrivalSound();
    for (Animator* animator : summonAnimators) setFlag(animator, "startSummon", false);
    startClocks(true);
    const bool frontBack = mainSummon && mainSummon->movement == "frontback";
    for (Animator* unit : {summonGuardian, summonShadow}) {
        setFlag(unit, "startIddleFB", frontBack);
        setFlag(unit, "startIddle", !frontBack);
    }
    if (mainSummon) mainSummon->reShowWeaponRevive();
}

void TouchController::closePopupLevelUp() {
    if (BoxLevelup) BoxLevelup->setShown(false);
}

void TouchController::closePopupAdsNotReady() {
    if (PopupAdsNotReady) PopupAdsNotReady->setShown(false);
}

}  // namespace numeria
