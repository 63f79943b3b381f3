// The ability catalogue as a whole: ids, grades, kinds, and every family's names and
// descriptions rebuilt from the family table below.
#include <gtest/gtest.h>

#include <map>

#include "data/AbilityCatalogue.h"

namespace numeria {
namespace {

// Rebuilds the expected text of every ability from a compact family table and compares it with the
// catalogue. The position in a family's arrays is the tier, and the same index picks the id, the
// first number, the grade and the size word. The comparison reads the catalogue by id, so it
// relies on row n holding id n, which has a test of its own. Totals per grade and kind, and a few
// rows written out in full, check the catalogue without going through the table.
struct Family {
    int ids[4];  // C, B, A, S; 0 where the family has no member of that grade
    const char* stem;
    const char* kind;
    const char* description;  // of the first member
    int numbers[4];           // the first number of each member's description
};

// clang-format off
const Family kFamilies[] = {
    {{1, 23, 47, 71},   "Even Damage",       "damage", "Give 10% more damage for answer with even number",         {10, 20, 30, 50}},
    {{2, 24, 48, 72},   "Odd Damage",        "damage", "Give 10% more damage for answer with odd number",          {10, 20, 30, 50}},
    {{3, 25, 49, 73},   "Plus Truth",        "damage", "Give 10% more damage for question category plus (+)",      {10, 20, 30, 50}},
    {{4, 26, 50, 74},   "Minus Truth",       "damage", "Give 10% more damage for question category minus (-)",     {10, 20, 30, 50}},
    {{5, 27, 51, 75},   "Multiply Truth",    "damage", "Give 10% more damage for question category multiply (×)",  {10, 20, 30, 50}},
    {{6, 28, 52, 76},   "Divide Truth",      "damage", "Give 10% more damage for question category divide (÷)",    {10, 20, 30, 50}},
    {{7, 29, 53, 77},   "ATK Up",            "status", "+5 base ATK",                                              {5, 15, 35, 75}},
    {{8, 30, 54, 78},   "HP Up",             "status", "+10 base Max HP",                                          {10, 30, 60, 100}},
    {{9, 31, 55, 79},   "Time Up",           "status", "+10 base Time",                                            {10, 30, 60, 100}},
    {{10, 32, 56, 80},  "SP Cut",            "status", "-1 base SP Cost",                                          {1, 2, 3, 5}},
    {{11, 33, 57, 81},  "Zero Answer",       "damage", "Give 10% more damage if answer contain 0 (zero) number",   {10, 20, 30, 50}},
    {{12, 34, 58, 82},  "One Answer",        "damage", "Give 10% more damage if answer contain 1 (one) number",    {10, 20, 30, 50}},
    {{13, 35, 59, 83},  "Two Answer",        "damage", "Give 10% more damage if answer contain 2 (two) number",    {10, 20, 30, 50}},
    {{14, 36, 60, 84},  "Three Answer",      "damage", "Give 10% more damage if answer contain 3 (three) number",  {10, 20, 30, 50}},
    {{15, 37, 61, 85},  "Four Answer",       "damage", "Give 10% more damage if answer contain 4 (four) number",   {10, 20, 30, 50}},
    {{16, 38, 62, 86},  "Five Answer",       "damage", "Give 10% more damage if answer contain 5 (five) number",   {10, 20, 30, 50}},
    {{17, 39, 63, 87},  "Six Answer",        "damage", "Give 10% more damage if answer contain 6 (six) number",    {10, 20, 30, 50}},
    {{18, 40, 64, 88},  "Seven Answer",      "damage", "Give 10% more damage if answer contain 7 (seven) number",  {10, 20, 30, 50}},
    {{19, 41, 65, 89},  "Eight Answer",      "damage", "Give 10% more damage if answer contain 8 (eight) number",  {10, 20, 30, 50}},
    {{20, 42, 66, 90},  "Nine Answer",       "damage", "Give 10% more damage if answer contain 9 (nine) number",   {10, 20, 30, 50}},
    {{21, 43, 67, 91},  "Lucky Same Number", "damage", "Give 20% more damage if answer contain same number",       {20, 40, 60, 100}},
    {{22, 44, 68, 92},  "Gold Digger",       "reward", "Give 5% more gold bonus reward after battle",              {5, 7, 10, 20}},
    {{0, 45, 69, 93},   "Extra Time",        "heal",   "Give 1s additional time every correct answer",             {0, 1, 2, 3}},
    {{0, 46, 70, 94},   "Truth Heal",        "heal",   "Restore 1% Max HP every correct answer",                   {0, 1, 2, 3}},
    {{0, 0, 0, 95},     "Rush Victory",      "damage", "Give 100% more damage, but cut max time into half",        {0, 0, 0, 100}},
    {{0, 0, 0, 96},     "Truth Chain",       "damage", "Give 20 more damage stack every correct answer",           {0, 0, 0, 20}},
    {{97, 98, 99, 100}, "Fast Learner",      "reward", "Give 10% more EXP bonus reward after battle",              {10, 20, 30, 40}},
    {{101, 102, 103, 104}, "Card Scope",     "reward", "Give 1% more drop rate at battle",                         {1, 2, 3, 5}},
};
// clang-format on

const char* const kGrades[] = {"C", "B", "A", "S"};
// Runs parallel to kGrades: C is Small, B Medium, A Large and S XL. The word follows the grade,
// not the place within the family, so Extra Time, which has no C member, begins at id 45 as "Extra
// Time Medium".
const char* const kTiers[] = {"Small", "Medium", "Large", "XL"};

// The description with its first number replaced.
std::string withNumber(const std::string& d, int n) {
    // Only the first run of digits is replaced. With 50, "Give 10% more damage if answer contain 0
    // (zero) number" becomes "Give 50% ..." and the later 0 stays.
    const std::size_t start = d.find_first_of("0123456789");
    const std::size_t end = d.find_first_not_of("0123456789", start);
    // The text needs a digit with something after it. Otherwise end is npos and substr throws
    // std::out_of_range; every description in the table meets this.
    return d.substr(0, start) + std::to_string(n) + d.substr(end);
}

TEST(AbilityTable, RowNHasIdN) {
    const auto& rows = abilityCatalogue();
    // The count includes the empty row 0, so it is one more than the number of real abilities. A
    // wrong size ends the test before the loop can index past the rows.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kAbilityCount));
    for (int n = 0; n < kAbilityCount; ++n) EXPECT_EQ(rows[n].id, n);
}

TEST(AbilityTable, RowZeroIsTheEmptyAbility) {
    // The empty row still carries the kind "damage". The family table uses id 0 for "no member",
    // so the family test skips this row and it is checked here instead.
    EXPECT_EQ(abilityCatalogue()[0], Ability(0, "", "", "", "damage"));
}

TEST(AbilityTable, EveryFamilyMemberHasItsNameGradeKindAndDescription) {
    const auto& rows = abilityCatalogue();
    // Counts how often each id turns up in the table, for the coverage check after the loops.
    std::map<int, int> seen;
    for (const Family& f : kFamilies) {
        // A family with only an S member has a plain name: "Rush Victory", not "Rush Victory XL".
        // Extra Time lacks only its C member, so it keeps its size words.
        const bool single = f.ids[0] == 0 && f.ids[1] == 0 && f.ids[2] == 0;
        for (int tier = 0; tier < 4; ++tier) {
            const int id = f.ids[tier];
            // Skips the gap before anything else is read, so the 0 in numbers at the same position
            // is never used.
            if (id == 0) continue;
            ++seen[id];
            const Ability& a = rows[id];
            // Adds the id to each failure message from this pass, since the checks below do not
            // name the row themselves.
            SCOPED_TRACE(id);
            EXPECT_EQ(a.name, single ? std::string(f.stem) : std::string(f.stem) + " " + kTiers[tier]);
            EXPECT_EQ(a.grade, kGrades[tier]);
            EXPECT_EQ(a.type, f.kind);
            // For id 31 the tier is 1 and the number 30, so "+10 base Time" becomes "+30 base
            // Time".
            EXPECT_EQ(a.desc, withNumber(f.description, f.numbers[tier]));
        }
    }
    EXPECT_EQ(seen.size(), 104u) << "the families cover rows 1 to 104, each once";
    // Works together with the size check: an id entered twice in place of another would lower the
    // size to 103 and show a count of 2 here.
    for (const auto& [id, times] : seen) EXPECT_EQ(times, 1) << id;
}

TEST(AbilityTable, GradeAndKindCounts) {
    std::map<std::string, int> grades, kinds;
    // Starts at 1 because row 0 would add an empty grade and a 71st "damage".
    for (int n = 1; n < kAbilityCount; ++n) {
        ++grades[abilityCatalogue()[n].grade];
        ++kinds[abilityCatalogue()[n].type];
    }
    // Follows from the 28 families: all have an S member, two have only that one, leaving 26 for A
    // and B, and two more have no C, leaving 24. Both maps add up to 104.
    EXPECT_EQ(grades, (std::map<std::string, int>{{"C", 24}, {"B", 26}, {"A", 26}, {"S", 28}}));
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"damage", 70}, {"status", 16}, {"heal", 6}, {"reward", 12}}));
}

