// What a battle end pays into the save files, the revive's and the extra-reward video's
// share, the daily video limits, and the result popup's and level-up box's texts.
#include "battle/BattleRewards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessPlatform.h"
#include "engine/Settings.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

// [SECTION] Pure rules

TEST(RewardAbilityBonus, EachTierTakesItsShareOfTheWinBonusRoundedUp) {
    // The first three fields are the input and the last two the expected bonus. A gold ability
    // reads the win gold and an exp ability the win exp, so every row expects 0 in at least one
    // column.
    struct Case {
        int ability;
        int winGold, winExp;
        int gold, exp;
    };
    // From the rows, 22, 44, 68 and 92 give 5, 7, 10 and 20 % of the win gold, and 97 to 100 give
    // 10, 20, 30 and 40 % of the win exp. The small amounts pin the rounding up: 33 gold at 5 % is
    // 1.65 and pays 2, 7 exp at 10 % is 0.7 and pays 1. The last row holds two ids that must pay
    // nothing.
    const Case cases[] = {
        {22, 100, 100, 5, 0},  {44, 100, 100, 7, 0},  {68, 100, 100, 10, 0}, {92, 100, 100, 20, 0},
        {22, 33, 0, 2, 0},     {44, 33, 0, 3, 0},     {68, 33, 0, 4, 0},     {92, 33, 0, 7, 0},
        {97, 100, 50, 0, 5},   {98, 100, 50, 0, 10},  {99, 100, 40, 0, 12},  {100, 100, 50, 0, 20},
        {99, 0, 50, 0, 16},  // in single precision 50 x 0.3 is just above 15
        {97, 0, 7, 0, 1},      {98, 0, 7, 0, 2},      {99, 0, 7, 0, 3},      {100, 0, 7, 0, 3},
        {92, 0, 0, 0, 0},      {101, 100, 100, 0, 0}, {0, 100, 100, 0, 0},
    };
    for (const Case& c : cases) {
        const RewardBonus b = rewardAbilityBonus(GuardianOwn(0, 42, true, 0, c.ability, 0, 0, 0, 0), c.winGold, c.winExp);
        EXPECT_EQ(b.gold, c.gold) << c.ability << " on " << c.winGold;
        EXPECT_EQ(b.exp, c.exp) << c.ability << " on " << c.winExp;
    }
    // Id 22 gives 5 gold and 92 gives 20, the second 92 adding nothing, so 25 and not 45. Id 100
    // gives 40 % of 50 exp, which is 20.
    const RewardBonus all = rewardAbilityBonus(GuardianOwn(0, 42, true, 0, 22, 92, 92, 100, 0), 100, 50);
    EXPECT_EQ(all.gold, 25) << "different ids add up, one id counts once";
    EXPECT_EQ(all.exp, 20);
}

TEST(ResultTexts, RewardAndExtraRewardLines) {
    // The three lines are exp, gold and gems in that order, as the popup tests below show with
    // their distinct amounts.
    EXPECT_EQ(rewardText(120, 57, 5), ": 120\n: 57\n: 5");
    EXPECT_EQ(extraRewardText(121, 7, 0), ": 121+60\n: 7+3\n: 0+0") << "halves round down";
}

TEST(ResultTexts, ElapsedSecondsAreRoundedToWholeSeconds) {
    EXPECT_EQ(elapsedText(0.0f), "0 s");
    EXPECT_EQ(elapsedText(12.4f), "12 s");
    // Half a second goes up, unlike the halves of the extra reward, which go down.
    EXPECT_EQ(elapsedText(12.5f), "13 s");
    EXPECT_EQ(elapsedText(99.75f), "100 s");
}

