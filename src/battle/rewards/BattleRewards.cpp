/*
 * Settles a finished battle: totals the earnings, pays them into the save and builds the texts of
 * the result popup and the level-up box. On a win, completeWinTotals has to run before
 * payBattleEnd, which copies the earnings into the record and sends the save what is not yet paid.
 * The video reward and the popup texts take gold and gems from that record, so they come after it.
 * A revive resets the record's counts so that the battle can end and be paid again.
 */
#include "battle/rewards/BattleRewards.h"

#include <charconv>
#include <cmath>

#include "battle/guardian/EquippedEntry.h"
#include "battle/hits/HitClass.h"
#include "common/BattleHandover.h"
#include "data/SettingKeys.h"
#include "data/StatusEngine.h"
#include "data/StoryStep.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

struct RewardAbility {
    int abilityId;
    float goldRate;  // share of the win gold
    float expRate;   // share of the win exp
};

// In the order the bonuses are added.
constexpr RewardAbility kRewardAbilities[] = {
    { 22, 0.05f, 0.0f},  // Gold Digger Small
    { 44, 0.07f, 0.0f},  // Gold Digger Medium
    { 68, 0.1f,  0.0f},  // Gold Digger Large
    { 92, 0.2f,  0.0f},  // Gold Digger XL
    { 97, 0.0f,  0.1f},  // Fast Learner Small
    { 98, 0.0f,  0.2f},  // Fast Learner Medium
    { 99, 0.0f,  0.3f},  // Fast Learner Large
    {100, 0.0f,  0.4f},  // Fast Learner XL
};

// A won grade exam: the grade examined and these guardian slots.
constexpr int kExamSlots = 12;

ResultPopupTexts commonTexts(const BattleEarnings& earned, const BattleRecord& record, const RewardHandover& handover,
                             float timePassed) {
    ResultPopupTexts texts;
    texts.stage = ": " + handover.stage;
    texts.level = ": " + std::to_string(handover.level);
    texts.difficulty = ": " + handover.difficulty;
    texts.time = elapsedText(timePassed);
    // Exp comes from the earnings but gold and gems from the record, which payBattleEnd fills.
    texts.reward = rewardText(earned.earnedExp, record.gold, record.gem);
    return texts;
}

}  // namespace

RewardHandover readRewardHandover() {
    RewardHandover h;
    h.curScene = handover::kCurScene.get();
    h.stage = handover::kStage.get();
    h.level = handover::kLevel.get();
    h.difficulty = handover::kDifficulty.get();
    h.nextGrade = handover::kNextGrade.get();
    h.gold = handover::kGold.get();
    h.exp = handover::kExp.get();
    h.gem = handover::kGem.get();
    return h;
}

// [SECTION] Reward abilities

RewardBonus rewardAbilityBonus(const GuardianOwn& guardian, int winGold, int winExp) {
    RewardBonus bonus;
    for (const RewardAbility& ability : kRewardAbilities) {
        // Tiers held together all count, each taken of the plain win amount: Fast Learner Large on
        // 50 exp adds 16, whatever else is held.
        if (!holdsAbility(guardian, ability.abilityId)) continue;
        if (ability.goldRate > 0.0f) bonus.gold += ceilProduct(winGold, ability.goldRate);
        if (ability.expRate > 0.0f) bonus.exp += ceilProduct(winExp, ability.expRate);
    }
    return bonus;
}

void addRewardAbilityBonus(BattleEarnings& earned, int guardianPosition, int winGold, int winExp) {
    const auto entry = loadEquippedEntry(guardianPosition);
    if (!entry) return;
    const RewardBonus bonus = rewardAbilityBonus(*entry, winGold, winExp);
    earned.earnedGold += bonus.gold;
    earned.earnedExp += bonus.exp;
}

// [SECTION] The ends

void completeWinTotals(BattleRecord& record, BattleEarnings& earned, int lastGold, int lastExp,
                       const RewardHandover& handover) {
    record.totalWIN = 1;
    earned.earnedGold += lastGold;
    earned.earnedExp += lastExp;
    earned.earnedGold += handover.gold;
    earned.earnedExp += handover.exp;
    earned.earnedGem += handover.gem;
    if (handover.curScene == handover::kSceneExam) {
        // Taken from the copy, so the earned grade stays plain while the stored value becomes, for
        // example, "CWIN".
        earned.earnedGrade = handover.nextGrade;
        earned.earnedMaxSlot = kExamSlots;
        handover::kNextGrade.set(handover.nextGrade + "WIN");
    }
}

void payBattleEnd(BattleRecord& record, BattleEarnings& earned, const RewardHandover& handover, int progress,
                  int guardianPosition) {
    // Has to come before the copies below, or the bonus would miss the record and the payment.
    // After a revive it is skipped, so one battle does not add it twice.
    if (!record.isRevive) addRewardAbilityBonus(earned, guardianPosition, handover.gold, handover.exp);

    record.gold = earned.earnedGold;
    record.gem = earned.earnedGem;
    record.grade = earned.earnedGrade;
    record.maxSlot = earned.earnedMaxSlot;

    // The two tutorial battles count whatever "cur_scene" holds.
    if (handover.curScene != handover::kSceneBattle && progress >= StoryStep::BeginingAfterSummonPhi) {
        // Only the counts and the streak are dropped here; gold, gems, exp, grade and slots are
        // still sent.
        record.totalWIN = 0;
        record.totalLOSE = 0;
        record.answerTRUE = {};
        record.answerFALSE = {};
        record.maxStreaksTRUE = 0;
    }

    PlayerStatusChange change;
    change.wins = record.totalWIN;
    change.losses = record.totalLOSE;
    change.grade = record.grade;
    change.rightAnswers = record.answerTRUE;
    change.wrongAnswers = record.answerFALSE;
    change.streak = record.maxStreaksTRUE;
    // The earnings are running totals, and goldSet, gemSet and expSet hold what was already paid.
    // If the first end paid 100 gold and the total is 160 at the second, 60 is sent.
    change.gold = record.gold - record.goldSet;
    change.gems = record.gem - record.gemSet;
    change.energy = record.energy;
    change.guardianSlots = record.maxSlot;
    SaveSystem::PlayerStatusChanges(change);
    SaveSystem::getExpEquipedGuardian(earned.earnedExp - record.expSet);

    // Marks everything up to here as paid; set before the payment, these would turn the
    // differences into 0.
    record.goldSet = record.gold;
    record.gemSet = record.gem;
    record.expSet = earned.earnedExp;
}

