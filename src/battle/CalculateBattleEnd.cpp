// The battle's one end, the result popup it fills, and the two videos it offers.
//
// A battle ends once: by the win hand-over 1.7 s after the last enemy's fall, or by the
// guardian's fall (HP 0 or time-up). Whichever comes first sets the battle-over mark
// (markBattleOver); the other then finds it set and ends nothing, so the record is
// paid once and the popup never turns from a win into a loss or back. Only a revive
// clears the mark.
//
// BattleEnd stops the three clocks, pays what this battle earned beyond what an earlier
// end paid (payBattleEnd, BattleRewards.h: the reward abilities before any revive, the
// player record, the equipped guardian's exp), loads the guardian again and shows the
// level-up box when its level rose, runs the drop award and cancels the skills.
//
// The video button asks the rewarded-video service for "BattleReward" after a win and
// "BattleRevive" after a loss; with no video ready it shows the ads-not-ready popup.
// The service calls back AddRewardAfterAds (here) or the controller's reSummonActive,
// which each take the reward only through takeVideoReward: the request must be the
// button's own, the result popup still open and the scene not being left. A reward
// that arrives twice, or after the result button was tapped, is dropped with a log
// line and changes no file.
#include <string>

#include "battle/BackgroundBattle.h"
#include "battle/BattlePopups.h"
#include "battle/BattleRewards.h"
#include "battle/Calculate.h"
#include "battle/CounterTime.h"
#include "battle/DropCardGuardian.h"
#include "battle/MainEnemy.h"
#include "battle/MainEnemyTimer.h"
#include "battle/MainSummon.h"
#include "battle/MainSummonSp.h"
#include "common/GuardianMasterData.h"
#include "common/SceneChange.h"
#include "data/SettingKeys.h"
#include "engine/Element.h"
#include "engine/Log.h"
#include "engine/PictureHolder.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

void setText(Element* e, const std::string& value) {
    if (e) e->txt().value = value;
}

// The equipped guardian's figures as the species service last computed them.
EquippedStats lastStats(const MainSummon* summon) {
    if (summon && summon->guardianMasterData) return *summon->guardianMasterData;
    return {};
}

}  // namespace

bool Calculate::markBattleOver() {
    if (battleOver) return false;
    battleOver = true;
    return true;
}

void Calculate::BattleEnd() {
    ++battleEndCount;
    if (mainSummonSp) mainSummonSp->setCharging(false);
    if (counterTime) counterTime->setRunning(false);
    if (mainEnemyTimer) mainEnemyTimer->setRunning(false);
    if (!mainEnemy) {
        Log::line("BATTLE: no enemy side in the scene; the battle's end pays nothing");
        return;
    }
    const EquippedStats before = lastStats(mainSummon);
    payBattleEnd(*this, *mainEnemy, readRewardHandover(), SaveSystem::LoadGameProgress().progress,
                 mainSummon ? mainSummon->guardianID : 0);
    if (mainSummon) mainSummon->setSummonBaseStat();
    showLevelUpIfRaised(before);
    if (dropCardGuardian) dropCardGuardian->setDropCardAfterBattle();
    if (mainSummonSp) mainSummonSp->cancelAllSkill();
}

void Calculate::showLevelUpIfRaised(const EquippedStats& before) {
    const auto texts = levelUpTexts(before, lastStats(mainSummon));
    if (!texts) return;
    setText(LevelCurrent, texts->levelCurrent);
    setText(LevelPrevious, texts->levelPrevious);
    setText(LevelPrevStat, texts->prevStat);
    setText(LevelAddStat, texts->addStat);
    if (BoxLevelup) BoxLevelup->setShown(true);
}

// [SECTION] The result popup

void Calculate::fillResultTexts(const ResultPopupTexts& texts) {
    setText(textLevelEnd, texts.title);
    setText(textLocation, texts.stage);
    setText(textLevel, texts.level);
    setText(textDifficulty, texts.difficulty);
    setText(textTime, texts.time);
    setText(textReward, texts.reward);
    setText(textPhiQuotes, texts.quote);
    setText(textRewardOrRevive, texts.videoLabel);
}

