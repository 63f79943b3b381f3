// BattleRewards: what a battle end pays, and the texts of its result popup.
//
// The battle ends with a win (the last enemy falls), a loss (the guardian's HP at 0) or
// a time-up, which is paid like a loss. A revive by video lets the fight go on and end
// once more in the same scene; each end pays only what the earlier one did not.
//
// The win hand-over (completeWinTotals), 1.7 s after the last enemy falls: the win is
// counted, the last enemy's gold and exp and the level's win bonus ("sel_gold",
// "sel_exp", "sel_gem") join the earnings; a won grade exam also earns the grade
// examined and 12 guardian slots and leaves "sel_nextGrade" as that grade + "WIN".
// A loss earns none of the win bonus: only what the fallen enemies left.
//
// payBattleEnd, at each end, through the save service in this order:
//   1. before a revive only: the reward abilities' bonus joins the earnings, so it is
//      paid on a loss too and never twice (rewardAbilityBonus);
//   2. the copies: gold, gems, grade and slots of the earnings;
//   3. an academy battle ("cur_scene" other than "battle") once the tutorial is over
//      (game progress 2 or more) counts no win, loss, answers or streak;
//   4. one player status change: the counts, the answers, the streak, gold and gems less
//      the paid marks, no energy, the slots;
//   5. the equipped guardian(s) get the earned exp less the exp paid mark;
//   6. the paid marks move up to what was paid.
// The caller then reloads the guardian (level-up box, levelUpTexts) and runs the drop
// award (DropCardPass.h). A won battle also gets its stage progress (payWinStageProgress).
//
// The extra-reward video (payExtraReward) pays half the whole battle's exp, gold and
// gems as they stood at the last end, rounded toward zero, and counts the day's
// "countReward". The revive (settleRevive) counts "countRevive", marks the battle as
// revived and clears the counts, grade, slots and answers so the next end pays none of
// them twice. Each of the two video offers is open while its counter is 4 or less.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "battle/rewards/BattleTotals.h"
#include "data/EquippedStats.h"
#include "data/Records.h"

namespace numeria {

// What the battle reads of its hand-over for the rewards and the result popup.
struct RewardHandover {
    std::string curScene;    // "battle", "battle_exam", "battle_match", "battle_training"
    std::string stage;       // "sel_stage"
    int level = 0;           // "sel_level", 1..8
    std::string difficulty;  // "sel_difficulty"
    std::string nextGrade;   // "sel_nextGrade": the grade examined in an exam
    int gold = 0, exp = 0, gem = 0;  // "sel_gold", "sel_exp", "sel_gem": the win bonus
};

// The hand-over as the stored settings hold it now.
RewardHandover readRewardHandover();

// [SECTION] Reward abilities

struct RewardBonus {
    int gold = 0;
    int exp = 0;
};

// Gold Digger 22/44/68/92: gold + ceil(win gold x 5/7/10/20 %); Fast Learner
// 97/98/99/100: exp + ceil(win exp x 10/20/30/40 %); each id once, all carried add up.
// The base is the level's win bonus, not what enemies left.
RewardBonus rewardAbilityBonus(const GuardianOwn& guardian, int winGold, int winExp);

// Adds the bonus of the guardian at `guardianPosition` of the saved list to the
// earnings (none when the list holds no such row).
void addRewardAbilityBonus(BattleEarnings& earned, int guardianPosition, int winGold, int winExp);

// [SECTION] The ends

// The win hand-over's totals; `lastGold` and `lastExp` are the last enemy's
// ("en3_gold", "en3_exp"). Writes "sel_nextGrade" after a won exam.
void completeWinTotals(BattleRecord& record, BattleEarnings& earned, int lastGold, int lastExp,
                       const RewardHandover& handover);

// Steps 1 to 6 above; `progress` is the game progress, `guardianPosition` the equipped
// guardian's position in the owned list.
void payBattleEnd(BattleRecord& record, BattleEarnings& earned, const RewardHandover& handover, int progress,
                  int guardianPosition);

// The stage-progress rule for a won level of the hand-over.
void payWinStageProgress(const RewardHandover& handover);

// [SECTION] Videos

inline constexpr int kDailyVideoLimit = 5;  // offers stay open while today's count is below

// Whether an offer is open with `countToday` videos of its kind taken today.
bool videoOfferOpen(int countToday);

struct ExtraReward {
    int exp = 0, gold = 0, gem = 0;
};

// Half the battle's exp, gold and gems (integer halves).
ExtraReward extraRewardOf(const BattleEarnings& earned, const BattleRecord& record);

// Counts the video, gives the equipped guardian the half exp, then the half gold and
// gems to the player record.
ExtraReward payExtraReward(const BattleEarnings& earned, const BattleRecord& record);

// Counts the revive video and clears what the next end must not pay again.
void settleRevive(BattleRecord& record);

// [SECTION] Texts

// ": exp\n: gold\n: gem".
std::string rewardText(int exp, int gold, int gem);
// ": exp+exp/2\n: gold+gold/2\n: gem+gem/2", after the extra-reward video.
std::string extraRewardText(int exp, int gold, int gem);

struct ResultPopupTexts {
    std::string title;       // "BATTLE WIN!", "BATTLE LOSE.." or "TIME UP.."
    std::string stage;       // ": " + stage
    std::string level;       // ": " + level
    std::string difficulty;  // ": " + difficulty
    std::string time;        // elapsed seconds, rounded, + " s"
    std::string reward;      // rewardText
    std::string quote;       // Phi's line
    std::string videoLabel;  // the video button's label
    bool videoActive = false;
};

ResultPopupTexts winPopupTexts(const BattleEarnings& earned, const BattleRecord& record,
                               const RewardHandover& handover, float timePassed, int countReward);
// `timeout`: the clock ran out; after a revive the revive offer is closed whatever the
// day's count says.
ResultPopupTexts losePopupTexts(const BattleEarnings& earned, const BattleRecord& record,
                                const RewardHandover& handover, float timePassed, bool timeout, int countRevive);

// Elapsed seconds as the popup shows them: rounded to whole seconds, halves away from
// zero, then " s".
std::string elapsedText(float seconds);

// [SECTION] Level-up box

struct LevelUpTexts {
    std::string levelCurrent;   // the new level
    std::string levelPrevious;  // the old level
    std::string prevStat;       // old HP, SP, time, attack, one a line
    std::string addStat;        // "+" gains, one a line
};

// The box's texts when the level rose from `before` to `after`; none otherwise. Times
// are written as plain decimals (75, 82.5), the rest as integers.
std::optional<LevelUpTexts> levelUpTexts(const EquippedStats& before, const EquippedStats& after);

// A float as a plain decimal number: the shortest text that reads back as that float.
std::string plainDecimal(float value);

}  // namespace numeria
