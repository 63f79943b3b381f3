// The battle's presentation tables: the enemies' attack pictures, the guardians'
// placement, the stage backdrops and tracks, checked over the whole table and against
// rows of the design.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/BattleBackdrops.h"
#include "battle/enemies/EnemyAttackPictures.h"
#include "battle/guardian/GuardianPlacement.h"
#include "data/MonsterEntry.h"

namespace numeria {
namespace {

// [SECTION] Attack pictures

TEST(EnemyAttackPictureTable, OneHundredFortyNineKeysLeadToFortyEightPictures) {
    // Sets, so a key or picture that several rows give counts once; the totals below are of
    // distinct names, while the two row counts are checked apart.
    std::set<std::string> keys, sprites;
    // A plain family row has one picture for the whole family, so it answers to the family name
    // behind each operator prefix: with four prefixes, 32 rows give 128 keys.
    for (const FamilyAttackPicture& row : familyAttackPictures()) {
        sprites.insert(std::string(row.sprite));
        for (std::string_view op : kOperatorPrefixes) keys.insert(std::string(op) + std::string(row.family));
    }
    // Here the picture depends on the operator too: sprites[i] belongs to kOperatorPrefixes[i], so
    // both arrays must keep the same order. Three rows of four add 12 keys, which brings the sum
    // to 140.
    for (const OperatorFamilyAttackPicture& row : operatorFamilyAttackPictures()) {
        for (std::size_t i = 0; i < 4; ++i) {
            keys.insert(std::string(kOperatorPrefixes[i]) + std::string(row.family));
            sprites.insert(std::string(row.sprites[i]));
        }
    }
    // Keys stored whole, with no prefix put in front. They have to supply the remaining 9 of the
    // 149, and a key already built from one of the family tables would add nothing to the set.
    for (const KeyAttackPicture& row : keyAttackPictures()) {
        keys.insert(std::string(row.key));
        sprites.insert(std::string(row.picture.sprite));
    }
    EXPECT_EQ(familyAttackPictures().size(), 32u);
    EXPECT_EQ(operatorFamilyAttackPictures().size(), 3u);
    EXPECT_EQ(keys.size(), 149u);
    EXPECT_EQ(sprites.size(), 48u);
    // Counting alone would not show that the lookup reads all three tables, so each collected key
    // is also sent through enemyAttackPictureFor.
    for (const std::string& key : keys) EXPECT_TRUE(enemyAttackPictureFor(key)) << key;
    for (const std::string& sprite : sprites) EXPECT_TRUE(sprite.starts_with("attackNormal_")) << sprite;
}

TEST(EnemyAttackPictureTable, EveryMonsterButFiveHasAPicture) {
    // The exceptions must match exactly. Because the loop compares two booleans, it fails when a
    // monster outside this list has no picture, and also when one inside the list gains a picture,
    // so the list has to be edited along with the tables.
    const std::set<std::string_view> without = {"endless", "blank", "legendPlusDragon", "legendMinusDragon",
                                                "legendDivideDragon"};
    for (const MonsterEntry& monster : monsterTable())
        EXPECT_EQ(enemyAttackPictureFor(monster.key).has_value(), !without.contains(monster.key)) << monster.key;
    // Asked outside the loop because "random" is not among the exceptions: as a monster of the
    // table it would be required to have a picture.
    EXPECT_FALSE(enemyAttackPictureFor("random"));
}

// Samples the lookup by hand: prefixed families, whole keys, the two weapon pictures, and near
// misses that must find nothing. A change of picture in the tables needs the same change here if
// its key is listed.
TEST(EnemyAttackPictureTable, RowsOfTheDesign) {
    struct Case {
        const char* key;
        const char* sprite;  // "" = none
        EnemyWeapon weapon;
    };
    const Case cases[] = {
        {"plusSlime",          "attackNormal_slime",              EnemyWeapon::None},
        {"divideRock",         "attackNormal_stone",              EnemyWeapon::None},
        {"minusBigRock",       "attackNormal_stone_big",          EnemyWeapon::None},
        {"multiBigSlime",      "attackNormal_slime_big",          EnemyWeapon::None},
        {"plusCrystal",        "attackNormal_crystal_green",      EnemyWeapon::None},
        {"multiCrystal",       "attackNormal_crystal_red",        EnemyWeapon::None},
        {"divideBigCrystal",   "attackNormal_crystal_big_yellow", EnemyWeapon::None},
        {"minusScorpion",      "attackNormal_scorpion_minus",     EnemyWeapon::None},
        {"supremeCalcu",       "attackNormal_calcu",              EnemyWeapon::None},
        {"tutorMinusCyclop",   "attackNormal_cyclop",             EnemyWeapon::None},
        {"tutorSlime2",        "attackNormal_slime",              EnemyWeapon::None},
        {"minusCat",           "attackNormal_cat",                EnemyWeapon::None},
        {"multiNinja",         "attackNormal_ninja",              EnemyWeapon::None},
        {"legendBun",          "attackNormal_bun",                EnemyWeapon::BunBones},
        {"legendMultiDragon",  "attackNormal_blazon",             EnemyWeapon::BlazonWeapon},
        {"multiCat",           "",                                EnemyWeapon::None},  // only two cats
        {"plusNinja",          "",                                EnemyWeapon::None},
        {"PlusSlime",          "",                                EnemyWeapon::None},  // case counts
        {"plusslime",          "",                                EnemyWeapon::None},
        {"Slime",              "",                                EnemyWeapon::None},
        {"",                   "",                                EnemyWeapon::None},
    };
    for (const Case& c : cases) {
        const auto picture = enemyAttackPictureFor(c.key);
        // A row without a sprite expects an empty result. The continue is needed, since the checks
        // further down dereference the picture.
        if (std::string_view(c.sprite).empty()) {
            EXPECT_FALSE(picture) << c.key;
            continue;
        }
        // ASSERT rather than EXPECT: it leaves the test on a missing picture, before the next two
        // lines read through an empty optional.
        ASSERT_TRUE(picture) << c.key;
        EXPECT_EQ(picture->sprite, c.sprite) << c.key;
        EXPECT_EQ(picture->weapon, c.weapon) << c.key;
    }
}

// [SECTION] Guardian placement

TEST(GuardianPlacementTable, FiftyEightRowsCoverEverySpeciesOnceInOrder) {
    const auto rows = guardianPlacementTable();
    EXPECT_EQ(rows.size(), 58u);
    // The id the next row must begin with. A row that ends at 11 demands a successor starting at
    // 12, so a gap, an overlap or a swapped pair of rows fails at the first row out of place.
    int next = 0;
    const std::set<std::string_view> shadows = {"shadowXS", "shadowS", "shadowM", "shadowL"};
    for (const GuardianPlacement& row : rows) {
        EXPECT_EQ(row.firstId, next);
        // Without this, a row whose lastId is one less than its firstId would leave the running id
        // unchanged and pass the order check while covering no species.
        EXPECT_LE(row.firstId, row.lastId);
        next = row.lastId + 1;
        EXPECT_TRUE(shadows.contains(row.shadow)) << row.firstId;
        EXPECT_TRUE(row.attackSprite.empty() || row.attackSprite.starts_with("attackNormal_")) << row.firstId;
        // The scale is optional, and only rows that have one are held to its form: x is the
        // negative of y and z stays 1, as in {-1.7, 1.7, 1}. The sprite is thus flipped but never
        // stretched.
        if (row.scale) {
            EXPECT_LT(row.scale->x, 0) << "every scaled species faces the enemy mirrored: " << row.firstId;
            EXPECT_FLOAT_EQ(-row.scale->x, row.scale->y) << row.firstId;
            EXPECT_FLOAT_EQ(row.scale->z, 1) << row.firstId;
        }
    }
    // The last row must end at 162, which closes the range 0 to 162. The two lookups that follow
    // step just outside it on either side and must return null.
    EXPECT_EQ(next, 163);
    EXPECT_EQ(guardianPlacementFor(-1), nullptr);
    EXPECT_EQ(guardianPlacementFor(163), nullptr);
}

TEST(GuardianPlacementTable, WhereEachSpeciesStands) {
    struct Case {
        int species;
        int displayHeight;
        float totalShift;
        const char* shadow;
        const char* attack;  // "" = the scene's
        bool frontBack;
    };
    // Heights under 2000 add a common lift of 20 to the row's own shift. Species 0 goes from -30
    // to -10 that way. Species 61 shows that the row's shift can itself depend on the height: -150
    // on 2000, but -55 on 1280, which is -75 from the row plus 20.
    const Case cases[] = {
        {0,   2000, -30,  "shadowXS", "attackNormal_slime",   false},
        {0,   1999, -10,  "shadowXS", "attackNormal_slime",   false},  // 1999 is a small screen
        {12,  2000, 0,    "shadowL",  "",                     false},
        {13,  1280, 20,   "shadowL",  "",                     false},
        {15,  1280, 20,   "shadowL",  "",                     false},
        {14,  2400, 70,   "shadowM",  "attackNormal_blazon",  false},
        {16,  1280, 30,   "shadowL",  "attackNormal_emperon", true},
        {53,  1280, 0,    "shadowXS", "attackNormal_fungi",   true},   // its -20 cancels the common +20
        {72,  1280, 0,    "shadowXS", "attackNormal_bomb",    false},
        {125, 1280, 0,    "shadowL",  "attackNormal_tricera", true},
        {128, 2000, 0,    "shadowL",  "attackNormal_tricera", true},
        {61,  2000, -150, "shadowM",  "attackNormal_mole",    true},
        {61,  1280, -55,  "shadowM",  "attackNormal_mole",    true},
        {63,  1280, -73,  "shadowM",  "attackNormal_mole",    true},   // 18 below the other moles
        {64,  1280, -55,  "shadowM",  "attackNormal_mole",    true},
        {121, 1280, -80,  "shadowS",  "attackNormal_scorpion_plus", false},
        {161, 1280, 10,   "shadowL",  "attackNormal_bun",     true},
        {162, 2000, -20,  "shadowXS", "attackNormal_cross",   true},
        {163, 1280, 20,   "shadowXS", "",                     false},  // outside the table: the common lift only
        {-5,  2000, 0,    "shadowXS", "",                     false},
    };
    for (const Case& c : cases) {
        const GuardianPlacementPlan plan = planGuardianPlacement(c.species, c.displayHeight);
        float total = 0;
        // Only the sum is compared here, so a case does not care how many moves make it up; the
        // split into moves is checked after the loop.
        for (float move : plan.anchorMoves) total += move;
        EXPECT_FLOAT_EQ(total, c.totalShift) << c.species << " on " << c.displayHeight;
        EXPECT_EQ(plan.shadow, c.shadow) << c.species;
        EXPECT_EQ(plan.attackSprite, c.attack) << c.species;
        EXPECT_EQ(plan.frontBack, c.frontBack) << c.species;
    }
    // The common lift is a move of its own, after the row's.
    EXPECT_EQ(planGuardianPlacement(0, 1280).anchorMoves, (std::vector<float>{-30, 20}));
    // On a tall screen the lift is left out altogether, not added as a move of 0, so a species
    // outside the table gets an empty list there.
    EXPECT_EQ(planGuardianPlacement(0, 2000).anchorMoves, (std::vector<float>{-30}));
    EXPECT_EQ(planGuardianPlacement(163, 2000).anchorMoves, std::vector<float>{});
    // The weapon parts and the scales of the three special-form species.
    EXPECT_EQ(planGuardianPlacement(14, 1280).weapons, GuardianWeapons::Blazon);
    EXPECT_EQ(planGuardianPlacement(16, 1280).weapons, GuardianWeapons::Emperon);
    EXPECT_EQ(planGuardianPlacement(161, 1280).weapons, GuardianWeapons::BunBones);
    // Species 15 lies between two armed ones, 14 and 16, and must not pick up the weapon of either
    // neighbour.
    EXPECT_EQ(planGuardianPlacement(15, 1280).weapons, GuardianWeapons::None);
    EXPECT_EQ(*planGuardianPlacement(16, 1280).scale, (Vec3{-1.7f, 1.7f, 1}));
    EXPECT_EQ(*planGuardianPlacement(133, 1280).scale, (Vec3{-1.1f, 1.1f, 1}));
    EXPECT_FALSE(planGuardianPlacement(12, 1280).scale);
}

// [SECTION] Backdrops and tracks

TEST(BattleBackdropTable, TenStagesTenBackdropsTenTracks) {
    // Ten rows and ten distinct values together mean that no two stages share a backdrop.
    std::set<BattleBackdrop> backdrops;
    // Gathers the scene element names of all three look tables, backdrops, tracks and decorations,
    // for the uniqueness check at the end.
    std::set<std::string_view> elements;
    for (const StageBackdrop& row : stageBackdrops()) backdrops.insert(row.backdrop);
    EXPECT_EQ(stageBackdrops().size(), 10u);
    EXPECT_EQ(backdrops.size(), 10u) << "each stage has its own backdrop";
    for (std::size_t i = 0; i < battleBackdropLooks().size(); ++i) {
        // Each row's position must equal its enum value, so that a cast enum value picks the right
        // row. A new enum value needs its row at the same place.
        EXPECT_EQ(static_cast<std::size_t>(battleBackdropLooks()[i].backdrop), i) << "in the enum's order";
        elements.insert(battleBackdropLooks()[i].element);
        EXPECT_TRUE(battleBackdropLooks()[i].sprite.ends_with("BGDisable"));
    }
    for (std::size_t i = 0; i < battleTrackSources().size(); ++i) {
        const BattleTrackSource& source = battleTrackSources()[i];
        EXPECT_EQ(static_cast<std::size_t>(source.track), i);
        EXPECT_TRUE(source.clip.starts_with("musicBattle")) << source.clip;
        elements.insert(source.element);
    }
    for (std::size_t i = 0; i < battleDecorationLooks().size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(battleDecorationLooks()[i].decoration), i);
        elements.insert(battleDecorationLooks()[i].element);
    }
    // The loops above only visit rows that exist, so a row missing at the end of a table would go
    // unnoticed without these size checks.
    EXPECT_EQ(battleBackdropLooks().size(), kBattleBackdropCount);
    EXPECT_EQ(battleTrackSources().size(), kBattleTrackCount);
    EXPECT_EQ(battleDecorationLooks().size(), kBattleDecorationCount);
    // The set reaches the sum of the three counts only if no element name occurs twice, within one
    // table or across two of them.
    EXPECT_EQ(elements.size(), kBattleBackdropCount + kBattleTrackCount + kBattleDecorationCount);
}

TEST(BattleBackdropTable, WhatEachStageShowsAndPlays) {
    using B = BattleBackdrop;
    using T = BattleTrack;
    const std::pair<const char*, std::pair<B, T>> stages[] = {
        {"Grassland", {B::Grass, T::Normal}},   {"Forest", {B::Forest, T::Normal}},
        {"River", {B::River, T::Normal}},       {"Desert", {B::Desert, T::Normal}},
        {"Ruins", {B::Ruins, T::Normal}},       {"Volcano", {B::Volcano, T::Normal}},
        {"Castle", {B::Castle, T::Normal}},     {"Island", {B::Island, T::Normal}},
        {"Portal", {B::Portal, T::Legend}},     {"Stadium", {B::Stadium, T::Exam}},
    };
    for (const auto& [stage, look] : stages) {
        const StageBackdrop* row = stageBackdropFor(stage);
        // Stops the test on an unknown stage before the row is dereferenced. The direct lookups
        // after the loop rely on this too, as their stages are all in the list.
        ASSERT_NE(row, nullptr) << stage;
        EXPECT_EQ(row->backdrop, look.first) << stage;
        EXPECT_EQ(row->track, look.second) << stage;
    }
    EXPECT_EQ(stageBackdropFor("Desert")->decorations[0], BattleDecoration::DesertCactus);
    EXPECT_EQ(stageBackdropFor("Volcano")->decorations[0], BattleDecoration::VolcanoStone);
    EXPECT_EQ(stageBackdropFor("Portal")->decorations[0], BattleDecoration::PortalStone1);
    EXPECT_EQ(stageBackdropFor("Portal")->decorations[1], BattleDecoration::PortalStone2);
    // Decoration slots are optional; a stage without decorations leaves its first slot empty.
    EXPECT_FALSE(stageBackdropFor("Forest")->decorations[0]);
    // Stage names match exactly: a lower-case initial or a trailing blank finds no row, and an
    // unknown stage gives null, not a default backdrop.
    for (const char* other : {"forest", "Grassland ", "", "Academy"}) EXPECT_EQ(stageBackdropFor(other), nullptr) << other;
}

}  // namespace
}  // namespace numeria
