/*
 * Checks the enemy table as each of three slots holds it, the lookup by key and the random pool of
 * numbers 1 to 144. Expected values are written here in compact form: 35 families times four
 * operators give 140 rows, and 14 further keys make up the 154. Slot 1 is compared with the
 * numbers themselves, slots 2 and 3 with slot 1 plus a short list of differing cells. A change to
 * an enemy's values therefore has to be matched in the literals here, and in that list when it
 * concerns one slot.
 */
#include "data/MonsterCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace numeria {
namespace {

// The family table and per-member numbers (slot 1), written out independently:
// key part, name words, first species id, spd, grade, shadow, scale, offsetY,
// smallScreenOffsetY, move, then hp / atk / exp / gold of plus, minus, multi, divide.
struct Numbers {
    // The order is HP, attack, exp, gold, while a whole MonsterEntry has spd between attack and
    // exp. Mind this when copying numbers from one form to the other.
    int hp, atk, exp, gold;
};
// Holds what four siblings share, plus the numbers that may differ from member to member. The
// views point at string literals, which live as long as the program.
struct Family {
    std::string_view part;
    std::string_view words;
    // Species id of the plus member. The others follow one by one, so minusDog is 41 + 1 = 42.
    int firstId;
    int spd;
    // The numbers line up with the letters of the species catalogue, where 1 is D, 2 is C, 3 is B
    // and 4 is A: the families with ids 21 to 40 have 1 here and D there.
    int grade;
    std::string_view shadow;
    float scale;
    float offsetY;
    // Empty isn't the same as 0: an empty optional and one that holds 0 compare unequal.
    std::optional<float> smallScreenOffsetY;
    std::string_view move;
    // Indexed like kOperators: plus, minus, multi, divide.
    Numbers member[4];
};
constexpr std::nullopt_t none = std::nullopt;
// Rows stand in species id order, four ids apart, except for the jump from Calcu's 4 to Cyclop's
// 17, since ids 8 to 16 belong to no family. One more family would mean four more rows in each
// slot, so the fixed totals in the tests below (152, 153, 154 and the pool's 144) would have to
// move with it.
const Family kFamilies[] = {
    {"Slime",      "Slime",         0,  5, 1, "XS",    1,  -30, none, "normal",    {{15, 1, 2, 2},          {10, 1, 1, 1},          {20, 3, 4, 4},          {25, 3, 5, 5}}},
    {"Calcu",      "Calcu",         4, 10, 3, "XS",    1,  -20, none, "normal",    {{2500, 1, 20000, 200},  {2500, 1, 20000, 200},  {2500, 1, 200, 20000},  {2500, 1, 200, 20000}}},
    {"Cyclop",     "Cyclop",       17,  5, 4, "M",     1,    0, none, "normal",    {{1100, 55, 2000, 1000}, {1100, 55, 2000, 1000}, {1100, 55, 2000, 1000}, {1100, 55, 2000, 1000}}},
    {"Seed",       "Seed",         21,  5, 1, "XS",    1,  -20,  -10, "frontback", {{30, 3, 20, 25},        {35, 4, 25, 30},        {30, 3, 20, 25},        {35, 4, 25, 30}}},
    {"Tadpole",    "Tadpole",      25,  5, 1, "XS",    1,    0, none, "normal",    {{120, 7, 100, 120},     {120, 7, 100, 120},     {140, 8, 120, 140},     {140, 8, 120, 140}}},
    {"Worm",       "Worm",         29,  5, 1, "XS",    1,  -55,   15, "normal",    {{200, 10, 210, 200},    {200, 10, 210, 200},    {220, 12, 240, 220},    {220, 12, 240, 220}}},
    {"Bat",        "Bat",          33,  4, 1, "XS",    1,    0, none, "normal",    {{450, 15, 670, 700},    {450, 15, 670, 700},    {490, 16, 700, 740},    {490, 16, 700, 740}}},
    {"Rock",       "Rock",         37,  4, 1, "XS",    1,  -10,  -15, "frontback", {{600, 22, 890, 800},    {600, 22, 890, 800},    {670, 24, 950, 800},    {670, 24, 950, 800}}},
    {"Dog",        "Dog",          41,  4, 2, "XS",    1,  -20,  -10, "normal",    {{25, 2, 4, 6},          {20, 2, 3, 5},          {20, 2, 3, 5},          {25, 2, 4, 6}}},
    {"Bison",      "Bison",        45,  4, 2, "XS",    1,  -20,  -10, "normal",    {{30, 3, 6, 8},          {35, 3, 8, 10},         {30, 3, 6, 8},          {35, 3, 8, 10}}},
    {"Bee",        "Bee",          49,  4, 2, "XS",    1,    0, none, "normal",    {{60, 5, 30, 40},        {70, 6, 40, 50},        {60, 5, 30, 40},        {70, 6, 40, 50}}},
    {"Fungi",      "Fungi",        53,  4, 2, "XS",    1,    0,  -20, "frontback", {{100, 8, 65, 50},       {90, 7, 55, 40},        {100, 8, 65, 50},       {90, 7, 55, 40}}},
    {"Fish",       "Fish",         57,  4, 2, "S",     1,    0, none, "normal",    {{160, 9, 130, 100},     {160, 9, 130, 100},     {180, 10, 145, 120},    {180, 10, 145, 120}}},
    {"Mole",       "Mole",         61,  4, 2, "M",     1, -150,   75, "frontback", {{260, 14, 300, 280},    {260, 14, 300, 280},    {280, 15, 330, 300},    {280, 15, 330, 300}}},
    {"Robot",      "Robot",        65,  4, 2, "XS",    1,  -25, none, "normal",    {{600, 19, 780, 820},    {600, 19, 780, 820},    {650, 20, 820, 850},    {650, 20, 820, 850}}},
    {"Bomb",       "Bomb",         69,  6, 2, "XS",    1,    0,  -20, "normal",    {{700, 50, 1080, 900},   {700, 50, 1080, 900},   {780, 55, 1120, 960},   {780, 55, 1120, 960}}},
    {"Bird",       "Bird",         73,  4, 3, "S",     1,    0, none, "normal",    {{40, 4, 10, 14},        {45, 4, 12, 18},        {40, 4, 10, 14},        {45, 4, 12, 18}}},
    {"Toad",       "Toad",         77,  4, 3, "M",     1,  -75,   25, "normal",    {{200, 12, 180, 200},    {220, 13, 200, 220},    {220, 13, 200, 220},    {200, 12, 180, 200}}},
    {"Cactus",     "Cactus",       81,  4, 3, "XS",    1,  -15,  -10, "normal",    {{330, 17, 400, 420},    {350, 18, 420, 440},    {330, 17, 400, 420},    {350, 18, 420, 440}}},
    {"BigSlime",   "Big Slime",    85,  4, 3, "XS",    1,  -10,  -15, "normal",    {{720, 22, 980, 900},    {720, 22, 980, 900},    {780, 24, 1060, 900},   {780, 24, 1060, 900}}},
    {"Ant",        "Ant",          89,  4, 3, "XS",    1,  -75,   30, "frontback", {{840, 25, 1120, 920},   {840, 25, 1120, 920},   {880, 26, 1200, 920},   {880, 26, 1200, 920}}},
    {"Spider",     "Spider",       93,  4, 3, "S",     1, -140,   70, "normal",    {{980, 36, 1360, 950},   {980, 36, 1360, 950},   {920, 34, 1240, 950},   {920, 34, 1240, 950}}},
    {"Crystal",    "Crystal",      97,  3, 3, "XS",    1,    0, none, "normal",    {{130, 9, 90, 90},       {250, 15, 230, 260},    {1080, 44, 1620, 1000}, {400, 20, 520, 600}}},
    {"Snake",      "Snake",       101,  3, 3, "M",     1,  -20,  -10, "frontback", {{150, 10, 150, 200},    {150, 10, 150, 200},    {250, 20, 450, 400},    {250, 20, 450, 400}}},
    {"Turtle",     "Turtle",      105,  4, 3, "M",     1, -110,   55, "frontback", {{450, 10, 500, 500},    {450, 10, 500, 500},    {650, 14, 800, 800},    {650, 14, 800, 800}}},
    {"Rhino",      "Rhino",       109,  4, 4, "L",  1.3f,  -30, none, "frontback", {{260, 20, 200, 180},    {260, 20, 200, 180},    {160, 10, 100, 80},     {160, 10, 100, 80}}},
    {"Tree",       "Tree",        113,  4, 4, "XS", 1.3f, -170,   80, "frontback", {{530, 27, 640, 620},    {530, 27, 640, 620},    {330, 17, 240, 220},    {330, 17, 240, 220}}},
    {"Crab",       "Crab",        117,  4, 4, "M",  1.3f, -170,   80, "frontback", {{650, 29, 720, 560},    {650, 29, 720, 560},    {950, 36, 920, 860},    {950, 36, 920, 860}}},
    {"Scorpion",   "Scorpion",    121,  4, 4, "S",  1.3f, -200,  100, "normal",    {{1100, 25, 1200, 800},  {1100, 25, 1200, 800},  {1500, 35, 1700, 800},  {1500, 35, 1700, 800}}},
    {"Tricera",    "Tricera",     125,  3, 4, "L",  1.3f,    0,  -20, "frontback", {{1200, 25, 1500, 1700}, {1200, 25, 1500, 1700}, {800, 15, 1000, 1200},  {800, 15, 1000, 1200}}},
    {"BigRobot",   "Big Robot",   129,  4, 4, "M",  1.3f,   10,  -20, "frontback", {{1500, 45, 2200, 1600}, {1500, 45, 2200, 1600}, {2000, 55, 2800, 1600}, {2000, 55, 2800, 1600}}},
    {"Salamander", "Salamander",  133,  3, 4, "L",  1.1f, -135,   60, "frontback", {{1000, 47, 2500, 2200}, {700, 40, 1500, 1200},  {700, 40, 1500, 1200},  {1000, 47, 2500, 2200}}},
    {"BigRock",    "Big Rock",    137,  4, 4, "M",  1.3f,   90,  -70, "frontback", {{2100, 75, 3100, 2000}, {2100, 75, 3100, 2000}, {2650, 90, 5600, 2000}, {2650, 90, 5600, 2000}}},
    {"Tyrano",     "Tyrano",      141,  3, 4, "M",  1.3f,   15,  -20, "frontback", {{1900, 65, 2600, 3200}, {2400, 85, 3600, 4200}, {1900, 65, 2600, 3200}, {2400, 85, 3600, 4200}}},
    {"BigCrystal", "Big Crystal", 145,  3, 4, "M",     1,    0, none, "frontback", {{1100, 25, 500, 3500},  {1100, 25, 500, 3500},  {1100, 25, 500, 3500},  {1100, 25, 500, 3500}}},
};

// prefix goes into the key and word into the display name. They differ in more than the capital
// for ×: the key multiDog has the name "Multiply Dog".
struct Operator {
    std::string_view prefix, word, symbol;
    int strong, weak;
};
// The order gives the index j its meaning in FamiliesFollowTheRules, where j is added to firstId
// and picks the member's numbers. "=" has no entry, so code that needs its 9/9 pair checks it
// separately.
constexpr Operator kOperators[] = {
    {"plus", "Plus", "+", 1, 2},
    {"minus", "Minus", "-", 2, 1},
    {"multi", "Multiply", "\u00D7", 3, 4},
    {"divide", "Divide", "\u00F7", 4, 3},
};

// The 14 rows outside the families.
constexpr std::string_view kOtherKeys[] = {
    "supremeCalcu", "plusCat", "minusCat", "multiNinja", "legendPlusDragon", "legendMinusDragon",
    "legendMultiDragon", "legendDivideDragon", "legendBun", "endless", "blank", "tutorSlime1",
    "tutorSlime2", "tutorMinusCyclop"};

// Builds a key such as "plusBigSlime" from "plus" and "BigSlime". The part has no space, unlike
// the words used for the name.
std::string familyKey(const Operator& op, const Family& f) { return std::string(op.prefix) + std::string(f.part); }

// Finds a row that the test expects to exist. A missing row is recorded as a failure and a blank
// entry is returned, so the caller can still read fields without a null check. The ASSERT macros
// can't do this job, because they return from the function without a value.
const MonsterEntry& mustFind(int slot, std::string_view key) {
    const MonsterEntry* row = findMonster(slot, key);
    if (!row) {
        ADD_FAILURE() << "slot " << slot << " has no row " << key;
        // Static, so the returned reference stays valid after the call. Its empty key and zero
        // numbers then produce further mismatches in the caller, after the failure that names the
        // real cause.
        static const MonsterEntry dummy{"", 0, "", "", 0, 0, 0, 0, 0, 0, 0, 0, "", 1, 0, std::nullopt, "", std::nullopt};
        return dummy;
    }
    return *row;
}

// [SECTION] Invariants over the whole table, in every slot.

TEST(MonsterCatalogue, SlotsHoldTheirRowCounts) {
    // The full table has 154 rows. Slot 3 holds them all, slot 2 lacks tutorMinusCyclop, and slot
    // 1 lacks that row and legendBun.
    EXPECT_EQ(monsterTable().size(), 154u);
    EXPECT_EQ(monsterCatalogue(1).size(), 152u);
    EXPECT_EQ(monsterCatalogue(2).size(), 153u);
    EXPECT_EQ(monsterCatalogue(3).size(), 154u);
    // Slots run from 1 to 3. Any other number tried here gives an empty catalogue or a null row,
    // even for a key that exists in the real slots.
    EXPECT_TRUE(monsterCatalogue(0).empty());
    EXPECT_TRUE(monsterCatalogue(4).empty());
    EXPECT_EQ(findMonster(0, "plusSlime"), nullptr);
    EXPECT_EQ(findMonster(4, "plusSlime"), nullptr);
    EXPECT_EQ(findPoolMonster(0, 1), nullptr);
    EXPECT_EQ(lookupMonster(-1, "random", 1), nullptr);
}

TEST(MonsterCatalogue, KeysAreUniqueAndFoundPerSlot) {
    for (int slot = 1; slot <= 3; ++slot) {
        std::set<std::string_view> keys;
        for (const MonsterEntry& row : monsterCatalogue(slot)) {
            EXPECT_TRUE(keys.insert(row.key).second) << "slot " << slot << " repeats " << row.key;
            // Compares addresses, so the lookup must answer with the very row the slot's catalogue
            // holds, not with an equal one from elsewhere.
            EXPECT_EQ(findMonster(slot, row.key), &row) << row.key;
            // This key is reserved for drawing from the pool in lookupMonster. A row with that
            // name could not be told apart from a draw.
            EXPECT_NE(row.key, kRandomEnemyKey);
            EXPECT_FALSE(row.key.empty());
        }
    }
}

TEST(MonsterCatalogue, EveryCellIsInRange) {
    const std::set<std::string_view> types = {"+", "-", "\u00D7", "\u00F7", "="};
    const std::set<std::string_view> shadows = {"XS", "S", "M", "L"};
    for (int slot = 1; slot <= 3; ++slot) {
        for (const MonsterEntry& row : monsterCatalogue(slot)) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << " " << row.key);
            EXPECT_TRUE(types.count(row.type));
            // Codes are 1 to 4 for the four operators and 9 for "=", with nothing in between.
            EXPECT_TRUE((row.strong >= 1 && row.strong <= 4) || row.strong == 9);
            EXPECT_TRUE((row.weak >= 1 && row.weak <= 4) || row.weak == 9);
            // The operator symbol and codes agree: "=" is 9/9, "+" 1/2, "-" 2/1, "×" 3/4, "÷" 4/3.
            if (row.type == "=") {
                EXPECT_EQ(row.strong, 9);
                EXPECT_EQ(row.weak, 9);
            }
            // The symbol is known to be one of five, so a row is checked either by the "=" case
            // above or by one operator here.
            for (const Operator& op : kOperators) {
                if (row.type == op.symbol) {
                    EXPECT_EQ(row.strong, op.strong);
                    EXPECT_EQ(row.weak, op.weak);
                }
            }
            EXPECT_GE(row.grade, 1);
            EXPECT_LE(row.grade, 5);
            // blank is the single row without a species id, and its shadow word is outside the
            // usual set. All others must have both.
            if (row.key == "blank") {
                EXPECT_FALSE(row.id.has_value());
                EXPECT_EQ(row.shadow, "blank");
            } else {
                // Stops the test when the id is missing, because the next lines read the value
                // inside the optional.
                ASSERT_TRUE(row.id.has_value());
                EXPECT_GE(*row.id, 0);
                EXPECT_LE(*row.id, 162);
                EXPECT_TRUE(shadows.count(row.shadow));
            }
            // Exact float comparison works because both sides come from the same literals, not
            // from a calculation.
            EXPECT_TRUE(row.scale == 1.0f || row.scale == 1.1f || row.scale == 1.3f);
            EXPECT_TRUE(row.move == "normal" || row.move == "frontback");
            EXPECT_GT(row.spd, 0);
            // Zero is allowed from here on, as some rows use it: blank has 0 HP, tutorMinusCyclop
            // 0 attack, and endless gives no exp or gold. spd above must be positive.
            EXPECT_GE(row.hp, 0);
            EXPECT_GE(row.atk, 0);
            EXPECT_GE(row.exp, 0);
            EXPECT_GE(row.gold, 0);
            EXPECT_FALSE(row.name.empty());
            // A row without a pool number is valid; it just can't be drawn at random.
            if (row.poolNumber) {
                EXPECT_GE(*row.poolNumber, kPoolNumberMin);
                EXPECT_LE(*row.poolNumber, kPoolNumberMax);
            }
        }
    }
}

