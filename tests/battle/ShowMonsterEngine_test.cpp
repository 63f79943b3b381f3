// The enemy set-up on the battle scene: pictures, settings, shadows, idle styles and
// placement, as the battle's start button leaves them.
#include <gtest/gtest.h>

#include "app/Driver.h"
#include "battle/enemies/MainEnemy.h"
#include "battle/enemies/ShowMonsterEngine.h"
#include "common/GuardianMasterData.h"
#include "engine/Settings.h"

namespace numeria {
namespace {

// Drives a battle's enemy set-up from three stored keys to what the scene and the settings hold
// afterwards. start() fixes the screen height, stores one key per slot, loads the scene, queues
// the random numbers and presses the start button, so a test has to call it before it reads a
// picture, a position or enemy. The tests then compare the stored en1_, en2_ and en3_ values with
// the sprites, positions and idle styles in the scene.
struct BattleSetUp : ::testing::Test {
    Driver d;
    MainEnemy* enemy = nullptr;

    void start(int displayHeight, const char* k1, const char* k2, const char* k3, std::array<int, 3> draws) {
        d.platform().screen().displayHeight = displayHeight;
        Settings::setString("sel_enemy1", k1);
        Settings::setString("sel_enemy2", k2);
        Settings::setString("sel_enemy3", k3);
        ASSERT_TRUE(d.load("BattleScene"));
        enemy = d.engine().scene()->findObjectOfType<MainEnemy>();
        ASSERT_NE(enemy, nullptr);
        // Queued after the load, so a number drawn while the scene loads cannot use up one meant
        // for the three slots.
        for (int draw : draws) d.test().random().push(draw);
        ASSERT_TRUE(d.press("PressStartBattle"));
        EXPECT_EQ(d.test().random().pending(), 0u) << "all three pool numbers are drawn on every set-up";
    }
    float moved(int slot, float sceneY) { return d.find("enemyObject" + std::to_string(slot))->position.y - sceneY; }
};

constexpr float kSceneY = 860;  // where the battle scene places every enemy object

TEST_F(BattleSetUp, AFamilyMemberARandomDrawAndALegendOnALargeScreen) {
    // Only slot 2's key is random, so 57 picks its monster, while 5 and 9 are drawn without
    // changing the slots chosen by key.
    start(2400, "plusSlime", "random", "legendBun", {5, 57, 9});
    EXPECT_EQ(Settings::getString("en1_name"), "Plus Slime");
    EXPECT_EQ(Settings::getInt("en1_hp"), 15);
    EXPECT_FLOAT_EQ(moved(1, kSceneY), -30);
    EXPECT_FLOAT_EQ(moved(2, kSceneY), -150);
    EXPECT_EQ(Settings::getString("en3_name"), "Legendary Bun");
    EXPECT_EQ(Settings::getInt("en3_hp"), 5500);
    EXPECT_EQ(Settings::getInt("en3_atk"), 55);
    EXPECT_EQ(enemy->enemy3move, "frontback");
    EXPECT_EQ(enemy->enemy1move, "normal");
    // This 20 belongs to the legend's own set-up: at height 2400 the small-screen lift, also 20,
    // is not applied.
    EXPECT_FLOAT_EQ(moved(3, kSceneY), 20);
    EXPECT_EQ(d.sprite("ShowEnemyBattleShadow3"), "shadowL");
    EXPECT_FLOAT_EQ(d.scale("sizeObject3").x, 1.3f);
    EXPECT_NE(d.sprite("ShowEnemy1"), "blankGuardian");
    EXPECT_EQ(d.sprite("ShowEnemy1"), d.engine().scene()->findObjectOfType<GuardianMasterData>()->getGuardianSprite(0, "preview"));
}

TEST_F(BattleSetUp, SmallScreensLiftEveryEnemyAndBlankSlotsShowTheBlankPicture) {
    start(1999, "blank", "blank", "tutorMinusCyclop", {1, 1, 1});
    for (const char* slot : {"1", "2"}) {
        const std::string p = std::string("en") + slot + "_";
        // A blank slot is written out in full, with a single space for a name and 0 hit points, so
        // it replaces what an earlier battle stored; a key without a row does not.
        EXPECT_EQ(Settings::getString(p + "name"), " ");
        EXPECT_EQ(Settings::getInt(p + "hp"), 0);
        EXPECT_EQ(Settings::getInt(p + "atk"), 1);
        EXPECT_EQ(Settings::getInt(p + "spd"), 60);
        EXPECT_EQ(Settings::getString(p + "type"), "=");
        EXPECT_EQ(Settings::getInt(p + "strong"), 9);
        EXPECT_EQ(Settings::getInt(p + "grade"), 4);
        EXPECT_EQ(d.sprite(std::string("ShowEnemy") + slot), "blankGuardian");
        EXPECT_EQ(d.sprite(std::string("ShowEnemyBattleShadow") + slot), "blankGuardian");
    }
    EXPECT_EQ(Settings::getString("en3_name"), "Minus Cyclop");
    EXPECT_EQ(Settings::getInt("en3_hp"), 999999);
    EXPECT_EQ(Settings::getInt("en3_atk"), 0);
}

TEST_F(BattleSetUp, KeysThatFindNoRowLeaveTheirSlotsAsTheyWere) {
    // Stored before the set-up as a marker: a slot that was cleared or given default values would
    // lose this text.
    Settings::setString("en1_name", "From the last battle");
    start(1999, "", "legendBun", "noSuchMonster", {1, 2, 3});  // legendBun has no slot-1 row, but slot 2's
    EXPECT_EQ(Settings::getString("en1_name"), "From the last battle");
    EXPECT_FALSE(Settings::hasKey("en3_name"));
    EXPECT_EQ(d.sprite("ShowEnemy1"), "blankGuardian");
    EXPECT_EQ(d.sprite("ShowEnemyBattleShadow1"), "shadowXS");
    EXPECT_FLOAT_EQ(moved(1, kSceneY), 20) << "only the small-screen lift";
    EXPECT_FLOAT_EQ(moved(3, kSceneY), 20);
    // Rows go by slot as well as key: legendBun has 4500 hit points and the normal idle style
    // here, 5500 and frontback in slot 3.
    EXPECT_EQ(Settings::getInt("en2_hp"), 4500);
    EXPECT_EQ(enemy->enemy2move, "normal");
}

// The three draws are Random::range(1, 145): the scripted stream clamps what it is given
// to the range asked for, so the lowest and highest values show the range's two ends.
TEST_F(BattleSetUp, PoolDrawsReachTheFirstAndTheLastNumberOfThePool) {
    // -50 becomes 1 and 1000 becomes 144, since the upper bound 145 is exclusive. The third draw
    // asks for 145 itself and still gets 144, which an inclusive range would not give.
    start(2400, "random", "random", "random", {-50, 1000, 145});
    EXPECT_EQ(Settings::getString("en1_name"), "Plus Slime") << "pool number 1";
    EXPECT_EQ(Settings::getString("en2_name"), "Divide Big Crystal") << "pool number 144";
    EXPECT_EQ(Settings::getString("en3_name"), "Divide Big Crystal");
}

// The battle swaps slot 3's picture for a legend's special form; the swap checks no key.
TEST_F(BattleSetUp, SpecialFormsReplaceOnlySlotThreesPicture) {
    start(2400, "plusSlime", "minusSlime", "legendBun", {1, 1, 1});
    auto* engine = d.engine().scene()->findObjectOfType<ShowMonsterEngine>();
    auto* species = d.engine().scene()->findObjectOfType<GuardianMasterData>();
    ASSERT_NE(engine, nullptr);
    ASSERT_NE(species, nullptr);
    const std::string slot1 = d.sprite("ShowEnemy1");
    const std::string slot2 = d.sprite("ShowEnemy2");
    EXPECT_EQ(d.sprite("ShowEnemy3"), species->getGuardianSprite(161, "preview"));
    // Without a difference between the two pictures the next check would pass even if no swap took
    // place.
    ASSERT_NE(species->getGuardianSprite(161, "special"), species->getGuardianSprite(161, "preview"));

    engine->setBunSPForm();
    EXPECT_EQ(d.sprite("ShowEnemy3"), species->getGuardianSprite(161, "special"));
    // Slot 3 still holds legendBun, yet takes species 14's picture, so the caller has to pick the
    // right method for the legend in play.
    engine->setBlazonSPForm();
    EXPECT_EQ(d.sprite("ShowEnemy3"), species->getGuardianSprite(14, "special"));
    EXPECT_EQ(d.sprite("ShowEnemy1"), slot1);
    EXPECT_EQ(d.sprite("ShowEnemy2"), slot2);
    EXPECT_EQ(Settings::getString("en3_name"), "Legendary Bun") << "only the picture changes";
}

}  // namespace
}  // namespace numeria