TEST(ResultTexts, TheWinAndLossPopups) {
    // Exp is read from the earnings but gold and gems from the record, so each is set in the
    // object the popup takes it from.
    BattleEarnings earned;
    earned.earnedExp = 340;
    BattleRecord record;
    record.gold = 210;
    record.gem = 5;
    RewardHandover h;
    h.stage = "Forest";
    h.level = 8;
    h.difficulty = "Hard";

    // The last argument is today's count of watched videos for this offer; 0 leaves the offer
    // open.
    const ResultPopupTexts win = winPopupTexts(earned, record, h, 61.6f, 0);
    EXPECT_EQ(win.title, "BATTLE WIN!");
    EXPECT_EQ(win.stage, ": Forest");
    EXPECT_EQ(win.level, ": 8");
    EXPECT_EQ(win.difficulty, ": Hard");
    EXPECT_EQ(win.time, "62 s");
    EXPECT_EQ(win.reward, ": 340\n: 210\n: 5");
    EXPECT_EQ(win.quote, "Phi\n\"Piece of Cake!\"");
    EXPECT_EQ(win.videoLabel, "+50% Reward\n(Watch Ads)");

    const ResultPopupTexts lose = losePopupTexts(earned, record, h, 30.0f, false, 0);
    EXPECT_EQ(lose.title, "BATTLE LOSE..");
    EXPECT_EQ(lose.stage, ": Forest");
    EXPECT_EQ(lose.time, "30 s");
    EXPECT_EQ(lose.reward, ": 340\n: 210\n: 5");
    EXPECT_EQ(lose.quote, "Phi\n\"Need.. Study..\"");
    EXPECT_EQ(lose.videoLabel, "Revive\n(Watch Ads)");
    // The flag tells a loss by time from a loss by HP, and here it is the title that must change.
    EXPECT_EQ(losePopupTexts(earned, record, h, 30.0f, true, 0).title, "TIME UP..");
}

TEST(ResultTexts, EachVideoOfferIsOpenWhileTodaysCountIsFourOrLess) {
    const BattleEarnings earned;
    BattleRecord record;
    const RewardHandover h;
    // Counts 4 and 5 are the two sides of the limit: the fifth video of a day can still be
    // watched, the sixth cannot.
    for (const auto& [count, open] : {std::pair{0, true}, std::pair{4, true}, std::pair{5, false}, std::pair{9, false}}) {
        EXPECT_EQ(winPopupTexts(earned, record, h, 0, count).videoActive, open) << count;
        EXPECT_EQ(losePopupTexts(earned, record, h, 0, false, count).videoActive, open) << count;
    }
    // The revive flag closes the loss popup's offer even at count 0, and must not leak into the
    // win popup, which shares the same record.
    record.isRevive = true;
    EXPECT_FALSE(losePopupTexts(earned, record, h, 0, false, 0).videoActive) << "one revive a battle";
    EXPECT_TRUE(winPopupTexts(earned, record, h, 0, 0).videoActive) << "a revived win still offers its reward";
}

// The arguments after the level stand in the order of the box's lines: HP, SP, time, attack.
EquippedStats stats(int level, int hp, int sp, float time, int atk) {
    EquippedStats s;
    s.eqLevel = level;
    s.eqHp = hp;
    s.eqSp = sp;
    s.eqTime = time;
    s.eqAtk = atk;
    return s;
}

TEST(LevelUpBox, ShowsTheOldFiguresAndTheGains) {
    // The old stats come first. Each gain is new minus old, such as 82.5 - 75 = 7.5 for the time,
    // and an unchanged figure still prints as +0 so that the lines of both columns stay level.
    const auto texts = levelUpTexts(stats(4, 130, 10, 75.0f, 22), stats(6, 150, 10, 82.5f, 27));
    // The result is empty when the level did not rise, so this must stop the test before the
    // dereferences below.
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->levelCurrent, "6");
    EXPECT_EQ(texts->levelPrevious, "4");
    EXPECT_EQ(texts->prevStat, "130\n10\n75\n22");
    EXPECT_EQ(texts->addStat, "+20\n+0\n+7.5\n+5");
    EXPECT_FALSE(levelUpTexts(stats(6, 150, 10, 82.5f, 27), stats(6, 150, 10, 82.5f, 27))) << "no rise, no box";
}