TEST(MonsterCatalogue, RawPerSlotTablesNameRowsOfTheTable) {
    std::set<std::string_view> keys;
    for (const MonsterEntry& row : monsterTable()) keys.insert(row.key);
    // A holding whose key is in no row would restrict nothing, so a misspelt key has to fail here.
    for (const MonsterSlotHolding& h : monsterSlotHoldings()) EXPECT_TRUE(keys.count(h.key)) << h.key;
    std::set<std::pair<int, std::string_view>> seen;
    for (const MonsterSlotCells& c : monsterSlotCells()) {
        EXPECT_TRUE(keys.count(c.key)) << c.key;
        EXPECT_TRUE(c.slot == 2 || c.slot == 3) << c.key;  // the table is slot 1's values
        // A slot's own cells make sense only for a row which that slot holds: cells for
        // tutorMinusCyclop in slot 2 would fail.
        EXPECT_NE(findMonster(c.slot, c.key), nullptr) << c.key << " is not held by slot " << c.slot;
        // One entry for each pair of slot and key, so the result doesn't depend on which of two
        // entries is applied last. The same key may appear once for slot 2 and once for slot 3.
        EXPECT_TRUE(seen.insert({c.slot, c.key}).second) << c.key << " listed twice for slot " << c.slot;
    }
}