void Calculate::setVideoButton(bool active) {
    isEligibleButton = active;
    if (showButtonRewardRevive) showButtonRewardRevive->setSprite(active ? buttonEnable : buttonDisable);
}

void Calculate::setBattleWINPopup() {
    if (backgroundBattle) {
        backgroundBattle->stopMusicAll();
        backgroundBattle->startMusicWIN();
    }
    isWIN = true;
    const RewardHandover handover = readRewardHandover();
    const float passed = counterTime ? counterTime->timePassed : 0.0f;
    const BattleEarnings earned = mainEnemy ? static_cast<const BattleEarnings&>(*mainEnemy) : BattleEarnings{};
    const ResultPopupTexts texts = winPopupTexts(earned, *this, handover, passed, header_keys::kCountReward.get());
    fillResultTexts(texts);
    if (showPhiResult) showPhiResult->setSprite(phiWIN);
    payWinStageProgress(handover);
    setVideoButton(texts.videoActive);
}

void Calculate::setBattleLOSEPopup() {
    if (backgroundBattle) {
        backgroundBattle->stopMusicAll();
        backgroundBattle->startMusicLOSE();
    }
    isWIN = false;
    const bool timeout = mainSummon && mainSummon->isTimeout;
    const float passed = counterTime ? counterTime->timePassed : 0.0f;
    const BattleEarnings earned = mainEnemy ? static_cast<const BattleEarnings&>(*mainEnemy) : BattleEarnings{};
    const ResultPopupTexts texts =
        losePopupTexts(earned, *this, readRewardHandover(), passed, timeout, header_keys::kCountRevive.get());
    fillResultTexts(texts);
    if (showPhiResult) showPhiResult->setSprite(phiLOSE);
    setVideoButton(texts.videoActive);
    if (mainSummon) mainSummon->hideAllweapon();
}

// [SECTION] Videos

bool Calculate::takeVideoReward(const std::string& category) {
    const bool open = boxPopup && boxPopup->element().isShown() && !isLeavingScene(*this);
    if (pendingVideo != category || !open) {
        Log::line("BATTLE: a \"" + category + "\" reward arrived with " +
                  (pendingVideo.empty() ? std::string("no video asked for") : "\"" + pendingVideo + "\" asked for") +
                  (open ? "" : " and the result popup closed") + "; nothing granted");
        return false;
    }
    pendingVideo.clear();
    return true;
}

void Calculate::AddRewardAfterAds() {
    if (!takeVideoReward("BattleReward") || !mainEnemy) return;
    setVideoButton(false);
    setText(textReward, extraRewardText(mainEnemy->earnedExp, gold, gem));
    const EquippedStats before = lastStats(mainSummon);
    payExtraReward(*mainEnemy, *this);
    if (mainSummon) mainSummon->setSummonBaseStat();
    showLevelUpIfRaised(before);
}

void Calculate::endInVictory(BattleEarnings& takings, int lastGold, int lastExp) {
    completeWinTotals(*this, takings, lastGold, lastExp, readRewardHandover());
    BattleEnd();
    setBattleWINPopup();
}

void Calculate::endInDefeat() {
    totalLOSE = 1;
    BattleEnd();
    setBattleLOSEPopup();
}

void Calculate::ReviveAfterAds() {
    settleRevive(*this);
    if (mainSummon) mainSummon->clearTimeUp();
    if (boxPopup) boxPopup->hide();
    if (boxPopupQuestComplete) boxPopupQuestComplete->hide();
    if (counterTime && mainSummon) counterTime->refill(mainSummon->time);
    if (backgroundBattle) backgroundBattle->initiateBackground();
    // The gauge starts empty and charges again.
    if (mainSummonSp) {
        mainSummonSp->hideSPFull();
        mainSummonSp->restartCharge();
    }
    if (mainSummon) {
        mainSummon->emptySp();
        mainSummon->setCurrentSP();
    }
    clearBattleOver();
}

}  // namespace numeria
