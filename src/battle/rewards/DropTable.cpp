// DropTable: the rows of the drop table, one per line (see DropTable.h).
//
// Columns: enemy key, species id of the card, grade letter. Families of four run
// plus, minus, multi, divide with consecutive species ids; the single keys stand where
// their species ids fall. The legend keys map 13 to "legendMinusDragon" and 15 to
// "legendDivideDragon", matching the pictures the monster catalogue shows for them.
#include "battle/rewards/DropTable.h"

#include <algorithm>

namespace numeria {
namespace {

// Rows stand in species order without gaps, so row N holds species N, from 0 to 161. The lookup
// goes by key and doesn't depend on this, but keeping it makes a missing or doubled id easy to
// spot. From species 21 on the grades rise in blocks: D up to 40, C up to 72, B up to 108, A up to
// 148, then S. The first 21 rows mix grades, so a grade can't be worked out from the id alone. The
// grade has two uses in the award: it is passed on when the card is stored, and it sets the price
// when the card is sold.
constexpr DropRow kDrops[] = {
    // key                species  grade
    {"plusSlime",            0, "D"},
    {"minusSlime",           1, "D"},
    {"multiSlime",           2, "D"},
    {"divideSlime",          3, "D"},
    {"plusCalcu",            4, "B"},
    {"minusCalcu",           5, "B"},
    {"multiCalcu",           6, "B"},
    {"divideCalcu",          7, "B"},
    {"supremeCalcu",         8, "A"},
    {"plusCat",              9, "B"},
    {"minusCat",            10, "B"},
    {"multiNinja",          11, "A"},
    {"legendPlusDragon",    12, "S"},
    {"legendMinusDragon",   13, "S"},
    {"legendMultiDragon",   14, "S"},
    {"legendDivideDragon",  15, "S"},
    {"legendPhiDragon",     16, "S"},
    {"plusCyclop",          17, "A"},
    {"minusCyclop",         18, "A"},
    {"multiCyclop",         19, "A"},
    {"divideCyclop",        20, "A"},
    {"plusSeed",            21, "D"},
    {"minusSeed",           22, "D"},
    {"multiSeed",           23, "D"},
    {"divideSeed",          24, "D"},
    {"plusTadpole",         25, "D"},
    {"minusTadpole",        26, "D"},
    {"multiTadpole",        27, "D"},
    {"divideTadpole",       28, "D"},
    {"plusWorm",            29, "D"},
    {"minusWorm",           30, "D"},
    {"multiWorm",           31, "D"},
    {"divideWorm",          32, "D"},
    {"plusBat",             33, "D"},
    {"minusBat",            34, "D"},
    {"multiBat",            35, "D"},
    {"divideBat",           36, "D"},
    {"plusRock",            37, "D"},
    {"minusRock",           38, "D"},
    {"multiRock",           39, "D"},
    {"divideRock",          40, "D"},
    {"plusDog",             41, "C"},
    {"minusDog",            42, "C"},
    {"multiDog",            43, "C"},
    {"divideDog",           44, "C"},
    {"plusBison",           45, "C"},
    {"minusBison",          46, "C"},
    {"multiBison",          47, "C"},
    {"divideBison",         48, "C"},
    {"plusBee",             49, "C"},
    {"minusBee",            50, "C"},
    {"multiBee",            51, "C"},
    {"divideBee",           52, "C"},
    {"plusFungi",           53, "C"},
    {"minusFungi",          54, "C"},
    {"multiFungi",          55, "C"},
    {"divideFungi",         56, "C"},
    {"plusFish",            57, "C"},
    {"minusFish",           58, "C"},
    {"multiFish",           59, "C"},
    {"divideFish",          60, "C"},
    {"plusMole",            61, "C"},
    {"minusMole",           62, "C"},
    {"multiMole",           63, "C"},
    {"divideMole",          64, "C"},
    {"plusRobot",           65, "C"},
    {"minusRobot",          66, "C"},
    {"multiRobot",          67, "C"},
    {"divideRobot",         68, "C"},
    {"plusBomb",            69, "C"},
    {"minusBomb",           70, "C"},
    {"multiBomb",           71, "C"},
    {"divideBomb",          72, "C"},
    {"plusBird",            73, "B"},
    {"minusBird",           74, "B"},
    {"multiBird",           75, "B"},
    {"divideBird",          76, "B"},
    {"plusToad",            77, "B"},
    {"minusToad",           78, "B"},
    {"multiToad",           79, "B"},
    {"divideToad",          80, "B"},
    {"plusCactus",          81, "B"},
    {"minusCactus",         82, "B"},
    {"multiCactus",         83, "B"},
    {"divideCactus",        84, "B"},
    {"plusBigSlime",        85, "B"},
    {"minusBigSlime",       86, "B"},
    {"multiBigSlime",       87, "B"},
    {"divideBigSlime",      88, "B"},
    {"plusAnt",             89, "B"},
    {"minusAnt",            90, "B"},
    {"multiAnt",            91, "B"},
    {"divideAnt",           92, "B"},
    {"plusSpider",          93, "B"},
    {"minusSpider",         94, "B"},
    {"multiSpider",         95, "B"},
    {"divideSpider",        96, "B"},
    {"plusCrystal",         97, "B"},
    {"minusCrystal",        98, "B"},
    {"multiCrystal",        99, "B"},
    {"divideCrystal",      100, "B"},
    {"plusSnake",          101, "B"},
    {"minusSnake",         102, "B"},
    {"multiSnake",         103, "B"},
    {"divideSnake",        104, "B"},
    {"plusTurtle",         105, "B"},
    {"minusTurtle",        106, "B"},
    {"multiTurtle",        107, "B"},
    {"divideTurtle",       108, "B"},
    {"plusRhino",          109, "A"},
    {"minusRhino",         110, "A"},
    {"multiRhino",         111, "A"},
    {"divideRhino",        112, "A"},
    {"plusTree",           113, "A"},
    {"minusTree",          114, "A"},
    {"multiTree",          115, "A"},
    {"divideTree",         116, "A"},
    {"plusCrab",           117, "A"},
    {"minusCrab",          118, "A"},
    {"multiCrab",          119, "A"},
    {"divideCrab",         120, "A"},
    {"plusScorpion",       121, "A"},
    {"minusScorpion",      122, "A"},
    {"multiScorpion",      123, "A"},
    {"divideScorpion",     124, "A"},
    {"plusTricera",        125, "A"},
    {"minusTricera",       126, "A"},
    {"multiTricera",       127, "A"},
    {"divideTricera",      128, "A"},
    {"plusBigRobot",       129, "A"},
    {"minusBigRobot",      130, "A"},
    {"multiBigRobot",      131, "A"},
    {"divideBigRobot",     132, "A"},
    {"plusSalamander",     133, "A"},
    {"minusSalamander",    134, "A"},
    {"multiSalamander",    135, "A"},
    {"divideSalamander",   136, "A"},
    {"plusBigRock",        137, "A"},
    {"minusBigRock",       138, "A"},
    {"multiBigRock",       139, "A"},
    {"divideBigRock",      140, "A"},
    {"plusTyrano",         141, "A"},
    {"minusTyrano",        142, "A"},
    {"multiTyrano",        143, "A"},
    {"divideTyrano",       144, "A"},
    {"plusBigCrystal",     145, "A"},
    {"minusBigCrystal",    146, "A"},
    {"multiBigCrystal",    147, "A"},
    {"divideBigCrystal",   148, "A"},
    {"plusMantis",         149, "S"},
    {"minusMantis",        150, "S"},
    {"multiMantis",        151, "S"},
    {"divideMantis",       152, "S"},
    {"plusSeaDragon",      153, "S"},
    {"minusSeaDragon",     154, "S"},
    {"multiSeaDragon",     155, "S"},
    {"divideSeaDragon",    156, "S"},
    {"plusPlesioth",       157, "S"},
    {"minusPlesioth",      158, "S"},
    {"multiPlesioth",      159, "S"},
    {"dividePlesioth",     160, "S"},
    {"legendBun",          161, "S"},
};

// Pairs one grade letter with the gold paid for a card of that grade when the collection has no
// free slot.
struct SalePrice {
    std::string_view grade;
    int gold;
};

// The five letters here cover every grade used in the drop rows. A new letter in those rows needs
// a price here as well, or its cards would sell for 0 gold. The award also falls back to "D" for
// an enemy key without a row, so the "D" entry prices those cards too, at 500.
constexpr SalePrice kSalePrices[] = {
    {"D",   500},
    {"C",  1000},
    {"B",  2000},
    {"A",  5000},
    {"S", 10000},
};

}  // namespace

// The span is a view of the constant array, not a copy. The array lives as long as the program, so
// the view and pointers to its rows stay valid, and callers can't change the rows through it.
std::span<const DropRow> dropTable() { return kDrops; }

// Returns a pointer into the constant table, which the caller neither frees nor needs to copy.
// Null means that no row has the key, an empty key included, and callers must test for it; the
// award then keeps grade "D" and leaves the icon unset.
const DropRow* findDrop(std::string_view key) {
    // The scan compares whole keys, case included, so "plusRock" never matches "plusBigRock". It
    // runs from the top and stops at the first match, so if a key were entered twice the later row
    // would never be used. At most 162 comparisons are made per lookup, and the award makes one
    // lookup for each slot with a drop.
    const auto row = std::find_if(std::begin(kDrops), std::end(kDrops), [key](const DropRow& r) { return r.key == key; });
    return row == std::end(kDrops) ? nullptr : &*row;
}

// Gives the price of a single card; the award adds the prices up over its slots. For "multiNinja"
// the drop row says grade "A", so a sale brings 5000.
int dropSalePrice(std::string_view grade) {
    for (const SalePrice& price : kSalePrices)
        if (price.grade == grade) return price.gold;
    // A grade outside the list, such as an empty or lower-case one, is worth nothing instead of
    // being an error, so the sale total simply doesn't grow. The award would still mark such a
    // slot as sold and handled.
    return 0;
}

}  // namespace numeria