// [SECTION] The family rules.

// Slot 1 has the per-member numbers; slots 2 and 3 are checked against slot 1
// by SlotsDifferOnlyInTheListedCells.
TEST(MonsterCatalogue, FamiliesFollowTheRules) {
    for (int slot = 1; slot <= 3; ++slot) {
        for (const Family& f : kFamilies) {
            for (int j = 0; j < 4; ++j) {
                const Operator& op = kOperators[j];
                const std::string key = familyKey(op, f);
                SCOPED_TRACE(testing::Message() << "slot " << slot << " " << key);
                const MonsterEntry& row = mustFind(slot, key);
                EXPECT_EQ(row.name, std::string(op.word) + " " + std::string(f.words));
                EXPECT_EQ(row.type, op.symbol);
                EXPECT_EQ(row.strong, op.strong);
                EXPECT_EQ(row.weak, op.weak);
                // row.id is an optional compared with a plain int, so an empty id counts as
                // unequal and needs no check of its own.
                EXPECT_EQ(row.id, f.firstId + j);
                const bool early = f.part == "Slime" || f.part == "Calcu";
                // Pool numbers leave no gap where species ids do. Slime and Calcu take id + 1, so
                // divideCalcu is 4 + 3 + 1 = 8. Numbers 9 to 12 go to supremeCalcu, the two cats
                // and multiNinja. Later families take id - 4: plusCyclop is 17 - 4 = 13 and
                // divideBigCrystal 148 - 4 = 144.
                EXPECT_EQ(row.poolNumber, early ? f.firstId + j + 1 : f.firstId + j - 4);
                EXPECT_EQ(row.spd, f.spd);
                EXPECT_EQ(row.grade, f.grade);
                EXPECT_EQ(row.shadow, f.shadow);
                EXPECT_EQ(row.scale, f.scale);
                EXPECT_EQ(row.offsetY, f.offsetY);
                EXPECT_EQ(row.smallScreenOffsetY, f.smallScreenOffsetY);
                EXPECT_EQ(row.move, f.move);
                // The per-member numbers hold for slot 1 only, since the Calcu, Scorpion and
                // Tricera families have other values in slot 2 or 3.
                if (slot == 1) {
                    const Numbers& n = f.member[j];
                    EXPECT_EQ(row.hp, n.hp);
                    EXPECT_EQ(row.atk, n.atk);
                    EXPECT_EQ(row.exp, n.exp);
                    EXPECT_EQ(row.gold, n.gold);
                }
            }
        }
    }
}

