/*
 * Runs the stage component in a headless scene and checks what it shows and answers around a stage
 * and difficulty choice. open() stores the progress first and then loads the scene, so the
 * component starts from that record. Several tests then set engine->stage by hand and call
 * setDifficulty(), which refreshes the drop chances, the difficulty buttons and the level locks
 * together. checkAccessLevel() and checkAccessDifficulty() answer for the state this leaves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "StageFixture.h"

namespace numeria {
namespace {

using StageInfo = StageFixture;

TEST_F(StageInfo, StartsOnEasyMarksTheMapAndOpensTheTransitionAfterOneSecond) {
    // Holds another value first, so reading map afterwards proves that starting the scene writes
    // the key.
    Settings::setString("cur_scene", "battle");
    open();
    EXPECT_EQ(Settings::getString("cur_scene"), "map");
    EXPECT_EQ(engine->difficulty, "Easy");
    EXPECT_EQ(text("infoDifficulty"), "Difficulty: Easy");
    EXPECT_EQ(engine->drop, (DropRates{15, 13, 8, 4, 2, 18, 10}));
    EXPECT_EQ(engine->energyCost, 2);
    EXPECT_EQ(engine->energyCostBoss, 3);
    EXPECT_EQ(engine->randomEncounter, 0);
    EXPECT_EQ(engine->maxLevel, 1) << "the stored Grassland level";
    EXPECT_EQ(text("textEncounter"), "Rare Encounter!");
    EXPECT_TRUE(own("levelStage"));
    EXPECT_FALSE(own("levelPortal"));
    for (const char* mark : {"fragmentSlot1", "rareSlot1", "fragmentSlot6", "rareSlot6"})
        EXPECT_FALSE(own(mark)) << mark;

    // open() has made only one step by now, so the one-second wait is still running; 1.05 seconds
    // leaves a little room past its end.
    EXPECT_FALSE(d.logged("====Open Transition"));
    d.runFor(1.05);
    EXPECT_TRUE(d.logged("====Open Transition"));
}

TEST_F(StageInfo, ANewGameShowsOnlyGrasslandWithEveryOverlay) {
    open();
    EXPECT_TRUE(own("flagStage1_grassland"));
    for (const char* flag : {"flagStage2_forest", "flagStage6_volcano", "flagStage7_castle", "flagStage0_island",
                             "flagStage0_portal"})
        EXPECT_FALSE(own(flag)) << flag;
    for (const char* overlay : {"flagStage2_forest_disable", "flagStage7_castle_disable",
                                "flagStage0_island_disable", "flagStage0_portal_disable"})
        EXPECT_TRUE(own(overlay)) << overlay;
}

TEST_F(StageInfo, AfterTheVolcanoBossEightFlagsShowButNotTheCastle) {
    Progress p = newGame();
    // With six story stages on Normal and the Castle slot open, stage 7 is the highest open one.
    // That removes the Island's overlay, while the Castle's flag stays hidden.
    for (int n = 0; n < 6; ++n) p[static_cast<std::size_t>(n)] = {1, "Normal"};
    p[6] = {1, "Easy"};
    open(p);
    for (const char* flag : {"flagStage1_grassland", "flagStage6_volcano", "flagStage0_island", "flagStage0_portal"})
        EXPECT_TRUE(own(flag)) << flag;
    EXPECT_FALSE(own("flagStage7_castle"));
    EXPECT_TRUE(own("flagStage7_castle_disable"));
    EXPECT_FALSE(own("flagStage0_island_disable"));
}

TEST_F(StageInfo, ANewGameOnGrasslandOpensEasyLevelOne) {
    open();
    engine->stage = "Grassland";
    engine->setDifficulty("Easy");
    EXPECT_EQ(sprite("buttonEasy"), "buttonSelected");
    EXPECT_EQ(sprite("buttonNormal"), "buttonDisable");
    EXPECT_EQ(sprite("buttonHard"), "buttonDisable");
    // The lock pictures and checkAccessLevel() must agree: with one open level, lock 1 is hidden
    // and the locks above it are shown.
    EXPECT_FALSE(own("lockLevel1"));
    for (const char* lock : {"lockLevel2", "lockLevel5", "lockLevel8"}) EXPECT_TRUE(own(lock)) << lock;
    EXPECT_TRUE(engine->checkAccessLevel(1));
    EXPECT_FALSE(engine->checkAccessLevel(2));
    EXPECT_FALSE(engine->checkAccessDifficulty("Normal"));
    EXPECT_FALSE(engine->checkAccessDifficulty("Hard"));
}

TEST_F(StageInfo, ABeatenEasyBossOpensAllEasyLevelsAndNormalLevelOne) {
    Progress p = newGame();
    // Level 1 on Normal is how the record looks after the Easy boss, so Easy counts as passed with
    // all 8 levels and Normal has one.
    p[0] = {1, "Normal"};
    open(p);
    engine->stage = "Grassland";
    engine->setDifficulty("Easy");
    EXPECT_EQ(sprite("buttonNormal"), "buttonEnable");
    EXPECT_TRUE(engine->checkAccessLevel(8));
    ASSERT_TRUE(engine->checkAccessDifficulty("Normal"));
    engine->setDifficulty("Normal");
    EXPECT_EQ(sprite("buttonEasy"), "buttonEnable");
    EXPECT_EQ(sprite("buttonNormal"), "buttonSelected");
    EXPECT_TRUE(engine->checkAccessLevel(1));
    EXPECT_FALSE(engine->checkAccessLevel(2));
    EXPECT_TRUE(own("lockLevel2"));
    EXPECT_FALSE(engine->checkAccessDifficulty("Hard"));
}

TEST_F(StageInfo, HardTriplesTheEasyChancesAndShowsItsNote) {
    open();
    engine->stage = "Grassland";
    // Hard is not open in a new game, yet setDifficulty() applies it. It does not check access
    // itself, so a caller has to ask checkAccessDifficulty() first.
    engine->setDifficulty("Hard");
    EXPECT_EQ(engine->drop, (DropRates{45, 38, 23, 11, 5, 53, 30}));
    EXPECT_TRUE(own("showDifficultyDesc"));
    EXPECT_EQ(text("infoDifficultyDesc"), "Drop Rate is 3\u00d7 higher than Easy");
    EXPECT_EQ(text("infoDifficulty"), "Difficulty: Hard");

    // Going back to Easy gives the exact first values because each change scales the base chances
    // again. Halving the current ones would turn 45 into 23 instead of 15.
    engine->setDifficulty("Easy");
    EXPECT_EQ(engine->drop, (DropRates{15, 13, 8, 4, 2, 18, 10}));
    EXPECT_FALSE(own("showDifficultyDesc"));

    engine->setDifficulty("Expert");
    EXPECT_EQ(engine->drop, (DropRates{15, 13, 8, 4, 2, 18, 10})) << "an unknown difficulty keeps the chances";
}

TEST_F(StageInfo, LockLevelZeroLocksEverythingAndEightNothing) {
    open();
    // The argument is the number of open levels counted from 1, and it replaces what the stored
    // progress gave: 0 locks even level 1.
    engine->setLockLevel(0);
    for (int lev = 1; lev <= 8; ++lev) EXPECT_FALSE(engine->checkAccessLevel(lev)) << lev;
    for (const char* lock : {"lockLevel1", "lockLevel8"}) EXPECT_TRUE(own(lock)) << lock;
    engine->setLockLevel(8);
    for (const char* lock : {"lockLevel1", "lockLevel4", "lockLevel8"}) EXPECT_FALSE(own(lock)) << lock;
    EXPECT_TRUE(engine->checkAccessLevel(8));
}

TEST_F(StageInfo, TheSlotCheckReadsTheOwnedListAndTheSlotLimit) {
    open();
    // Saved after the scene has opened, so the check has to read the slot limit and the owned list
    // from the save when it is called. 48 of 48 is full, 47 of 48 is not.
    PlayerData p = SaveSystem::LoadPlayer();
    p.maxSlot = 48;
    SaveSystem::SavePlayer(p);
    std::vector<GuardianOwn> owned;
    for (int i = 0; i < 48; ++i) owned.emplace_back(i, 42, i == 0, 0, 0, 0, 0, 0, 0);
    SaveSystem::SaveGuardian(48, owned);
    EXPECT_FALSE(engine->isSlotFree());
    owned.pop_back();
    SaveSystem::SaveGuardian(47, owned);
    EXPECT_TRUE(engine->isSlotFree());
}

TEST_F(StageInfo, TheFirstTimeStageRecordIsTheNewGameOne) {
    Progress p = newGame();
    // River progress is stored so that the overwrite can be seen: the first-time save replaces
    // existing progress instead of only filling in what is missing.
    p[2] = {4, "Hard"};
    open(p);
    engine->saveStageFirstTime();
    const StageLevelData s = SaveSystem::LoadStageProgress();
    EXPECT_EQ(s.stageLevel1, 1);
    EXPECT_EQ(s.stageDifficulties1, "Easy");
    EXPECT_EQ(s.stageLevel3, 0);
    EXPECT_EQ(s.stageDifficulties3, "Easy");
}

}  // namespace
}  // namespace numeria
