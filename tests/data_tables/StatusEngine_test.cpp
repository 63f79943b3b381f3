/*
 * Checks the arithmetic that turns a guardian's exp, grade and base stats into a level, grown
 * stats and bonuses, and then into the battle stats of the equipped guardian. The engine keeps its
 * working values in public fields: getLevel stores the level it found, and the stat getters read
 * that level instead of their own exp and grade arguments. getLevel therefore has to run first for
 * the guardian in question, unless a test sets selectedLevel by hand. Expected numbers come from
 * written-out tables and from integer formulas that do not use the engine. The closing tests run
 * the whole chain through computeEquippedStats and fillEquippedStats.
 */
#include "data/StatusEngine.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "app/HeadlessPlatform.h"
#include "data/EquippedStats.h"
#include "data/PlusStat.h"
#include "data/AbilityCatalogue.h"
#include "data/GuardianCatalogue.h"

namespace numeria {
namespace {

// The engine's whole working state, for comparing after each step.
struct State {
    // The latest result of each getter. A field keeps its old value until its own getter runs
    // again, so values from different levels can stand side by side.
    int generatedLevel, generatedHP, generatedSP, generatedTime, generatedATK, generatedNextExp;
    // Written by getLevel: the level, the total exp at which the next level begins, the size of
    // the step to it, and the total at which this level began. getRemainingExp later overwrites
    // the last one with exp minus that start.
    int selectedLevel, selectedTotalNextExp, selectedNextExp, selectedRemainingExp;
    // The defaulted comparison covers all members, so a field added to State is compared without
    // further work here.
    bool operator==(const State&) const = default;
};
// The values are matched to the fields by position and all are int, so two swapped entries would
// still compile. Keep this order the same as in State.
State stateOf(const StatusEngine& e) {
    return {e.generatedLevel, e.generatedHP,   e.generatedSP,          e.generatedTime,   e.generatedATK,
            e.generatedNextExp, e.selectedLevel, e.selectedTotalNextExp, e.selectedNextExp, e.selectedRemainingExp};
}
// GoogleTest prints a State through this operator when a comparison fails. It has to sit in the
// same namespace as State to be found.
std::ostream& operator<<(std::ostream& out, const State& s) {
    return out << "{lv " << s.generatedLevel << " hp " << s.generatedHP << " sp " << s.generatedSP << " time "
               << s.generatedTime << " atk " << s.generatedATK << " next " << s.generatedNextExp << " | sel "
               << s.selectedLevel << " total " << s.selectedTotalNextExp << " next " << s.selectedNextExp
               << " rem " << s.selectedRemainingExp << "}";
}

GuardianOwn owned(int species, int exp = 0, std::vector<int> abilities = {}, int plusStat = 0) {
    // Abilities not given become 0, the empty slot, and entries past the fourth are dropped. The
    // vector is a copy, so the caller's list is unchanged.
    abilities.resize(4, 0);
    return GuardianOwn(0, species, false, exp, abilities[0], abilities[1], abilities[2], abilities[3], plusStat);
}

// Exact integer ceiling of the level step, written independently of the engine.
long long ceilDiv(long long a, long long b) { return (a + b - 1) / b; }
// The step from level i to i + 1 is the cube of i times a factor for the grade, rounded up, plus
// 1. Grade S at level 2 gives 64 / 5 = 12.8, rounded up to 13, so 14. An unknown grade gives 0.
int exactStep(int i, const std::string& grade) {
    const long long c = static_cast<long long>(i) * i * i;
    if (grade == "S") return static_cast<int>(ceilDiv(8 * c, 5) + 1);
    if (grade == "A") return static_cast<int>(ceilDiv(8 * c, 7) + 1);
    if (grade == "B") return static_cast<int>(c + 1);
    if (grade == "C") return static_cast<int>(ceilDiv(8 * c, 9) + 1);
    if (grade == "D") return static_cast<int>(ceilDiv(4 * c, 5) + 1);
    return 0;
}
// Total exp that reaches `level` (the sum of the steps below it).
int totalToReach(int level, const std::string& grade) {
    int sum = 0;
    // Level 1 leaves the loop empty and costs 0. Grade B to level 3 gives 2 + 9 = 11.
    for (int i = 1; i < level; ++i) sum += exactStep(i, grade);
    return sum;
}

const std::vector<std::string> kGrades{"S", "A", "B", "C", "D"};

// [SECTION] Working state

TEST(StatusEngine, StartsWithTheInitialWorkingState) {
    const StatusEngine engine;
    // The parentheses around State{...} are needed: the preprocessor does not treat braces as
    // grouping, so the commas would otherwise split the macro's arguments.
    EXPECT_EQ(stateOf(engine), (State{1, 1, 1, 1, 1, 1, 1, 0, 0, 0}));
}

TEST(StatusEngine, GradeBFirstLevelsStepByStep) {
    StatusEngine e;
    EXPECT_EQ(e.getLevel(0, "B"), 1);
    // Exp 0 falls short of the first step of 2, so the level stays 1 and both the step and the
    // next total are 2. generatedNextExp is still 1 because getNextExp has not run.
    EXPECT_EQ(stateOf(e), (State{1, 1, 1, 1, 1, 1, 1, 2, 2, 0}));
    EXPECT_EQ(e.getNextExp(0, "B"), 2);
    EXPECT_EQ(e.getRemainingExp(0, "B"), 0);
    EXPECT_EQ(stateOf(e), (State{1, 1, 1, 1, 1, 2, 1, 2, 2, 0}));

    EXPECT_EQ(e.getLevel(1, "B"), 1);

    // A total that just meets the threshold is enough, so exp 2 is already level 2.
    EXPECT_EQ(e.getLevel(2, "B"), 2);
    // Level 3 begins at 2 + 9 = 11, and the final 2 is where level 2 began. generatedNextExp still
    // holds 2 from the earlier getNextExp, since getLevel does not write it.
    EXPECT_EQ(stateOf(e), (State{2, 1, 1, 1, 1, 2, 2, 11, 9, 2}));
    EXPECT_EQ(e.getNextExp(2, "B"), 9);
    EXPECT_EQ(e.getRemainingExp(2, "B"), 0);

    // Exp 10 is one short of the 11 that level 3 needs, so level and step stay as they were while
    // the remaining exp grows to 10 - 2 = 8.
    EXPECT_EQ(e.getLevel(10, "B"), 2);
    EXPECT_EQ(e.getNextExp(10, "B"), 9);
    EXPECT_EQ(e.getRemainingExp(10, "B"), 8);
    EXPECT_EQ(stateOf(e), (State{2, 1, 1, 1, 1, 9, 2, 11, 9, 8}));
}

TEST(StatusEngine, RemainingExpIsStoredBackSoASecondCallDiffers) {
    StatusEngine e;
    e.getLevel(10, "B");                      // level 2 began at 2
    EXPECT_EQ(e.getRemainingExp(10, "B"), 8);  // 10 - 2
    EXPECT_EQ(e.getRemainingExp(10, "B"), 2);  // 10 - 8: callers ask once per getLevel
}

TEST(StatusEngine, LevelDependentOperationsUseTheMostRecentGetLevel) {
    StatusEngine e;
    // Level 50 is found first so that a leftover would show: getHP with base 100 would then give
    // 590 instead of 110.
    e.getLevel(totalToReach(50, "S"), "S");
    e.getLevel(2, "B");  // level 2
    // The exp and grade arguments are not read: the level stays the one found last.
    EXPECT_EQ(e.getHP(999999, 100, "S"), 110);
    EXPECT_EQ(e.getATK(0, 15, "D"), 23);
    EXPECT_EQ(e.getTime(-5, 100, "?"), 105);
    EXPECT_EQ(e.getNextExp(999999, "S"), 9);
    EXPECT_EQ(stateOf(e), (State{2, 110, 1, 105, 23, 9, 2, 11, 9, 2}));

    StatusEngine other;  // each caller's engine has its own state
    EXPECT_EQ(other.getHP(0, 100, "B"), 100);
}

// [SECTION] Level curve: first levels, a middle level and the cap, per grade

TEST(StatusEngine, StepsAndTotalsOfTheFirstLevels) {
    const std::map<std::string, std::vector<int>> steps{{"S", {3, 14, 45, 104, 201}},
                                                         {"A", {3, 11, 32, 75, 144}},
                                                         {"B", {2, 9, 28, 65, 126}},
                                                         {"C", {2, 9, 25, 58, 113}},
                                                         {"D", {2, 8, 23, 53, 101}}};
    // The first number reaches level 2 and the second level 5, the sum of the first four steps.
    // For grade S that is 3 + 14 + 45 + 104 = 166.
    const std::map<std::string, std::pair<int, int>> totals{
        {"S", {3, 166}}, {"A", {3, 121}}, {"B", {2, 104}}, {"C", {2, 94}}, {"D", {2, 86}}};
    for (const std::string& g : kGrades) {
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(StatusEngine::levelStep(i, g), steps.at(g)[i - 1]) << g << i;
        StatusEngine e;
        EXPECT_EQ(e.getLevel(totals.at(g).first, g), 2) << g;
        // One exp below the threshold has to stay on the lower level. The same engine is reused,
        // so getLevel must also be able to go back down.
        EXPECT_EQ(e.getLevel(totals.at(g).first - 1, g), 1) << g;
        EXPECT_EQ(e.getLevel(totals.at(g).second, g), 5) << g;
        EXPECT_EQ(e.getRemainingExp(totals.at(g).second, g), 0) << g;
        EXPECT_EQ(e.getLevel(totals.at(g).second - 1, g), 4) << g;
    }
}

TEST(StatusEngine, SinglePrecisionStepsEqualTheExactCeilingsAtEveryLevel) {
    for (const std::string& g : kGrades) {
        // Level 99 has the last step, as 100 is the cap. Factors such as 1.6 have no exact binary
        // form: for grade S at level 5 the product is exactly 200, and a result a sliver above it
        // would round up and make the step 202 instead of 201.
        for (int i = 1; i <= 99; ++i) EXPECT_EQ(StatusEngine::levelStep(i, g), exactStep(i, g)) << g << " " << i;
    }
    // Grades are matched by case, so "s" is as unknown as an empty text and its step is 0.
    EXPECT_EQ(StatusEngine::levelStep(7, "s"), 0);
    EXPECT_EQ(StatusEngine::levelStep(7, ""), 0);
}

struct LevelCase {
    std::string grade;
    int exp;
    // remaining is the exp gained since the level began, and totalNext is the expected
    // selectedTotalNextExp.
    int level, nextExp, remaining, totalNext;
};

TEST(StatusEngine, LevelTableFirstMiddleAndCap) {
    // Rows one exp apart pin both sides of a threshold: 2401068 is still level 49 with 188239 of
    // 188240 gained, and 2401069 is level 50. At level 100 the step and the next total are both 1,
    // while remaining goes on counting past the start of the level. The INT_MAX row covers the
    // largest exp an int can hold.
    const std::vector<LevelCase> cases{
        // grade, exp,              level, next,    remaining,             total of the next level
        {"S", 0,                      1,       3,       0,                       3},
        {"S", 2401068,               49,  188240,  188239,                 2401069},
        {"S", 2401069,               50,  200001,       0,                 2601070},
        {"S", 39204138,              99, 1552480, 1552479,                39204139},
        {"S", 39204139,             100,       1,       0,                       1},
        {"S", 39204139 + 12345,     100,       1,   12345,                       1},
        {"A", 0,                      1,       3,       0,                       3},
        {"A", 1715070,               50,  142859,       0,                 1857929},
        {"A", 28002999,             100,       1,       0,                       1},
        {"B", 0,                      1,       2,       0,                       2},
        {"B", 1500674,               50,  125001,       0,                 1625675},
        {"B", 24502598,              99,  970300,  970299,                24502599},
        {"B", 24502599,             100,       1,       0,                       1},
        {"C", 0,                      1,       2,       0,                       2},
        {"C", 1333954,               50,  111113,       0,                 1445067},
        {"C", 21780132,             100,       1,       0,                       1},
        {"D", 0,                      1,       2,       0,                       2},
        {"D", 1200569,               50,  100001,       0,                 1300570},
        {"D", 19602139,             100,       1,       0,                       1},
        {"D", INT_MAX,              100,       1, INT_MAX - 19602139,            1},
    };
    for (const LevelCase& c : cases) {
        // A new engine per row keeps the fields of one case out of the next.
        StatusEngine e;
        EXPECT_EQ(e.getLevel(c.exp, c.grade), c.level) << c.grade << " " << c.exp;
        EXPECT_EQ(e.selectedLevel, c.level) << c.grade << " " << c.exp;
        EXPECT_EQ(e.selectedTotalNextExp, c.totalNext) << c.grade << " " << c.exp;
        EXPECT_EQ(e.getNextExp(c.exp, c.grade), c.nextExp) << c.grade << " " << c.exp;
        EXPECT_EQ(e.getRemainingExp(c.exp, c.grade), c.remaining) << c.grade << " " << c.exp;
    }
}

TEST(StatusEngine, EveryLevelBeginsAtTheSumOfTheStepsBelowIt) {
    for (const std::string& g : kGrades) {
        StatusEngine e;
        for (int level = 2; level <= 100; ++level) {
            // Both sides of all 99 thresholds are tried for each grade, always on one engine, so a
            // search has to start afresh and not go on from the last level found. ASSERT ends the
            // test at the first wrong threshold, which avoids a long run of follow-on failures.
            const int total = totalToReach(level, g);
            ASSERT_EQ(e.getLevel(total, g), level) << g;
            ASSERT_EQ(e.getRemainingExp(total, g), 0) << g;
            ASSERT_EQ(e.getLevel(total - 1, g), level - 1) << g;
            ASSERT_EQ(e.getNextExp(total - 1, g), exactStep(level - 1, g)) << g;
        }
    }
}

TEST(StatusEngine, ExpZeroOrLessIsLevelOne) {
    for (const std::string& g : kGrades) {
        StatusEngine e;
        EXPECT_EQ(e.getLevel(-1, g), 1);
        EXPECT_EQ(e.getLevel(INT_MIN, g), 1);
        // Level 1 begins at 0, so the result is -1 - 0. Negative exp is passed through, not raised
        // to 0.
        EXPECT_EQ(e.getRemainingExp(-1, g), -1);
    }
}

TEST(StatusEngine, AnUnknownGradeIsLevelOneHundredForAnyExpFromZero) {
    for (const std::string grade : {"", "E", "s", "SS", "X"}) {
        StatusEngine e;
        // An unknown grade has steps of 0, so all its thresholds are 0 and exp 0 passes them up to
        // the cap. Only negative exp stays below the first one.
        EXPECT_EQ(e.getLevel(0, grade), 100) << grade;
        EXPECT_EQ(e.getNextExp(0, grade), 1) << grade;
        EXPECT_EQ(e.getRemainingExp(7, grade), 7) << grade;
        EXPECT_EQ(e.getLevel(123456, grade), 100) << grade;
        // Below 0 the first (empty) step is already out of reach.
        EXPECT_EQ(e.getLevel(-1, grade), 1) << grade;
        EXPECT_EQ(e.getNextExp(-1, grade), 0) << grade;
    }
}

// [SECTION] Stats at the level

struct StatCase {
    int level, base;
    // Expected totals, that is the base plus its growth.
    int hp, time, atk;
};

TEST(StatusEngine, StatTableOverLevels) {
    // Per level above the first, HP grows by a tenth of the base, time by a twentieth and attack
    // by half. The growth is rounded up once, after multiplying by the levels. Base 15 at level 50
    // has 15 x 49 = 735: HP 15 + 74 = 89, time 15 + 37 = 52, attack 15 + 368 = 383.
    const std::vector<StatCase> cases{
        // level, base,   HP, time, attack
        {  1, 100,  100, 100,  100},
        {  2, 100,  110, 105,  150},
        { 11, 100,  200, 150,  600},
        { 50, 100,  590, 345, 2550},
        {100, 100, 1090, 595, 5050},
        {  2,  15,   17,  16,   23},
        { 50,  15,   89,  52,  383},
        {100,  15,  164,  90,  758},
        {  1, 120,  120, 120,  120},
        {100, 120, 1308, 714, 6060},
        {  2,   7,    8,   8,   11},
        { 50,   7,   42,  25,  179},
        {100,   7,   77,  42,  354},
    };
    for (const StatCase& c : cases) {
        StatusEngine e;
        // Setting the level directly skips getLevel, which is why the State below still has
        // generatedLevel 1 and zeros in the exp fields.
        e.selectedLevel = c.level;
        EXPECT_EQ(e.getHP(0, c.base, "B"), c.hp) << c.level << " " << c.base;
        EXPECT_EQ(e.getTime(0, c.base, "B"), c.time) << c.level << " " << c.base;
        EXPECT_EQ(e.getATK(0, c.base, "B"), c.atk) << c.level << " " << c.base;
        EXPECT_EQ(e.getSP(0, c.base, "B"), c.base) << "SP does not grow";
        EXPECT_EQ(stateOf(e), (State{1, c.hp, c.base, c.time, c.atk, 1, c.level, 0, 0, 0}));
    }
}

TEST(StatusEngine, StatsFollowTheLevelFoundByGetLevel) {
    StatusEngine e;
    e.getLevel(totalToReach(11, "A"), "A");
    EXPECT_EQ(e.getHP(0, 100, "A"), 200);
    // Moving from level 11 down to level 2 shows that the later getLevel replaces the earlier one.
    e.getLevel(totalToReach(2, "A"), "A");
    EXPECT_EQ(e.getATK(0, 15, "A"), 23);  // 15 + ceil(7.5)
    EXPECT_EQ(e.getTime(0, 100, "A"), 105);
}

TEST(StatusEngine, SinglePrecisionStatsEqualTheExactCeilingsForEverySpecies) {
    StatusEngine e;
    for (const Guardian& g : guardianCatalogue()) {
        const int t = static_cast<int>(g.time);
        for (int level = 1; level <= 100; ++level) {
            e.selectedLevel = level;
            // Being long long, this makes the products below long long too. The catalogue's real
            // base values are checked at all 100 levels because a tenth and a twentieth are
            // inexact in binary, so rounding up could overshoot where the exact growth is a whole
            // number.
            const long long grown = level - 1;
            ASSERT_EQ(e.getHP(0, g.hp, g.grade), g.hp + ceilDiv(g.hp * grown, 10)) << g.id << " " << level;
            ASSERT_EQ(e.getTime(0, t, g.grade), t + ceilDiv(t * grown, 20)) << g.id << " " << level;
            ASSERT_EQ(e.getATK(0, g.atk, g.grade), g.atk + ceilDiv(g.atk * grown, 2)) << g.id << " " << level;
        }
    }
}

// [SECTION] Bonuses

struct BonusCase {
    std::vector<int> abilities;
    // spCut is a positive amount to be taken off the SP cost.
    int hp, atk, time, spCut;
};

TEST(StatusEngine, BonusTableOverAbilities) {
    // Different sizes of one bonus add up, as in 10 + 30 + 60 + 100 = 200 for HP, but the same
    // ability in several slots counts once: {8, 8} gives 10 and four times 80 gives 5. The slot
    // does not matter, and 0 is an empty slot.
    const std::vector<BonusCase> cases{
        // slots, HP, attack, time, SP cut
        {{}, 0, 0, 0, 0},
        {{8}, 10, 0, 0, 0},
        {{30}, 30, 0, 0, 0},
        {{54}, 60, 0, 0, 0},
        {{78}, 100, 0, 0, 0},
        {{8, 30}, 40, 0, 0, 0},
        {{8, 8}, 10, 0, 0, 0},
        {{8, 30, 54, 78}, 200, 0, 0, 0},
        {{7}, 0, 5, 0, 0},
        {{29}, 0, 15, 0, 0},
        {{53}, 0, 35, 0, 0},
        {{77}, 0, 75, 0, 0},
        {{0, 0, 0, 77}, 0, 75, 0, 0},
        {{9}, 0, 0, 10, 0},
        {{31}, 0, 0, 30, 0},
        {{55}, 0, 0, 60, 0},
        {{79}, 0, 0, 100, 0},
        {{9, 31, 55, 79}, 0, 0, 200, 0},
        {{10}, 0, 0, 0, 1},
        {{32}, 0, 0, 0, 2},
        {{56}, 0, 0, 0, 3},
        {{80}, 0, 0, 0, 5},
        {{10, 32, 56, 80}, 0, 0, 0, 11},
        {{80, 80, 80, 80}, 0, 0, 0, 5},
        {{8, 7, 9, 10}, 10, 5, 10, 1},
        // Abilities that act in battle, not on stats.
        {{1, 23, 45, 96}, 0, 0, 0, 0},
        {{11, 22, 97, 104}, 0, 0, 0, 0},
    };
    for (const BonusCase& c : cases) {
        StatusEngine e;
        // No enhancement points are given, so what comes back is from the abilities alone.
        const GuardianOwn g = owned(42, 0, c.abilities);
        e.getLevel(0, "C");
        EXPECT_EQ(e.getHPAdditional(0, 40, "C", g), c.hp);
        EXPECT_EQ(e.getATKAdditional(0, 3, "C", g), c.atk);
        EXPECT_EQ(e.getTimeAdditional(0, 80, "C", g), c.time);
        EXPECT_EQ(e.getSPAdditional(0, 25, "C", g), c.spCut);
    }
}

TEST(StatusEngine, TheStatAbilityIdsNameTheCatalogueRows) {
    const std::vector<Ability>& rows = abilityCatalogue();
    // The ids below are used as row indexes, so the size is asserted first. With a shorter table,
    // rows[95] could read past its end.
    ASSERT_EQ(rows.size(), 105u);
    const std::map<int, std::string> names{
        {7, "ATK Up Small"},   {29, "ATK Up Medium"},  {53, "ATK Up Large"},  {77, "ATK Up XL"},
        {8, "HP Up Small"},    {30, "HP Up Medium"},   {54, "HP Up Large"},   {78, "HP Up XL"},
        {9, "Time Up Small"},  {31, "Time Up Medium"}, {55, "Time Up Large"}, {79, "Time Up XL"},
        {10, "SP Cut Small"},  {32, "SP Cut Medium"},  {56, "SP Cut Large"},  {80, "SP Cut XL"},
        {95, "Rush Victory"},
    };
    for (const auto& [id, name] : names) EXPECT_EQ(rows[id].name, name) << id;
}

TEST(StatusEngine, RushVictoryHalvesTheTimeAtTheLevel) {
    StatusEngine e;
    e.getLevel(2, "B");  // level 2: a base time of 100 becomes 105
    // Half of the grown time of 105 is 52 after rounding down, returned as a negative bonus.
    EXPECT_EQ(e.getTimeAdditional(2, 100, "B", owned(4, 2, {95})), -52);
    // getTimeAdditional works out the grown time itself and leaves it in generatedTime.
    EXPECT_EQ(e.generatedTime, 105);
    // The minus sign moves outside the brackets, so the text shows the plain amount.
    EXPECT_EQ(e.getTimeAdditionalText(2, 100, "B", owned(4, 2, {95})), " - (52)");
    // Ability 9 adds its 10 to the -52. The halving is taken from the time without that bonus.
    EXPECT_EQ(e.getTimeAdditional(2, 100, "B", owned(4, 2, {95, 9})), -42);
    EXPECT_EQ(e.getTimeAdditionalText(2, 100, "B", owned(4, 2, {95, 9})), " - (42)");
    // Rush Victory in two slots halves the time once, and the slot order changes nothing.
    EXPECT_EQ(e.getTimeAdditional(2, 100, "B", owned(4, 2, {9, 95, 95})), -42);
    // Rush Victory and a large enough bonus cancel out: no text.
    e.getLevel(0, "B");                                                                 // level 1: time 100
    EXPECT_EQ(e.getTimeAdditional(0, 100, "B", owned(4, 0, {95, 31, 9, 9})), -10);  // -50 + 30 + 10
    EXPECT_EQ(e.getTimeAdditional(0, 100, "B", owned(4, 0, {95, 55, 0, 0})), 10);
    EXPECT_EQ(e.getTimeAdditionalText(0, 100, "B", owned(4, 0, {95, 9, 31, 0})), " - (10)");
    // An odd time rounds the half down: 105 -> 52, 53 -> 26.
    e.getLevel(0, "B");
    EXPECT_EQ(e.getTimeAdditional(0, 53, "B", owned(4, 0, {95})), -26);
}

TEST(StatusEngine, EnhancementPointsAddThePerPointBonus) {
    // Species 16: hp 120, atk 12, time 150, sp 20.
    StatusEngine e;
    const GuardianOwn g = owned(16, 0, {}, 2);
    // A point is worth half the base HP, the full base attack, half the base time and 1 SP. Two
    // points on this species give 2 x 60, 2 x 12, 2 x 75 and 2.
    EXPECT_EQ(e.getHPAdditional(0, 120, "S", g), 120);
    EXPECT_EQ(e.getATKAdditional(0, 12, "S", g), 24);
    EXPECT_EQ(e.getTimeAdditional(0, 150, "S", g), 150);
    EXPECT_EQ(e.getSPAdditional(0, 20, "S", g), 2);
    // Abilities first, then the points.
    const GuardianOwn both = owned(16, 0, {78, 77, 79, 80}, 3);
    EXPECT_EQ(e.getHPAdditional(0, 120, "S", both), 100 + 3 * 60);
    EXPECT_EQ(e.getATKAdditional(0, 12, "S", both), 75 + 3 * 12);
    EXPECT_EQ(e.getTimeAdditional(0, 150, "S", both), 100 + 3 * 75);
    EXPECT_EQ(e.getSPAdditional(0, 20, "S", both), 5 + 3);
}

TEST(StatusEngine, PointsNearTheIntLimitsSaturateInsteadOfWrapping) {
    // Species 16: hp 120 (60 a point), atk 12, time 150 (75 a point), sp 20 (1 a point).
    StatusEngine e;
    const GuardianOwn high = owned(16, 0, {78, 77, 79, 80}, INT_MAX - 2);
    // 100 + 60 x (INT_MAX - 2) is far outside int, so the result stops at the limit. Wrapping
    // could have turned a huge bonus into a negative one.
    EXPECT_EQ(e.getHPAdditional(0, 120, "S", high), INT_MAX);
    EXPECT_EQ(e.getATKAdditional(0, 12, "S", high), INT_MAX);
    EXPECT_EQ(e.getTimeAdditional(0, 150, "S", high), INT_MAX);
    EXPECT_EQ(e.getSPAdditional(0, 20, "S", high), INT_MAX) << "5 + (INT_MAX - 2) is past the end";
    const GuardianOwn low = owned(16, 0, {}, INT_MIN + 1);
    EXPECT_EQ(e.getHPAdditional(0, 120, "S", low), INT_MIN);
    EXPECT_EQ(e.getSPAdditional(0, 20, "S", low), INT_MIN + 1) << "one a point still fits";

    const EquippedStats eq = computeEquippedStats(e, GuardianOwn(0, 16, true, 0, 78, 77, 79, 80, INT_MAX - 2));
    EXPECT_EQ(eq.eqHp, INT_MAX);
    EXPECT_EQ(eq.eqAtk, INT_MAX);
    // The cut is held at INT_MAX, and taking that from 20 still fits in an int.
    EXPECT_EQ(eq.eqSp, 20 - INT_MAX);
    // As a float INT_MAX becomes 2147483648, and floats are 256 apart from there on. Adding the
    // base time of 150 would round up to the next float, so equality shows that the total is
    // clamped as well as the bonus.
    EXPECT_EQ(eq.eqTime, static_cast<float>(INT_MAX));
    EXPECT_EQ(computeEquippedStats(e, GuardianOwn(0, 16, true, 0, 0, 0, 0, 0, INT_MIN)).eqSp, INT_MAX)
        << "20 less a cut of INT_MIN";
}

TEST(StatusEngine, SpCostAfterTwoPointsOnASpeciesOfSpTen) {
    StatusEngine e;
    const GuardianOwn g = owned(0, 0, {}, 2);  // "Plus Slime", sp 10
    e.getLevel(0, "D");
    // The bonus getter returns the cut as a positive number and the caller subtracts it: 10 - 2 =
    // 8.
    EXPECT_EQ(e.getSP(0, 10, "D") - e.getSPAdditional(0, 10, "D", g), 8);
    EXPECT_EQ(e.getSPAdditionalText(0, 10, "D", g), " - (2)");
}

TEST(StatusEngine, BonusTexts) {
    StatusEngine e;
    e.getLevel(0, "C");
    const GuardianOwn none = owned(42);
    // A bonus of 0 gives an empty text. Other texts begin with a space, so they can follow the
    // base value directly.
    EXPECT_EQ(e.getHPAdditionalText(0, 40, "C", none), "");
    EXPECT_EQ(e.getATKAdditionalText(0, 3, "C", none), "");
    EXPECT_EQ(e.getTimeAdditionalText(0, 80, "C", none), "");
    EXPECT_EQ(e.getSPAdditionalText(0, 25, "C", none), "");
    const GuardianOwn some = owned(42, 0, {8, 30, 7, 31}, 1);  // species 42: hp 40, atk 3, time 80
    EXPECT_EQ(e.getHPAdditionalText(0, 40, "C", some), " + (60)");   // 10 + 30 + 20
    EXPECT_EQ(e.getATKAdditionalText(0, 3, "C", some), " + (8)");    // 5 + 3
    EXPECT_EQ(e.getTimeAdditionalText(0, 80, "C", some), " + (70)");  // 30 + 40
    EXPECT_EQ(e.getSPAdditionalText(0, 25, "C", some), " - (1)");
}

// [SECTION] Bonus per enhancement point

TEST(PlusStat, PerPointBonusesByRule) {
    Guardian odd;
    odd.hp = 101, odd.atk = 20, odd.time = 75.0f, odd.sp = 10;
    // The half is rounded down per point, before multiplying: 101 / 2 is 50, and two points give
    // 100, not 101. Time 75 likewise gives 37 a point and 74 for two.
    EXPECT_EQ(2 * PlusStat::hpPerPoint(odd), 100);
    EXPECT_EQ(2 * PlusStat::atkPerPoint(odd), 40);
    EXPECT_EQ(2 * PlusStat::timePerPoint(odd), 74);
    EXPECT_EQ(odd.sp - 2 * PlusStat::spPerPoint(odd), 8);
}

TEST(PlusStat, PerPointBonusesBySpeciesId) {
    for (const Guardian& g : guardianCatalogue()) {
        EXPECT_EQ(PlusStat::getPlusStatHP(g.id), g.hp / 2) << g.id;
        EXPECT_EQ(PlusStat::getPlusStatATK(g.id), g.atk) << g.id;
        EXPECT_EQ(PlusStat::getPlusStatTime(g.id), static_cast<int>(g.time) / 2) << g.id;
        EXPECT_EQ(PlusStat::getPlusStatSP(g.id), 1) << g.id;
    }
    // The loop takes its expectations from the catalogue, so it would follow a changed row. These
    // fixed numbers would not.
    EXPECT_EQ(PlusStat::getPlusStatHP(42), 20);
    EXPECT_EQ(PlusStat::getPlusStatTime(42), 40);
    EXPECT_EQ(PlusStat::getPlusStatHP(16), 60);
    EXPECT_EQ(PlusStat::getPlusStatTime(16), 75);
}

TEST(PlusStat, AnIdOutsideTheCatalogueIsLoggedAndReadAsSpeciesZero) {
    HeadlessPlatform platform;
    // 5 is half the base HP of species 0, rounded down.
    EXPECT_EQ(PlusStat::getPlusStatHP(200), 5);
    EXPECT_TRUE(platform.logged("GUARDIAN: species id 200"));
    // All species give 1 SP a point, so this line shows that a negative id still gets an answer,
    // not which species it came from.
    EXPECT_EQ(PlusStat::getPlusStatSP(-7), 1);
}

// [SECTION] Equipped guardian's battle stats

TEST(EquippedStats, TheNewGameGuardian) {
    StatusEngine engine;
    EquippedStats eq;
    // Species 42 "Minus Dog", equipped, exp 0, "Time Up Medium" in slot 1.
    const std::vector<GuardianOwn> list{GuardianOwn(0, 42, true, 0, 31, 0, 0, 0, 0)};
    EXPECT_EQ(fillEquippedStats(engine, list, eq), "Dog Paw");
    EquippedStats want;
    want.eqID = 42, want.eqUniqueID = 0, want.eqName = "Minus Dog", want.eqIcon = "-";
    want.eqStrong = 2, want.eqWeak = 1, want.eqHp = 40, want.eqSp = 25, want.eqAtk = 3, want.eqTime = 110.0f;
    want.eqLevel = 1, want.eqGrade = "C", want.eqExp = 0;
    // The whole struct is compared, so a field not set in want has to keep its default.
    EXPECT_EQ(eq, want);
    // generatedTime is 80 although eqTime is 110: the bonus of 30 is added to the result and not
    // to the engine's field. generatedNextExp is still 1, as this path does not call getNextExp.
    EXPECT_EQ(stateOf(engine), (State{1, 40, 25, 80, 3, 1, 1, 2, 2, 0}));
}

TEST(EquippedStats, AtTheCapWithEveryStatBonus) {
    StatusEngine engine;
    // The 5 exp beyond the cap show that eqExp keeps the stored amount while the level stops at
    // 100.
    const int exp = totalToReach(100, "S") + 5;
    const GuardianOwn g(3, 16, true, exp, 78, 77, 79, 80, 3);
    const EquippedStats eq = computeEquippedStats(engine, g);
    EXPECT_EQ(eq.eqID, 16);
    EXPECT_EQ(eq.eqUniqueID, 3);
    EXPECT_EQ(eq.eqName, "Legend Binary Emperon");
    EXPECT_EQ(eq.eqIcon, "=");
    EXPECT_EQ(eq.eqStrong, 5);
    EXPECT_EQ(eq.eqWeak, 5);
    EXPECT_EQ(eq.eqLevel, 100);
    EXPECT_EQ(eq.eqGrade, "S");
    EXPECT_EQ(eq.eqExp, exp);
    EXPECT_EQ(eq.eqHp, 120 + 1188 + 100 + 180);  // 120 + ceil(120 x 99 / 10), HP Up XL, 3 x 60
    EXPECT_EQ(eq.eqAtk, 12 + 594 + 75 + 36);     // 12 + ceil(12 x 99 x 0.5), ATK Up XL, 3 x 12
    EXPECT_EQ(eq.eqTime, 150.0f + 743 + 100 + 225);  // 150 + ceil(742.5), Time Up XL, 3 x 75
    EXPECT_EQ(eq.eqSp, 20 - 5 - 3);
}

TEST(EquippedStats, MiddleLevelWithRushVictory) {
    StatusEngine engine;
    // Species 4 "Plus Calcu" (B, time 100) at level 2: time 105, Rush Victory takes 52.
    const EquippedStats eq = computeEquippedStats(engine, GuardianOwn(0, 4, true, 10, 95, 0, 0, 0, 0));
    EXPECT_EQ(eq.eqLevel, 2);
    EXPECT_EQ(eq.eqTime, 53.0f);
    EXPECT_EQ(eq.eqHp, 55);   // 50 + ceil(5)
    EXPECT_EQ(eq.eqAtk, 9);   // 6 + ceil(3)
    EXPECT_EQ(eq.eqSp, 30);
}

TEST(EquippedStats, SpCostIsNotFloored) {
    StatusEngine engine;
    // Species 0 has SP 10; the four SP cuts take 11.
    EXPECT_EQ(computeEquippedStats(engine, GuardianOwn(0, 0, true, 0, 10, 32, 56, 80, 0)).eqSp, -1);
    EXPECT_EQ(computeEquippedStats(engine, GuardianOwn(0, 0, true, 0, 0, 0, 0, 0, 10)).eqSp, 0);
    // The XL cut takes 5 and the twelve points take 12, so 10 - 17 = -7. Code that uses eqSp has
    // to expect zero and negative costs.
    EXPECT_EQ(computeEquippedStats(engine, GuardianOwn(0, 0, true, 0, 80, 0, 0, 0, 12)).eqSp, -7);
}

TEST(EquippedStats, NoEquippedGuardianLeavesEverythingAsItWas) {
    StatusEngine engine;
    // The engine and eq get values that differ from their defaults, so a reset would be noticed as
    // well as a wrong write.
    engine.getLevel(10, "B");
    const State before = stateOf(engine);
    EquippedStats eq;
    eq.eqName = "kept", eq.eqHp = 77, eq.eqTime = 12.0f;
    const EquippedStats kept = eq;
    const std::vector<GuardianOwn> list{GuardianOwn(0, 42, false, 0, 31, 0, 0, 0, 0),
                                        GuardianOwn(1, 16, false, 500, 0, 0, 0, 0, 0)};
    // The empty text is the sign that nobody was equipped. eq alone does not tell, because it
    // still holds its earlier values.
    EXPECT_EQ(fillEquippedStats(engine, list, eq), "");
    EXPECT_EQ(eq, kept);
    EXPECT_EQ(stateOf(engine), before);
    EXPECT_EQ(fillEquippedStats(engine, {}, eq), "");
    EXPECT_EQ(eq, kept);
}

TEST(EquippedStats, WithSeveralEquippedTheLastOneStays) {
    StatusEngine engine;
    EquippedStats eq;
    // 100000 exp puts the first guardian far above level 1, so anything left over from it would
    // differ from the values of the last one.
    const std::vector<GuardianOwn> list{GuardianOwn(0, 16, true, 100000, 0, 0, 0, 0, 0),
                                        GuardianOwn(1, 0, false, 0, 0, 0, 0, 0, 0),
                                        GuardianOwn(2, 162, true, 0, 0, 0, 0, 0, 0)};
    EXPECT_EQ(fillEquippedStats(engine, list, eq), "Death Cross");
    // Each equipped entry overwrites eq in list order, so the result equals computing the last
    // equipped guardian alone.
    EXPECT_EQ(eq, computeEquippedStats(engine, list[2]));
    EXPECT_EQ(eq.eqUniqueID, 2);
    EXPECT_EQ(engine.selectedLevel, 1);  // the engine was left at the last one
}

}  // namespace
}  // namespace numeria