TEST(MonsterCatalogue, TheTableIsTheFamiliesThenTheOtherRows) {
    // Stores strings, not views, because familyKey returns a temporary whose text is gone after
    // the insert.
    std::set<std::string> expected;
    for (const Family& f : kFamilies)
        for (const Operator& op : kOperators) expected.insert(familyKey(op, f));
    for (std::string_view k : kOtherKeys) expected.insert(std::string(k));
    std::set<std::string> actual;
    for (const MonsterEntry& row : monsterTable()) actual.insert(std::string(row.key));
    // Sets ignore order and repeats, so this proves which keys exist, not how the rows are
    // arranged. With the count of 154 rows checked elsewhere, it also leaves no room for a
    // repeated key.
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(expected.size(), 154u);
}

// [SECTION] Rows given whole, and the slot differences.

TEST(MonsterCatalogue, OtherRowsAsDesigned) {
    using std::nullopt;
    // The columns are key, species id, name, type, HP, attack, spd, exp, gold, strong, weak,
    // grade, shadow, scale, offsetY, smallScreenOffsetY, move, pool number. The species id doesn't
    // identify a row: endless shares 8 with supremeCalcu, and the tutor slimes reuse 2 and 1. Only
    // the key is unique.
    const MonsterEntry expected[] = {
        {"supremeCalcu", 8, "Supreme Calcu", "=", 5000, 1, 10, 200000, 2000, 9, 9, 4, "M", 1, -20, nullopt, "normal", 9},
        {"plusCat", 9, "Plus Cat", "+", 30, 3, 4, 30, 50, 1, 2, 3, "XS", 1, 0, nullopt, "normal", 10},
        {"minusCat", 10, "Minus Cat", "-", 30, 3, 4, 30, 50, 2, 1, 3, "XS", 1, 0, nullopt, "normal", 11},
        {"multiNinja", 11, "Multiply Ninja", "\u00D7", 200, 5, 3, 700, 1000, 3, 4, 4, "XS", 1, 0, nullopt, "normal", 12},
        {"legendPlusDragon", 12, "Legend Plus Dragon", "+", 6500, 50, 4, 10000, 10000, 1, 2, 5, "L", 1, 0, nullopt, "normal", nullopt},
        {"legendMinusDragon", 13, "Legend Minus Dragon", "-", 6500, 50, 4, 10000, 10000, 2, 1, 5, "L", 1, 0, nullopt, "normal", nullopt},
        {"legendMultiDragon", 14, "Legend Multiply Dragon", "\u00D7", 6500, 50, 4, 10000, 10000, 3, 4, 5, "L", 1.3f, 0, nullopt, "normal", nullopt},
        {"legendDivideDragon", 15, "Legend Divide Dragon", "\u00F7", 6500, 50, 4, 10000, 10000, 4, 3, 5, "L", 1, 0, nullopt, "normal", nullopt},
        {"endless", 8, "Endless Calcu", "=", 99999, 1, 60, 0, 0, 9, 9, 4, "M", 1, -20, nullopt, "normal", nullopt},
        {"blank", nullopt, " ", "=", 0, 1, 60, 0, 0, 9, 9, 4, "blank", 1, 0, nullopt, "normal", nullopt},
        {"tutorSlime1", 2, "Multiply Slime", "\u00D7", 5, 1, 5, 1, 1, 3, 4, 1, "XS", 1, -30, nullopt, "normal", nullopt},
        {"tutorSlime2", 1, "Minus Slime", "-", 10, 1, 5, 1, 1, 2, 1, 1, "XS", 1, -30, nullopt, "normal", nullopt},
    };
    for (const MonsterEntry& e : expected) EXPECT_EQ(mustFind(1, e.key), e) << e.key;
    // legendBun is compared whole in both slots that hold it, because there is no slot 1 row to
    // measure a difference from. Slot 3 changes HP, attack, shadow, scale, both offsets and the
    // move.
    const MonsterEntry bun2{"legendBun", 161, "Legendary Bun", "-", 4500, 45, 3, 50000, 35000, 2, 1, 5, "XS", 1, 0, nullopt, "normal", nullopt};
    const MonsterEntry bun3{"legendBun", 161, "Legendary Bun", "-", 5500, 55, 3, 50000, 35000, 2, 1, 5, "L", 1.3f, 20, -30.0f, "frontback", nullopt};
    // This row shares species 18 and the name with the family's minusCyclop, but has its own
    // numbers: HP 999999, attack 0, no rewards, and shadow "XS" where the family has "M".
    const MonsterEntry cyclop{"tutorMinusCyclop", 18, "Minus Cyclop", "-", 999999, 0, 5, 0, 0, 2, 1, 4, "XS", 1, 0, nullopt, "normal", nullopt};
    EXPECT_EQ(mustFind(2, "legendBun"), bun2);
    EXPECT_EQ(mustFind(3, "legendBun"), bun3);
    EXPECT_EQ(mustFind(3, "tutorMinusCyclop"), cyclop);
}

