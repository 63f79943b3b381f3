// The battle's one end, and the result popup it fills.
//
// A battle ends once: by the win hand-over 1.7 s after the last enemy's fall, or by the
// guardian's fall (HP 0 or time-up). Whichever comes first sets the battle-over mark
// (markBattleOver); the other then finds it set and ends nothing, so the record is
// paid once and the popup never turns from a win into a loss or back. Only a revive
// clears the mark.
//
// BattleEnd stops the three clocks, pays through the reward rules (BattleRewards.h:
// the reward abilities, the record less what an earlier end paid, the guardian's exp),
// loads the guardian again and cancels its skills. Still to come with the battle's
// rewards: the level-up box, the drop award and the video button.
#include <string>

#include "battle/BackgroundBattle.h"
#include "battle/BattleRewards.h"
#include "battle/Calculate.h"
#include "battle/CounterTime.h"
#include "battle/MainEnemy.h"
#include "battle/MainEnemyTimer.h"
#include "battle/MainSummon.h"
#include "battle/MainSummonSp.h"
#include "data/SettingKeys.h"
#include "engine/Element.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

void setText(Element* e, const std::string& value) {
    if (e) e->txt().value = value;
}

}  // namespace

bool Calculate::markBattleOver() {
    if (battleOver) return false;
    battleOver = true;
    return true;
}

void Calculate::BattleEnd() {
    ++battleEndCount;
    if (mainSummonSp) mainSummonSp->startCounter = false;
    if (counterTime) counterTime->startCounter = false;
    if (mainEnemyTimer) mainEnemyTimer->startCounter = false;
    if (mainEnemy) {
        payBattleEnd(*this, *mainEnemy, readRewardHandover(), SaveSystem::LoadGameProgress().progress,
                     mainSummon ? mainSummon->guardianID : 0);
    }
    if (mainSummon) mainSummon->setSummonBaseStat();
    if (mainSummonSp) mainSummonSp->cancelAllSkill();
}

void Calculate::showResultTexts(const ResultPopupTexts& texts) {
    setText(textTitle, texts.title);
    setText(textStage, texts.stage);
    setText(textLevel, texts.level);
    setText(textDifficulty, texts.difficulty);
    setText(textTime, texts.time);
    setText(textReward, texts.reward);
    setText(textPhiQuotes, texts.quote);
    isEligibleButton = texts.videoActive;
}

void Calculate::setBattleWINPopup() {
    if (backgroundBattle) {
        backgroundBattle->stopMusicAll();
        backgroundBattle->startMusicWin();
    }
    isWIN = true;
    const RewardHandover handover = readRewardHandover();
    if (mainEnemy) {
        showResultTexts(winPopupTexts(*mainEnemy, *this, handover, counterTime ? counterTime->timePassed : 0.0f,
                                      header_keys::kCountReward.get()));
    }
    payWinStageProgress(handover);
}

void Calculate::setBattleLOSEPopup() {
    if (backgroundBattle) {
        backgroundBattle->stopMusicAll();
        backgroundBattle->startMusicLose();
    }
    isWIN = false;
    if (mainEnemy) {
        showResultTexts(losePopupTexts(*mainEnemy, *this, readRewardHandover(),
                                       counterTime ? counterTime->timePassed : 0.0f,
                                       mainSummon && mainSummon->isTimeout, header_keys::kCountRevive.get()));
    }
    if (mainSummon) mainSummon->hideAllweapon();
}

}  // namespace numeria
