// The skill effects' tables: the sprite selectors with the pictures they put on each
// place of their holders, the show operations with what they show and raise and what
// their timed hide takes away again, and the persistent hides.
#include <algorithm>

#include "battle/guardian/SkillEffects.h"

namespace numeria {
namespace {

using S = SpSelector;
using G = SpHolderGroup;

// [SECTION] Holders, by place

const std::vector<std::string_view> kPawPlaces[] = {{"ShowAttackSpPaw"}};
// The outer list has one entry for each place, and the inner list names the holders that take that
// place's picture. A paw or a throw has one place with one holder, so its selector row carries a
// single picture.
const std::vector<std::string_view> kThrowPlaces[] = {{"ShowAttackSpThrow"}};
// The order here fixes the order of the pictures in a claw row: left, right, left effect, right
// effect. ClawCross relies on it, putting the sword on the left and the claw on the right.
// Swapping two places would swap their pictures without any error.
const std::vector<std::string_view> kClawPlaces[] = {{"ShowAttackSpClawLeft"}, {"ShowAttackSpClawRight"},
                                                      {"ShowAttackSpClawEffectLeft"}, {"ShowAttackSpClawEffectRight"}};
// Upper jaw, lower jaw, then the effect. BiteTyrano has different pictures for the two jaws,
// whereas the ant and the snake repeat one picture in both.
const std::vector<std::string_view> kBitePlaces[] = {{"ShowAttackSpBiteUp"}, {"ShowAttackSpBiteDown"},
                                                     {"ShowAttackSpBiteEffect"}};
const std::vector<std::string_view> kRapidPlaces[] = {{"ShowAttackSpRapid"}};
// One place with six holders, not six places: the single picture of a rain row goes to all six
// drops. Splitting the names into separate braces would make six places and leave five of them
// without a picture.
const std::vector<std::string_view> kRainPlaces[] = {{"ShowAttackSpRain1", "ShowAttackSpRain2", "ShowAttackSpRain3",
                                                      "ShowAttackSpRain4", "ShowAttackSpRain5", "ShowAttackSpRain6"}};
// Two places: the background alone, then the six rising pictures that share the second picture.
// Rows that want no background, such as AuraUpDarkBun, still have to give "attackSpBlank" first,
// or the rising picture would land in the background's place.
const std::vector<std::string_view> kGuardianAuraPlaces[] = {
    {kAuraBackground},
    {"ShowAttackSpAuraUp1", "ShowAttackSpAuraUp2", "ShowAttackSpAuraUp3", "ShowAttackSpAuraUp4",
     "ShowAttackSpAuraUp5", "ShowAttackSpAuraUp6"}};
// Built like the guardian's aura but with four rising holders, matching the four that
// addGuardianEffects makes. A name listed here needs an element of the same name in the scene.
const std::vector<std::string_view> kEnemyAuraPlaces[] = {
    {kEnemyAuraBackground},
    {"ShowAttackSpAuraEnemyUp1", "ShowAttackSpAuraEnemyUp2", "ShowAttackSpAuraEnemyUp3", "ShowAttackSpAuraEnemyUp4"}};
// The ring behind comes first and the shield in the middle second. The immunity shield and the
// needle armour both paint these same two holders, so the one set last is the one seen.
const std::vector<std::string_view> kShieldPlaces[] = {{"ShowAttackSpShieldBg"}, {"ShowAttackSpShieldCenter"}};

// [SECTION] Sprite selectors

const SpSelectorRow kSelectors[] = {
    // selector                     name                              group            pictures, one per place                                                      large  aura flags
    {S::PawCat,                   "setSpPawCat",                    G::Paw,          {"attackSpPawCat"},                                                          false, false},
    {S::PawDog,                   "setSpPawDog",                    G::Paw,          {"attackSpPawDog"},                                                          false, false},
    {S::PawToad,                  "setSpPawToad",                   G::Paw,          {"attackSpPawToad"},                                                         false, false},
    {S::PawBat,                   "setSpPawBat",                    G::Paw,          {"attackSpPawBat"},                                                          false, false},
    {S::Sting,                    "setSpSting",                     G::Throw,        {"attackSpThrowSting"},                                                      false, false},
    {S::Horn,                     "setSpHorn",                      G::Throw,        {"attackSpThrowHorn"},                                                       false, false},
    {S::Drill,                    "setSpDrill",                     G::Throw,        {"attackSpThrowDrill"},                                                      false, false},
    {S::Bubbles,                  "setSpBubbles",                   G::Throw,        {"attackSpThrowBubbles"},                                                    false, false},
    {S::Water,                    "setSpWater",                     G::Throw,        {"attackSpThrowWater"},                                                      false, false},
    {S::ClawMole,                 "setSpClawMole",                  G::Claws,        {"attackSpClawMole", "attackSpClawMole", "attackSpClawEffectMole", "attackSpClawEffectMole"},     false, false},
    {S::ClawCrab,                 "setSpClawCrab",                  G::Claws,        {"attackSpClawCrab", "attackSpClawCrab", "attackSpClawEffectCrab", "attackSpClawEffectCrab"},     false, false},
    {S::ClawSalamander,           "setSpClawSalamander",            G::Claws,        {"attackSpClawSalamander", "attackSpClawSalamander", "attackSpClawEffectMole", "attackSpClawEffectMole"}, false, false},
    {S::ClawMantis,               "setSpClawMantis",                G::Claws,        {"attackSpClawMantis", "attackSpClawMantis", "attackSpClawEffectMantis", "attackSpClawEffectMantis"}, false, false},
    {S::ClawCross,                "setSpClawCross",                 G::Claws,        {"attackSpClawCrossSword", "attackSpClawCrossClaw", "attackSpClawEffectCrab", "attackSpClawEffectMole"}, false, false},
    {S::BiteAnt,                  "setSpBiteAnt",                   G::Bite,         {"attackSpBiteAnt", "attackSpBiteAnt", "attackSpBiteEffectAnt"},             false, false},
    {S::BiteSnake,                "setSpBiteSnake",                 G::Bite,         {"attackSpBiteSnake", "attackSpBiteSnake", "attackSpBiteEffectSnake"},       false, false},
    {S::BiteTyrano,               "setSpBiteTyrano",                G::Bite,         {"attackSpBiteTyranoUp", "attackSpBiteTyranoDown", "attackSpBiteEffectTyrano"}, false, false},
    {S::RapidRhino,               "setSpRapidRhino",                G::Rapid,        {"attackSpRapidRhino"},                                                      false, false},
    {S::RapidTricera,             "setSpRapidTricera",              G::Rapid,        {"attackSpRapidTricera"},                                                    false, false},
    {S::RainBirdFeather,          "setSpRainBirdFeather",           G::Rain,         {"attackSpRainBirdFeather"},                                                 false, false},
    {S::RainCrystalGreen,         "setSpRainCrystalGreen",          G::Rain,         {"attackSpRainCrystalGreen"},                                                false, false},
    {S::RainCrystalBlue,          "setSpRainCrystalBlue",           G::Rain,         {"attackSpRainCrystalBlue"},                                                 false, false},
    {S::RainCrystalRed,           "setSpRainCrystalRed",            G::Rain,         {"attackSpRainCrystalRed"},                                                  false, false},
    {S::RainCrystalYellow,        "setSpRainCrystalYellow",         G::Rain,         {"attackSpRainCrystalYellow"},                                               false, false},
    {S::RainBigCrystalGreen,      "setSpRainBigCrystalGreen",       G::Rain,         {"attackSpRainCrystalBigGreen"},                                             false, false},
    {S::RainBigCrystalBlue,       "setSpRainBigCrystalBlue",        G::Rain,         {"attackSpRainCrystalBigBlue"},                                              false, false},
    {S::RainBigCrystalRed,        "setSpRainBigCrystalRed",         G::Rain,         {"attackSpRainCrystalBigRed"},                                               false, false},
    {S::RainBigCrystalYellow,     "setSpRainBigCrystalYellow",      G::Rain,         {"attackSpRainCrystalBigYellow"},                                            false, false},
    {S::RainDarkFire,             "setSpRainDarkFire",              G::Rain,         {"attackSpAuraUpDarkFire"},                                                  false, false},
    {S::AuraHealGreen,            "setSpAuraHealGreen",             G::GuardianAura, {"attackSpAuraBackGreen", "attackSpAuraUpLineGreen"},                        false, true},
    {S::AuraUpRed,                "setSpAuraUpRed",                 G::GuardianAura, {"attackSpAuraBackRed", "attackSpAuraUpArrowRed"},                           false, true},
    {S::AuraUpRobotAttack,        "setSpAuraUpRobotAttack",         G::GuardianAura, {"attackSpAuraBackYellow", "attackSpAuraUpRobot"},                           false, true},
    {S::AuraUpRobotBigAttack,     "setSpAuraUpRobotBigAttack",      G::GuardianAura, {"attackSpAuraBackDarkYellow", "attackSpAuraUpRobotBig"},                    true,  true},
    {S::AuraUpGreenUp,            "setSpAuraUpGreenUp",             G::GuardianAura, {"attackSpAuraBackGreen", "attackSpAuraUpArrowRed"},                         false, true},
    {S::AuraShellDarkGreen,       "setSpAuraShellDarkGreen",        G::GuardianAura, {"attackSpAuraBackDarkGreen", "attackSpAuraUpShellGreen"},                   false, true},
    {S::AuraShellDarkBrownSmall,  "setSpAuraShellDarkBrownSmall",   G::GuardianAura, {"attackSpAuraBackDarkBrown", "attackSpAuraUpStoneSmall"},                   false, true},
    {S::AuraShellDarkBrown,       "setSpAuraShellDarkBrown",        G::GuardianAura, {"attackSpAuraBackDarkBrown", "attackSpAuraUpStone"},                        true,  true},
    {S::AuraUpSeaDragon,          "setSpAuraUpSeaDragon",           G::GuardianAura, {"attackSpAuraBackBlue", "attackSpAuraUpWater"},                             true,  true},
    {S::AuraUpDarkBun,            "setSpAuraUpDarkBun",             G::GuardianAura, {"attackSpBlank", "attackSpAuraUpDark"},                                     true,  true},
    {S::AuraUpLegendBlazon,       "setSpAuraUpLegendBlazon",        G::GuardianAura, {"attackSpBlank", "attackSpAuraUpDarkFire"},                                 true,  true},
    {S::AuraEnemySpiderDarkWhite, "setSpAuraEnemySpiderDarkWhite",  G::EnemyAura,    {"attackSpAuraBackDarkWhite", "attackSpAuraUpWeb"},                          false, false},
    {S::AuraEnemyPurple,          "setSpAuraEnemyPurple",           G::EnemyAura,    {"attackSpAuraBackPurple", "attackSpAuraUpPoison"},                          true,  false},
    {S::DefenceImune,             "setSpDefenceImune",              G::Shield,       {"attackSpCircleYellow", "attackSpShieldYellow"},                            false, false},
    {S::DefenceNeedle,            "setSpDefenceNeedle",             G::Shield,       {"attackSpCircleGreenNeedle", "attackSpShieldGreen"},                        false, false},
};

// [SECTION] Show operations

const std::vector<SpFlag> kClawFlags = {{"ShowAttackSpClawRight", "FireClaw"}, {"ShowAttackSpClawLeft", "FireClaw"},
                                        {"ShowAttackSpClawEffectRight", "FireClaw"}, {"ShowAttackSpClawEffectLeft", "FireClaw"}};
// An effect built from several parts needs its flag raised on each part, as each has its own
// animation. The row for Bite uses this one list both to raise and to lower, so a part added here
// is reset as well.
const std::vector<SpFlag> kBiteFlags = {{"ShowAttackSpBiteUp", "FireBite"}, {"ShowAttackSpBiteDown", "FireBite"},
                                        {"ShowAttackSpBiteEffect", "FireBite"}};
// One entry for each of the six drops of kRainPlaces. If a drop were added there and not here, it
// would get a picture but never its flag.
const std::vector<SpFlag> kRainFlags = {{"ShowAttackSpRain1", "FireRain"}, {"ShowAttackSpRain2", "FireRain"},
                                        {"ShowAttackSpRain3", "FireRain"}, {"ShowAttackSpRain4", "FireRain"},
                                        {"ShowAttackSpRain5", "FireRain"}, {"ShowAttackSpRain6", "FireRain"}};
// The body and the head of the beam are separate pictures, and they have to fire together to look
// like one laser.
const std::vector<SpFlag> kGreenLaserFlags = {{"LaserBodyGreen", "FireLaser"}, {"LaserHeadGreen", "FireLaser"}};
// The two green laser flags plus the four bolts. FireLaser raises just the laser pair but lowers
// this longer list, so both green lasers leave the same parts at rest.
const std::vector<SpFlag> kBinaryFireFlags = {{"LaserBodyGreen", "FireLaser"}, {"LaserHeadGreen", "FireLaser"},
                                              {"BoltUp1", "FireBolt"}, {"BoltUp2", "FireBolt"},
                                              {"BoltDown1", "FireBolt"}, {"BoltDown2", "FireBolt"}};
// Two beams with a body and a head each. The names end in 1 and 2, as the loop in addLasers builds
// them.
const std::vector<SpFlag> kBunLaserFlags = {{"LaserBodyBun1", "FireLaser"}, {"LaserHeadBun1", "FireLaser"},
                                            {"LaserBodyBun2", "FireLaser"}, {"LaserHeadBun2", "FireLaser"}};
// Both green lasers end with this list. For LaserBinaryFire it also clears the three backdrop
// layers that BinaryActivated put up and left standing, so the finisher needs no separate hide.
// After a plain FireLaser it covers the same elements, whether or not they were shown.
const std::vector<std::string_view> kGreenLaserEnd = {"LaserGreen", "BoltWave", "BackgroundGreen", "ZeroOneBack1",
                                                      "ZeroOneFront1"};
// Sting and StingStraight move the same holder under different flags. Lowering both after either
// one means that neither flag can linger on the holder when the next throw uses it.
const std::vector<SpFlag> kStingEnd = {{"ShowAttackSpThrow", "FireSting"}, {"ShowAttackSpThrow", "FireStraight"}};

using H = SpShow;

// A hide time of 0 means that no time is set here. Auras, the needle armour and the binary
// backdrop then have empty end lists and wait for a persistent hide or a finisher. DefenceImune
// has 0 but still lists Defence1, since its length, 5 or 10 seconds, comes from the skill's row.
// The other times are longer than the delays in the skill table: a claw hits after 0.7 and is
// hidden after 0.8, so keep that margin when changing either. The finishers open no name box but
// do close the one their skill left open, and the waves and the rain also hide AuraUp1.
const SpShowRow kShows[] = {
    // show                 name                    box    shows                                                   scale  raises                                        circle picture                 laser sounds  hide after  at the end: hides                          lowers              box
    {H::Paw,                "SpPaw",                true,  {"Paw1"},                                               1.0f,  {{"ShowAttackSpPaw", "FirePaw"}},             "",                            false,        0.7f,       {"Paw1"},                                   {{"ShowAttackSpPaw", "FirePaw"}}, true},
    {H::Sting,              "SpSting",              true,  {"Sting1"},                                             1.0f,  {{"ShowAttackSpThrow", "FireSting"}},         "",                            false,        0.6f,       {"Sting1"},                                 kStingEnd,          true},
    {H::StingStraight,      "SpStingStraight",      true,  {"Sting1"},                                             1.0f,  {{"ShowAttackSpThrow", "FireStraight"}},      "",                            false,        0.6f,       {"Sting1"},                                 kStingEnd,          true},
    {H::Claw,               "SpClaw",               true,  {"Claw1"},                                              1.0f,  kClawFlags,                                   "",                            false,        0.8f,       {"Claw1"},                                  kClawFlags,         true},
    {H::Bite,               "SpBite",               true,  {"Bite1"},                                              1.0f,  kBiteFlags,                                   "",                            false,        0.7f,       {"Bite1"},                                  kBiteFlags,         true},
    {H::RapidAttack,        "SpRapidAttack",        true,  {"Rapid1"},                                             1.0f,  {{"ShowAttackSpRapid", "FireRapid"}},         "",                            false,        0.9f,       {"Rapid1"},                                 {{"ShowAttackSpRapid", "FireRapid"}}, true},
    {H::Explossion,         "SpExplossion",         true,  {"Bomb1"},                                              1.0f,  {{"BombAttack", "FireBomb"}},                 "",                            false,        0.0f,       {},                                         {},                 false},
    {H::RainCystal,         "SpRainCystal",         true,  {"Rain1"},                                              1.0f,  kRainFlags,                                   "",                            false,        0.8f,       {"Rain1", "AuraUp1"},                       kRainFlags,         true},
    {H::Heal,               "SpHeal",               true,  {"Heal1"},                                              1.0f,  {},                                           "",                            false,        2.0f,       {"Heal1"},                                  {},                 true},
    {H::HealL,              "SpHealL",              true,  {"Heal1", "Heal2"},                                     1.0f,  {},                                           "",                            false,        2.0f,       {"Heal1", "Heal2"},                         {},                 true},
    {H::HealXL,             "SpHealXL",             true,  {"Heal1", "Heal2"},                                     1.7f,  {},                                           "",                            false,        2.0f,       {"Heal1", "Heal2"},                         {},                 true},
    {H::AuraActivated,      "SpAuraActivated",      true,  {"AuraUp1"},                                            1.0f,  {},                                           "",                            false,        0.0f,       {},                                         {},                 false},
    {H::AuraEnemyActivated, "SpAuraEnemyActivated", true,  {"AuraUpEnemy1"},                                       1.0f,  {},                                           "",                            false,        0.0f,       {},                                         {},                 false},
    {H::DefenceImune,       "SpDefenceImune",       true,  {"Defence1"},                                           1.0f,  {},                                           "",                            false,        0.0f,       {"Defence1"},                               {},                 true},
    {H::DefenceActivated,   "SpDefenceActivated",   true,  {"Defence1"},                                           1.0f,  {},                                           "",                            false,        0.0f,       {},                                         {},                 false},
    {H::WaveOceanAttack,    "SpWaveOceanAttack",    false, {"CircleOceanWave"},                                    1.0f,  {{kWaveCircle, "FireCircle"}},                "attackSpCircleWaveSea",       false,        1.0f,       {"AuraUp1", "CircleOceanWave"},             {},                 true},
    {H::WaveDarkBoneAttack, "SpWaveDarkBoneAttack", false, {"CircleOceanWave"},                                    1.0f,  {{kWaveCircle, "FireCircle"}},                "attackSpCircleDarkDistortion", false,       1.0f,       {"AuraUp1", "CircleOceanWave"},             {},                 true},
    {H::LaserUp,            "SpLaserUp",            true,  {"LaserUp1"},                                           1.0f,  {{"LaserUpBeam1", "FireLaser"}, {"LaserUpBeam2", "FireLaser"}}, "",          false,        1.0f,       {"LaserUp1"},                               {{"LaserUpBeam1", "FireLaser"}, {"LaserUpBeam2", "FireLaser"}}, true},
    {H::BinaryActivated,    "SpBinaryActivated",    true,  {"BackgroundGreen", "ZeroOneBack1", "ZeroOneFront1"},   1.0f,  {},                                           "",                            false,        0.0f,       {},                                         {},                 false},
    {H::LaserBinaryFire,    "SpLaserBinaryFire",    false, {"LaserGreen", "BoltWave"},                             1.0f,  kBinaryFireFlags,                             "",                            true,         1.2f,       kGreenLaserEnd,                             kBinaryFireFlags,   true},
    {H::FireLaser,          "SpFireLaser",          true,  {"LaserGreen"},                                         1.0f,  kGreenLaserFlags,                             "",                            false,        1.2f,       kGreenLaserEnd,                             kBinaryFireFlags,   true},
    {H::FireLaserBun,       "SpFireLaserBun",       false, {"LaserBun1", "LaserBun2"},                             1.0f,  kBunLaserFlags,                               "",                            false,        0.8f,       {"LaserBun1", "LaserBun2"},                 kBunLaserFlags,     false},
};

// [SECTION] Persistent hides

const SpHideRow kHides[] = {
    // hide              name               hides, in order
    {SpHide::Aura,      "hideSpAura",      {"AuraUp1", kSkillNameBox}},
    {SpHide::AuraEnemy, "hideSpAuraEnemy", {"AuraUpEnemy1", kSkillNameBox}},
    {SpHide::Defence,   "hideSpDefence",   {kSkillNameBox, "Defence1"}},
    {SpHide::ZeroOne,   "hideSpZeroOne",   {"BackgroundGreen", "ZeroOneBack1", "ZeroOneFront1", kSkillNameBox}},
};

// The pointer to member tells which column holds the key, so one search serves the selector, show
// and hide tables. Key is deduced from both the field and the argument, so looking up one table
// with another's enum does not compile.
template <class Row, class Key, std::size_t N>
const Row* rowOf(const Row (&rows)[N], Key Row::*field, Key key) {
    // Compares keys and not positions, so a table's rows may stand in any order, whatever the
    // order of its enum. If a key appeared twice, the first row would win.
    const auto it = std::find_if(std::begin(rows), std::end(rows), [&](const Row& r) { return r.*field == key; });
    // Null for a key without a row. That is a normal case, as skills without a selector of their
    // own carry SpSelector::None and kSelectors has no row for it.
    return it == std::end(rows) ? nullptr : &*it;
}

}  // namespace

// The tables hold vectors, so they are filled when the program starts and not at compile time.
// Within this file that happens from top to bottom, which is why the shared lists stand above the
// rows that use them. Code that runs during another file's static initialisation must not count on
// finding them filled.
std::span<const SpSelectorRow> spSelectorRows() { return kSelectors; }
// The row gives the group and the pictures; spHolderPlaces turns the group into holder names.
// Painting a selector takes both: for BiteSnake, the group Bite gives three places and the row
// three pictures, matched by index.
const SpSelectorRow* spSelectorRow(SpSelector selector) { return rowOf(kSelectors, &SpSelectorRow::selector, selector); }

// The place at index i takes the picture at index i of a selector row, so a group's rows must have
// as many pictures as the group has places: one for Paw, Throw, Rapid and Rain, two for the auras
// and the shield, three for Bite and four for Claws. The span views a table of this file, so the
// caller does not own it.
std::span<const std::vector<std::string_view>> spHolderPlaces(SpHolderGroup group) {
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when a holder group is added.
    switch (group) {
        case G::Paw: return kPawPlaces;
        case G::Throw: return kThrowPlaces;
        case G::Claws: return kClawPlaces;
        case G::Bite: return kBitePlaces;
        case G::Rapid: return kRapidPlaces;
        // A span of length 1, although six holders are painted: the length counts places, and the
        // six names sit inside the one entry.
        case G::Rain: return kRainPlaces;
        case G::GuardianAura: return kGuardianAuraPlaces;
        case G::EnemyAura: return kEnemyAuraPlaces;
        case G::Shield: return kShieldPlaces;
    }
    // Reached just for a value that matches no case. The empty span makes a loop over the places
    // do nothing.
    return {};
}

// Gives the rows in table order, which is not a promise about the order of SpShow; use spShowRow
// to find a particular operation.
std::span<const SpShowRow> spShowRows() { return kShows; }
// The row describes both halves of an operation: what to show and raise at the start, and what to
// hide and lower at the end. For Paw that is Paw1 with FirePaw raised, then after 0.7 s Paw1
// hidden and FirePaw lowered. SpShow::None has no row and gives null, which the end show of the
// skills without a finisher makes a common value.
const SpShowRow* spShowRow(SpShow show) { return rowOf(kShows, &SpShowRow::show, show); }

// These rows are the counterpart of the shows whose end lists are empty, and they carry no time:
// whoever ends the effect decides when.
std::span<const SpHideRow> spHideRows() { return kHides; }
// Each row closes the skill-name box along with its pictures, because the shows they undo opened
// it. Aura takes away AuraUp1, AuraEnemy takes away AuraUpEnemy1 and ZeroOne takes away the three
// backdrop layers. They hide elements but list no flags to lower, as the matching shows raise
// none.
const SpHideRow* spHideRow(SpHide hide) { return rowOf(kHides, &SpHideRow::hide, hide); }

}  // namespace numeria
