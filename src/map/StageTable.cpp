// The stage rows, one per stage and level, in the order the map lists them.
//
// Columns: stage, first level, serves the levels above too; operator rates +, -, ×, ÷;
// exp and gold at "Easy"; scaled by difficulty; enemies of slots 1 to 3; card tiers of
// the slots; fragment tier of slot 3; rare key; encounter rule; caption; the six
// preview icons (species ids, NO the empty icon, SLM/CAT/SUP the fixed Slime, Cat and
// Supreme Calcu pictures); their marks (StageTable.h); the large encounter picture.
//
// The icons name the species the monster catalogue gives each enemy key; the table
// test checks them against the catalogue.
#include "map/StageTable.h"

#include <cmath>

namespace numeria {
namespace {

constexpr int NO = kIconBlank;
// SLM, CAT and SUP name their picture through fixedIconSprite instead of the catalogue, so the
// rows using them show it even when no catalogue is loaded.
constexpr int SLM = kIconPlusSlime;
constexpr int CAT = kIconPlusCat;
constexpr int SUP = kIconSupremeCalcu;

// The encounter rules: threshold, rare card tier, rare fragment, gems, added to the row's.
constexpr EncounterRule kRareRule              = {'R', 'B', false,  5, false};  // Grassland, Forest, River 1-7
// On a hit fillRow adds these 5 gems to what the hand-over already holds. A boss still unbeaten on
// "Easy" then pays kFirstClearGem plus 5; with false in the last field the 5 would replace the
// first-clear gems. The hit also moves the Forest boss's third slot from card tier B to A.
constexpr EncounterRule kRareBossRule          = {'R', 'A', false,  5, true};   // Forest, River boss
// A false fragment field means the hit leaves slot 3's fragment rate alone, it does not clear it.
// The Grassland boss row has fragment tier A, so that rate stands whether or not the encounter
// comes.
constexpr EncounterRule kSRareBossRule         = {'S', 'A', false,  5, true};   // Grassland boss
// The rows using this rule have '-' as their fragment tier, so slot 3 has no fragment chance until
// a hit sets drop.fragmentA. The 5 gems may replace the stored value here, since
// setOperatorBonusRate has just put it to 0 and these rows are no bosses.
constexpr EncounterRule kSRareFragmentRule     = {'S', 'A', true,   5, false};  // Desert, Ruins, Volcano 1-7
// The three boss rows already carry card tier A and fragment tier A in slot 3, so a hit writes the
// same two rates again. What it changes is the third enemy, the rare guardian and the gems.
constexpr EncounterRule kSRareFragmentBossRule = {'S', 'A', true,   5, true};   // Desert, Ruins, Volcano boss
// The hit tier belongs to the rare enemy, not to the one it replaces: in Island 1 to 3 slot 3 goes
// from the row's tier A to tier B, while the row's A fragment rate stays.
constexpr EncounterRule kCalcuRule             = {'S', 'B', false, 10, false};  // Island 1-3
constexpr EncounterRule kHalfCalcuRule         = {'H', 'B', false, 10, false};  // Island 4
// The fragment field has to stay false here. Both rows have fragment tier S, and a true would make
// a hit overwrite that rate with drop.fragmentA.
constexpr EncounterRule kHalfSupremeRule       = {'H', 'A', false, 10, false};  // Island 5, 6
// With '-' as threshold fillRow returns before it draws a roll, so the other fields are not read.
// The legend is simply the row's third enemy, and the rare guardian stays at the kNoRare that
// LevelSelect set.
constexpr EncounterRule kLegendRule            = {'-', '-', false,  0, false};  // Portal 1: the legend is always there
// A row without an encounter points here and not to null, because encounterThreshold follows the
// pointer without testing it.
constexpr EncounterRule kNoRollRule            = {'-', '-', false,  0, false};  // no encounter at all

// Rows refer to their rule by address, so those with the same rule share one object. A change to
// kRareRule reaches all twenty-one rows that use this pointer; a different value for one level
// needs a rule of its own.
constexpr const EncounterRule* kRare = &kRareRule;
constexpr const EncounterRule* kRareBoss = &kRareBossRule;
constexpr const EncounterRule* kSRareBoss = &kSRareBossRule;
constexpr const EncounterRule* kSRareFragment = &kSRareFragmentRule;
constexpr const EncounterRule* kSRareFragmentBoss = &kSRareFragmentBossRule;
constexpr const EncounterRule* kCalcu = &kCalcuRule;
constexpr const EncounterRule* kHalfCalcu = &kHalfCalcuRule;
constexpr const EncounterRule* kHalfSupreme = &kHalfSupremeRule;
constexpr const EncounterRule* kLegend = &kLegendRule;
// Rows with this pointer have an empty rare key and -1 as the large picture. The empty key never
// reaches the battle, since fillRow leaves before the lines that hand it over, and -1 makes
// fillPreview skip the large picture.
constexpr const EncounterRule* kNoRoll = &kNoRollRule;

// clang-format off
constexpr StageRow kRows[] = {
    {"Grassland", 1, false, { 75,  25,   0,   0},      8,    10, true,  {"minusSlime",      "minusSlime",      "plusSlime"},         "DDD", '-', "plusCat",        kRare,              "",                  {  1,   0,   9,  NO,  NO,  NO}, "..R...",    9},
    {"Grassland", 2, false, { 75,  25,   0,   0},     24,    25, true,  {"minusSlime",      "plusSlime",       "minusDog"},          "DDC", '-', "minusCat",       kRare,              "",                  {  1,   0,  42,  10,  NO,  NO}, "...R..",   10},
    {"Grassland", 3, false, { 75,  25,   0,   0},     32,    35, true,  {"plusSlime",       "minusDog",        "plusDog"},           "DCC", '-', "plusCat",        kRare,              "",                  {  0,  42,  41,   9,  NO,  NO}, "...R..",    9},
    {"Grassland", 4, false, { 75,  25,   0,   0},     48,    50, true,  {"minusDog",        "plusDog",         "plusBison"},         "CCC", '-', "minusCat",       kRare,              "",                  { 42,  41,  45,  10,  NO,  NO}, "...R..",   10},
    {"Grassland", 5, false, { 75,  25,   0,   0},     56,    60, true,  {"plusDog",         "plusBison",       "minusBison"},        "CCC", '-', "plusCat",        kRare,              "",                  { 41,  45,  46,   9,  NO,  NO}, "...R..",    9},
    {"Grassland", 6, false, { 75,  25,   0,   0},     68,    70, true,  {"plusBison",       "minusBison",      "plusBird"},          "CCB", '-', "minusCat",       kRare,              "",                  { 45,  46,  73,  10,  NO,  NO}, "...R..",   10},
    {"Grassland", 7, false, { 25,  75,   0,   0},     80,    95, true,  {"minusBison",      "plusBird",        "minusBird"},         "CBB", '-', "plusCat",        kRare,              "",                  { 46,  73,  74,   9,  NO,  NO}, "...R..",    9},
    {"Grassland", 8, false, { 25,  25,  50,   0},    150,   200, true,  {"minusBison",      "minusBison",      "multiRhino"},        "CCA", 'A', "divideRhino",    kSRareBoss,         "",                  { 46, 111, 111, 112, 112,  NO}, ".rSsU.",  112},
    {"Forest",    1, false, { 25,  75,   0,   0},     75,    90, true,  {"plusSeed",        "plusSeed",        "minusSeed"},         "DDD", '-', "plusSnake",      kRare,              "",                  { 21,  22, 101,  NO,  NO,  NO}, "..R...",  101},
    {"Forest",    2, false, { 25,  75,   0,   0},     90,   110, true,  {"plusSeed",        "minusSeed",       "plusBee"},           "DDC", '-', "minusSnake",     kRare,              "",                  { 21,  22,  49, 102,  NO,  NO}, "...R..",  102},
    {"Forest",    3, false, { 25,  75,   0,   0},    110,   125, true,  {"minusSeed",       "plusBee",         "minusBee"},          "DCC", '-', "plusSnake",      kRare,              "",                  { 22,  49,  50, 101,  NO,  NO}, "...R..",  101},
    {"Forest",    4, false, { 25,  75,   0,   0},    125,   135, true,  {"plusBee",         "minusBee",        "minusFungi"},        "CCC", '-', "minusSnake",     kRare,              "",                  { 49,  50,  54, 102,  NO,  NO}, "...R..",  102},
    {"Forest",    5, false, { 25,  75,   0,   0},    140,   140, true,  {"minusBee",        "minusFungi",      "plusFungi"},         "CCC", '-', "plusSnake",      kRare,              "",                  { 50,  54,  53, 101,  NO,  NO}, "...R..",  101},
    {"Forest",    6, false, { 25,  75,   0,   0},    170,   200, true,  {"minusFungi",      "plusFungi",       "plusCrystal"},       "CCB", '-', "minusSnake",     kRare,              "",                  { 54,  53,  97, 102,  NO,  NO}, "...R..",  102},
    {"Forest",    7, false, { 25,  75,   0,   0},    250,   230, true,  {"plusFungi",       "plusCrystal",     "plusCrystal"},       "CBB", '-', "plusSnake",      kRare,              "",                  { 53,  97, 101,  NO,  NO,  NO}, "..R...",  101},
    {"Forest",    8, false, { 25,  25,   0,  50},    450,   380, true,  {"plusCrystal",     "plusCrystal",     "divideTree"},        "CBB", 'A', "multiTree",      kRareBoss,          "",                  { 97, 116, 116, 115, 115,  NO}, ".rSsU.",  115},
    {"River",     1, false, { 50,  25,  25,   0},    230,   200, true,  {"plusTadpole",     "plusTadpole",     "multiTadpole"},      "DDD", '-', "plusTurtle",     kRare,              "",                  { 25,  27, 105,  NO,  NO,  NO}, "..R...",  105},
    {"River",     2, false, { 50,  25,  25,   0},    280,   250, true,  {"plusTadpole",     "multiTadpole",    "minusFish"},         "DDC", '-', "minusTurtle",    kRare,              "",                  { 25,  27,  58, 106,  NO,  NO}, "...R..",  106},
    {"River",     3, false, { 25,  25,  50,   0},    310,   290, true,  {"multiTadpole",    "minusFish",       "multiFish"},         "DCC", '-', "plusTurtle",     kRare,              "",                  { 27,  58,  59, 105,  NO,  NO}, "...R..",  105},
    {"River",     4, false, { 25,  25,  50,   0},    460,   420, true,  {"minusFish",       "multiFish",       "plusToad"},          "CCB", '-', "minusTurtle",    kRare,              "",                  { 58,  59,  77, 106,  NO,  NO}, "...R..",  106},
    {"River",     5, false, { 25,  25,  50,   0},    540,   510, true,  {"multiFish",       "plusToad",        "multiToad"},         "CBB", '-', "plusTurtle",     kRare,              "",                  { 59,  77,  79, 105,  NO,  NO}, "...R..",  105},
    {"River",     6, false, { 25,  25,  50,   0},    650,   580, true,  {"plusToad",        "multiToad",       "minusCrystal"},      "BBB", '-', "minusTurtle",    kRare,              "",                  { 77,  79,  98, 106,  NO,  NO}, "...R..",  106},
    {"River",     7, false, { 25,  25,  50,   0},    780,   600, true,  {"multiToad",       "minusCrystal",    "minusCrystal"},      "BBB", '-', "plusTurtle",     kRare,              "",                  { 79,  98, 105,  NO,  NO,  NO}, "..R...",  105},
    {"River",     8, false, { 10,  70,  20,   0},   1300,   800, true,  {"minusCrystal",    "minusCrystal",    "minusCrab"},         "BBA", 'A', "plusCrab",       kRareBoss,          "",                  { 98, 118, 118, 117, 117,  NO}, ".rSsU.",  117},
    {"Desert",    1, false, { 25,  25,   0,  50},    900,   650, true,  {"plusWorm",        "plusWorm",        "divideWorm"},        "DDD", '-', "multiTricera",   kSRareFragment,     "S.Rare Encounter!", { 29,  32, 127, 127,  NO,  NO}, "..rS..",  127},
    {"Desert",    2, false, { 25,  25,   0,  50},   1000,   680, true,  {"plusWorm",        "divideWorm",      "minusMole"},         "DDC", '-', "divideTricera",  kSRareFragment,     "S.Rare Encounter!", { 29,  32,  62, 128, 128,  NO}, "...rS.",  128},
    {"Desert",    3, false, { 25,  25,   0,  50},   1200,   700, true,  {"divideWorm",      "minusMole",       "divideMole"},        "DCC", '-', "multiTricera",   kSRareFragment,     "S.Rare Encounter!", { 32,  62,  64, 127, 127,  NO}, "...rS.",  127},
    {"Desert",    4, false, { 30,  30,   0,  40},   1320,   740, true,  {"minusMole",       "divideMole",      "plusCactus"},        "CCB", '-', "divideTricera",  kSRareFragment,     "S.Rare Encounter!", { 62,  64,  81, 128, 128,  NO}, "...rS.",  128},
    {"Desert",    5, false, { 30,  30,   0,  40},   1440,   860, true,  {"divideMole",      "plusCactus",      "minusCactus"},       "CBB", '-', "multiTricera",   kSRareFragment,     "S.Rare Encounter!", { 64,  81,  82, 127, 127,  NO}, "...rS.",  127},
    {"Desert",    6, false, { 30,  30,   0,  40},   1720,   900, true,  {"plusCactus",      "minusCactus",     "divideCrystal"},     "BBB", '-', "divideTricera",  kSRareFragment,     "S.Rare Encounter!", { 81,  82, 100, 128, 128,  NO}, "...rS.",  128},
    {"Desert",    7, false, {  0,  50,   0,  50},   1900,   950, true,  {"minusCactus",     "divideCrystal",   "divideCrystal"},     "BBB", '-', "multiTricera",   kSRareFragment,     "S.Rare Encounter!", { 82, 100, 127, 127,  NO,  NO}, "..rS..",  127},
    {"Desert",    8, false, { 50,   0,   0,  50},   2900,  1100, true,  {"divideCrystal",   "divideCrystal",   "plusScorpion"},      "BBA", 'A', "minusScorpion",  kSRareFragmentBoss, "S.Rare Encounter!", {100, 121, 121, 122, 122,  NO}, ".rSsU.",  122},
    {"Ruins",     1, false, { 25,  25,  25,  25},   2000,   800, true,  {"plusBat",         "plusBat",         "multiBat"},          "DDD", '-', "multiSalamander", kSRareFragment,     "S.Rare Encounter!", { 33,  35, 135, 135,  NO,  NO}, "..rS..",  135},
    {"Ruins",     2, false, { 25,  25,  25,  25},   2300,   910, true,  {"plusBat",         "multiBat",        "minusRobot"},        "DDC", '-', "minusSalamander", kSRareFragment,     "S.Rare Encounter!", { 33,  35,  66, 134, 134,  NO}, "...rS.",  134},
    {"Ruins",     3, false, { 25,  25,  25,  25},   2500,   980, true,  {"multiBat",        "minusRobot",      "divideRobot"},       "DCC", '-', "multiSalamander", kSRareFragment,     "S.Rare Encounter!", { 35,  66,  68, 135, 135,  NO}, "...rS.",  135},
    {"Ruins",     4, false, { 25,  25,  25,  25},   2800,  1010, true,  {"minusRobot",      "divideRobot",     "plusBigSlime"},      "CCB", '-', "minusSalamander", kSRareFragment,     "S.Rare Encounter!", { 66,  68,  85, 134, 134,  NO}, "...rS.",  134},
    {"Ruins",     5, false, { 25,  25,  25,  25},   3020,  1080, true,  {"divideRobot",     "plusBigSlime",    "multiBigSlime"},     "CBB", '-', "multiSalamander", kSRareFragment,     "S.Rare Encounter!", { 68,  85,  87, 135, 135,  NO}, "...rS.",  135},
    {"Ruins",     6, false, { 25,  25,  25,  25},   3240,  1120, true,  {"plusBigSlime",    "multiBigSlime",   "minusAnt"},          "BBB", '-', "minusSalamander", kSRareFragment,     "S.Rare Encounter!", { 85,  87,  90, 134, 134,  NO}, "...rS.",  134},
    {"Ruins",     7, false, { 15,  15,  35,  35},   3410,  1220, true,  {"multiBigSlime",   "minusAnt",        "divideAnt"},         "BBB", '-', "multiSalamander", kSRareFragment,     "S.Rare Encounter!", { 87,  90,  92, 135, 135,  NO}, "...rS.",  135},
    {"Ruins",     8, false, { 15,  15,  35,  35},   6200,  1400, true,  {"minusAnt",        "divideAnt",       "minusBigRobot"},     "BBA", 'A', "plusBigRobot",   kSRareFragmentBoss, "S.Rare Encounter!", { 90,  92, 130, 130, 129, 129}, "..rSsU",  129},
    {"Volcano",   1, false, { 15,  50,  10,  25},   4100,  1200, true,  {"plusRock",        "plusRock",        "multiRock"},         "DDD", '-', "plusTyrano",     kSRareFragment,     "S.Rare Encounter!", { 37,  39, 141, 141,  NO,  NO}, "..rS..",  141},
    {"Volcano",   2, false, { 15,  50,  10,  25},   4300,  1350, true,  {"plusRock",        "multiRock",       "minusBomb"},         "DDC", '-', "multiTyrano",    kSRareFragment,     "S.Rare Encounter!", { 37,  39,  70, 143, 143,  NO}, "...rS.",  143},
    {"Volcano",   3, false, { 15,  50,  10,  25},   4620,  1420, true,  {"multiRock",       "minusBomb",       "divideBomb"},        "DCC", '-', "plusTyrano",     kSRareFragment,     "S.Rare Encounter!", { 39,  70,  72, 141, 141,  NO}, "...rS.",  141},
    {"Volcano",   4, false, { 15,  25,  45,  15},   5180,  1520, true,  {"minusBomb",       "divideBomb",      "multiSpider"},       "CCB", '-', "multiTyrano",    kSRareFragment,     "S.Rare Encounter!", { 70,  72,  95, 143, 143,  NO}, "...rS.",  143},
    {"Volcano",   5, false, { 15,  25,  45,  15},   5340,  1610, true,  {"divideBomb",      "multiSpider",     "minusSpider"},       "CBB", '-', "plusTyrano",     kSRareFragment,     "S.Rare Encounter!", { 72,  95,  94, 141, 141,  NO}, "...rS.",  141},
    {"Volcano",   6, false, { 15,  25,  45,  15},   6100,  1800, true,  {"multiSpider",     "minusSpider",     "multiCrystal"},      "BBB", '-', "multiTyrano",    kSRareFragment,     "S.Rare Encounter!", { 95,  94,  99, 143, 143,  NO}, "...rS.",  143},
    {"Volcano",   7, false, { 15,  25,  45,  15},   6800,  1920, true,  {"minusSpider",     "multiCrystal",    "multiCrystal"},      "BBB", '-', "plusTyrano",     kSRareFragment,     "S.Rare Encounter!", { 94,  99, 141, 141,  NO,  NO}, "..rS..",  141},
    {"Volcano",   8, false, { 10,  15,  70,   5},  11500,  2200, true,  {"multiCrystal",    "multiCrystal",    "plusBigRock"},       "BBA", 'A', "minusBigRock",   kSRareFragmentBoss, "S.Rare Encounter!", { 99, 137, 137, 138, 138,  NO}, ".rSsU.",  138},
    {"Island",    1, false, { 25,  25,  25,  25},    150,   200, true,  {"divideSlime",     "multiBird",       "plusRhino"},         "DBA", 'A', "plusCalcu",      kCalcu,             "S.Rare Encounter!", {  3,  75, 109, 109,   4,   4}, "..rSrS",    4},
    {"Island",    2, false, { 25,  25,  25,  25},    450,   380, true,  {"multiSeed",       "divideFungi",     "minusTree"},         "DCA", 'A', "minusCalcu",     kCalcu,             "S.Rare Encounter!", { 23,  56, 114, 114,   5,   5}, "..rSrS",    5},
    {"Island",    3, false, { 25,  25,  25,  25},   1300,   800, true,  {"minusTadpole",    "minusToad",       "multiCrab"},         "DBA", 'A', "multiCalcu",     kCalcu,             "S.Rare Encounter!", { 26,  78, 119, 119,   6,   6}, "..rSrS",    6},
    {"Island",    4, false, { 25,  25,  25,  25},   2900,  1100, true,  {"multiWorm",       "multiCactus",     "divideScorpion"},    "DBA", 'A', "divideCalcu",    kHalfCalcu,         "S.Rare Encounter!", { 31,  83, 124, 124,   7,   7}, "..rSrS",    7},
    {"Island",    5, false, { 25,  25,  25,  25},   6200,  1400, true,  {"minusBat",        "divideBigSlime",  "multiBigRobot"},     "DBA", 'S', "supremeCalcu",   kHalfSupreme,       "U.Rare Encounter!", { 34,  88, 131, 131,   8,   8}, "..rSsU",    8},
    {"Island",    6, false, { 25,  25,  25,  25},  11500,  2200, true,  {"divideRock",      "plusSpider",      "divideBigRock"},     "DBA", 'S', "supremeCalcu",   kHalfSupreme,       "U.Rare Encounter!", { 40,  93, 140, 140,   8,   8}, "..rSsU",    8},
    {"Island",    7, true,  {100,   0,   0,   0},     50,    50, false, {"plusSlime",       "plusSlime",       "plusSlime"},         "DDD", '-', "",               kNoRoll,            "",                  {SLM,  NO,  NO,  NO,  NO,  NO}, "......",   -1},
    {"Portal",    1, false, {  5,   5,  85,   5},  28500,  7500, true,  {"multiBigCrystal", "multiBigCrystal", "legendMultiDragon"}, "AAS", 'S', "",               kLegend,            "",                  {147, 147,  14,  14,  NO,  NO}, "rSsU..",   14},
    {"Portal",    2, true,  { 50,  50,   0,   0},    150,    50, false, {"plusCat",         "plusSlime",       "plusCat"},           "CDC", '-', "",               kNoRoll,            "",                  {SLM, CAT,  NO,  NO,  NO,  NO}, "......",   -1},
    {"Castle",    1, false, { 50,  50,   0,   0},    150,    50, true,  {"plusSlime",       "plusCat",         "plusSlime"},         "DCD", '-', "",               kNoRoll,            "",                  {SLM, CAT,  NO,  NO,  NO,  NO}, "......",   -1},
    {"Castle",    2, false, { 50,  50,   0,   0},    150,    50, true,  {"plusCat",         "plusSlime",       "plusCat"},           "CDC", '-', "",               kNoRoll,            "",                  {SLM, CAT,  NO,  NO,  NO,  NO}, "......",   -1},
    {"Castle",    3, false, { 50,  50,   0,   0},    150,    50, true,  {"supremeCalcu",    "plusSlime",       "supremeCalcu"},      "ADA", '-', "",               kNoRoll,            "",                  {SLM, SUP,  NO,  NO,  NO,  NO}, "......",   -1},
    {"Castle",    4, true,  {100,   0,   0,   0},     50,    50, true,  {"plusSlime",       "plusSlime",       "plusSlime"},         "DDD", '-', "",               kNoRoll,            "",                  {SLM,  NO,  NO,  NO,  NO,  NO}, "......",   -1},
    {"Stadium",   1, true,  { 50,  50,   0,   0},    150,    50, false, {"plusSlime",       "plusCat",         "plusSlime"},         "DCD", '-', "",               kNoRoll,            "",                  {SLM, CAT,  NO,  NO,  NO,  NO}, "......",   -1},
};
// clang-format on

}  // namespace

// The span is a view of the array, not a copy. The array has static storage, so the view and
// pointers to its rows stay valid while the program runs, and nobody has to free them.
std::span<const StageRow> stageTable() { return kRows; }

// Finds the row that serves a stage and level, by exact, case-sensitive name. Island 9 gets the
// Island 7 row, which also serves the levels above it; Grassland 9 gets null, as no Grassland row
// does that. A level below a stage's first row, such as Portal 0, gets null too.
const StageRow* findStageRow(std::string_view stage, int level) {
    // The first match wins, so the order of the rows matters. A row that serves the levels above
    // must come after the other rows of its stage, as Island 7, Portal 2 and Castle 4 do. A Castle
    // 5 row placed after Castle 4 would never be found.
    for (const StageRow& row : kRows)
        if (row.stage == stage && (row.level == level || (row.andAbove && level >= row.level))) return &row;
    // Null is an ordinary answer that callers must test for; LevelSelect then skips fillRow and
    // keeps only its fixed part.
    return nullptr;
}

// Turns a row's "Easy" reward into the one for the chosen difficulty; fillRow calls it once for
// exp and once for gold. Grassland 1 with 8 exp and 10 gold gives 12 and 15 on "Normal", 16 and 20
// on "Hard".
int scaledReward(int value, bool scaled, std::string_view difficulty) {
    // This test comes first so that the difficulty has no say for such rows: Stadium pays 150 exp
    // and 50 gold on "Hard" as well.
    if (!scaled) return value;
    // Halves are rounded up in the player's favour: 25 gold becomes 37.5 and then 38. The factor
    // 1.5 and the table's values, 28500 at the highest, are exact in a float, so the ceiling acts
    // on real halves only and never on a rounding error.
    if (difficulty == "Normal") return static_cast<int>(std::ceil(static_cast<float>(value) * 1.5f));
    if (difficulty == "Hard") return value * 2;
    // "Easy" ends here, and so does an empty or unknown difficulty, which therefore pays the base
    // value.
    return value;
}

// The rows store tier letters and not percentages, so the same table works with whatever rates the
// engine holds in its drop member. A row's "DDC" gives slots 1 and 2 the d rate and slot 3 the c
// rate. A hit encounter comes through here again with the rule's own letter and overwrites slot 3.
int cardTierRate(const DropRates& rates, char tier) {
    switch (tier) {
        case 'D': return rates.d;
        case 'C': return rates.c;
        case 'B': return rates.b;
        case 'A': return rates.a;
        case 'S': return rates.s;
        // An unknown letter, a lower-case one included, means no card chance instead of an error,
        // so a mistyped tier in a new row shows only as a rate of 0.
        default: return 0;
    }
}

// Fragments have two tiers only, and fillRow uses this for the row's own tier. The fragment of a
// hit encounter does not pass through here: fillRow takes drop.fragmentA directly.
int fragmentTierRate(const DropRates& rates, char tier) {
    if (tier == 'A') return rates.fragmentA;
    if (tier == 'S') return rates.fragmentS;
    // A '-' would give 0 here too, but fillRow tests for it first and leaves the 0 that
    // LevelSelect wrote.
    return 0;
}

// Gives the highest roll that still brings the rare enemy: with a threshold of 20, a roll of 20
// hits and 21 misses. An empty result is not the same as 0: it tells fillRow to draw no roll at
// all, while a 0 would still draw one.
std::optional<int> encounterThreshold(const StageRow& row, int rateRare, int rateSRare) {
    // The row's encounter pointer must not be null here; each row in the table names a rule.
    switch (row.encounter->threshold) {
        case 'R': return rateRare;
        case 'S': return rateSRare;
        // Whole-number division rounds down, so a rate of 15 gives 7, and a rate of 1 gives 0.
        case 'H': return rateSRare / 2;
        // The '-' of kLegendRule and kNoRollRule arrives here, as would any letter the switch does
        // not know.
        default: return std::nullopt;
    }
}

// fillRow uses this to decide who may pay first-clear gems. It looks at the row's own level, not
// the one picked: Island 8 is served by the Island 7 row and is therefore tested as level 7.
bool isStoryBoss(const StageRow& row) { return storyStageNumber(row.stage) > 0 && row.level == kBossLevel; }

// Names the sprite for an icon that has no catalogue entry. The views point at string literals, so
// they never dangle; fillPreview still makes its own string from them.
std::string_view fixedIconSprite(int icon) {
    switch (icon) {
        case kIconPlusSlime: return "plusSlime";
        case kIconPlusCat: return "plusCat";
        case kIconSupremeCalcu: return "supremeCalcu";
        // Besides kIconBlank, this catches ordinary species ids: without a loaded catalogue
        // fillPreview sends every icon here, and the slot shows the blank picture.
        default: return "blankSummon";
    }
}

// Both cases of a letter give the same words; the case matters in fillPreview, which adds the
// fragment marker for lower case only. The Ruins boss marks "..rSsU" read: slot 3 Rare with
// fragment, slot 4 S.Rare, slot 5 S.Rare with fragment, slot 6 U.Rare.
std::string_view markLabel(char mark) {
    switch (mark) {
        case 'R': case 'r': return "Rare";
        case 'S': case 's': return "S.Rare";
        case 'U': case 'u': return "U.Rare";
        // fillPreview skips '.' before it asks for a label, so only an unknown letter would come
        // to this empty text, and its tag would then be shown without words.
        default: return "";
    }
}

}  // namespace numeria