// The id and the type of a row are checked apart because they disagree with the species catalogue
// for two of the four: the row of type "-" shows species 13 and the row of type "÷" shows species
// 15. Deriving one from the other would swap them.
TEST(MonsterCatalogue, LegendDragonsKeepTheirSwappedPictures) {
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(mustFind(slot, "legendPlusDragon").id, 12);
        EXPECT_EQ(mustFind(slot, "legendMinusDragon").id, 13);   // species 13 is the "÷" dragon
        EXPECT_EQ(mustFind(slot, "legendMultiDragon").id, 14);
        EXPECT_EQ(mustFind(slot, "legendDivideDragon").id, 15);  // species 15 is the "-" dragon
        EXPECT_EQ(mustFind(slot, "legendMinusDragon").type, "-");
        EXPECT_EQ(mustFind(slot, "legendDivideDragon").type, "\u00F7");
    }
}

// Every cell not listed in the table of cells that differ by slot is the same in
// all slots that hold the row; the listed ones have the listed values.
TEST(MonsterCatalogue, SlotsDifferOnlyInTheListedCells) {
    struct Diff {
        int slot;
        std::string_view key;
        // Takes the slot 1 row by value, changes the copy and returns it, so the slot's own row
        // stays untouched. The lambdas capture nothing, which lets them convert to this plain
        // function pointer.
        MonsterEntry (*expect)(MonsterEntry);
    };
    // Each entry names just the cells that change; whatever it leaves alone must equal slot 1.
    // Calcu and supremeCalcu differ in slots 2 and 3 alike, while Scorpion, Tricera and
    // legendMultiDragon differ in slot 3 only.
    const Diff diffs[] = {
        {2, "plusCalcu", [](MonsterEntry e) { e.exp = 50000; e.gold = 500; return e; }},
        {3, "plusCalcu", [](MonsterEntry e) { e.exp = 50000; e.gold = 500; return e; }},
        {2, "minusCalcu", [](MonsterEntry e) { e.exp = 50000; e.gold = 500; return e; }},
        {3, "minusCalcu", [](MonsterEntry e) { e.exp = 50000; e.gold = 500; return e; }},
        {2, "multiCalcu", [](MonsterEntry e) { e.exp = 500; e.gold = 50000; return e; }},
        {3, "multiCalcu", [](MonsterEntry e) { e.exp = 500; e.gold = 50000; return e; }},
        {2, "divideCalcu", [](MonsterEntry e) { e.exp = 500; e.gold = 50000; return e; }},
        {3, "divideCalcu", [](MonsterEntry e) { e.exp = 500; e.gold = 50000; return e; }},
        {2, "supremeCalcu", [](MonsterEntry e) { e.hp = 4000; return e; }},
        {3, "supremeCalcu", [](MonsterEntry e) { e.hp = 4000; return e; }},
        {3, "plusScorpion", [](MonsterEntry e) { e.atk = 35; return e; }},
        {3, "minusScorpion", [](MonsterEntry e) { e.atk = 35; return e; }},
        {3, "multiScorpion", [](MonsterEntry e) { e.atk = 45; return e; }},
        {3, "divideScorpion", [](MonsterEntry e) { e.atk = 45; return e; }},
        {3, "plusTricera", [](MonsterEntry e) { e.atk = 35; return e; }},
        {3, "minusTricera", [](MonsterEntry e) { e.atk = 35; return e; }},
        {3, "multiTricera", [](MonsterEntry e) { e.atk = 25; return e; }},
        {3, "divideTricera", [](MonsterEntry e) { e.atk = 25; return e; }},
        {3, "legendMultiDragon", [](MonsterEntry e) { e.shadow = "M"; e.offsetY = 70; e.smallScreenOffsetY = -50.0f; return e; }},
    };
    // Slot 1's values of the listed cells, as designed.
    EXPECT_EQ(mustFind(1, "plusCalcu").exp, 20000);
    EXPECT_EQ(mustFind(1, "plusCalcu").gold, 200);
    EXPECT_EQ(mustFind(1, "divideCalcu").exp, 200);
    EXPECT_EQ(mustFind(1, "divideCalcu").gold, 20000);
    EXPECT_EQ(mustFind(1, "plusScorpion").atk, 25);
    EXPECT_EQ(mustFind(1, "multiScorpion").atk, 35);
    EXPECT_EQ(mustFind(1, "plusTricera").atk, 25);
    EXPECT_EQ(mustFind(1, "multiTricera").atk, 15);

    // Walks slot 1's rows, so legendBun and tutorMinusCyclop don't come up here;
    // OtherRowsAsDesigned covers them.
    for (const MonsterEntry& row1 : monsterCatalogue(1)) {
        for (int slot = 2; slot <= 3; ++slot) {
            // Without a matching entry the expectation stays slot 1's row. For plusScorpion that
            // means attack 25 in slot 2, while the entry for slot 3 raises it to 35.
            MonsterEntry expected = row1;
            for (const Diff& d : diffs)
                if (d.slot == slot && d.key == row1.key) expected = d.expect(row1);
            EXPECT_EQ(mustFind(slot, row1.key), expected) << "slot " << slot << " " << row1.key;
        }
    }
}

