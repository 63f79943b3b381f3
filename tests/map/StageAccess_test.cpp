/*
 * Checks the stage-map rules and the battle hand-over rules as plain functions, with no scene,
 * save or random source involved. The map tests build a StageLevelData through newGame() or
 * progressOf(), change a few fields and ask which flags, overlays, buttons and levels follow from
 * it. Where a function returns an optional, an unknown name gives an empty one, and the tests keep
 * that apart from a valid zero or an empty text. The hand-over tests feed draws from 1 to 100 and
 * try both sides of a limit, so an off-by-one in a comparison shows up.
 */
#include "map/StageAccess.h"

#include <gtest/gtest.h>

#include "common/BattleHandover.h"

namespace numeria {
namespace {

// Spreads ten level and difficulty pairs over the constructor's flat argument list. Index 0 is
// Grassland and index 6 the Castle, so the order of the pairs must stay the order of the
// arguments.
StageLevelData progressOf(std::array<std::pair<int, const char*>, 10> v) {
    return StageLevelData(false, v[0].first, v[0].second, v[1].first, v[1].second, v[2].first, v[2].second,
                          v[3].first, v[3].second, v[4].first, v[4].second, v[5].first, v[5].second, v[6].first,
                          v[6].second, v[7].first, v[7].second, v[8].first, v[8].second, v[9].first, v[9].second);
}

StageLevelData newGame() {
    std::array<std::pair<int, const char*>, 10> v;
    v.fill({0, "Easy"});
    v[0] = {1, "Easy"};
    return progressOf(v);
}

// Grassland stored at `level` on `difficulty`, the rest as a new game.
StageLevelData grassland(int level, const char* difficulty) {
    StageLevelData p = newGame();
    p.stageLevel1 = level;
    p.stageDifficulties1 = difficulty;
    return p;
}

TEST(StageAccessDrops, EachDifficultyScalesTheBaseChancesRoundingUp) {
    // Normal holds the base values; Easy takes half and Hard one and a half times, with fractions
    // going up. The second chance is 25 on Normal, so Easy gets 12.5 as 13 and Hard 37.5 as 38.
    EXPECT_EQ(scaledDropRates(kBaseDropRates, "Easy"), (DropRates{15, 13, 8, 4, 2, 18, 10}));
    EXPECT_EQ(scaledDropRates(kBaseDropRates, "Normal"), kBaseDropRates);
    EXPECT_EQ(scaledDropRates(kBaseDropRates, "Hard"), (DropRates{45, 38, 23, 11, 5, 53, 30}));
    EXPECT_FALSE(scaledDropRates(kBaseDropRates, "easy").has_value()) << "names are compared exactly";
    EXPECT_FALSE(scaledDropRates(kBaseDropRates, "").has_value());
}

TEST(StageAccessDrops, TheNoteNamesTheFactorOnlyAboveEasy) {
    // Easy has a note that is present but empty, while an unknown name has no note at all. An
    // empty optional would not compare equal to this empty view.
    EXPECT_EQ(difficultyNote("Easy"), std::string_view{});
    EXPECT_EQ(difficultyNote("Normal"), "Drop Rate is 2\u00d7 higher than Easy");
    EXPECT_EQ(difficultyNote("Hard"), "Drop Rate is 3\u00d7 higher than Easy");
    EXPECT_FALSE(difficultyNote("Expert").has_value());
}

// Flags in the order Grassland, Forest, River, Desert, Ruins, Volcano, Castle, Island,
// Portal.
TEST(StageAccessFlags, TheHighestOpenStageDecidesFlagsAndOverlays) {
    struct Case {
        int highest;  // 0: no stage open at all
        std::array<bool, 9> flags;
        std::array<bool, 9> overlays;
    };
    // The Island and Portal flags appear together once the highest open stage is 2, but the Portal
    // loses its overlay at once and the Island only at 7. The Castle keeps its flag hidden and its
    // overlay shown even when its own slot is open.
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 1, 1, 1, 1, 1}},
        {1, {1, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 1, 1, 1, 1, 1}},
        {2, {1, 1, 0, 0, 0, 0, 0, 1, 1}, {0, 0, 1, 1, 1, 1, 1, 1, 0}},
        {4, {1, 1, 1, 1, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1, 0}},
        {6, {1, 1, 1, 1, 1, 1, 0, 1, 1}, {0, 0, 0, 0, 0, 0, 1, 1, 0}},
        {7, {1, 1, 1, 1, 1, 1, 0, 1, 1}, {0, 0, 0, 0, 0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        std::array<std::pair<int, const char*>, 10> v;
        v.fill({0, "Easy"});
        // Stages below the highest get level 8 and the highest gets level 1: for highest 4 the
        // levels are 8, 8, 8, 1. For 0 the loop does nothing, so even Grassland stays at level 0.
        for (int n = 0; n < c.highest; ++n) v[static_cast<std::size_t>(n)] = {n + 1 == c.highest ? 1 : 8, "Normal"};
        const MapFlags f = mapFlags(progressOf(v));
        EXPECT_EQ(f.flagShown, c.flags) << "highest open stage " << c.highest;
        EXPECT_EQ(f.overlayShown, c.overlays) << "highest open stage " << c.highest;
    }
}

TEST(StageAccessFlags, AGapBelowTheHighestOpenStageDoesNotHideItsFlag) {
    StageLevelData p = newGame();
    p.stageLevel1 = 0;
    p.stageLevel3 = 2;  // River open, Grassland and Forest stored closed
    const MapFlags f = mapFlags(p);
    EXPECT_TRUE(f.flagShown[0]);
    EXPECT_TRUE(f.flagShown[1]);
    EXPECT_TRUE(f.flagShown[2]);
}

TEST(StageAccessLevels, NewGameOpensGrasslandEasyLevelOneOnly) {
    const StageLevelData p = newGame();
    EXPECT_EQ(difficultyButtonLooks(p, "Grassland", "Easy"),
              (std::array<std::string_view, 3>{kButtonSelected, kButtonDisable, kButtonDisable}));
    EXPECT_EQ(openLevels(p, "Grassland", "Easy"), 1);
    EXPECT_TRUE(accessDifficulty(p, "Grassland", "Easy"));
    EXPECT_FALSE(accessDifficulty(p, "Grassland", "Normal"));
    EXPECT_FALSE(accessDifficulty(p, "Grassland", "Hard"));
}

TEST(StageAccessLevels, APassedDifficultyOpensAllEightAndTheStoredOneItsLevel) {
    struct Case {
        const char* stored;
        int level;
        const char* viewed;
        int open;
    };
    // The viewed difficulty is compared with the stored one: an earlier one gives all 8 levels,
    // the same one gives the stored level and a later one gives 0. With Hard 3 stored, Easy and
    // Normal give 8 and Hard gives 3.
    const Case cases[] = {
        {"Normal", 1, "Easy", 8},   {"Normal", 1, "Normal", 1}, {"Normal", 1, "Hard", 0},
        {"Hard", 3, "Easy", 8},     {"Hard", 3, "Normal", 8},   {"Hard", 3, "Hard", 3},
        {"Easy", 5, "Easy", 5},     {"Easy", 5, "Normal", 0},   {"Easy", 5, "Hard", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(openLevels(grassland(c.level, c.stored), "Grassland", c.viewed), c.open)
            << c.stored << " " << c.level << " viewed " << c.viewed;

    // No answer is not the same as 0 open levels: an unknown viewed name, stored name or stage
    // leaves the optional empty, even when the other names are valid.
    EXPECT_FALSE(openLevels(grassland(3, "Hard"), "Grassland", "Expert").has_value());
    EXPECT_FALSE(openLevels(grassland(3, "Damaged"), "Grassland", "Easy").has_value());
    EXPECT_EQ(openLevels(newGame(), "Portal", "Hard"), 1) << "the Portal's one level, whatever came before";
    EXPECT_FALSE(openLevels(newGame(), "Atlantis", "Easy").has_value());
}

TEST(StageAccessLevels, ButtonsFollowTheStoredDifficultyAndMarkTheViewedOne) {
    using Looks = std::array<std::string_view, 3>;
    EXPECT_EQ(difficultyButtonLooks(grassland(1, "Normal"), "Grassland", "Normal"),
              (Looks{kButtonEnable, kButtonSelected, kButtonDisable}));
    EXPECT_EQ(difficultyButtonLooks(grassland(1, "Hard"), "Grassland", "Easy"),
              (Looks{kButtonSelected, kButtonEnable, kButtonEnable}));
    // A stored difficulty that is no known name enables nothing, yet the viewed button is still
    // marked as selected. For an unknown stage, as in the last case, even the viewed button is
    // disabled.
    EXPECT_EQ(difficultyButtonLooks(grassland(1, "Damaged"), "Grassland", "Easy"),
              (Looks{kButtonSelected, kButtonDisable, kButtonDisable}));
    EXPECT_EQ(difficultyButtonLooks(newGame(), "Portal", "Hard"),
              (Looks{kButtonEnable, kButtonEnable, kButtonSelected}));
    EXPECT_EQ(difficultyButtonLooks(newGame(), "Atlantis", "Easy"),
              (Looks{kButtonDisable, kButtonDisable, kButtonDisable}));
}

TEST(StageAccessLevels, TheIslandOpensOneLevelPerStoryStagePastEasy) {
    StageLevelData p = newGame();
    EXPECT_EQ(openLevels(p, "Island", "Easy"), 0) << "no story stage past Easy: every level locked";
    // The count goes by the stored difficulty and not by the level: stages 2 to 4 still have level
    // 0 here. Four stages past Easy open four levels, whichever difficulty is viewed.
    p.stageDifficulties1 = p.stageDifficulties2 = p.stageDifficulties3 = p.stageDifficulties4 = "Normal";
    p.stageDifficulties5 = "Easy";
    for (const char* viewed : {"Easy", "Normal", "Hard"}) EXPECT_EQ(openLevels(p, "Island", viewed), 4) << viewed;
    // Island and Portal do not look at the difficulty name, so even Odd is accepted.
    for (const char* diff : {"Easy", "Normal", "Hard", "Odd"}) {
        EXPECT_TRUE(accessDifficulty(p, "Island", diff));
        EXPECT_TRUE(accessDifficulty(p, "Portal", diff));
    }
}

TEST(StageAccessLevels, CastleAndStadiumFollowTheirOwnSlots) {
    StageLevelData p = newGame();
    p.stageLevel7 = 2;
    p.stageDifficulties7 = "Normal";
    p.stageDifficultiesStadium = "Hard";
    EXPECT_EQ(openLevels(p, "Castle", "Normal"), 2);
    EXPECT_TRUE(accessDifficulty(p, "Castle", "Normal"));
    EXPECT_FALSE(accessDifficulty(p, "Castle", "Hard"));
    EXPECT_TRUE(accessDifficulty(p, "Stadium", "Hard"));
    EXPECT_FALSE(accessDifficulty(p, "Atlantis", "Easy"));
    EXPECT_FALSE(accessDifficulty(p, "Grassland", "easy"));
}

TEST(StageAccessSlots, TheLastFreeSlotIsStillFree) {
    EXPECT_FALSE(slotFree(48, 48));
    EXPECT_TRUE(slotFree(47, 48));
}

TEST(BattleHandoverRules, OperatorsFollowTheRunningSumOfRates) {
    // The rates become the running sums 75, 100, 100, 100, and the first sum that reaches the draw
    // names the operator, counted from 1. Draw 75 is still operator 1 and 76 is operator 2.
    const std::array<int, 4> rates = {75, 25, 0, 0};
    EXPECT_EQ(operatorForDraw(1, rates), 1);
    EXPECT_EQ(operatorForDraw(75, rates), 1);
    EXPECT_EQ(operatorForDraw(76, rates), 2);
    EXPECT_EQ(operatorForDraw(100, rates), 2);
    EXPECT_EQ(operatorForDraw(100, {50, 50, 30, 40}), 2) << "a tutorial's 50/50 never reaches x or /";
    // A leading rate of 0 is never picked because draws start at 1. The sums are 0, 0, 60, 100, so
    // 61 falls to the fourth operator.
    EXPECT_EQ(operatorForDraw(61, {0, 0, 60, 40}), 4);
}

TEST(BattleHandoverRules, CardAndFragmentShareOneDraw) {
    // The fragment chance is a limit on the same draw and is not added to the card chance: 4 and
    // 18 give a card on 1 to 4 and a fragment on 5 to 18, which is 14 draws out of 100.
    for (int r : {1, 4}) EXPECT_EQ(dropForDraw(r, 4, 18, 0), "card") << r;
    for (int r : {5, 18}) EXPECT_EQ(dropForDraw(r, 4, 18, 0), "fragment") << r;
    for (int r : {19, 100}) EXPECT_EQ(dropForDraw(r, 4, 18, 0), "none") << r;
    // A bonus of 2 moves the limits from 4 and 18 to 6 and 20, so draw 20 still gives a fragment.
    EXPECT_EQ(dropForDraw(20, 4, 18, 2), "fragment") << "the ability bonus raises both";
    // The card limit of 15 covers the fragment limit of 10, so no draw is left for a fragment.
    for (int r = 1; r <= 100; ++r) EXPECT_NE(dropForDraw(r, 15, 10, 0), "fragment") << r;
}

TEST(BattleHandoverRules, OnlyNoneIsNoRareEncounter) {
    EXPECT_FALSE(isRareEncounter("none"));
    // Only the exact text none means no encounter, so a selection without a rare hit has to write
    // it and cannot leave the key empty.
    EXPECT_TRUE(isRareEncounter("")) << "a never-written key counts as rare";
    EXPECT_TRUE(isRareEncounter("plusCat"));
}

}  // namespace
}  // namespace numeria
