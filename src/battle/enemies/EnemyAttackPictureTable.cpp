// The enemies' normal-attack pictures (EnemyAttackPictures.h), one row a family or key.
//
// [SECTION] Families whose four operators share a picture
// [SECTION] Families with a picture an operator
// [SECTION] Single keys
#include "battle/enemies/EnemyAttackPictures.h"

namespace numeria {
namespace {

// [SECTION] Families whose four operators share a picture.
constexpr FamilyAttackPicture kFamilies[] = {
    // family        sprite
    {"Slime",        "attackNormal_slime"},
    {"Calcu",        "attackNormal_calcu"},
    {"Cyclop",       "attackNormal_cyclop"},
    {"Seed",         "attackNormal_seed"},
    {"Tadpole",      "attackNormal_tadpole"},
    {"Worm",         "attackNormal_worm"},
    {"Bat",          "attackNormal_bat"},
    {"Rock",         "attackNormal_stone"},
    {"Dog",          "attackNormal_dog"},
    {"Bison",        "attackNormal_bison"},
    {"Bee",          "attackNormal_bee"},
    {"Fungi",        "attackNormal_fungi"},
    {"Fish",         "attackNormal_fish"},
    {"Mole",         "attackNormal_mole"},
    {"Robot",        "attackNormal_robot"},
    {"Bomb",         "attackNormal_bomb"},
    {"Bird",         "attackNormal_bird"},
    {"Toad",         "attackNormal_toad"},
    {"Cactus",       "attackNormal_cactus"},
    {"BigSlime",     "attackNormal_slime_big"},
    {"Ant",          "attackNormal_ant"},
    {"Spider",       "attackNormal_spider"},
    {"Snake",        "attackNormal_snake"},
    {"Turtle",       "attackNormal_turtle"},
    {"Rhino",        "attackNormal_rhino"},
    {"Tree",         "attackNormal_tree"},
    {"Crab",         "attackNormal_crab"},
    {"Tricera",      "attackNormal_tricera"},
    {"BigRobot",     "attackNormal_robot_big"},
    {"Salamander",   "attackNormal_salamander"},
    {"BigRock",      "attackNormal_stone_big"},
    {"Tyrano",       "attackNormal_tyrano"},
};

// [SECTION] Families with a picture an operator: plus, minus, multi, divide.
constexpr OperatorFamilyAttackPicture kOperatorFamilies[] = {
    // family        plus                               minus                             multi                            divide
    {"Crystal",      {"attackNormal_crystal_green",     "attackNormal_crystal_blue",      "attackNormal_crystal_red",      "attackNormal_crystal_yellow"}},
    {"BigCrystal",   {"attackNormal_crystal_big_green", "attackNormal_crystal_big_blue",  "attackNormal_crystal_big_red",  "attackNormal_crystal_big_yellow"}},
    {"Scorpion",     {"attackNormal_scorpion_plus",     "attackNormal_scorpion_minus",    "attackNormal_scorpion_multi",   "attackNormal_scorpion_divide"}},
};

// [SECTION] Single keys.
constexpr KeyAttackPicture kKeys[] = {
    // key                  sprite                    weapon
    {"supremeCalcu",        {"attackNormal_calcu",    EnemyWeapon::None}},
    {"tutorMinusCyclop",    {"attackNormal_cyclop",   EnemyWeapon::None}},
    {"tutorSlime1",         {"attackNormal_slime",    EnemyWeapon::None}},
    {"tutorSlime2",         {"attackNormal_slime",    EnemyWeapon::None}},
    {"plusCat",             {"attackNormal_cat",      EnemyWeapon::None}},
    {"minusCat",            {"attackNormal_cat",      EnemyWeapon::None}},
    {"multiNinja",          {"attackNormal_ninja",    EnemyWeapon::None}},
    {"legendBun",           {"attackNormal_bun",      EnemyWeapon::BunBones}},
    {"legendMultiDragon",   {"attackNormal_blazon",   EnemyWeapon::BlazonWeapon}},
};

}  // namespace

// These three hand out views of the constant tables above, in table order. The arrays last as long
// as the program, so a caller may keep a span without copying the rows.
std::span<const FamilyAttackPicture> familyAttackPictures() { return kFamilies; }
std::span<const OperatorFamilyAttackPicture> operatorFamilyAttackPictures() { return kOperatorFamilies; }
std::span<const KeyAttackPicture> keyAttackPictures() { return kKeys; }

// Resolves an enemy key in two steps: a whole-key match first, then an operator prefix with the
// rest taken as the family. Comparisons are exact and case-sensitive, and an empty key finds
// nothing.
std::optional<EnemyAttackPicture> enemyAttackPictureFor(std::string_view key) {
    // Single keys come first, so a row here overrides the picture its family would give. It is
    // also where a weapon can be named: "legendBun" returns BunBones along with its sprite.
    for (const KeyAttackPicture& row : kKeys)
        if (row.key == key) return row.picture;
    // The index is kept because it later picks the operator's sprite, not just the prefix.
    for (std::size_t op = 0; op < std::size(kOperatorPrefixes); ++op) {
        const std::string_view prefix = kOperatorPrefixes[op];
        // Past this test the key is at least as long as the prefix, so the substr below cannot
        // throw. A key that is only a prefix leaves an empty family, which matches no row.
        if (!key.starts_with(prefix)) continue;
        const std::string_view family = key.substr(prefix.size());
        // The whole remainder must match: "plusBigSlime" leaves "BigSlime" and gets
        // attackNormal_slime_big, not the "Slime" row. The operator plays no part here, and the
        // weapon is left at its default.
        for (const FamilyAttackPicture& row : kFamilies)
            if (row.family == family) return EnemyAttackPicture{row.sprite};
        // The sprite columns must stand in the order of kOperatorPrefixes: with "minus" at index
        // 1, "minusCrystal" gives attackNormal_crystal_blue. Reordering the prefixes alone would
        // swap the pictures, and a further prefix would need a further sprite in each row.
        for (const OperatorFamilyAttackPicture& row : kOperatorFamilies)
            if (row.family == family) return EnemyAttackPicture{row.sprites[op]};
    }
    // Reached also when a prefix fits but its family is in neither table; callers must check for a
    // value before using the picture.
    return std::nullopt;
}

}  // namespace numeria