void payWinStageProgress(const RewardHandover& handover) {
    SaveSystem::SaveChangesStageLevel(false, handover.stage, handover.level, handover.difficulty);
}

// [SECTION] Videos

bool videoOfferOpen(int countToday) { return countToday < kDailyVideoLimit; }

ExtraReward extraRewardOf(const BattleEarnings& earned, const BattleRecord& record) {
    return {earned.earnedExp / 2, record.gold / 2, record.gem / 2};
}

// Pays on each call and leaves the paid marks in the record alone. The daily count goes up here
// but is compared with the limit in videoOfferOpen.
ExtraReward payExtraReward(const BattleEarnings& earned, const BattleRecord& record) {
    const ExtraReward half = extraRewardOf(earned, record);
    header_keys::kCountReward.set(header_keys::kCountReward.get() + 1);
    SaveSystem::getExpEquipedGuardian(half.exp);
    PlayerStatusChange change;
    change.gold = half.gold;
    change.gems = half.gem;
    SaveSystem::PlayerStatusChanges(change);
    return half;
}

// Clears counts that the lost end has already sent, so the next payBattleEnd does not send them
// again. The paid marks for gold, gems and exp must stay, as the next payment is worked out from
// them. The isRevive mark also shuts off the reward abilities and a second revive offer.
void settleRevive(BattleRecord& record) {
    record.isRevive = true;
    header_keys::kCountRevive.set(header_keys::kCountRevive.get() + 1);
    record.totalWIN = 0;
    record.totalLOSE = 0;
    record.maxSlot = 0;
    record.grade.clear();
    record.answerTRUE = {};
    record.answerFALSE = {};
}

// [SECTION] Texts

std::string rewardText(int exp, int gold, int gem) {
    return ": " + std::to_string(exp) + "\n: " + std::to_string(gold) + "\n: " + std::to_string(gem);
}

std::string extraRewardText(int exp, int gold, int gem) {
    // Shows the same truncated halves as extraRewardOf: 15, 40 and 3 read as 15+7, 40+20 and 3+1.
    return ": " + std::to_string(exp) + "+" + std::to_string(exp / 2) + "\n: " + std::to_string(gold) + "+" +
           std::to_string(gold / 2) + "\n: " + std::to_string(gem) + "+" + std::to_string(gem / 2);
}

// Rounds to the nearest second, with a half going up: 12.5 gives "13 s".
std::string elapsedText(float seconds) { return std::to_string(std::lround(seconds)) + " s"; }

ResultPopupTexts winPopupTexts(const BattleEarnings& earned, const BattleRecord& record,
                               const RewardHandover& handover, float timePassed, int countReward) {
    ResultPopupTexts texts = commonTexts(earned, record, handover, timePassed);
    texts.title = "BATTLE WIN!";
    texts.quote = "Phi\n\"Piece of Cake!\"";
    texts.videoLabel = "+50% Reward\n(Watch Ads)";
    texts.videoActive = videoOfferOpen(countReward);
    return texts;
}

ResultPopupTexts losePopupTexts(const BattleEarnings& earned, const BattleRecord& record,
                                const RewardHandover& handover, float timePassed, bool timeout, int countRevive) {
    ResultPopupTexts texts = commonTexts(earned, record, handover, timePassed);
    texts.title = timeout ? "TIME UP.." : "BATTLE LOSE..";
    texts.quote = "Phi\n\"Need.. Study..\"";
    texts.videoLabel = "Revive\n(Watch Ads)";
    texts.videoActive = videoOfferOpen(countRevive) && !record.isRevive;
    return texts;
}

// [SECTION] Level-up box

std::string plainDecimal(float value) {
    // to_chars writes the shortest text that reads back as the same float, so 2.5 stays "2.5"
    // where std::to_string would give "2.500000".
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

std::optional<LevelUpTexts> levelUpTexts(const EquippedStats& before, const EquippedStats& after) {
    // No texts unless the level rose. A jump of several levels gives one box with the whole
    // difference, so 3 to 5 shows the gain of both.
    if (after.eqLevel <= before.eqLevel) return std::nullopt;
    LevelUpTexts texts;
    texts.levelCurrent = std::to_string(after.eqLevel);
    texts.levelPrevious = std::to_string(before.eqLevel);
    // The lines run HP, SP, time, attack here and in addStat; the two orders must match for each
    // gain to belong to its stat.
    texts.prevStat = std::to_string(before.eqHp) + "\n" + std::to_string(before.eqSp) + "\n" +
                     plainDecimal(before.eqTime) + "\n" + std::to_string(before.eqAtk);
    texts.addStat = "+" + std::to_string(after.eqHp - before.eqHp) + "\n+" + std::to_string(after.eqSp - before.eqSp) +
                    "\n+" + plainDecimal(after.eqTime - before.eqTime) + "\n+" +
                    std::to_string(after.eqAtk - before.eqAtk);
    return texts;
}

}  // namespace numeria