TEST(LevelUpBox, TimesArePlainDecimals) {
    EXPECT_EQ(plainDecimal(75.0f), "75");
    EXPECT_EQ(plainDecimal(82.5f), "82.5");
    EXPECT_EQ(plainDecimal(0.0f), "0");
    EXPECT_EQ(plainDecimal(3.25f), "3.25");
}

// [SECTION] Payments through the save service

class BattlePayments : public ::testing::Test {
protected:
    // As a fixture member it is built before SetUp touches the save files, and googletest makes a
    // new fixture for each test.
    HeadlessPlatform test;
    BattleRecord record;
    BattleEarnings earned;
    RewardHandover handover;

    void SetUp() override {
        // The equipped guardian stands at position 1 on purpose, so that a payment to the first
        // row by mistake shows up. It starts with 100 exp, which the expected exp totals below
        // include.
        SaveSystem::SaveGuardian(2, {GuardianOwn(0, 7, false, 0, 0, 0, 0, 0, 0),
                                     GuardianOwn(1, 42, true, 100, 22, 97, 0, 0, 0)});  // Gold Digger, Fast Learner Small
        (void)SaveSystem::LoadPlayer();  // 10000 gold, 0 gems, 48 slots, grade "E"
        handover.curScene = "battle";
        handover.stage = "Grassland";
        handover.level = 2;
        handover.difficulty = "Easy";
        handover.gold = 100;
        handover.exp = 200;
        handover.gem = 3;
        record.answerTRUE = {5, 1, 0, 0};
        record.answerFALSE = {1, 0, 0, 2};
        record.maxStreaksTRUE = 4;
    }
    // Both readers load from the save service at every call, so the checks see what was stored and
    // not the fixture's own copies.
    static PlayerData player() { return SaveSystem::LoadPlayer(); }
    static int equippedExp() { return SaveSystem::LoadGuardianPlayer().guardiansOwn[1].curExp; }
    // The first two enemies fell: 10 + 15 gold, 20 + 30 exp.
    void twoEnemiesFell() {
        earned.earnedGold += 25;
        earned.earnedExp += 50;
    }
    // No win totals are completed here, so the handover's gold, exp and gems stay out of the
    // payment. The 5 is the game progress and the 1 the equipped guardian's position.
    void lose() {
        record.totalLOSE = 1;
        payBattleEnd(record, earned, handover, 5, 1);
    }
    void win() {
        // This must come before the payment, as it adds the 40 gold and 60 exp given here and the
        // level's win bonus to the totals that payBattleEnd then pays.
        completeWinTotals(record, earned, 40, 60, handover);
        payBattleEnd(record, earned, handover, 5, 1);
    }
};

TEST_F(BattlePayments, AWinPaysEnemiesWinBonusAndAbilityBonusOnce) {
    twoEnemiesFell();
    win();
    // gold 25 + 40 + 100 + Gold Digger Small ceil(100 x 5 %) = 5; exp 50 + 60 + 200 + ceil(200 x 10 %) = 20.
    EXPECT_EQ(earned.earnedGold, 170);
    EXPECT_EQ(earned.earnedExp, 330);
    const PlayerData p = player();
    EXPECT_EQ(p.totalWIN, 1);
    EXPECT_EQ(p.totalLOSE, 0);
    EXPECT_EQ(p.gold, 10170);
    EXPECT_EQ(p.gem, 3);
    EXPECT_EQ(p.energy, 20) << "a battle end pays no energy";
    EXPECT_EQ(p.answerTRUE, (std::vector<int>{5, 1, 0, 0}));
    EXPECT_EQ(p.answerFALSE, (std::vector<int>{1, 0, 0, 2}));
    EXPECT_EQ(p.streaksTRUE, 4);
    EXPECT_EQ(p.grade, "E");
    EXPECT_EQ(p.maxSlot, 48);
    // The 100 exp the guardian started with plus the 330 earned.
    EXPECT_EQ(equippedExp(), 430);
    EXPECT_EQ(SaveSystem::LoadGuardianPlayer().guardiansOwn[0].curExp, 0) << "only the equipped guardian";
    EXPECT_EQ(record.goldSet, 170);
    EXPECT_EQ(record.gemSet, 3);
    EXPECT_EQ(record.expSet, 330);
}

