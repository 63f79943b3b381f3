// The guardian battle placement table (GuardianPlacement.h): one row per run of species
// that stand alike, 58 rows for the ids 0 to 162.
//
// Columns: first and last species id; the normal-attack picture ("" = the scene's); the
// shadow; the body's local scale (none = the scene's); the anchor's shift on a normal
// screen and the total shift on a small screen (the common +20 included); idles front
// to back; the weapon parts shown.
#include "battle/guardian/GuardianPlacement.h"

#include <algorithm>

#include "battle/enemies/EnemySlotSetup.h"

namespace numeria {
namespace {

// Short names keep the table's columns narrow; none converts to an empty optional scale.
constexpr std::nullopt_t none = std::nullopt;
using W = GuardianWeapons;

// The rows run in rising order and cover 0 to 162 without gap or overlap. Keep it so when
// splitting a run: an id left out is treated like one outside the table, and an id held by two
// rows gets the first. A run is split as soon as one cell differs. Species 63 stands apart from
// 61, 62 and 64 only for its small-screen shift of -73 against -55, species 8 from 4 to 7 only for
// its shadow, and the crystals and scorpions only for their pictures. Each scale given has a
// negative x of the same size as y, so the body is mirrored without being stretched.
constexpr GuardianPlacement kPlacements[] = {
    // ids      attack picture                           shadow      body scale              shift small frontback weapons
    {  0,   3, "attackNormal_slime",                    "shadowXS", none,                     -30,  -10, false, W::None},
    {  4,   7, "attackNormal_calcu",                    "shadowXS", none,                     -20,    0, false, W::None},
    {  8,   8, "attackNormal_calcu",                    "shadowM",  none,                     -20,    0, false, W::None},
    {  9,  10, "attackNormal_cat",                      "shadowXS", none,                       0,   20, false, W::None},
    { 11,  11, "attackNormal_ninja",                    "shadowXS", none,                       0,   20, false, W::None},
    { 12,  13, "",                                      "shadowL",  none,                       0,   20, false, W::None},
    { 14,  14, "attackNormal_blazon",                   "shadowM",  Vec3{-1.3f, 1.3f, 1},      70,   40, false, W::Blazon},
    { 15,  15, "",                                      "shadowL",  none,                       0,   20, false, W::None},
    { 16,  16, "attackNormal_emperon",                  "shadowL",  Vec3{-1.7f, 1.7f, 1},      75,   30, true , W::Emperon},
    { 17,  20, "attackNormal_cyclop",                   "shadowM",  none,                       0,   20, false, W::None},
    { 21,  24, "attackNormal_seed",                     "shadowXS", none,                     -20,  -10, true , W::None},
    { 25,  28, "attackNormal_tadpole",                  "shadowXS", none,                       0,   20, false, W::None},
    { 29,  32, "attackNormal_worm",                     "shadowXS", none,                     -55,  -20, false, W::None},
    { 33,  36, "attackNormal_bat",                      "shadowXS", none,                       0,   20, false, W::None},
    { 37,  40, "attackNormal_stone",                    "shadowXS", none,                     -10,   -5, true , W::None},
    { 41,  44, "attackNormal_dog",                      "shadowXS", none,                     -20,  -10, false, W::None},
    { 45,  48, "attackNormal_bison",                    "shadowXS", none,                     -20,  -10, false, W::None},
    { 49,  52, "attackNormal_bee",                      "shadowXS", none,                       0,   20, false, W::None},
    { 53,  56, "attackNormal_fungi",                    "shadowXS", none,                       0,    0, true , W::None},
    { 57,  60, "attackNormal_fish",                     "shadowS",  none,                       0,   20, false, W::None},
    { 61,  62, "attackNormal_mole",                     "shadowM",  none,                    -150,  -55, true , W::None},
    { 63,  63, "attackNormal_mole",                     "shadowM",  none,                    -150,  -73, true , W::None},
    { 64,  64, "attackNormal_mole",                     "shadowM",  none,                    -150,  -55, true , W::None},
    { 65,  68, "attackNormal_robot",                    "shadowXS", none,                     -25,   -5, false, W::None},
    { 69,  72, "attackNormal_bomb",                     "shadowXS", none,                       0,    0, false, W::None},
    { 73,  76, "attackNormal_bird",                     "shadowS",  none,                       0,   20, false, W::None},
    { 77,  80, "attackNormal_toad",                     "shadowM",  none,                     -75,  -30, false, W::None},
    { 81,  84, "attackNormal_cactus",                   "shadowXS", none,                     -15,   -5, false, W::None},
    { 85,  88, "attackNormal_slime_big",                "shadowXS", none,                     -10,   -5, false, W::None},
    { 89,  92, "attackNormal_ant",                      "shadowXS", none,                     -75,  -25, true , W::None},
    { 93,  96, "attackNormal_spider",                   "shadowS",  none,                    -140,  -50, false, W::None},
    { 97,  97, "attackNormal_crystal_green",            "shadowXS", none,                       0,   20, false, W::None},
    { 98,  98, "attackNormal_crystal_blue",             "shadowXS", none,                       0,   20, false, W::None},
    { 99,  99, "attackNormal_crystal_red",              "shadowXS", none,                       0,   20, false, W::None},
    {100, 100, "attackNormal_crystal_yellow",           "shadowXS", none,                       0,   20, false, W::None},
    {101, 104, "attackNormal_snake",                    "shadowM",  none,                     -20,  -10, true , W::None},
    {105, 108, "attackNormal_turtle",                   "shadowM",  none,                    -110,  -35, true , W::None},
    {109, 112, "attackNormal_rhino",                    "shadowL",  Vec3{-1.3f, 1.3f, 1},     -30,  -10, true , W::None},
    {113, 116, "attackNormal_tree",                     "shadowXS", Vec3{-1.3f, 1.3f, 1},    -170,  -70, true , W::None},
    {117, 120, "attackNormal_crab",                     "shadowM",  Vec3{-1.3f, 1.3f, 1},    -170,  -70, true , W::None},
    {121, 121, "attackNormal_scorpion_plus",            "shadowS",  Vec3{-1.3f, 1.3f, 1},    -200,  -80, false, W::None},
    {122, 122, "attackNormal_scorpion_minus",           "shadowS",  Vec3{-1.3f, 1.3f, 1},    -200,  -80, false, W::None},
    {123, 123, "attackNormal_scorpion_multi",           "shadowS",  Vec3{-1.3f, 1.3f, 1},    -200,  -80, false, W::None},
    {124, 124, "attackNormal_scorpion_divide",          "shadowS",  Vec3{-1.3f, 1.3f, 1},    -200,  -80, false, W::None},
    {125, 128, "attackNormal_tricera",                  "shadowL",  Vec3{-1.3f, 1.3f, 1},       0,    0, true , W::None},
    {129, 132, "attackNormal_robot_big",                "shadowM",  Vec3{-1.3f, 1.3f, 1},      10,   10, true , W::None},
    {133, 136, "attackNormal_salamander",               "shadowM",  Vec3{-1.1f, 1.1f, 1},    -135,  -55, true , W::None},
    {137, 140, "attackNormal_stone_big",                "shadowM",  Vec3{-1.3f, 1.3f, 1},      90,   40, true , W::None},
    {141, 144, "attackNormal_tyrano",                   "shadowM",  Vec3{-1.3f, 1.3f, 1},      15,   15, true , W::None},
    {145, 145, "attackNormal_crystal_big_green",        "shadowM",  none,                       0,   20, true , W::None},
    {146, 146, "attackNormal_crystal_big_blue",         "shadowM",  none,                       0,   20, true , W::None},
    {147, 147, "attackNormal_crystal_big_red",          "shadowM",  none,                       0,   20, true , W::None},
    {148, 148, "attackNormal_crystal_big_yellow",       "shadowM",  none,                       0,   20, true , W::None},
    {149, 152, "attackNormal_mantis",                   "shadowM",  Vec3{-1.3f, 1.3f, 1},     -20,    0, true , W::None},
    {153, 156, "attackNormal_sea_dragon",               "shadowXS", Vec3{-1.3f, 1.3f, 1},       0,   20, false, W::None},
    {157, 160, "attackNormal_nessie",                   "shadowXS", Vec3{-1.3f, 1.3f, 1},       0,   20, true , W::None},
    {161, 161, "attackNormal_bun",                      "shadowL",  Vec3{-1.3f, 1.3f, 1},      20,   10, true , W::BunBones},
    {162, 162, "attackNormal_cross",                    "shadowXS", Vec3{-1.2f, 1.2f, 1},     -20,    0, true , W::None},
};

}  // namespace

// The span looks straight at the constant array, so it stays valid for the whole run and its
// length follows the rows.
std::span<const GuardianPlacement> guardianPlacementTable() { return kPlacements; }

// The pointer leads into the constant table, so it stays valid and the caller must not free it.
// Ids -1 and 163 match no row and give null.
const GuardianPlacement* guardianPlacementFor(int speciesId) {
    // Walks the rows from the top and stops at the first whose range holds the id, both ends
    // included. Species 63 fails 61 to 62, since 63 is above 62, and is caught by the next row, 63
    // to 63.
    const auto it = std::find_if(std::begin(kPlacements), std::end(kPlacements), [&](const GuardianPlacement& row) {
        return row.firstId <= speciesId && speciesId <= row.lastId;
    });
    // The end has to be ruled out first, because it refers to no row and must not be dereferenced.
    return it == std::end(kPlacements) ? nullptr : &*it;
}

// Only works out values and touches no scene object, so it can be called for any id and height;
// the caller applies the result. An id without a row keeps the plan's defaults: extra-small
// shadow, no picture, no scale, no weapons and no front-to-back idling. Its list of moves is then
// empty on a normal screen and holds the single lift of 20 on a small one.
GuardianPlacementPlan planGuardianPlacement(int speciesId, int displayHeight) {
    GuardianPlacementPlan plan;
    // Decided once and used twice below, so that the choice of column and the common lift always
    // agree. If they did not, the guardian would end 20 too high or too low.
    const bool small = isSmallScreen(displayHeight);
    if (const GuardianPlacement* row = guardianPlacementFor(speciesId)) {
        plan.attackSprite = row->attackSprite;
        plan.shadow = row->shadow;
        // An empty cell is copied as empty, which tells the caller to leave the scene's own value
        // alone.
        plan.scale = row->scale;
        // The small-screen column already holds the common lift that follows.
        plan.anchorMoves.push_back(small ? row->smallScreenShift - kGuardianSmallScreenLift : row->shift);
        plan.frontBack = row->frontBack;
        plan.weapons = row->weapons;
    }
    // Stands outside the row's block so that ids without a row rise too. For species 14 on a small
    // screen the row gives 40 - 20 = 20, then this adds 20, and the total is the table's 40; on a
    // normal screen there is the one move of 70. Species 63 gets -73 - 20 = -93, then 20, which
    // ends at -73. A row's move is listed even when it is 0, so species 9 yields 0 and 20.
    if (small) plan.anchorMoves.push_back(kGuardianSmallScreenLift);
    return plan;
}

}  // namespace numeria
