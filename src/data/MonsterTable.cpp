// MonsterTable: the rows of the monster catalogue, one per line.
//
// [SECTION] The table: every enemy key, with slot 1's values where slot 1 holds the row.
// [SECTION] Rows that only some slots hold.
// [SECTION] Cells that differ by slot.
// [SECTION] Second forms of the legendary enemies.
//
// Columns of the table, in MonsterEntry's order: key, species id of the "preview"
// picture (none = the blank sprite), display name, operator symbol, hp, attack, attack
// countdown (s), exp, gold, strong code (st), weak code (wk), grade 1..5 (gr), shadow
// size, scale, offsetY, smallScreenOffsetY (small; none = no shift on a small screen),
// idle style, pool number for "random" (none = outside the pool).
//
// The 140 family rows follow the families' rules (tests/roster checks each of them):
// key and name are the operator prefix plus the family part; "+" 1/2, "-" 2/1, "×" 3/4,
// "÷" 4/3; id = the family's first species id + 0..3; spd, grade, shadow, scale and the
// offsets are shared by the four members; pool number = id - 4 (id + 1 for Slime and
// Calcu).
#include "data/MonsterEntry.h"

#include <optional>

namespace numeria {
namespace {

// Stands for an empty cell in the species id, small-screen offset and pool columns, and is short
// enough to keep the rows aligned. Absence needs its own value because 0 is a real one:
// "plusSlime" shows species 0, while "blank" has no species at all. Writing 0 for a missing
// species would therefore show the slime's picture. It converts to an empty std::optional, so
// using it in a plain number column such as hp does not compile. In the small-screen column it
// leaves the position alone, and in the pool column it keeps a row such as "endless" out of the
// random draw.
constexpr std::nullopt_t none = std::nullopt;

// [SECTION] The table.
constexpr MonsterEntry kMonsters[] = {
    // key                   id  name                      type     hp atk spd     exp   gold st wk gr  shadow  scale  offY small  move         pool
    // Pool 1 to 12: species 0 to 11, pool number = id + 1.
    {"plusSlime",             0, "Plus Slime",             "+",     15,  1,  5,      2,     2, 1, 2, 1, "XS",       1,  -30, none, "normal",       1},
    {"minusSlime",            1, "Minus Slime",            "-",     10,  1,  5,      1,     1, 2, 1, 1, "XS",       1,  -30, none, "normal",       2},
    {"multiSlime",            2, "Multiply Slime",         "×",     20,  3,  5,      4,     4, 3, 4, 1, "XS",       1,  -30, none, "normal",       3},
    {"divideSlime",           3, "Divide Slime",           "÷",     25,  3,  5,      5,     5, 4, 3, 1, "XS",       1,  -30, none, "normal",       4},
    {"plusCalcu",             4, "Plus Calcu",             "+",   2500,  1, 10,  20000,   200, 1, 2, 3, "XS",       1,  -20, none, "normal",       5},
    {"minusCalcu",            5, "Minus Calcu",            "-",   2500,  1, 10,  20000,   200, 2, 1, 3, "XS",       1,  -20, none, "normal",       6},
    {"multiCalcu",            6, "Multiply Calcu",         "×",   2500,  1, 10,    200, 20000, 3, 4, 3, "XS",       1,  -20, none, "normal",       7},
    {"divideCalcu",           7, "Divide Calcu",           "÷",   2500,  1, 10,    200, 20000, 4, 3, 3, "XS",       1,  -20, none, "normal",       8},
    {"supremeCalcu",          8, "Supreme Calcu",          "=",   5000,  1, 10, 200000,  2000, 9, 9, 4, "M",        1,  -20, none, "normal",       9},
    {"plusCat",               9, "Plus Cat",               "+",     30,  3,  4,     30,    50, 1, 2, 3, "XS",       1,    0, none, "normal",      10},
    {"minusCat",             10, "Minus Cat",              "-",     30,  3,  4,     30,    50, 2, 1, 3, "XS",       1,    0, none, "normal",      11},
    {"multiNinja",           11, "Multiply Ninja",         "×",    200,  5,  3,    700,  1000, 3, 4, 4, "XS",       1,    0, none, "normal",      12},
    // The legend dragons: outside the pool. Minus shows species 13, divide species 15 (swapped against the species catalogue, on purpose).
    {"legendPlusDragon",     12, "Legend Plus Dragon",     "+",   6500, 50,  4,  10000, 10000, 1, 2, 5, "L",        1,    0, none, "normal",    none},
    {"legendMinusDragon",    13, "Legend Minus Dragon",    "-",   6500, 50,  4,  10000, 10000, 2, 1, 5, "L",        1,    0, none, "normal",    none},
    {"legendMultiDragon",    14, "Legend Multiply Dragon", "×",   6500, 50,  4,  10000, 10000, 3, 4, 5, "L",     1.3f,    0, none, "normal",    none},
    {"legendDivideDragon",   15, "Legend Divide Dragon",   "÷",   6500, 50,  4,  10000, 10000, 4, 3, 5, "L",        1,    0, none, "normal",    none},
    // Pool 13 to 144: the families Cyclop to Big Crystal, pool number = id - 4.
    {"plusCyclop",           17, "Plus Cyclop",            "+",   1100, 55,  5,   2000,  1000, 1, 2, 4, "M",        1,    0, none, "normal",      13},
    {"minusCyclop",          18, "Minus Cyclop",           "-",   1100, 55,  5,   2000,  1000, 2, 1, 4, "M",        1,    0, none, "normal",      14},
    {"multiCyclop",          19, "Multiply Cyclop",        "×",   1100, 55,  5,   2000,  1000, 3, 4, 4, "M",        1,    0, none, "normal",      15},
    {"divideCyclop",         20, "Divide Cyclop",          "÷",   1100, 55,  5,   2000,  1000, 4, 3, 4, "M",        1,    0, none, "normal",      16},
    {"plusSeed",             21, "Plus Seed",              "+",     30,  3,  5,     20,    25, 1, 2, 1, "XS",       1,  -20,  -10, "frontback",   17},
    {"minusSeed",            22, "Minus Seed",             "-",     35,  4,  5,     25,    30, 2, 1, 1, "XS",       1,  -20,  -10, "frontback",   18},
    {"multiSeed",            23, "Multiply Seed",          "×",     30,  3,  5,     20,    25, 3, 4, 1, "XS",       1,  -20,  -10, "frontback",   19},
    {"divideSeed",           24, "Divide Seed",            "÷",     35,  4,  5,     25,    30, 4, 3, 1, "XS",       1,  -20,  -10, "frontback",   20},
    {"plusTadpole",          25, "Plus Tadpole",           "+",    120,  7,  5,    100,   120, 1, 2, 1, "XS",       1,    0, none, "normal",      21},
    {"minusTadpole",         26, "Minus Tadpole",          "-",    120,  7,  5,    100,   120, 2, 1, 1, "XS",       1,    0, none, "normal",      22},
    {"multiTadpole",         27, "Multiply Tadpole",       "×",    140,  8,  5,    120,   140, 3, 4, 1, "XS",       1,    0, none, "normal",      23},
    {"divideTadpole",        28, "Divide Tadpole",         "÷",    140,  8,  5,    120,   140, 4, 3, 1, "XS",       1,    0, none, "normal",      24},
    {"plusWorm",             29, "Plus Worm",              "+",    200, 10,  5,    210,   200, 1, 2, 1, "XS",       1,  -55,   15, "normal",      25},
    {"minusWorm",            30, "Minus Worm",             "-",    200, 10,  5,    210,   200, 2, 1, 1, "XS",       1,  -55,   15, "normal",      26},
    {"multiWorm",            31, "Multiply Worm",          "×",    220, 12,  5,    240,   220, 3, 4, 1, "XS",       1,  -55,   15, "normal",      27},
    {"divideWorm",           32, "Divide Worm",            "÷",    220, 12,  5,    240,   220, 4, 3, 1, "XS",       1,  -55,   15, "normal",      28},
    {"plusBat",              33, "Plus Bat",               "+",    450, 15,  4,    670,   700, 1, 2, 1, "XS",       1,    0, none, "normal",      29},
    {"minusBat",             34, "Minus Bat",              "-",    450, 15,  4,    670,   700, 2, 1, 1, "XS",       1,    0, none, "normal",      30},
    {"multiBat",             35, "Multiply Bat",           "×",    490, 16,  4,    700,   740, 3, 4, 1, "XS",       1,    0, none, "normal",      31},
    {"divideBat",            36, "Divide Bat",             "÷",    490, 16,  4,    700,   740, 4, 3, 1, "XS",       1,    0, none, "normal",      32},
    {"plusRock",             37, "Plus Rock",              "+",    600, 22,  4,    890,   800, 1, 2, 1, "XS",       1,  -10,  -15, "frontback",   33},
    {"minusRock",            38, "Minus Rock",             "-",    600, 22,  4,    890,   800, 2, 1, 1, "XS",       1,  -10,  -15, "frontback",   34},
    {"multiRock",            39, "Multiply Rock",          "×",    670, 24,  4,    950,   800, 3, 4, 1, "XS",       1,  -10,  -15, "frontback",   35},
    {"divideRock",           40, "Divide Rock",            "÷",    670, 24,  4,    950,   800, 4, 3, 1, "XS",       1,  -10,  -15, "frontback",   36},
    {"plusDog",              41, "Plus Dog",               "+",     25,  2,  4,      4,     6, 1, 2, 2, "XS",       1,  -20,  -10, "normal",      37},
    {"minusDog",             42, "Minus Dog",              "-",     20,  2,  4,      3,     5, 2, 1, 2, "XS",       1,  -20,  -10, "normal",      38},
    {"multiDog",             43, "Multiply Dog",           "×",     20,  2,  4,      3,     5, 3, 4, 2, "XS",       1,  -20,  -10, "normal",      39},
    {"divideDog",            44, "Divide Dog",             "÷",     25,  2,  4,      4,     6, 4, 3, 2, "XS",       1,  -20,  -10, "normal",      40},
    {"plusBison",            45, "Plus Bison",             "+",     30,  3,  4,      6,     8, 1, 2, 2, "XS",       1,  -20,  -10, "normal",      41},
    {"minusBison",           46, "Minus Bison",            "-",     35,  3,  4,      8,    10, 2, 1, 2, "XS",       1,  -20,  -10, "normal",      42},
    {"multiBison",           47, "Multiply Bison",         "×",     30,  3,  4,      6,     8, 3, 4, 2, "XS",       1,  -20,  -10, "normal",      43},
    {"divideBison",          48, "Divide Bison",           "÷",     35,  3,  4,      8,    10, 4, 3, 2, "XS",       1,  -20,  -10, "normal",      44},
    {"plusBee",              49, "Plus Bee",               "+",     60,  5,  4,     30,    40, 1, 2, 2, "XS",       1,    0, none, "normal",      45},
    {"minusBee",             50, "Minus Bee",              "-",     70,  6,  4,     40,    50, 2, 1, 2, "XS",       1,    0, none, "normal",      46},
    {"multiBee",             51, "Multiply Bee",           "×",     60,  5,  4,     30,    40, 3, 4, 2, "XS",       1,    0, none, "normal",      47},
    {"divideBee",            52, "Divide Bee",             "÷",     70,  6,  4,     40,    50, 4, 3, 2, "XS",       1,    0, none, "normal",      48},
    {"plusFungi",            53, "Plus Fungi",             "+",    100,  8,  4,     65,    50, 1, 2, 2, "XS",       1,    0,  -20, "frontback",   49},
    {"minusFungi",           54, "Minus Fungi",            "-",     90,  7,  4,     55,    40, 2, 1, 2, "XS",       1,    0,  -20, "frontback",   50},
    {"multiFungi",           55, "Multiply Fungi",         "×",    100,  8,  4,     65,    50, 3, 4, 2, "XS",       1,    0,  -20, "frontback",   51},
    {"divideFungi",          56, "Divide Fungi",           "÷",     90,  7,  4,     55,    40, 4, 3, 2, "XS",       1,    0,  -20, "frontback",   52},
    {"plusFish",             57, "Plus Fish",              "+",    160,  9,  4,    130,   100, 1, 2, 2, "S",        1,    0, none, "normal",      53},
    {"minusFish",            58, "Minus Fish",             "-",    160,  9,  4,    130,   100, 2, 1, 2, "S",        1,    0, none, "normal",      54},
    {"multiFish",            59, "Multiply Fish",          "×",    180, 10,  4,    145,   120, 3, 4, 2, "S",        1,    0, none, "normal",      55},
    {"divideFish",           60, "Divide Fish",            "÷",    180, 10,  4,    145,   120, 4, 3, 2, "S",        1,    0, none, "normal",      56},
    {"plusMole",             61, "Plus Mole",              "+",    260, 14,  4,    300,   280, 1, 2, 2, "M",        1, -150,   75, "frontback",   57},
    {"minusMole",            62, "Minus Mole",             "-",    260, 14,  4,    300,   280, 2, 1, 2, "M",        1, -150,   75, "frontback",   58},
    {"multiMole",            63, "Multiply Mole",          "×",    280, 15,  4,    330,   300, 3, 4, 2, "M",        1, -150,   75, "frontback",   59},
    {"divideMole",           64, "Divide Mole",            "÷",    280, 15,  4,    330,   300, 4, 3, 2, "M",        1, -150,   75, "frontback",   60},
    {"plusRobot",            65, "Plus Robot",             "+",    600, 19,  4,    780,   820, 1, 2, 2, "XS",       1,  -25, none, "normal",      61},
    {"minusRobot",           66, "Minus Robot",            "-",    600, 19,  4,    780,   820, 2, 1, 2, "XS",       1,  -25, none, "normal",      62},
    {"multiRobot",           67, "Multiply Robot",         "×",    650, 20,  4,    820,   850, 3, 4, 2, "XS",       1,  -25, none, "normal",      63},
    {"divideRobot",          68, "Divide Robot",           "÷",    650, 20,  4,    820,   850, 4, 3, 2, "XS",       1,  -25, none, "normal",      64},
    {"plusBomb",             69, "Plus Bomb",              "+",    700, 50,  6,   1080,   900, 1, 2, 2, "XS",       1,    0,  -20, "normal",      65},
    {"minusBomb",            70, "Minus Bomb",             "-",    700, 50,  6,   1080,   900, 2, 1, 2, "XS",       1,    0,  -20, "normal",      66},
    {"multiBomb",            71, "Multiply Bomb",          "×",    780, 55,  6,   1120,   960, 3, 4, 2, "XS",       1,    0,  -20, "normal",      67},
    {"divideBomb",           72, "Divide Bomb",            "÷",    780, 55,  6,   1120,   960, 4, 3, 2, "XS",       1,    0,  -20, "normal",      68},
    {"plusBird",             73, "Plus Bird",              "+",     40,  4,  4,     10,    14, 1, 2, 3, "S",        1,    0, none, "normal",      69},
    {"minusBird",            74, "Minus Bird",             "-",     45,  4,  4,     12,    18, 2, 1, 3, "S",        1,    0, none, "normal",      70},
    {"multiBird",            75, "Multiply Bird",          "×",     40,  4,  4,     10,    14, 3, 4, 3, "S",        1,    0, none, "normal",      71},
    {"divideBird",           76, "Divide Bird",            "÷",     45,  4,  4,     12,    18, 4, 3, 3, "S",        1,    0, none, "normal",      72},
    {"plusToad",             77, "Plus Toad",              "+",    200, 12,  4,    180,   200, 1, 2, 3, "M",        1,  -75,   25, "normal",      73},
    {"minusToad",            78, "Minus Toad",             "-",    220, 13,  4,    200,   220, 2, 1, 3, "M",        1,  -75,   25, "normal",      74},
    {"multiToad",            79, "Multiply Toad",          "×",    220, 13,  4,    200,   220, 3, 4, 3, "M",        1,  -75,   25, "normal",      75},
    {"divideToad",           80, "Divide Toad",            "÷",    200, 12,  4,    180,   200, 4, 3, 3, "M",        1,  -75,   25, "normal",      76},
    {"plusCactus",           81, "Plus Cactus",            "+",    330, 17,  4,    400,   420, 1, 2, 3, "XS",       1,  -15,  -10, "normal",      77},
    {"minusCactus",          82, "Minus Cactus",           "-",    350, 18,  4,    420,   440, 2, 1, 3, "XS",       1,  -15,  -10, "normal",      78},
    {"multiCactus",          83, "Multiply Cactus",        "×",    330, 17,  4,    400,   420, 3, 4, 3, "XS",       1,  -15,  -10, "normal",      79},
    {"divideCactus",         84, "Divide Cactus",          "÷",    350, 18,  4,    420,   440, 4, 3, 3, "XS",       1,  -15,  -10, "normal",      80},
    {"plusBigSlime",         85, "Plus Big Slime",         "+",    720, 22,  4,    980,   900, 1, 2, 3, "XS",       1,  -10,  -15, "normal",      81},
    {"minusBigSlime",        86, "Minus Big Slime",        "-",    720, 22,  4,    980,   900, 2, 1, 3, "XS",       1,  -10,  -15, "normal",      82},
    {"multiBigSlime",        87, "Multiply Big Slime",     "×",    780, 24,  4,   1060,   900, 3, 4, 3, "XS",       1,  -10,  -15, "normal",      83},
    {"divideBigSlime",       88, "Divide Big Slime",       "÷",    780, 24,  4,   1060,   900, 4, 3, 3, "XS",       1,  -10,  -15, "normal",      84},
    {"plusAnt",              89, "Plus Ant",               "+",    840, 25,  4,   1120,   920, 1, 2, 3, "XS",       1,  -75,   30, "frontback",   85},
    {"minusAnt",             90, "Minus Ant",              "-",    840, 25,  4,   1120,   920, 2, 1, 3, "XS",       1,  -75,   30, "frontback",   86},
    {"multiAnt",             91, "Multiply Ant",           "×",    880, 26,  4,   1200,   920, 3, 4, 3, "XS",       1,  -75,   30, "frontback",   87},
    {"divideAnt",            92, "Divide Ant",             "÷",    880, 26,  4,   1200,   920, 4, 3, 3, "XS",       1,  -75,   30, "frontback",   88},
    {"plusSpider",           93, "Plus Spider",            "+",    980, 36,  4,   1360,   950, 1, 2, 3, "S",        1, -140,   70, "normal",      89},
    {"minusSpider",          94, "Minus Spider",           "-",    980, 36,  4,   1360,   950, 2, 1, 3, "S",        1, -140,   70, "normal",      90},
    {"multiSpider",          95, "Multiply Spider",        "×",    920, 34,  4,   1240,   950, 3, 4, 3, "S",        1, -140,   70, "normal",      91},
    {"divideSpider",         96, "Divide Spider",          "÷",    920, 34,  4,   1240,   950, 4, 3, 3, "S",        1, -140,   70, "normal",      92},
    {"plusCrystal",          97, "Plus Crystal",           "+",    130,  9,  3,     90,    90, 1, 2, 3, "XS",       1,    0, none, "normal",      93},
    {"minusCrystal",         98, "Minus Crystal",          "-",    250, 15,  3,    230,   260, 2, 1, 3, "XS",       1,    0, none, "normal",      94},
    {"multiCrystal",         99, "Multiply Crystal",       "×",   1080, 44,  3,   1620,  1000, 3, 4, 3, "XS",       1,    0, none, "normal",      95},
    {"divideCrystal",       100, "Divide Crystal",         "÷",    400, 20,  3,    520,   600, 4, 3, 3, "XS",       1,    0, none, "normal",      96},
    {"plusSnake",           101, "Plus Snake",             "+",    150, 10,  3,    150,   200, 1, 2, 3, "M",        1,  -20,  -10, "frontback",   97},
    {"minusSnake",          102, "Minus Snake",            "-",    150, 10,  3,    150,   200, 2, 1, 3, "M",        1,  -20,  -10, "frontback",   98},
    {"multiSnake",          103, "Multiply Snake",         "×",    250, 20,  3,    450,   400, 3, 4, 3, "M",        1,  -20,  -10, "frontback",   99},
    {"divideSnake",         104, "Divide Snake",           "÷",    250, 20,  3,    450,   400, 4, 3, 3, "M",        1,  -20,  -10, "frontback",  100},
    {"plusTurtle",          105, "Plus Turtle",            "+",    450, 10,  4,    500,   500, 1, 2, 3, "M",        1, -110,   55, "frontback",  101},
    {"minusTurtle",         106, "Minus Turtle",           "-",    450, 10,  4,    500,   500, 2, 1, 3, "M",        1, -110,   55, "frontback",  102},
    {"multiTurtle",         107, "Multiply Turtle",        "×",    650, 14,  4,    800,   800, 3, 4, 3, "M",        1, -110,   55, "frontback",  103},
    {"divideTurtle",        108, "Divide Turtle",          "÷",    650, 14,  4,    800,   800, 4, 3, 3, "M",        1, -110,   55, "frontback",  104},
    {"plusRhino",           109, "Plus Rhino",             "+",    260, 20,  4,    200,   180, 1, 2, 4, "L",     1.3f,  -30, none, "frontback",  105},
    {"minusRhino",          110, "Minus Rhino",            "-",    260, 20,  4,    200,   180, 2, 1, 4, "L",     1.3f,  -30, none, "frontback",  106},
    {"multiRhino",          111, "Multiply Rhino",         "×",    160, 10,  4,    100,    80, 3, 4, 4, "L",     1.3f,  -30, none, "frontback",  107},
    {"divideRhino",         112, "Divide Rhino",           "÷",    160, 10,  4,    100,    80, 4, 3, 4, "L",     1.3f,  -30, none, "frontback",  108},
    {"plusTree",            113, "Plus Tree",              "+",    530, 27,  4,    640,   620, 1, 2, 4, "XS",    1.3f, -170,   80, "frontback",  109},
    {"minusTree",           114, "Minus Tree",             "-",    530, 27,  4,    640,   620, 2, 1, 4, "XS",    1.3f, -170,   80, "frontback",  110},
    {"multiTree",           115, "Multiply Tree",          "×",    330, 17,  4,    240,   220, 3, 4, 4, "XS",    1.3f, -170,   80, "frontback",  111},
    {"divideTree",          116, "Divide Tree",            "÷",    330, 17,  4,    240,   220, 4, 3, 4, "XS",    1.3f, -170,   80, "frontback",  112},
    {"plusCrab",            117, "Plus Crab",              "+",    650, 29,  4,    720,   560, 1, 2, 4, "M",     1.3f, -170,   80, "frontback",  113},
    {"minusCrab",           118, "Minus Crab",             "-",    650, 29,  4,    720,   560, 2, 1, 4, "M",     1.3f, -170,   80, "frontback",  114},
    {"multiCrab",           119, "Multiply Crab",          "×",    950, 36,  4,    920,   860, 3, 4, 4, "M",     1.3f, -170,   80, "frontback",  115},
    {"divideCrab",          120, "Divide Crab",            "÷",    950, 36,  4,    920,   860, 4, 3, 4, "M",     1.3f, -170,   80, "frontback",  116},
    {"plusScorpion",        121, "Plus Scorpion",          "+",   1100, 25,  4,   1200,   800, 1, 2, 4, "S",     1.3f, -200,  100, "normal",     117},
    {"minusScorpion",       122, "Minus Scorpion",         "-",   1100, 25,  4,   1200,   800, 2, 1, 4, "S",     1.3f, -200,  100, "normal",     118},
    {"multiScorpion",       123, "Multiply Scorpion",      "×",   1500, 35,  4,   1700,   800, 3, 4, 4, "S",     1.3f, -200,  100, "normal",     119},
    {"divideScorpion",      124, "Divide Scorpion",        "÷",   1500, 35,  4,   1700,   800, 4, 3, 4, "S",     1.3f, -200,  100, "normal",     120},
    {"plusTricera",         125, "Plus Tricera",           "+",   1200, 25,  3,   1500,  1700, 1, 2, 4, "L",     1.3f,    0,  -20, "frontback",  121},
    {"minusTricera",        126, "Minus Tricera",          "-",   1200, 25,  3,   1500,  1700, 2, 1, 4, "L",     1.3f,    0,  -20, "frontback",  122},
    {"multiTricera",        127, "Multiply Tricera",       "×",    800, 15,  3,   1000,  1200, 3, 4, 4, "L",     1.3f,    0,  -20, "frontback",  123},
    {"divideTricera",       128, "Divide Tricera",         "÷",    800, 15,  3,   1000,  1200, 4, 3, 4, "L",     1.3f,    0,  -20, "frontback",  124},
    {"plusBigRobot",        129, "Plus Big Robot",         "+",   1500, 45,  4,   2200,  1600, 1, 2, 4, "M",     1.3f,   10,  -20, "frontback",  125},
    {"minusBigRobot",       130, "Minus Big Robot",        "-",   1500, 45,  4,   2200,  1600, 2, 1, 4, "M",     1.3f,   10,  -20, "frontback",  126},
    {"multiBigRobot",       131, "Multiply Big Robot",     "×",   2000, 55,  4,   2800,  1600, 3, 4, 4, "M",     1.3f,   10,  -20, "frontback",  127},
    {"divideBigRobot",      132, "Divide Big Robot",       "÷",   2000, 55,  4,   2800,  1600, 4, 3, 4, "M",     1.3f,   10,  -20, "frontback",  128},
    {"plusSalamander",      133, "Plus Salamander",        "+",   1000, 47,  3,   2500,  2200, 1, 2, 4, "L",     1.1f, -135,   60, "frontback",  129},
    {"minusSalamander",     134, "Minus Salamander",       "-",    700, 40,  3,   1500,  1200, 2, 1, 4, "L",     1.1f, -135,   60, "frontback",  130},
    {"multiSalamander",     135, "Multiply Salamander",    "×",    700, 40,  3,   1500,  1200, 3, 4, 4, "L",     1.1f, -135,   60, "frontback",  131},
    {"divideSalamander",    136, "Divide Salamander",      "÷",   1000, 47,  3,   2500,  2200, 4, 3, 4, "L",     1.1f, -135,   60, "frontback",  132},
    {"plusBigRock",         137, "Plus Big Rock",          "+",   2100, 75,  4,   3100,  2000, 1, 2, 4, "M",     1.3f,   90,  -70, "frontback",  133},
    {"minusBigRock",        138, "Minus Big Rock",         "-",   2100, 75,  4,   3100,  2000, 2, 1, 4, "M",     1.3f,   90,  -70, "frontback",  134},
    {"multiBigRock",        139, "Multiply Big Rock",      "×",   2650, 90,  4,   5600,  2000, 3, 4, 4, "M",     1.3f,   90,  -70, "frontback",  135},
    {"divideBigRock",       140, "Divide Big Rock",        "÷",   2650, 90,  4,   5600,  2000, 4, 3, 4, "M",     1.3f,   90,  -70, "frontback",  136},
    {"plusTyrano",          141, "Plus Tyrano",            "+",   1900, 65,  3,   2600,  3200, 1, 2, 4, "M",     1.3f,   15,  -20, "frontback",  137},
    {"minusTyrano",         142, "Minus Tyrano",           "-",   2400, 85,  3,   3600,  4200, 2, 1, 4, "M",     1.3f,   15,  -20, "frontback",  138},
    {"multiTyrano",         143, "Multiply Tyrano",        "×",   1900, 65,  3,   2600,  3200, 3, 4, 4, "M",     1.3f,   15,  -20, "frontback",  139},
    {"divideTyrano",        144, "Divide Tyrano",          "÷",   2400, 85,  3,   3600,  4200, 4, 3, 4, "M",     1.3f,   15,  -20, "frontback",  140},
    {"plusBigCrystal",      145, "Plus Big Crystal",       "+",   1100, 25,  3,    500,  3500, 1, 2, 4, "M",        1,    0, none, "frontback",  141},
    {"minusBigCrystal",     146, "Minus Big Crystal",      "-",   1100, 25,  3,    500,  3500, 2, 1, 4, "M",        1,    0, none, "frontback",  142},
    {"multiBigCrystal",     147, "Multiply Big Crystal",   "×",   1100, 25,  3,    500,  3500, 3, 4, 4, "M",        1,    0, none, "frontback",  143},
    {"divideBigCrystal",    148, "Divide Big Crystal",     "÷",   1100, 25,  3,    500,  3500, 4, 3, 4, "M",        1,    0, none, "frontback",  144},
    // Outside the pool. "legendBun" is its slot-2 form (slots 2 and 3 only); "tutorMinusCyclop" is slot 3 only.
    {"legendBun",           161, "Legendary Bun",          "-",   4500, 45,  3,  50000, 35000, 2, 1, 5, "XS",       1,    0, none, "normal",    none},
    {"endless",               8, "Endless Calcu",          "=",  99999,  1, 60,      0,     0, 9, 9, 4, "M",        1,  -20, none, "normal",    none},
    {"blank",              none, " ",                      "=",      0,  1, 60,      0,     0, 9, 9, 4, "blank",    1,    0, none, "normal",    none},
    {"tutorSlime1",           2, "Multiply Slime",         "×",      5,  1,  5,      1,     1, 3, 4, 1, "XS",       1,  -30, none, "normal",    none},
    {"tutorSlime2",           1, "Minus Slime",            "-",     10,  1,  5,      1,     1, 2, 1, 1, "XS",       1,  -30, none, "normal",    none},
    {"tutorMinusCyclop",     18, "Minus Cyclop",           "-", 999999,  0,  5,      0,     0, 2, 1, 4, "XS",       1,    0, none, "normal",    none},
};

// [SECTION] Rows that only some slots hold; every other row is in all three slots.
constexpr MonsterSlotHolding kSlotHoldings[] = {
    // key                  slot 1  slot 2  slot 3
    {"legendBun",          {false,  true,   true}},
    {"tutorMinusCyclop",   {false,  false,  true}},
};

// [SECTION] Cells that differ by slot: a slot's cells that are not the table's.
// Slot 1 holds every row as the table gives it, slot 2 the table's "legendBun".
constexpr MonsterSlotCells kSlotCells[] = {
    {2, "plusCalcu",         {.exp = 50000, .gold = 500}},
    {2, "minusCalcu",        {.exp = 50000, .gold = 500}},
    {2, "multiCalcu",        {.exp = 500,   .gold = 50000}},
    {2, "divideCalcu",       {.exp = 500,   .gold = 50000}},
    {2, "supremeCalcu",      {.hp = 4000}},
    {3, "plusCalcu",         {.exp = 50000, .gold = 500}},
    {3, "minusCalcu",        {.exp = 50000, .gold = 500}},
    {3, "multiCalcu",        {.exp = 500,   .gold = 50000}},
    {3, "divideCalcu",       {.exp = 500,   .gold = 50000}},
    {3, "supremeCalcu",      {.hp = 4000}},
    {3, "plusScorpion",      {.atk = 35}},
    {3, "minusScorpion",     {.atk = 35}},
    {3, "multiScorpion",     {.atk = 45}},
    {3, "divideScorpion",    {.atk = 45}},
    {3, "plusTricera",       {.atk = 35}},
    {3, "minusTricera",      {.atk = 35}},
    {3, "multiTricera",      {.atk = 25}},
    {3, "divideTricera",     {.atk = 25}},
    {3, "legendMultiDragon", {.shadow = "M", .offsetY = 70, .smallScreenOffsetY = -50}},
    {3, "legendBun",         {.hp = 5500, .atk = 55, .shadow = "L", .scale = 1.3f, .offsetY = 20, .smallScreenOffsetY = -30, .move = "frontback"}},
};

// [SECTION] Second forms: the special pictures the battle swaps into slot 3.
constexpr MonsterSecondForm kSecondForms[] = {
    // key                species  category   operation
    {"legendBun",           161,   "special", "setBunSPForm"},
    {"legendMultiDragon",    14,   "special", "setBlazonSPForm"},
};

}  // namespace

// Gives a read-only view of the array without copying it. The array has static storage, so the
// view stays valid for the whole run, and its length of 154 follows from the rows. A position is
// neither a species id nor a pool number: "plusCyclop" is at index 16, shows species 17 and has
// pool number 13. Nor does a species id single out a row, since "supremeCalcu" and "endless" both
// show species 8. Look rows up by key, or by the pool column for a random pick. The view includes
// rows that some slots lack, so combine it with monsterSlotHoldings().
std::span<const MonsterEntry> monsterTable() { return kMonsters; }
// Lists the exceptions only, so a key that is not found here belongs to all three slots. The flags
// run from slot 1 to slot 3, which puts slot s at position s - 1. Of the table's 154 rows, slot 1
// holds 152 because it lacks both keys, slot 2 holds 153 because it lacks "tutorMinusCyclop", and
// slot 3 holds all of them. The keys repeat the table's spelling as plain text, so renaming a row
// there means renaming it here, and in the cell and second-form lists where it appears.
std::span<const MonsterSlotHolding> monsterSlotHoldings() { return kSlotHoldings; }
// Each entry names just the cells that change, and the rest keep the table's value. In slot 2
// "plusCalcu" goes from 20000 exp and 200 gold to 50000 and 500, while its hp stays 2500. Slot 3
// does not build on slot 2: the five Calcu entries are written out for both, so a change meant for
// both slots has to be made twice. A new table value does not reach a slot that overrides it:
// raising the attack of "plusScorpion" from 25 leaves slot 3 at 35. The named cells must follow
// the struct's declaration order, as C++ requires of designated initializers.
std::span<const MonsterSlotCells> monsterSlotCells() { return kSlotCells; }
// A key without a row here has no second form, which is the case for the plus, minus and divide
// legend dragons. Both species ids equal the ones in the main table, 161 and 14, so the id alone
// does not tell the two pictures apart; the category "special" does. These two keys are also the
// only ones whose slot-3 cells change shadow and offsets, for example offsetY from 0 to 70 for
// "legendMultiDragon", so check those cells when a row here changes. The operation is a string, so
// the compiler does not tie it to a function of that name.
std::span<const MonsterSecondForm> monsterSecondForms() { return kSecondForms; }

}  // namespace numeria