TEST(AbilityTable, RowsOfNote) {
    const auto& rows = abilityCatalogue();
    // Written out in full, so a mistake in the family table or in withNumber cannot hide one in
    // the catalogue. The rows include the first and the last ability, and one with a second number
    // in its text.
    EXPECT_EQ(rows[1], Ability(1, "C", "Even Damage Small", "Give 10% more damage for answer with even number", "damage"));
    EXPECT_EQ(rows[11], Ability(11, "C", "Zero Answer Small", "Give 10% more damage if answer contain 0 (zero) number", "damage"));
    EXPECT_EQ(rows[31], Ability(31, "B", "Time Up Medium", "+30 base Time", "status"));
    EXPECT_EQ(rows[104], Ability(104, "S", "Card Scope XL", "Give 5% more drop rate at battle", "reward"));
}

TEST(AbilityTable, TheConstructorTakesIdGradeNameDescriptionKind) {
    // Four of the five arguments are strings, so a swapped pair would still compile. Reading the
    // fields one by one shows where each lands, which comparing two objects built by the same
    // constructor could not.
    const Ability a(31, "B", "Time Up Medium", "+30 base Time", "status");
    EXPECT_EQ(a.name, "Time Up Medium");
    EXPECT_EQ(a.desc, "+30 base Time");
    EXPECT_EQ(a.grade, "B");
    EXPECT_EQ(a.type, "status");
}

}  // namespace
}  // namespace numeria
