/*
 * Selects levels in a headless stage scene and reads back the settings that form the battle
 * hand-over, along with the preview on screen. select() sets stage, level and difficulty, queues
 * an encounter draw if the row rolls, and calls LevelSelect(), which applies the difficulty to the
 * row and writes the keys. A draw at or below the row's threshold is a hit and puts the rare enemy
 * in third place. Several tests select more than once in one scene, because settings and pictures
 * keep their values and the next selection must replace what the last one left.
 */
#include <gtest/gtest.h>

#include "StageFixture.h"

namespace numeria {
namespace {

using LevelSelect = StageFixture;

int stored(std::string_view key) { return Settings::getInt(key); }
std::string storedText(std::string_view key) { return Settings::getString(key); }

TEST_F(LevelSelect, ARowWritesTheWholeHandoverForItsDifficulty) {
    open();
    // Normal is still closed in a new game, but LevelSelect() writes the hand-over without
    // refusing it. The default draw of 100 misses, so these are the plain row's values: 24
    // experience and 25 gold times 1.5 give 36 and 38, the half going up.
    select("Grassland", 2, "Normal");
    EXPECT_EQ(stored("number_enemy"), 3);
    EXPECT_EQ(stored("sel_rateplus"), 75);
    EXPECT_EQ(stored("sel_rateminus"), 25);
    EXPECT_EQ(stored("sel_ratemultiply"), 0);
    EXPECT_EQ(stored("sel_ratedivide"), 0);
    EXPECT_EQ(stored("sel_exp"), 36);
    EXPECT_EQ(stored("sel_gold"), 38);
    EXPECT_EQ(stored("sel_gem"), 0);
    EXPECT_EQ(storedText("sel_enemy1"), "minusSlime");
    EXPECT_EQ(storedText("sel_enemy2"), "plusSlime");
    EXPECT_EQ(storedText("sel_enemy3"), "minusDog");
    EXPECT_EQ(stored("en1_rate"), 30) << "D on Normal";
    EXPECT_EQ(stored("en3_rate"), 25) << "C on Normal";
    EXPECT_EQ(stored("en3_frate"), 0);
    EXPECT_EQ(storedText("rareGuardian"), "none");
    EXPECT_EQ(stored("sel_level"), 2);
    EXPECT_EQ(storedText("sel_stage"), "Grassland");
    EXPECT_EQ(storedText("sel_difficulty"), "Normal");
    EXPECT_EQ(text("infoReward"), "\n36\n38");
    EXPECT_EQ(text("infoOperator"), "\n75%\n25%\n0%\n0%");
    EXPECT_EQ(text("infoStageName"), "Stage: Grassland");

    select("Grassland", 2, "Hard");
    EXPECT_EQ(stored("sel_exp"), 48);
    EXPECT_EQ(stored("sel_gold"), 50);
}

TEST_F(LevelSelect, TheRareRollReplacesTheThirdEnemyUpToItsChance) {
    open();
    // The threshold here is 15, so 15 is the last hit and 16 the first miss. A hit changes the
    // third enemy, its card chance, rareGuardian and the gems together.
    select("Grassland", 1, "Easy", 15);
    EXPECT_EQ(engine->randomEncounter, 15);
    EXPECT_EQ(storedText("sel_enemy3"), "plusCat");
    EXPECT_EQ(stored("en3_rate"), 8) << "the B chance on Easy";
    EXPECT_EQ(storedText("rareGuardian"), "plusCat");
    EXPECT_EQ(stored("sel_gem"), 5);

    // The miss has to put all four back, since the hit before it left plusCat and 5 gems in the
    // settings.
    select("Grassland", 1, "Easy", 16);
    EXPECT_EQ(storedText("sel_enemy3"), "plusSlime");
    EXPECT_EQ(stored("en3_rate"), 15);
    EXPECT_EQ(storedText("rareGuardian"), "none");
    EXPECT_EQ(stored("sel_gem"), 0);
}

TEST_F(LevelSelect, EachRowRollsAgainstItsOwnChance) {
    const struct {
        const char* stage;
        int level, hit, miss;
        const char* rare;
    } cases[] = {
        {"Desert", 3, 8, 9, "multiTricera"},
        {"Island", 4, 4, 5, "divideCalcu"},
        {"Island", 6, 4, 5, "supremeCalcu"},
        {"Island", 1, 8, 9, "plusCalcu"},
        {"River", 7, 15, 16, "plusTurtle"},
    };
    // For each row, hit is the highest draw that still meets the threshold and miss is the next
    // one. The thresholds are 15, 8 or half of 8, so Island 4 hits on 4 and misses on 5.
    open();
    for (const auto& c : cases) {
        select(c.stage, c.level, "Easy", c.hit);
        EXPECT_EQ(storedText("rareGuardian"), c.rare) << c.stage << " " << c.level << " r=" << c.hit;
        EXPECT_EQ(storedText("sel_enemy3"), c.rare) << c.stage << " " << c.level;
        select(c.stage, c.level, "Easy", c.miss);
        EXPECT_EQ(storedText("rareGuardian"), "none") << c.stage << " " << c.level << " r=" << c.miss;
    }
}

TEST_F(LevelSelect, AnIslandHitPaysTenGemsAndKeepsTheRowsFragmentChance) {
    open();
    select("Island", 5, "Hard", 1);
    // The hit sets the gems and takes the card chance from the encounter's tier, while en3_frate
    // stays with the row's own fragment tier, which is 10 on Easy and 30 on Hard.
    EXPECT_EQ(stored("sel_gem"), 10);
    EXPECT_EQ(stored("en3_rate"), 11) << "A on Hard";
    EXPECT_EQ(stored("en3_frate"), 30) << "the row's S fragment chance on Hard";
    EXPECT_EQ(text("textEncounter"), "U.Rare Encounter!");
}

TEST_F(LevelSelect, AnUnbeatenEasyBossOffersItsFirstClearGemsAndAHitAddsFive) {
    open();
    // Volcano is closed in a new game but stored on Easy, which counts as its boss being unbeaten,
    // so the first-clear gems are offered.
    select("Volcano", 8, "Easy", 100);
    EXPECT_EQ(stored("sel_gem"), 200);
    EXPECT_EQ(stored("en3_frate"), 18);
    EXPECT_TRUE(own("firstBossBonus"));

    // On a boss row the hit adds its 5 gems to the 200 instead of replacing them, and the card
    // chance becomes the A chance on Easy, 4.
    select("Volcano", 8, "Easy", 1);
    EXPECT_EQ(stored("sel_gem"), 205);
    EXPECT_EQ(stored("en3_frate"), 18) << "the A fragment chance before and after the hit";
    EXPECT_EQ(storedText("sel_enemy3"), "minusBigRock");
    EXPECT_EQ(stored("en3_rate"), 4);
}

TEST_F(LevelSelect, NoFirstClearGemsOnNormalOrOnceTheBossIsBeaten) {
    open();
    select("Forest", 8, "Normal", 16);
    EXPECT_EQ(stored("sel_gem"), 0);
    EXPECT_FALSE(own("firstBossBonus"));
    // Without first-clear gems the hit still adds its 5, to a base of 0.
    select("Forest", 8, "Normal", 15);
    EXPECT_EQ(stored("sel_gem"), 5);

    // Stored while the scene stays open and is not loaded again, so the selection must go by the
    // saved progress and not by what the scene started with.
    Progress beaten = newGame();
    beaten[0] = {1, "Normal"};
    storeProgress(beaten);
    select("Grassland", 8, "Easy", 100);
    EXPECT_EQ(stored("sel_gem"), 0);
    EXPECT_FALSE(own("firstBossBonus"));
}

TEST_F(LevelSelect, ALevelWithoutARowWritesOnlyTheFixedPart) {
    open();
    select("Grassland", 1, "Easy", 1);  // a rare hit first
    ASSERT_EQ(storedText("rareGuardian"), "plusCat");
    // Both keys get values that the next selection must change, which shows that they belong to
    // the part written even without a row.
    Settings::setInt("en1_frate", 7);
    Settings::setInt("number_enemy", 1);
    const std::string reward = text("infoReward");

    // No row exists for level 9, so select() queues no draw. The fixed keys are new afterwards,
    // while enemies, gems and experience are still those of level 1.
    select("Grassland", 9, "Normal");
    EXPECT_EQ(stored("sel_level"), 9);
    EXPECT_EQ(storedText("sel_stage"), "Grassland");
    EXPECT_EQ(storedText("sel_difficulty"), "Normal");
    EXPECT_EQ(stored("number_enemy"), 3);
    EXPECT_EQ(stored("en1_frate"), 0);
    EXPECT_EQ(storedText("rareGuardian"), "none");
    EXPECT_EQ(storedText("sel_enemy3"), "plusCat") << "the previous writer's enemies stay";
    EXPECT_EQ(stored("sel_gem"), 5);
    EXPECT_EQ(stored("sel_exp"), 8);
    EXPECT_EQ(text("infoReward"), reward);
    EXPECT_FALSE(own("rareSlot3"));
    EXPECT_EQ(text("textEncounter"), "Rare Encounter!");
}

TEST_F(LevelSelect, ThePortalSwapsTheLevelAreaAndNeverRolls) {
    open();
    // select() queues no draw for a row without a threshold, so an unchanged count means that
    // LevelSelect() took none either.
    const std::size_t before = d.test().random().pending();
    select("Portal", 1, "Hard");
    EXPECT_EQ(d.test().random().pending(), before);
    EXPECT_EQ(text("textEncounter"), "Legend Encounter!");
    EXPECT_FALSE(own("levelStage"));
    EXPECT_TRUE(own("levelPortal"));
    EXPECT_EQ(stored("sel_exp"), 57000);
    EXPECT_EQ(stored("sel_gold"), 15000);
    EXPECT_EQ(storedText("sel_enemy3"), "legendMultiDragon");
    EXPECT_EQ(stored("en3_rate"), 5) << "S on Hard";
    EXPECT_EQ(stored("en3_frate"), 30);
    EXPECT_EQ(storedText("rareGuardian"), "none");
    EXPECT_EQ(sprite("rareEncounter"), pictures->getGuardianSprite(14, "fit"));

    // Level 3 is served by the Portal's last row, level 2, whose rewards are not scaled: 150 and
    // 50 hold even on Hard, while level 1 doubles 28500 to 57000.
    select("Portal", 3, "Hard");
    EXPECT_EQ(stored("sel_exp"), 150);
    EXPECT_EQ(stored("sel_gold"), 50);
    EXPECT_EQ(text("textEncounter"), "Legend Encounter!");

    select("Island", 2, "Easy");
    EXPECT_TRUE(own("levelStage"));
    EXPECT_FALSE(own("levelPortal"));
    EXPECT_EQ(text("textEncounter"), "S.Rare Encounter!");
}

TEST_F(LevelSelect, TheRuinsBossPreviewShowsItsSixIconsWithMarks) {
    open();
    select("Ruins", 8, "Easy");
    // The expected labels follow the row's marks, ..rSsU: a dot shows nothing, the letter picks
    // the label, and a small letter also turns on the fragment mark.
    const int species[] = {90, 92, 130, 130, 129, 129};
    const char* labels[] = {"", "", "Rare", "S.Rare", "S.Rare", "U.Rare"};
    const bool fragments[] = {false, false, true, false, true, false};
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        SCOPED_TRACE("icon " + n);
        EXPECT_EQ(sprite(("iconEnemy" + n).c_str()), pictures->getGuardianSprite(species[i], "icon"));
        EXPECT_EQ(text(("textSlot" + n).c_str()), labels[i]);
        EXPECT_EQ(own(("rareSlot" + n).c_str()), labels[i][0] != '\0');
        EXPECT_EQ(own(("fragmentSlot" + n).c_str()), fragments[i]);
    }
    EXPECT_EQ(sprite("rareEncounter"), pictures->getGuardianSprite(129, "fit"));

    select("Castle", 3, "Easy");
    EXPECT_EQ(sprite("iconEnemy1"), "plusSlime");
    EXPECT_EQ(sprite("iconEnemy2"), "supremeCalcu");
    EXPECT_EQ(sprite("iconEnemy3"), "blankSummon");
    EXPECT_FALSE(own("rareSlot3")) << "the marks of the previous row are gone";
    EXPECT_EQ(sprite("rareEncounter"), pictures->getGuardianSprite(129, "fit")) << "rows without an encounter keep it";
}

TEST_F(LevelSelect, TheSelectionEndsWithTheButtonsAndLocksOfTheStage) {
    Progress p = newGame();
    p[0] = {3, "Easy"};
    open(p);
    // Level 2 is picked but level 3 is stored. The locks follow the stored level, so lock 3 is
    // hidden and lock 4 is shown.
    select("Grassland", 2, "Easy");
    EXPECT_EQ(engine->maxLevel, 3);
    EXPECT_EQ(sprite("buttonEasy"), "buttonSelected");
    EXPECT_FALSE(own("lockLevel3"));
    EXPECT_TRUE(own("lockLevel4"));
}

}  // namespace
}  // namespace numeria