// A loss pays what the fallen enemies left and the reward abilities' bonus, but none of
// the level's win bonus.
TEST_F(BattlePayments, ALossPaysTheFallenEnemiesAndTheAbilityBonus) {
    // Gold is 25 from the enemies plus 5 % of the level's 100, so 30. Exp is 50 plus 10 % of 200,
    // so 70, on top of the saved 100.
    twoEnemiesFell();
    lose();
    EXPECT_EQ(player().gold, 10030);
    EXPECT_EQ(player().gem, 0);
    EXPECT_EQ(player().totalLOSE, 1);
    EXPECT_EQ(player().totalWIN, 0);
    EXPECT_EQ(equippedExp(), 170);
    // The popup texts are made after the payment, so they include the ability bonus.
    EXPECT_EQ(losePopupTexts(earned, record, handover, 0, false, 0).reward, ": 70\n: 30\n: 0");
}

// The loss already pays 30 gold and 70 exp. The win after it must pay just the rest of the 170 and
// 330, that is 140 and 260, and must not grant the ability bonus again.
TEST_F(BattlePayments, LoseReviveWinPaysEverythingOnceAndCountsBothResults) {
    twoEnemiesFell();
    lose();
    settleRevive(record);
    EXPECT_EQ(Settings::getInt("countRevive"), 1);
    EXPECT_TRUE(record.isRevive);
    // The loss and its answers are already in the save file. Were they left in the record, the
    // second end would count them twice.
    EXPECT_EQ(record.totalLOSE, 0);
    EXPECT_EQ(record.answerTRUE, (std::array<int, 4>{}));
    // Set after settleRevive, which clears the answers. The saved first figure then becomes 5 + 2
    // = 7.
    record.answerTRUE = {2, 0, 0, 0};  // answered after the revive
    win();

    const PlayerData p = player();
    EXPECT_EQ(p.totalWIN, 1);
    EXPECT_EQ(p.totalLOSE, 1);
    EXPECT_EQ(p.gold, 10000 + 25 + 40 + 100 + 5) << "the bonus once";
    EXPECT_EQ(p.gem, 3);
    EXPECT_EQ(p.answerTRUE, (std::vector<int>{7, 1, 0, 0}));
    EXPECT_EQ(equippedExp(), 100 + 50 + 60 + 200 + 20);
}

TEST_F(BattlePayments, AWonExamGivesItsGradeAndSlotsButCountsNoStatistics) {
    handover.curScene = "battle_exam";
    handover.nextGrade = "D";
    win();
    // The setting holds the won grade with WIN appended.
    EXPECT_EQ(Settings::getString("sel_nextGrade"), "DWIN");
    const PlayerData p = player();
    EXPECT_EQ(p.grade, "D");
    EXPECT_EQ(p.maxSlot, 60);
    EXPECT_EQ(p.totalWIN, 0);
    EXPECT_EQ(p.answerTRUE, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(p.streaksTRUE, 0);
    EXPECT_EQ(p.gold, 10000 + 40 + 100 + 5) << "the currencies are paid";
}

TEST_F(BattlePayments, OnlyMapAndStoryBattlesCountOnceTheTutorialIsOver) {
    struct Case {
        const char* scene;
        int progress;
        int wins;
    };
    // At progress 5 or 2 the match and training scenes do not count, while at progress 1 a match
    // does, and so does an empty scene name at 0. The rows for 2 and 1 mark where the tutorial
    // ends.
    const Case cases[] = {
        {"battle", 5, 1}, {"battle_match", 5, 0}, {"battle_training", 2, 0}, {"battle_match", 1, 1}, {"", 0, 1},
    };
    // The save file lives through all rows, so the expected wins are a running total. The record
    // and earnings are cleared for each row instead.
    int wins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " at " << c.progress);
        record = {};
        earned = {};
        handover.curScene = c.scene;
        completeWinTotals(record, earned, 0, 0, handover);
        payBattleEnd(record, earned, handover, c.progress, 1);
        wins += c.wins;
        EXPECT_EQ(player().totalWIN, wins);
    }
}

