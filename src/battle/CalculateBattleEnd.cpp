// The battle's one end, and the result popup it fills.
//
// A battle ends once: by the win hand-over 1.7 s after the last enemy's fall, or by the
// guardian's fall (HP 0 or time-up). Whichever comes first sets the battle-over mark
// (markBattleOver); the other then finds it set and ends nothing, so the record is
// paid once and the popup never turns from a win into a loss or back. Only a revive
// clears the mark.
//
// BattleEnd stops the three clocks, pays the record what this battle earned beyond what
// an earlier end paid (the paid marks goldSet, gemSet, expSet), gives the equipped
// guardian its exp, loads it again and cancels its skills. Still to come with the
// battle's rewards: the reward abilities, the level-up box, the drops and the video
// button.
#include <cmath>
#include <string>
#include <vector>

#include "battle/BackgroundBattle.h"
#include "battle/Calculate.h"
#include "battle/CounterTime.h"
#include "battle/MainEnemy.h"
#include "battle/MainEnemyTimer.h"
#include "battle/MainSummon.h"
#include "battle/MainSummonSp.h"
#include "common/BattleHandover.h"
#include "data/SettingKeys.h"
#include "data/StoryStep.h"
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
        gold = mainEnemy->earnedGold;
        gem = mainEnemy->earnedGem;
        grade = mainEnemy->earnedGrade;
        maxSlot = mainEnemy->earnedMaxSlot;
    }
    // Academy battles count in the record's statistics only during the tutorials.
    if (handover::kCurScene.get() != handover::kSceneBattle &&
        SaveSystem::LoadGameProgress().progress >= StoryStep::BeginingAfterSummonPhi) {
        totalWIN = totalLOSE = maxStreaksTRUE = 0;
        answerTRUE = {};
        answerFALSE = {};
    }
    SaveSystem::PlayerStatusChanges(totalWIN, totalLOSE, grade, std::vector<int>(answerTRUE.begin(), answerTRUE.end()),
                                    std::vector<int>(answerFALSE.begin(), answerFALSE.end()), maxStreaksTRUE,
                                    gold - goldSet, gem - gemSet, energy, maxSlot);
    const int earnedExp = mainEnemy ? mainEnemy->earnedExp : 0;
    SaveSystem::getExpEquipedGuardian(earnedExp - expSet);
    if (mainSummon) mainSummon->setSummonBaseStat();
    goldSet = gold;
    gemSet = gem;
    expSet = earnedExp;
    if (mainSummonSp) mainSummonSp->cancelAllSkill();
}

void Calculate::fillResultTexts() {
    setText(textStage, ": " + handover::kStage.get());
    setText(textLevel, ": " + std::to_string(handover::kLevel.get()));
    setText(textDifficulty, ": " + handover::kDifficulty.get());
    const float passed = counterTime ? counterTime->timePassed : 0.0f;
    setText(textTime, std::to_string(std::lround(passed)) + " s");
    const int exp = mainEnemy ? mainEnemy->earnedExp : 0;
    setText(textReward, ": " + std::to_string(exp) + "\n: " + std::to_string(gold) + "\n: " + std::to_string(gem));
}

void Calculate::setBattleWINPopup() {
    if (backgroundBattle) {
        backgroundBattle->stopMusicAll();
        backgroundBattle->startMusicWin();
    }
    isWIN = true;
    setText(textTitle, "BATTLE WIN!");
    fillResultTexts();
    setText(textPhiQuotes, "Phi\n\"Piece of Cake!\"");
    SaveSystem::SaveChangesStageLevel(false, handover::kStage.get(), handover::kLevel.get(),
                                      handover::kDifficulty.get());
}

void Calculate::setBattleLOSEPopup() {
    if (backgroundBattle) {
        backgroundBattle->stopMusicAll();
        backgroundBattle->startMusicLose();
    }
    isWIN = false;
    setText(textTitle, mainSummon && mainSummon->isTimeout ? "TIME UP.." : "BATTLE LOSE..");
    fillResultTexts();
    setText(textPhiQuotes, "Phi\n\"Need.. Study..\"");
    if (mainSummon) mainSummon->hideAllweapon();
}

}  // namespace numeria
