/*
 * Checks the table of 163 guardian species, its encyclopedia order and its lookup by id. Some
 * tests compare chosen rows with literals written here, while others walk the whole table and
 * check counts, ranges and rules between fields. Much of this rests on one rule, tested first: the
 * row at index n has id n, so a test can index the table by species id. The helpers restate the
 * operator codes on their own, which keeps expected values independent of the code under test. The
 * tests share no changing state and can run in any order.
 */
#include "data/GuardianCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/HeadlessPlatform.h"

namespace numeria {
namespace {

// Plain C strings, so one side of a comparison must be a std::string; two char pointers would
// compare addresses instead of text.
const char* const kTimes = "\u00d7";   // ×
const char* const kDivide = "\u00f7";  // ÷

// The operator code of a symbol, and the code it is weak against.
int codeOf(const std::string& symbol) {
    if (symbol == "+") return 1;
    if (symbol == "-") return 2;
    if (symbol == kTimes) return 3;
    if (symbol == kDivide) return 4;
    // The fallback takes any other text, not just "=", so a misspelt symbol would also read as 5.
    // The symbol counts in CountsPerGradeSymbolAndHabitat are what rule such a symbol out.
    return 5;
}
// Pairs the codes both ways, 1 with 2 and 3 with 4, so applying it twice gives the code back. Code
// 5, like anything else outside 1 to 4, answers 5.
int partnerOf(int code) {
    switch (code) {
        case 1: return 2;
        case 2: return 1;
        case 3: return 4;
        case 4: return 3;
        default: return 5;
    }
}

std::vector<int> idsOf(const std::vector<Guardian>& rows) {
    std::vector<int> ids;
    for (const Guardian& g : rows) ids.push_back(g.id);
    return ids;
}

// Both ends are included: range(0, 3) gives 0, 1, 2, 3. A first above last gives an empty list.
std::vector<int> range(int first, int last) {
    std::vector<int> ids;
    for (int i = first; i <= last; ++i) ids.push_back(i);
    return ids;
}

// Counts line breaks plus one, so an empty text still counts as one line; the range test therefore
// checks for empty text separately.
int lineCount(const std::string& text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// [SECTION] Shape and id order

TEST(GuardianCatalogue, HasOneRowPerSpeciesIdInOrder) {
    const std::vector<Guardian> rows = getListGuardianData();
    // Stops the test on a wrong size, because the loop below indexes rows up to 162.
    ASSERT_EQ(rows.size(), 163u);
    for (int n = 0; n < 163; ++n) EXPECT_EQ(rows[n].id, n);
    EXPECT_EQ(rows, guardianCatalogue());
}

// Changes a number, a string and the length of one result, then asks again: the new result and the
// table must still show 163 rows, HP 10 and "Minus Dog". Callers may rely on this and edit their
// list freely.
TEST(GuardianCatalogue, CallersGetCopiesTheTableNeverChanges) {
    std::vector<Guardian> first = getListGuardianData();
    first[0].hp = 999;
    first[42].name = "Changed";
    first.pop_back();
    const std::vector<Guardian> second = getListGuardianData();
    ASSERT_EQ(second.size(), 163u);
    EXPECT_EQ(second[0].hp, 10);
    EXPECT_EQ(second[42].name, "Minus Dog");
    EXPECT_EQ(guardianCatalogue()[0].hp, 10);

    std::vector<Guardian> sorted = getListGuardianDataSorted();
    sorted[0].hp = 999;  // species 0 stands first in the encyclopedia order too
    EXPECT_EQ(getListGuardianDataSorted()[0].hp, 10);
    EXPECT_EQ(guardianCatalogue()[0].hp, 10);
}

// [SECTION] Rows of note, every field

TEST(GuardianCatalogue, WholeRowsOfNote) {
    // The constructor's arguments run id, name, grade, symbol, HP, SP, attack, time, strong, weak,
    // skill, skill text, skill type, price, currency, habitat, flavour text. Several neighbours
    // are numbers, so swapped values would still compile: 90, 50, 7 for species 8 means HP 90, SP
    // 50, attack 7.
    const std::vector<Guardian>& t = guardianCatalogue();
    EXPECT_EQ(t[0], Guardian(0, "Plus Slime", "D", "+", 10, 10, 1, 60.0f, 1, 2, "Slime Rest", "Heal 5 HP.",
                             "Direct", 5000, "Gold", "Grassland",
                             "This monster really like Plus(+) symbol.\nBut doesn't know math at all."));
    EXPECT_EQ(t[1].desc, "This monster really like Minus(-) symbol.\nBut doesn't know math at all.");
    EXPECT_EQ(t[8], Guardian(8, "Supreme Calcu", "A", "=", 90, 50, 7, 130.0f, 5, 5, "Supreme Defence",
                             "Imune Attack for 10s.", "Direct", 1000000, "Gold", "Island",
                             "Have great speed of answering all type question.\n"
                             "Most monster says this species is king of cheating."));
    EXPECT_EQ(t[16], Guardian(16, "Legend Binary Emperon", "S", "=", 120, 20, 12, 150.0f, 5, 5, "Binary Territory",
                              "Attack Up 100% and change question into 1 and 0. Gives 500% Normal damage after effect.",
                              "Effect", 999999, "Gem", "UNKNOWN",
                              "Known as Legendary Binary Dragon.\nOne of dragon that save Numeria from Nemesis.\n"
                              "Have a Light element and unbeatable Territory."));
    EXPECT_EQ(t[42], Guardian(42, "Minus Dog", "C", "-", 40, 25, 3, 80.0f, 2, 1, "Dog Paw", "Damage 200% Normal Attack.",
                              "Direct", 8000, "Gold", "Grassland",
                              "A loyal monster that runs across open fields.\n"
                              "Barks once for every right Minus(-) answer."));
    // "Mutiply" is the spelling in the table, and the family test below makes the same exception
    // for id 55. A change to the name in the data has to change both tests.
    EXPECT_EQ(t[55], Guardian(55, "Mutiply Fungi", "C", kTimes, 40, 20, 3, 90.0f, 3, 4, "Regeneration Spore",
                              "Heal 3 HP every 2s during skill activated.", "Effect", 9000, "Gold", "UNKNOWN",
                              "Grows in damp shade where sunlight rarely reaches.\n"
                              "Spreads healing spores while it thinks about Multiply(\u00d7) Math."));
    EXPECT_EQ(t[53].name, "Plus Fungi");
    EXPECT_EQ(t[54].name, "Minus Fungi");
    EXPECT_EQ(t[56].name, "Divide Fungi");
    // "gem" and the "Gem" of species 16 and 162 are different strings, and the comparison is
    // exact. The price test ties each spelling to its own price scale.
    EXPECT_EQ(t[149], Guardian(149, "Plus Mantis", "S", "+", 90, 10, 11, 150.0f, 1, 2, "Sharp Cutter",
                               "Damage 150% Normal Attack.", "Direct", 2500, "gem", "UNKNOWN",
                               "Rarely seen on Numeria.\nCuts any Plus(+) question into pieces with its blades."));

    EXPECT_EQ(t[161], Guardian(161, "Legend Bun", "S", "-", 100, 20, 12, 150.0f, 2, 1, "Bun Dark Bone",
                               "Gives 50% Attack Damage every 2s, give 300% Normal Damage after effect end.", "Effect",
                               3000, "gem", "UNKNOWN",
                               "Legend says if someone see this dog, death will come near.\n"
                               "Have powerfull Darkness Minus(-) element Attack."));
    EXPECT_EQ(t[162], Guardian(162, "Legend Cross", "S", kTimes, 110, 10, 11, 120.0f, 3, 4, "Death Cross",
                               "Damage 250% Normal Attack, have a chance instant kill the enemy.", "Direct", 999999,
                               "Gem", "UNKNOWN",
                               "Known as legendary war machine.\n"
                               "Mastering sword and claw with Multiply(\u00d7) element attack.\n"
                               "Have a noble and loyalty to their master."));
}

// Both "=" species carry 5 as strong and as weak. The monster table uses 9 for the same symbol, so
// the codes of the two tables can't be compared directly there.
TEST(GuardianCatalogue, EveryOperatorSpeciesHaveCodeFive) {
    for (int id : {8, 16}) {
        const Guardian& g = guardianCatalogue()[id];
        EXPECT_EQ(g.typeIcon, "=") << id;
        EXPECT_EQ(g.strong, 5) << id;
        EXPECT_EQ(g.weak, 5) << id;
    }
}

// Ids 12 to 15 run +, ÷, ×, -, unlike the +, -, ×, ÷ of the four-member families. Code that takes
// an operator from the place within a block of four would be wrong for 13 and 15.
TEST(GuardianCatalogue, FourLegendDragonsAreNotInFamilyOrder) {
    const std::vector<Guardian>& t = guardianCatalogue();
    const std::array<std::string, 4> symbols{"+", kDivide, kTimes, "-"};
    // Pairs of strong and weak in id order, so ÷ at id 13 has {4, 3}.
    const std::array<std::pair<int, int>, 4> codes{{{1, 2}, {4, 3}, {3, 4}, {2, 1}}};
    const std::array<std::string, 4> names{"Legend Plus Gaion", "Legend Divide Thundron", "Legend Multi Blazon",
                                           "Legend Minus Oceon"};
    for (int k = 0; k < 4; ++k) {
        const Guardian& g = t[12 + k];
        EXPECT_EQ(g.name, names[k]);
        EXPECT_EQ(g.typeIcon, symbols[k]) << g.id;
        EXPECT_EQ(g.strong, codes[k].first) << g.id;
        EXPECT_EQ(g.weak, codes[k].second) << g.id;
        EXPECT_EQ(g.habitat, "Portal");
        EXPECT_EQ(g.costType, "Gem");
    }
}

// These strings are expected exactly as the data holds them, odd spellings and missing full stops
// included. In the family 61 to 64 the first two texts end in a stop and the last two don't; in
// 137 to 140 only the outer two do.
TEST(GuardianCatalogue, SpellingsThatAreData) {
    const std::vector<Guardian>& t = guardianCatalogue();
    EXPECT_EQ(t[4].skillDesc, "Imune Attack for 5s.");
    EXPECT_EQ(t[11].skillDesc, "Attack Up 70% during skill Actived.");
    EXPECT_EQ(t[61].skillDesc, "Damage 200% Normal Attack.");
    EXPECT_EQ(t[62].skillDesc, "Damage 200% Normal Attack.");
    EXPECT_EQ(t[63].skillDesc, "Damage 200% Normal Attack");
    EXPECT_EQ(t[64].skillDesc, "Damage 200% Normal Attack");
    EXPECT_EQ(t[137].skillDesc, "Reduce 70% Damage Received during skill activated.");
    EXPECT_EQ(t[138].skillDesc, "Reduce 70% Damage Received during skill activated");
    EXPECT_EQ(t[139].skillDesc, "Reduce 70% Damage Received during skill activated");
    EXPECT_EQ(t[140].skillDesc, "Reduce 70% Damage Received during skill activated.");
    EXPECT_EQ(t[93].skillDesc, "Slow down enemy attack 2s during skill actived.");
    EXPECT_EQ(t[15].skillDesc,
              "Slow down enemy attack 5s during skill activated, gives 300% Normal Damage after effect end.");
    EXPECT_EQ(t[157].name, "Plus Nessie");
    EXPECT_EQ(t[85].name, "Plus Big Slime");
    EXPECT_EQ(t[156].name, "Divide Sea Dragon");
    EXPECT_EQ(t[9].name, "Plus Cat");
    EXPECT_EQ(t[10].name, "Minus Cat");
    EXPECT_EQ(t[11].name, "Multiply Ninja");
}

// [SECTION] Encyclopedia order

TEST(GuardianCatalogue, EncyclopediaOrderPositionsOfNote) {
    const std::vector<Guardian> s = getListGuardianDataSorted();
    ASSERT_EQ(s.size(), 163u);
    // Maps a position to the id expected there, at the edges of the grade blocks. D has 24 rows
    // and fills positions 0 to 23, C's 32 fill 24 to 55, B's 42 fill 56 to 97, A's 46 fill 98 to
    // 143 and S's 19 fill 144 to 162.
    const std::map<int, int> expected{{0, 0},    {23, 40},  {24, 41},   {55, 72},   {56, 4},   {97, 108},
                                      {98, 8},   {143, 148}, {144, 12}, {148, 16}, {162, 162}};
    for (const auto& [position, id] : expected) EXPECT_EQ(s[position].id, id) << "position " << position;

    // Collects the positions that equal their id. Species 0 to 3 lead both orders, and from 149 on
    // all lower ids have already been placed, so the two orders meet again.
    std::vector<int> agree;
    for (int p = 0; p < 163; ++p)
        if (s[p].id == p) agree.push_back(p);
    std::vector<int> want = range(0, 3);
    for (int p : range(149, 162)) want.push_back(p);
    EXPECT_EQ(agree, want);
}

// Spells out the order: grades from D up to S, and rising ids within a grade. A grade isn't one
// run of ids, so its block is built from several: B is 4 to 7, 9 to 10 and 73 to 108.
TEST(GuardianCatalogue, EncyclopediaOrderBlocks) {
    const std::vector<int> ids = idsOf(getListGuardianDataSorted());
    std::vector<int> want;
    // Appends a to b, both included. The calls joined by commas below run left to right, so their
    // order is the expected order.
    auto add = [&](int a, int b) {
        for (int i = a; i <= b; ++i) want.push_back(i);
    };
    add(0, 3), add(21, 40);                                // D
    add(41, 72);                                           // C
    add(4, 7), add(9, 10), add(73, 108);                   // B
    want.push_back(8), want.push_back(11), add(17, 20), add(109, 148);  // A
    add(12, 16), add(149, 162);                            // S
    EXPECT_EQ(ids, want);

    // Each sorted record equals its catalogue row: only the order differs.
    const std::vector<Guardian> sorted = getListGuardianDataSorted();
    for (const Guardian& g : sorted) EXPECT_EQ(g, guardianCatalogue()[g.id]);
}

// [SECTION] Lookup by id

TEST(GuardianCatalogue, LookupById) {
    // Created before the lookups so that its log can be asked afterwards what they wrote.
    HeadlessPlatform platform;
    EXPECT_EQ(guardianSpecies(42).name, "Minus Dog");
    // Compares addresses: the lookup answers with a reference into the table, not with a copy.
    EXPECT_EQ(&guardianSpecies(162), &guardianCatalogue()[162]);
    EXPECT_FALSE(platform.logged("GUARDIAN"));
    EXPECT_TRUE(isGuardianSpeciesId(0));
    EXPECT_TRUE(isGuardianSpeciesId(162));
    EXPECT_FALSE(isGuardianSpeciesId(-1));
    EXPECT_FALSE(isGuardianSpeciesId(163));
}

// An id outside the table still yields a usable row, species 0 itself, plus a log line naming the
// bad id. A caller that must tell the real species 0 from this fallback has to ask
// isGuardianSpeciesId.
TEST(GuardianCatalogue, LookupOutsideTheTableLogsAndAnswersSpeciesZero) {
    HeadlessPlatform platform;
    EXPECT_EQ(&guardianSpecies(163), &guardianCatalogue()[0]);
    EXPECT_TRUE(platform.logged("GUARDIAN: species id 163 is outside 0..162"));
    EXPECT_EQ(guardianSpecies(-1).name, "Plus Slime");
    EXPECT_TRUE(platform.logged("GUARDIAN: species id -1 is outside 0..162"));
}

// [SECTION] Invariants over the whole table

TEST(GuardianCatalogueTable, CountsPerGradeSymbolAndHabitat) {
    // A new key starts at 0, so an unexpected spelling would add an entry of its own and make the
    // comparison fail. Each set of counts adds up to the 163 rows, for grades 24 + 32 + 42 + 46 +
    // 19.
    std::map<std::string, int> grades, symbols, habitats;
    for (const Guardian& g : guardianCatalogue()) {
        ++grades[g.grade];
        ++symbols[g.typeIcon];
        ++habitats[g.habitat];
    }
    EXPECT_EQ(grades, (std::map<std::string, int>{{"D", 24}, {"C", 32}, {"B", 42}, {"A", 46}, {"S", 19}}));
    // The 38 families give each operator 38 rows, and the remaining species make the difference:
    // "+" gains ids 9 and 12 and reaches 40, while ÷ gains just id 13 and ends at 39.
    EXPECT_EQ(symbols, (std::map<std::string, int>{{"+", 40}, {"-", 41}, {kTimes, 41}, {kDivide, 39}, {"=", 2}}));
    EXPECT_EQ(habitats, (std::map<std::string, int>{{"Grassland", 12},
                                                    {"Forest", 11},
                                                    {"River", 11},
                                                    {"Desert", 11},
                                                    {"Ruins", 12},
                                                    {"Volcano", 12},
                                                    {"Castle", 2},
                                                    {"Island", 22},
                                                    {"Portal", 8},
                                                    {"UNKNOWN", 62}}));
}

TEST(GuardianCatalogueTable, StrongIsOwnOperatorWeakIsItsPartner) {
    for (const Guardian& g : guardianCatalogue()) {
        const int code = codeOf(g.typeIcon);
        EXPECT_EQ(g.strong, code) << g.id;
        EXPECT_EQ(g.weak, partnerOf(code)) << g.id;
        EXPECT_GE(g.strong, 1) << g.id;
        EXPECT_LE(g.strong, 5) << g.id;
    }
}

TEST(GuardianCatalogueTable, NamesAreUniqueAndNonEmpty) {
    std::set<std::string> names;
    for (const Guardian& g : guardianCatalogue()) {
        EXPECT_FALSE(g.name.empty()) << g.id;
        EXPECT_TRUE(names.insert(g.name).second) << "duplicate name " << g.name;
    }
    EXPECT_EQ(names.size(), 163u);
}

TEST(GuardianCatalogueTable, ValuesLieInTheirRanges) {
    const std::set<std::string> habitats{"Grassland", "Forest", "River",  "Desert", "Ruins",
                                         "Volcano",   "Castle", "Island", "Portal", "UNKNOWN"};
    // The start values lie outside the tested ranges, so the first row replaces them. Tracking the
    // extremes lets the checks after the loop prove that the limits are reached, not merely
    // respected.
    int minHp = 1000, maxHp = 0, minSp = 1000, maxSp = 0, minAtk = 1000, maxAtk = 0;
    float minTime = 1000, maxTime = 0;
    for (const Guardian& g : guardianCatalogue()) {
        EXPECT_GE(g.hp, 10) << g.id;
        EXPECT_LE(g.hp, 120) << g.id;
        EXPECT_GE(g.sp, 10) << g.id;
        EXPECT_LE(g.sp, 50) << g.id;
        EXPECT_GE(g.atk, 1) << g.id;
        EXPECT_LE(g.atk, 12) << g.id;
        EXPECT_GE(g.time, 50.0f) << g.id;
        EXPECT_LE(g.time, 150.0f) << g.id;
        // Times are floats that hold whole numbers, which a float represents exactly at this size,
        // so no tolerance is needed.
        EXPECT_EQ(g.time, std::floor(g.time)) << g.id;
        EXPECT_TRUE(g.skillType == "Direct" || g.skillType == "Effect") << g.id;
        EXPECT_FALSE(g.skill.empty()) << g.id;
        EXPECT_FALSE(g.skillDesc.empty()) << g.id;
        EXPECT_TRUE(habitats.count(g.habitat)) << g.id;
        minHp = std::min(minHp, g.hp), maxHp = std::max(maxHp, g.hp);
        minSp = std::min(minSp, g.sp), maxSp = std::max(maxSp, g.sp);
        minAtk = std::min(minAtk, g.atk), maxAtk = std::max(maxAtk, g.atk);
        minTime = std::min(minTime, g.time), maxTime = std::max(maxTime, g.time);

        // Flavour text: one to three non-empty lines.
        EXPECT_GE(lineCount(g.desc), 1) << g.id;
        EXPECT_LE(lineCount(g.desc), 3) << g.id;
        // No double break here and no break at either end below: together they mean that none of
        // the counted lines is empty.
        EXPECT_EQ(g.desc.find("\n\n"), std::string::npos) << g.id;
        EXPECT_FALSE(g.desc.empty() || g.desc.front() == '\n' || g.desc.back() == '\n') << g.id;
    }
    EXPECT_EQ(minHp, 10);
    EXPECT_EQ(maxHp, 120);
    EXPECT_EQ(minSp, 10);
    EXPECT_EQ(maxSp, 50);
    EXPECT_EQ(minAtk, 1);
    EXPECT_EQ(maxAtk, 12);
    EXPECT_EQ(minTime, 50.0f);
    EXPECT_EQ(maxTime, 150.0f);
    // Species 16 holds the largest HP, attack and time at once; species 8 the largest SP.
    EXPECT_EQ(guardianCatalogue()[16].hp, maxHp);
    EXPECT_EQ(guardianCatalogue()[16].atk, maxAtk);
    EXPECT_EQ(guardianCatalogue()[16].time, maxTime);
    EXPECT_EQ(guardianCatalogue()[8].sp, maxSp);
}

TEST(GuardianCatalogueTable, PricesAndCurrenciesByGrade) {
    for (const Guardian& g : guardianCatalogue()) {
        if (g.grade == "D") {
            EXPECT_EQ(g.price, 5000) << g.id;
        } else if (g.grade == "C") {
            EXPECT_GE(g.price, 8000) << g.id;
            EXPECT_LE(g.price, 10000) << g.id;
        } else if (g.grade == "B") {
            EXPECT_GE(g.price, 15000) << g.id;
            EXPECT_LE(g.price, 20000) << g.id;
        } else if (g.grade == "A") {
            EXPECT_GE(g.price, 170000) << g.id;
            EXPECT_LE(g.price, 1000000) << g.id;
        }
        // Grade S splits by the spelling of its currency: ids 12 to 16 and 162 cost 999999 "Gem",
        // ids 149 to 161 cost 2500 to 3000 "gem". That is 6 + 13, the 19 rows of the grade.
        if (g.grade != "S") {
            EXPECT_EQ(g.costType, "Gold") << g.id;
        } else if ((g.id >= 12 && g.id <= 16) || g.id == 162) {
            EXPECT_EQ(g.costType, "Gem") << g.id;
            EXPECT_EQ(g.price, 999999) << g.id;
        } else {
            EXPECT_TRUE(g.id >= 149 && g.id <= 161) << g.id;
            EXPECT_EQ(g.costType, "gem") << g.id;
            EXPECT_GE(g.price, 2500) << g.id;
            EXPECT_LE(g.price, 3000) << g.id;
        }
    }
    EXPECT_EQ(guardianCatalogue()[8].price, 1000000);
}

// The four-member families: 0-7 and 17-160, members in the order +, -, ×, ÷.
TEST(GuardianCatalogueTable, FamiliesShareTheirLineAndNameEachMember) {
    const std::array<std::string, 4> words{"Plus", "Minus", "Multiply", "Divide"};
    const std::array<std::string, 4> symbols{"+", "-", kTimes, kDivide};
    const std::array<std::string, 4> inText{"Plus(+)", "Minus(-)", "Multiply(\u00d7)", "Divide(\u00f7)"};
    std::vector<int> firsts{0, 4};
    // Steps from one family's first member to the next: 17 to 157 makes 36, and with 0 and 4 that
    // is 38. Ids 8 to 16, 161 and 162 belong to no family.
    for (int f = 17; f <= 157; f += 4) firsts.push_back(f);
    ASSERT_EQ(firsts.size(), 38u);
    const std::vector<Guardian>& t = guardianCatalogue();
    for (int first : firsts) {
        const Guardian& lead = t[first];
        // Cuts "Plus " from the first member's name, so "Plus Big Slime" leaves "Big Slime", to
        // which each sibling adds its own operator word.
        const std::string family = lead.name.substr(words[0].size() + 1);
        for (int k = 0; k < 4; ++k) {
            const Guardian& g = t[first + k];
            const std::string name = (first + k == 55 ? std::string("Mutiply") : words[k]) + " " + family;
            EXPECT_EQ(g.name, name) << g.id;
            EXPECT_EQ(g.typeIcon, symbols[k]) << g.id;
            // The family shares the fields compared from here on. HP, attack, time and habitat are
            // left out, so this test lets members differ in them.
            EXPECT_EQ(g.grade, lead.grade) << g.id;
            EXPECT_EQ(g.sp, lead.sp) << g.id;
            EXPECT_EQ(g.skill, lead.skill) << g.id;
            EXPECT_EQ(g.skillType, lead.skillType) << g.id;
            EXPECT_EQ(g.price, lead.price) << g.id;
            EXPECT_EQ(g.costType, lead.costType) << g.id;
            // A member's skill text matches its family's, up to a closing full stop.
            std::string a = g.skillDesc, b = lead.skillDesc;
            // Works on copies and removes at most one stop from each. Id 63's "Damage 200% Normal
            // Attack" then equals the text of id 61, which ends in a stop.
            if (!a.empty() && a.back() == '.') a.pop_back();
            if (!b.empty() && b.back() == '.') b.pop_back();
            EXPECT_EQ(a, b) << g.id;
            // The flavour text names the member's own operator and no other.
            for (int o = 0; o < 4; ++o) {
                // Compares two booleans, which demands the own operator and forbids the other
                // three at once: for k = 2 "Multiply(×)" must appear and the rest must not.
                EXPECT_EQ(g.desc.find(inText[o]) != std::string::npos, o == k) << g.id << " " << inText[o];
            }
        }
    }
}

// Compares whole texts over the full table, so siblings are covered as well as families; insert
// answers false for a text seen before.
TEST(GuardianCatalogueTable, FlavourTextsAreAllDifferentAcrossFamilies) {
    std::set<std::string> texts;
    for (const Guardian& g : guardianCatalogue()) EXPECT_TRUE(texts.insert(g.desc).second) << g.id;
}

}  // namespace
}  // namespace numeria