TEST(MonsterCatalogue, SomeSlotsOnlyHoldSomeRows) {
    EXPECT_EQ(findMonster(1, "legendBun"), nullptr);
    EXPECT_NE(findMonster(2, "legendBun"), nullptr);
    EXPECT_NE(findMonster(3, "legendBun"), nullptr);
    EXPECT_EQ(findMonster(1, "tutorMinusCyclop"), nullptr);
    EXPECT_EQ(findMonster(2, "tutorMinusCyclop"), nullptr);
    EXPECT_NE(findMonster(3, "tutorMinusCyclop"), nullptr);
    // Draw 57 is a valid number that gives plusMole under the key "random", so null here shows
    // that the number is ignored for a named key.
    EXPECT_EQ(lookupMonster(1, "legendBun", 57), nullptr);  // a real key never falls back to the pool
}

// [SECTION] Lookups.

TEST(MonsterCatalogue, KeysAreComparedExactly) {
    for (int slot = 1; slot <= 3; ++slot) {
        // Case and spaces count, and "random" itself is no row: findMonster knows only the table
        // and doesn't draw.
        for (std::string_view key : {"", "none", "PlusSlime", "plusslime", "plusSlime ", " plusSlime", "random", "Random"}) {
            EXPECT_EQ(findMonster(slot, key), nullptr) << "slot " << slot << " '" << key << "'";
        }
        // "random" is missing from this list because lookupMonster would draw plusMole for it.
        // Other spellings of the word are ordinary unknown keys.
        for (std::string_view key : {"", "none", "PlusSlime", "Random", "RANDOM"})
            EXPECT_EQ(lookupMonster(slot, key, 57), nullptr) << key;
        // For a key that exists, the draw has no effect and both functions give the same row.
        EXPECT_EQ(lookupMonster(slot, "plusSlime", 57), findMonster(slot, "plusSlime"));
    }
}

