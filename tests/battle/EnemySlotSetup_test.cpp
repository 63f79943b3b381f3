/*
 * Checks how an enemy key, a pool draw and a screen height become the plan for one enemy slot and
 * for all three. slotSetup finds the row of a key in its slot, and a key without a row gives no
 * setup. planSetMonster does this for three slots and adds the starting shadow and, on a small
 * screen, a final lift. The plan is plain data, so the placement tests apply it to positions
 * themselves: first each slot's own moves in order, then the lift for all three objects. An empty
 * optional in a setup means that nothing is written for that part.
 */
#include "battle/enemies/EnemySlotSetup.h"

#include <gtest/gtest.h>

#include <vector>

namespace numeria {
namespace {

// The keys as the game names them, written out here rather than taken from the code.
constexpr std::string_view kKeys[3][10] = {
    {"en1_name", "en1_hp", "en1_atk", "en1_spd", "en1_exp", "en1_gold", "en1_type", "en1_strong", "en1_weak", "en1_grade"},
    {"en2_name", "en2_hp", "en2_atk", "en2_spd", "en2_exp", "en2_gold", "en2_type", "en2_strong", "en2_weak", "en2_grade"},
    {"en3_name", "en3_hp", "en3_atk", "en3_spd", "en3_exp", "en3_gold", "en3_type", "en3_strong", "en3_weak", "en3_grade"},
};

// The ten expected settings of a slot from the values in write order.
SlotSettings settings(int slot, std::string_view name, int hp, int atk, int spd, int exp, int gold,
                      std::string_view type, int strong, int weak, int grade) {
    // The slot must be 1 to 3, as it picks the row of the key table without a check.
    const auto& k = kKeys[slot - 1];
    return {{{k[0], name}, {k[1], hp}, {k[2], atk}, {k[3], spd}, {k[4], exp},
             {k[5], gold}, {k[6], type}, {k[7], strong}, {k[8], weak}, {k[9], grade}}};
}

// [SECTION] Keys to the settings setMonster writes.

struct Case {
    int slot;
    std::string_view key;
    int draw;
    std::optional<SlotSettings> expected;  // none: the key finds no row, nothing is written
};

TEST(EnemySlotSetup, KeysToTheirWrittenSettings) {
    // Named keys ignore the draw, which is why they get arbitrary numbers such as 77. For "random"
    // the draw picks the row: 1 is Plus Slime, 144 is Divide Big Crystal, and 0 and 145 lie just
    // outside the pool and find nothing. "legendBun" appears for slots 2 and 3 with different
    // values because the tables differ by slot, and in slot 1 it has no row.
    const Case cases[] = {
        // A family member per operator.
        {1, "plusSlime",         77, settings(1, "Plus Slime", 15, 1, 5, 2, 2, "+", 1, 2, 1)},
        {2, "minusBat",          77, settings(2, "Minus Bat", 450, 15, 4, 670, 700, "-", 2, 1, 1)},
        {3, "multiSpider",       77, settings(3, "Multiply Spider", 920, 34, 4, 1240, 950, "\u00D7", 3, 4, 3)},
        {1, "divideBigRock",     77, settings(1, "Divide Big Rock", 2650, 90, 4, 5600, 2000, "\u00F7", 4, 3, 4)},
        // Singles, and per-slot cells.
        {2, "supremeCalcu",       1, settings(2, "Supreme Calcu", 4000, 1, 10, 200000, 2000, "=", 9, 9, 4)},
        {3, "legendBun",          1, settings(3, "Legendary Bun", 5500, 55, 3, 50000, 35000, "-", 2, 1, 5)},
        {2, "legendBun",          1, settings(2, "Legendary Bun", 4500, 45, 3, 50000, 35000, "-", 2, 1, 5)},
        {3, "divideScorpion",     1, settings(3, "Divide Scorpion", 1500, 45, 4, 1700, 800, "\u00F7", 4, 3, 4)},
        {1, "blank",              1, settings(1, " ", 0, 1, 60, 0, 0, "=", 9, 9, 4)},
        {3, "tutorMinusCyclop",   1, settings(3, "Minus Cyclop", 999999, 0, 5, 0, 0, "-", 2, 1, 4)},
        // "random" with given pool numbers.
        {2, "random",            57, settings(2, "Plus Mole", 260, 14, 4, 300, 280, "+", 1, 2, 2)},
        {1, "random",             1, settings(1, "Plus Slime", 15, 1, 5, 2, 2, "+", 1, 2, 1)},
        {3, "random",             9, settings(3, "Supreme Calcu", 4000, 1, 10, 200000, 2000, "=", 9, 9, 4)},
        {3, "random",           144, settings(3, "Divide Big Crystal", 1100, 25, 3, 500, 3500, "\u00F7", 4, 3, 4)},
        {1, "random",             0, std::nullopt},
        {1, "random",           145, std::nullopt},
        // Keys that find no row: unknown, wrong case, empty, another slot's only.
        {1, "none",              57, std::nullopt},
        {2, "PlusSlime",         57, std::nullopt},
        {3, "",                  57, std::nullopt},
        {1, "legendBun",         57, std::nullopt},
        {2, "tutorMinusCyclop",  57, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " key '" << c.key << "' draw " << c.draw);
        const std::optional<SlotSetup> setup = slotSetup(c.slot, c.key, c.draw, 2400);
        // Ends the test if just one side has a value, so the expected settings are not read from
        // an empty optional below.
        ASSERT_EQ(setup.has_value(), c.expected.has_value());
        if (setup) {
            EXPECT_EQ(setup->settings, *c.expected);
        }
    }
}

TEST(EnemySlotSetup, SettingKeysOfEachSlotInWriteOrder) {
    const std::array<std::string_view, 10> slot2 = {"en2_name", "en2_hp",   "en2_atk",    "en2_spd",  "en2_exp",
                                                    "en2_gold", "en2_type", "en2_strong", "en2_weak", "en2_grade"};
    EXPECT_EQ(slotStatKeys(2), slot2);
    EXPECT_EQ(slotStatKeys(1)[0], "en1_name");
    EXPECT_EQ(slotStatKeys(3)[9], "en3_grade");
    // A slot outside 1 to 3 gives empty keys rather than an error.
    EXPECT_EQ(slotStatKeys(0)[0], "");
    // The value's type belongs to its position: the name (0) and the operator sign (6) are texts,
    // the other eight are whole numbers. Code that reads a setting back has to use the matching
    // type.
    const SlotSettings s = slotSettings(3, *findMonster(3, "plusSlime"));
    EXPECT_TRUE(std::holds_alternative<std::string_view>(s[0].value));
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(std::holds_alternative<int>(s[static_cast<std::size_t>(i)].value)) << i;
    EXPECT_TRUE(std::holds_alternative<std::string_view>(s[6].value));
    for (int i = 7; i <= 9; ++i) EXPECT_TRUE(std::holds_alternative<int>(s[static_cast<std::size_t>(i)].value)) << i;
}

TEST(EnemySlotSetup, NamesOfTheSettingsAndFields) {
    EXPECT_EQ(enemyKeySetting(1), "sel_enemy1");
    EXPECT_EQ(enemyKeySetting(3), "sel_enemy3");
    // Both name functions answer a slot they do not know with an empty text, here one above the
    // range and below it one under.
    EXPECT_EQ(enemyKeySetting(4), "");
    EXPECT_EQ(idleStyleField(1), "enemy1move");
    EXPECT_EQ(idleStyleField(2), "enemy2move");
    EXPECT_EQ(idleStyleField(3), "enemy3move");
    EXPECT_EQ(idleStyleField(0), "");
    const std::array<std::string_view, 6> order = {"sel_level", "sel_stage", "sel_enemy1", "sel_enemy2", "sel_enemy3", "cur_scene"};
    EXPECT_EQ(kHandoverReadOrder, order);
    EXPECT_EQ(kPoolDrawMin, 1);
    // The end is exclusive, so valid draws run from 1 to 144, matching the "random" cases above.
    EXPECT_EQ(kPoolDrawEnd, 145);
}

// [SECTION] Display height, picture, shadow, idle style, scale and placement.

TEST(EnemySlotSetup, SmallScreenIs1999PixelsOrLess) {
    EXPECT_TRUE(isSmallScreen(1280));
    EXPECT_TRUE(isSmallScreen(1999));
    EXPECT_FALSE(isSmallScreen(2000));
    EXPECT_FALSE(isSmallScreen(2400));
    // With three empty keys no slot is set up, so the lift depends on the height alone: 20 up at
    // 1999 pixels, none at 2000.
    EXPECT_EQ(planSetMonster({"", "", ""}, {1, 1, 1}, 1999).finalLiftY, 20.0f);
    EXPECT_EQ(planSetMonster({"", "", ""}, {1, 1, 1}, 2000).finalLiftY, std::nullopt);
}

TEST(EnemySlotSetup, MovesKeepXAddToYAndZeroZ) {
    EXPECT_EQ(moveEnemyObject({3, 4, 5}, -30), (Vec3{3, -26, 0}));
    // Moving by 0 is not the same as not moving, because z still becomes 0. This is why a plan
    // uses an empty move list, and not a move of 0, for an object that must stay untouched.
    EXPECT_EQ(moveEnemyObject({3, 4, 5}, 0), (Vec3{3, 4, 0}));
}

TEST(EnemySlotSetup, PicturesShadowsIdleStyleAndScale) {
    // Draw 57 resolves to the row "plusMole", and from there on the setup is the same kind of
    // result as for a named key.
    const SlotSetup mole = *slotSetup(2, "random", 57, 2400);
    EXPECT_EQ(mole.row->key, "plusMole");
    EXPECT_EQ(mole.pictureSpeciesId, 61);
    EXPECT_EQ(mole.shadowSprite, "shadowM");
    EXPECT_EQ(mole.idleStyle, "frontback");
    EXPECT_EQ(mole.sizeScale, std::nullopt);
    EXPECT_EQ(mole.enemyObjectMovesY, std::vector<float>{-150});

    const SlotSetup slime = *slotSetup(1, "plusSlime", 1, 2400);
    EXPECT_EQ(slime.pictureSpeciesId, 0);
    EXPECT_EQ(slime.shadowSprite, std::nullopt);  // XS: keeps shadowXS
    EXPECT_EQ(slime.idleStyle, std::nullopt);     // normal: writes nothing
    EXPECT_EQ(slime.sizeScale, std::nullopt);

    // The blank enemy has no species picture, yet it does get a shadow sprite of its own. Its move
    // list is empty even on this small screen.
    const SlotSetup blank = *slotSetup(1, "blank", 1, 1280);
    EXPECT_EQ(blank.pictureSpeciesId, std::nullopt);  // blankGuardian
    EXPECT_EQ(blank.shadowSprite, "blankGuardian");
    EXPECT_TRUE(blank.enemyObjectMovesY.empty());

    EXPECT_EQ(slotSetup(1, "plusFish", 1, 2400)->shadowSprite, "shadowS");
    EXPECT_EQ(slotSetup(1, "plusRhino", 1, 2400)->shadowSprite, "shadowL");
    // Scaling enlarges x and y and leaves z at 1. Most setups checked here carry no scale, so an
    // empty value must not be read as a scale of zero.
    EXPECT_EQ(slotSetup(1, "plusTree", 1, 2400)->sizeScale, (Vec3{1.3f, 1.3f, 1}));
    EXPECT_EQ(slotSetup(1, "plusSalamander", 1, 2400)->sizeScale, (Vec3{1.1f, 1.1f, 1}));
    EXPECT_EQ(slotSetup(1, "legendMultiDragon", 1, 2400)->sizeScale, (Vec3{1.3f, 1.3f, 1}));

    // The legend dragons show their pictures swapped against the species catalogue.
    EXPECT_EQ(slotSetup(1, "legendMinusDragon", 1, 2400)->pictureSpeciesId, 13);
    EXPECT_EQ(slotSetup(1, "legendDivideDragon", 1, 2400)->pictureSpeciesId, 15);
    // These special keys borrow pictures: "endless" shows species 8, which the drop table lists
    // under "supremeCalcu".
    EXPECT_EQ(slotSetup(3, "endless", 1, 2400)->pictureSpeciesId, 8);
    EXPECT_EQ(slotSetup(3, "tutorSlime1", 1, 2400)->pictureSpeciesId, 2);
    EXPECT_EQ(slotSetup(3, "tutorSlime2", 1, 2400)->pictureSpeciesId, 1);
}

TEST(EnemySlotSetup, LegendMultiDragonPlacementBySlot) {
    // The same monster is placed differently by slot. In slot 1 it has the large shadow and stays
    // where it is; in slot 3 it has the medium shadow and moves 70 up, then 50 down, a net 20 up
    // before the lift of the small screen.
    const SlotSetup s1 = *slotSetup(1, "legendMultiDragon", 1, 1280);
    EXPECT_EQ(s1.shadowSprite, "shadowL");
    EXPECT_TRUE(s1.enemyObjectMovesY.empty());
    const SlotSetup s3 = *slotSetup(3, "legendMultiDragon", 1, 1280);
    EXPECT_EQ(s3.shadowSprite, "shadowM");
    EXPECT_EQ(s3.enemyObjectMovesY, (std::vector<float>{70, -50}));
}

// Applies a plan to three enemy objects as the component will; returns where they end.
std::array<Vec3, 3> placeAll(const SetMonsterPlan& plan, std::array<Vec3, 3> positions) {
    // Each slot's moves are applied one after the other, each starting from the result of the one
    // before. A slot without a setup is skipped here but still takes part in the final lift.
    for (std::size_t i = 0; i < 3; ++i) {
        if (!plan.slots[i]) continue;
        for (float dy : plan.slots[i]->enemyObjectMovesY) positions[i] = moveEnemyObject(positions[i], dy);
    }
    // The lift comes last and touches all three objects, including those whose key found no row.
    // Since each move clears z, a lifted object ends at z 0.
    if (plan.finalLiftY)
        for (Vec3& p : positions) p = moveEnemyObject(p, *plan.finalLiftY);
    return positions;
}

TEST(EnemySlotSetup, PlacementExamples) {
    // All objects start at y 100. On the small screen "plusToad" goes 100 - 75 + 25 + 20 = 70 and
    // "legendBun" 100 + 20 - 30 + 20 = 110.
    const std::array<Vec3, 3> start = {Vec3{-200, 100, 0}, Vec3{0, 100, 0}, Vec3{200, 100, 0}};
    // Slot 3, small screen: "plusToad" 75 down, 25 up, 20 up; "legendBun" 20 up, 30 down, 20 up.
    EXPECT_EQ(slotSetup(3, "plusToad", 1, 1999)->enemyObjectMovesY, (std::vector<float>{-75, 25}));
    EXPECT_EQ(placeAll(planSetMonster({"", "", "plusToad"}, {1, 1, 1}, 1999), start)[2].y, 70.0f);
    EXPECT_EQ(placeAll(planSetMonster({"", "", "legendBun"}, {1, 1, 1}, 1999), start)[2].y, 110.0f);
    // 2000 pixels or more: "plusToad" ends 75 below, "legendBun" 20 up.
    EXPECT_EQ(placeAll(planSetMonster({"", "", "plusToad"}, {1, 1, 1}, 2000), start)[2].y, 25.0f);
    // The extra step of 30 down and the lift belong to the small screen, so 100 + 20 = 120 remains
    // here.
    EXPECT_EQ(placeAll(planSetMonster({"", "", "legendBun"}, {1, 1, 1}, 2000), start)[2].y, 120.0f);

    const SlotSetup bun = *slotSetup(3, "legendBun", 1, 1999);
    EXPECT_EQ(bun.shadowSprite, "shadowL");
    EXPECT_EQ(bun.sizeScale, (Vec3{1.3f, 1.3f, 1}));
    EXPECT_EQ(bun.idleStyle, "frontback");
}

TEST(EnemySlotSetup, PlusFungiIsNotMovedOnALargeScreen) {
    EXPECT_TRUE(slotSetup(1, "plusFungi", 1, 2400)->enemyObjectMovesY.empty());
    EXPECT_EQ(slotSetup(1, "plusFungi", 1, 1280)->enemyObjectMovesY, std::vector<float>{-20});
    // The start has z 7 so that a move of any size can be told from no move at all.
    const std::array<Vec3, 3> start = {Vec3{0, 50, 7}, Vec3{0, 50, 7}, Vec3{0, 50, 7}};
    const auto large = placeAll(planSetMonster({"plusFungi", "", ""}, {1, 1, 1}, 2400), start);
    EXPECT_EQ(large[0], (Vec3{0, 50, 7}));  // not moved at all: z kept too
    const auto small = placeAll(planSetMonster({"plusFungi", "", ""}, {1, 1, 1}, 1280), start);
    // The y value ends where it began, 50 - 20 + 20, but z shows that the object was moved.
    EXPECT_EQ(small[0], (Vec3{0, 50, 0}));  // 20 down, then 20 up
}

// [SECTION] Whole plans: worked set-up examples.

TEST(EnemySlotSetup, SlimeRandomBunOnALargeScreen) {
    // The three draws belong to the three slots. Only the middle key is "random", so 57 picks Plus
    // Mole while 5 and 100 have no effect.
    const SetMonsterPlan plan = planSetMonster({"plusSlime", "random", "legendBun"}, {5, 57, 100}, 2400);
    EXPECT_EQ(plan.initialShadowSprite, "shadowXS");
    EXPECT_EQ(plan.finalLiftY, std::nullopt);
    ASSERT_TRUE(plan.slots[0] && plan.slots[1] && plan.slots[2]);
    EXPECT_EQ(plan.slots[0]->slot, 1);
    EXPECT_EQ(plan.slots[0]->pictureSpeciesId, 0);
    EXPECT_EQ(plan.slots[0]->settings, settings(1, "Plus Slime", 15, 1, 5, 2, 2, "+", 1, 2, 1));
    // The slime is moved down although its shadow, style and scale stay unset: each part of a
    // setup is decided on its own.
    EXPECT_EQ(plan.slots[0]->enemyObjectMovesY, std::vector<float>{-30});
    EXPECT_EQ(plan.slots[1]->row->key, "plusMole");
    EXPECT_EQ(plan.slots[1]->pictureSpeciesId, 61);
    EXPECT_EQ(plan.slots[1]->enemyObjectMovesY, std::vector<float>{-150});
    // The text is wrapped in a string_view because the setting value can hold a text or an int,
    // and equality needs the same type as well as the same content.
    EXPECT_EQ(plan.slots[2]->settings[0].value, SlotSettingValue{std::string_view("Legendary Bun")});
    EXPECT_EQ(plan.slots[2]->settings[1].value, SlotSettingValue{5500});
    EXPECT_EQ(plan.slots[2]->settings[2].value, SlotSettingValue{55});
    EXPECT_EQ(plan.slots[2]->idleStyle, "frontback");
}

TEST(EnemySlotSetup, LegendBunInSlot2AndSlot1) {
    // The key has no row in slot 1, so that slot is left empty while slot 2 is filled. A missing
    // row in one slot does not stop the others.
    const SetMonsterPlan plan = planSetMonster({"legendBun", "legendBun", ""}, {1, 1, 1}, 2400);
    EXPECT_FALSE(plan.slots[0].has_value());
    ASSERT_TRUE(plan.slots[1].has_value());
    EXPECT_EQ(plan.slots[1]->settings, settings(2, "Legendary Bun", 4500, 45, 3, 50000, 35000, "-", 2, 1, 5));
    // In slot 2 the bun gets none of the shadow, move, scale and style that slot 3 gives it; only
    // the values in its settings mark it as the bun.
    EXPECT_EQ(plan.slots[1]->shadowSprite, std::nullopt);
    EXPECT_TRUE(plan.slots[1]->enemyObjectMovesY.empty());
    EXPECT_EQ(plan.slots[1]->sizeScale, std::nullopt);
    EXPECT_EQ(plan.slots[1]->idleStyle, std::nullopt);
}

TEST(EnemySlotSetup, EachSlotGetsOnlyItsOwnShadow) {
    // The crab in slot 1 takes a medium shadow. The slime in slot 3 has to stay empty, which keeps
    // the starting "shadowXS", instead of picking up the crab's sprite.
    const SetMonsterPlan plan = planSetMonster({"plusCrab", "", "plusSlime"}, {1, 1, 1}, 2400);
    EXPECT_EQ(plan.slots[0]->shadowSprite, "shadowM");
    EXPECT_FALSE(plan.slots[1].has_value());
    EXPECT_EQ(plan.slots[2]->shadowSprite, std::nullopt);
}

TEST(EnemySlotSetup, BlankBlankTutorCyclop) {
    const SetMonsterPlan plan = planSetMonster({"blank", "blank", "tutorMinusCyclop"}, {1, 1, 1}, 2400);
    for (int i : {0, 1}) {
        ASSERT_TRUE(plan.slots[static_cast<std::size_t>(i)].has_value());
        const SlotSetup& s = *plan.slots[static_cast<std::size_t>(i)];
        EXPECT_EQ(s.pictureSpeciesId, std::nullopt);
        EXPECT_EQ(s.shadowSprite, "blankGuardian");
        // The array index starts at 0 and the slot at 1, so i + 1 selects the setting keys of the
        // right slot.
        EXPECT_EQ(s.settings, settings(i + 1, " ", 0, 1, 60, 0, 0, "=", 9, 9, 4));
    }
    EXPECT_EQ(plan.slots[2]->settings, settings(3, "Minus Cyclop", 999999, 0, 5, 0, 0, "-", 2, 1, 4));
}

TEST(EnemySlotSetup, KeysThatFindNoRowLeaveTheSlotsAlone) {
    // The draws 57 and 144 would be valid for "random", but an unknown key does not fall back to
    // the pool.
    const SetMonsterPlan small = planSetMonster({"none", "PlusSlime", ""}, {1, 57, 144}, 1280);
    for (const auto& slot : small.slots) EXPECT_FALSE(slot.has_value());
    EXPECT_EQ(small.initialShadowSprite, "shadowXS");
    EXPECT_EQ(small.finalLiftY, 20.0f);
    const std::array<Vec3, 3> start = {Vec3{1, 2, 3}, Vec3{4, 5, 6}, Vec3{7, 8, 9}};
    // Each y is 20 higher and each z is cleared by the lift alone, for example (1, 2, 3) becomes
    // (1, 22, 0).
    const std::array<Vec3, 3> lifted = {Vec3{1, 22, 0}, Vec3{4, 25, 0}, Vec3{7, 28, 0}};
    EXPECT_EQ(placeAll(small, start), lifted);
    // Without a lift nothing is applied, so even z keeps its starting value.
    EXPECT_EQ(placeAll(planSetMonster({"none", "PlusSlime", ""}, {1, 57, 144}, 2400), start), start);
}

}  // namespace
}  // namespace numeria