TEST_F(BattlePayments, TheExtraRewardVideoPaysHalfOfTheWholeBattle) {
    // With no win bonus the ability shares are 0 too, which leaves exactly 7 gold and 281 exp.
    // Both are odd, as are the 3 gems, so each half shows its rounding down.
    handover.gold = 0;
    handover.exp = 0;
    completeWinTotals(record, earned, 7, 281, handover);
    payBattleEnd(record, earned, handover, 5, 1);
    ASSERT_EQ(record.gold, 7);
    // Read after the battle payment and before the video's, so the differences below are the
    // video's alone.
    const int goldBefore = player().gold, expBefore = equippedExp();
    const ExtraReward half = payExtraReward(earned, record);
    EXPECT_EQ(half.gold, record.gold / 2);
    EXPECT_EQ(half.gold, 3) << "7 gold gives 3";
    EXPECT_EQ(half.exp, 140);
    EXPECT_EQ(half.gem, 1);
    EXPECT_EQ(player().gold, goldBefore + 3);
    EXPECT_EQ(player().gem, 3 + 1);
    EXPECT_EQ(equippedExp(), expBefore + 140);
    EXPECT_EQ(player().totalWIN, 1) << "the video adds no win";
    EXPECT_EQ(Settings::getInt("countReward"), 1);
}

TEST_F(BattlePayments, AWonLevelOpensTheNextOne) {
    StageLevelData stages = SaveSystem::newGameStage();
    // The won level equals the stage's stored level, 2, and the win moves it on to 3.
    stages.stageLevel1 = 2;
    stages.stageLevel2 = 1;
    SaveSystem::SaveStageProgress(stages);
    SaveSystem::ChangeGameProgress(5, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    payWinStageProgress(handover);
    EXPECT_EQ(SaveSystem::LoadStageProgress().stageLevel1, 3);
}

// The equipped guardian's row must be at its position in the saved list; a list that
// does not hold it gives no ability bonus, never a crash.
TEST_F(BattlePayments, AnOwnedListWithoutTheEquippedRowPaysNoAbilityBonus) {
    // The one row of the second list carries abilities 92 and 100. Falling back to it would add 20
    // gold and 80 exp, so the plain 25 and 50 below prove that no other row stands in.
    for (const auto& list : {std::vector<GuardianOwn>{}, std::vector<GuardianOwn>{GuardianOwn(0, 42, true, 0, 92, 100, 0, 0, 0)}}) {
        SaveSystem::SaveGuardian(static_cast<int>(list.size()), list);
        record = {};
        earned = {};
        twoEnemiesFell();
        // A loss keeps the level's win bonus out, so the totals are just what the two enemies
        // gave.
        record.totalLOSE = 1;
        payBattleEnd(record, earned, handover, 5, 1);  // position 1: past the end of both lists
        EXPECT_EQ(earned.earnedGold, 25);
        EXPECT_EQ(earned.earnedExp, 50);
    }
    EXPECT_TRUE(test.logged("BATTLE: the equipped guardian's position 1 is not in the owned list of 0"));
    EXPECT_TRUE(test.logged("BATTLE: the equipped guardian's position 1 is not in the owned list of 1"));
    // The row sits at position 0 while the payment was told 1, so the exp finds its guardian by
    // the equipped mark and not by the position.
    EXPECT_EQ(SaveSystem::LoadGuardianPlayer().guardiansOwn[0].curExp, 50) << "the equipped guardian still gets its exp";
}

}  // namespace
}  // namespace numeria