TEST(MonsterCatalogue, RandomPoolMapsEveryNumberToOneRowPerSlot) {
    for (int slot = 1; slot <= 3; ++slot) {
        std::set<std::string_view> picked;
        // The end value is exclusive. The 144 distinct rows counted below, together with the nulls
        // for 0 and 145, fix the draws as 1 to 144.
        for (int n = kPoolDrawMin; n < kPoolDrawEnd; ++n) {
            const MonsterEntry* row = findPoolMonster(slot, n);
            ASSERT_NE(row, nullptr) << "slot " << slot << " draw " << n;
            EXPECT_EQ(row->poolNumber, n);
            // The pool rule read backwards, from number to species: 12 gives 11, 13 gives 17 and
            // 144 gives 148. Species 12 to 16 are skipped because they can't be drawn.
            EXPECT_EQ(row->id, n <= 12 ? n - 1 : n + 4) << n;
            EXPECT_EQ(row, findMonster(slot, row->key)) << "the slot's own row";
            EXPECT_EQ(lookupMonster(slot, "random", n), row);
            picked.insert(row->key);
        }
        // As many different rows as draws, so no two numbers lead to the same enemy.
        EXPECT_EQ(picked.size(), 144u);
        int pooled = 0;
        // Counts from the other side: 144 rows have a number and 144 numbers find a row, so no
        // numbered row is out of reach.
        for (const MonsterEntry& row : monsterCatalogue(slot)) pooled += row.poolNumber ? 1 : 0;
        EXPECT_EQ(pooled, 144);
        // Values next to and far outside the range give null, not a clamped or wrapped row, so a
        // caller has to handle null for a bad draw.
        for (int n : {-1, 0, 145, 1000}) {
            EXPECT_EQ(findPoolMonster(slot, n), nullptr) << n;
            EXPECT_EQ(lookupMonster(slot, "random", n), nullptr) << n;
        }
    }
    // Reached only when the ASSERT in the loop has passed for the full range, so these pointers
    // can be read directly. The numbers chosen are the ends of the pool and both sides of the jump
    // after 12.
    EXPECT_EQ(findPoolMonster(1, 1)->key, "plusSlime");
    EXPECT_EQ(findPoolMonster(1, 12)->key, "multiNinja");
    EXPECT_EQ(findPoolMonster(1, 13)->key, "plusCyclop");
    EXPECT_EQ(findPoolMonster(1, 57)->key, "plusMole");
    EXPECT_EQ(findPoolMonster(1, 144)->key, "divideBigCrystal");
}

TEST(MonsterCatalogue, RowsOutsideThePool) {
    for (std::string_view key : {"legendPlusDragon", "legendMinusDragon", "legendMultiDragon", "legendDivideDragon",
                                 "legendBun", "endless", "blank", "tutorSlime1", "tutorSlime2", "tutorMinusCyclop"}) {
        // Asks slot 3, the one slot that holds all ten of these rows.
        EXPECT_FALSE(mustFind(3, key).poolNumber.has_value()) << key;
    }
}

// [SECTION] Edge cases.

TEST(MonsterCatalogue, RandomInSlot2WithDraw57IsPlusMole) {
    const MonsterEntry* row = lookupMonster(2, "random", 57);
    ASSERT_NE(row, nullptr);
    // Ties the parts together on one row: draw 57 gives species 57 + 4 = 61, the family's first
    // member, with slot 1's numbers, since slot 2 has no cells of its own for it.
    const MonsterEntry expected{"plusMole", 61, "Plus Mole", "+", 260, 14, 4, 300, 280, 1, 2, 2, "M", 1, -150, 75.0f, "frontback", 57};
    EXPECT_EQ(*row, expected);
}

// A draw must return the row as the slot holds it. Draw 9 is the same enemy in each slot, but its
// HP is 5000 in slot 1 and 4000 in the others.
TEST(MonsterCatalogue, RandomDraw9IsSupremeCalcuWithTheSlotsHp) {
    EXPECT_EQ(lookupMonster(1, "random", 9)->key, "supremeCalcu");
    EXPECT_EQ(lookupMonster(1, "random", 9)->hp, 5000);
    EXPECT_EQ(lookupMonster(2, "random", 9)->hp, 4000);
    EXPECT_EQ(lookupMonster(3, "random", 9)->hp, 4000);
}

TEST(MonsterCatalogue, PlusCalcuRewardsBySlot) {
    EXPECT_EQ(mustFind(1, "plusCalcu").exp, 20000);
    EXPECT_EQ(mustFind(1, "plusCalcu").gold, 200);
    // exp and gold both rise by the factor 2.5, from 20000 to 50000 and from 200 to 500, and slots
    // 2 and 3 agree.
    for (int slot : {2, 3}) {
        EXPECT_EQ(mustFind(slot, "plusCalcu").exp, 50000);
        EXPECT_EQ(mustFind(slot, "plusCalcu").gold, 500);
    }
}

TEST(MonsterCatalogue, NamesAgreeWithOperators) {
    for (int slot = 1; slot <= 3; ++slot) {
        for (const MonsterEntry& row : monsterCatalogue(slot)) {
            for (const Operator& op : kOperators) {
                // The space makes the match end at a whole word. Names that don't start with an
                // operator word, such as "Legend Plus Dragon", aren't checked here.
                const std::string prefix = std::string(op.word) + " ";
                // substr shortens itself to the text available, so a name shorter than the prefix,
                // like blank's single space, is simply unequal and doesn't throw.
                if (row.name.substr(0, prefix.size()) == prefix) {
                    EXPECT_EQ(row.type, op.symbol) << row.key;
                    EXPECT_EQ(row.strong, op.strong) << row.key;
                    EXPECT_EQ(row.weak, op.weak) << row.key;
                }
            }
        }
        EXPECT_EQ(mustFind(slot, "plusBigRock").name, "Plus Big Rock");
        EXPECT_EQ(mustFind(slot, "plusBigRock").type, "+");
        EXPECT_EQ(mustFind(slot, "divideBigRock").name, "Divide Big Rock");
        EXPECT_EQ(mustFind(slot, "divideBigRock").type, "\u00F7");
        // The four Crab members share one shadow size, and Tree below keeps the smallest one
        // although it is drawn at scale 1.3: shadow and scale are separate values and neither
        // follows from the other.
        for (std::string_view crab : {"plusCrab", "minusCrab", "multiCrab", "divideCrab"})
            EXPECT_EQ(mustFind(slot, crab).shadow, "M");
        EXPECT_EQ(mustFind(slot, "plusTree").shadow, "XS");
        EXPECT_EQ(mustFind(slot, "plusTree").scale, 1.3f);
    }
}

// The second form is looked up by enemy key alone, without a slot, so legendBun has one even
// though slot 1 doesn't hold that enemy. The species ids match the rows of the same key, 161 and
// 14.
TEST(MonsterCatalogue, SecondFormsOfTheLegendaryEnemies) {
    const MonsterSecondForm* bun = findSecondForm("legendBun");
    ASSERT_NE(bun, nullptr);
    EXPECT_EQ(bun->speciesId, 161);
    EXPECT_EQ(bun->category, "special");
    EXPECT_EQ(bun->operation, "setBunSPForm");
    const MonsterSecondForm* blazon = findSecondForm("legendMultiDragon");
    ASSERT_NE(blazon, nullptr);
    EXPECT_EQ(blazon->speciesId, 14);
    EXPECT_EQ(blazon->category, "special");
    EXPECT_EQ(blazon->operation, "setBlazonSPForm");
    // An enemy without a second form gives null, as the empty key does, so callers must check
    // before reading. The count of two shows that no other enemy has one.
    EXPECT_EQ(findSecondForm("legendPlusDragon"), nullptr);
    EXPECT_EQ(findSecondForm(""), nullptr);
    EXPECT_EQ(monsterSecondForms().size(), 2u);
}

}  // namespace
}  // namespace numeria
