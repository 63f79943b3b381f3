// The drop table against the species and monster catalogues, and the sale prices.
#include "battle/rewards/DropTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/GuardianCatalogue.h"
#include "data/MonsterCatalogue.h"

namespace numeria {
namespace {

TEST(DropTable, NamesEverySpeciesButTheLastOnceWithItsCatalogueGrade) {
    // Inserting into a set reports false for a value already there, which is how duplicates are
    // found. With 162 distinct ids, the smallest 0 and the largest 161, no id in between can be
    // missing.
    std::set<std::string_view> keys;
    std::set<int> species;
    for (const DropRow& row : dropTable()) {
        EXPECT_TRUE(keys.insert(row.key).second) << "key twice: " << row.key;
        EXPECT_TRUE(species.insert(row.speciesId).second) << "species twice: " << row.speciesId;
        // Stops the test before guardianSpecies is asked for an id outside the catalogue.
        ASSERT_TRUE(isGuardianSpeciesId(row.speciesId)) << row.key;
        EXPECT_EQ(row.grade, guardianSpecies(row.speciesId).grade) << row.key;
    }
    EXPECT_EQ(dropTable().size(), 162u);
    EXPECT_EQ(*species.begin(), 0);
    EXPECT_EQ(*species.rbegin(), 161) << "species 162 has no row";
}

// Goes the other way from the test above: it starts from the monsters of each enemy slot and looks
// up their drop rows. A monster listed in several slots is checked in each of them, so its species
// and grade must agree everywhere.
TEST(DropTable, GivesTheSpeciesAndGradeThatTheMonsterCatalogueShowsForEachKey) {
    const std::set<std::string_view> withoutDrop = {"endless", "blank", "tutorSlime1", "tutorSlime2",
                                                    "tutorMinusCyclop"};
    // Indexed by the numeric grade minus one: grade 1 is "D" and grade 5 is "S". The range
    // assertion before the lookup keeps the index within these five letters.
    constexpr std::string_view kGradeLetters[] = {"D", "C", "B", "A", "S"};
    std::set<std::string_view> monsterKeys;
    for (int slot = 1; slot <= kEnemySlotCount; ++slot) {
        for (const MonsterEntry& monster : monsterCatalogue(slot)) {
            monsterKeys.insert(monster.key);
            const DropRow* row = findDrop(monster.key);
            // These keys must have no row at all; the rest of the loop, which reads the row, is
            // skipped for them.
            if (withoutDrop.contains(monster.key)) {
                EXPECT_EQ(row, nullptr) << monster.key;
                continue;
            }
            ASSERT_NE(row, nullptr) << monster.key;
            ASSERT_TRUE(monster.id.has_value()) << monster.key;
            EXPECT_EQ(row->speciesId, *monster.id) << monster.key << " in slot " << slot;
            ASSERT_TRUE(monster.grade >= 1 && monster.grade <= 5) << monster.key;
            EXPECT_EQ(row->grade, kGradeLetters[monster.grade - 1]) << monster.key;
        }
    }
    // The rows no monster stands behind: the phi dragon and three grade "S" families.
    std::set<std::string_view> onlyHere;
    // Collects the drop keys that no slot's catalogue contains. A new monster missing from the
    // table fails in the loop above, while a new row without a monster fails here.
    for (const DropRow& row : dropTable())
        if (!monsterKeys.contains(row.key)) onlyHere.insert(row.key);
    const std::set<std::string_view> expected = {
        "legendPhiDragon", "plusMantis",     "minusMantis",     "multiMantis",     "divideMantis",
        "plusSeaDragon",   "minusSeaDragon", "multiSeaDragon",  "divideSeaDragon", "plusPlesioth",
        "minusPlesioth",   "multiPlesioth",  "dividePlesioth",
    };
    EXPECT_EQ(onlyHere, expected);
}

TEST(DropTable, RowsByKey) {
    struct Case {
        const char* key;
        int species;
        const char* grade;
    };
    // The species numbers are written out by hand, so a shift made in the table and the catalogue
    // together, which the comparisons above would accept, is still noticed.
    const Case cases[] = {
        {"plusSlime", 0, "D"},          {"divideSlime", 3, "D"},        {"plusCalcu", 4, "B"},
        {"supremeCalcu", 8, "A"},       {"minusCat", 10, "B"},          {"multiNinja", 11, "A"},
        {"legendPlusDragon", 12, "S"},  {"legendMinusDragon", 13, "S"}, {"legendMultiDragon", 14, "S"},
        {"legendDivideDragon", 15, "S"}, {"legendPhiDragon", 16, "S"},  {"plusCyclop", 17, "A"},
        {"multiDog", 43, "C"},          {"divideBigCrystal", 148, "A"}, {"dividePlesioth", 160, "S"},
        {"legendBun", 161, "S"},
    };
    for (const Case& c : cases) {
        const DropRow* row = findDrop(c.key);
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_EQ(row->speciesId, c.species) << c.key;
        EXPECT_EQ(row->grade, c.grade) << c.key;
    }
}

TEST(DropTable, KeysAreExactTexts) {
    // Lookup compares the whole text: another case or a trailing blank finds nothing. "random" is
    // a set-up key that stands for a drawn monster, so it has no row of its own.
    for (const char* key : {"random", "endless", "blank", "tutorSlime1", "tutorSlime2", "tutorMinusCyclop", "",
                            "PlusSlime", "plusslime", "plusSlime "})
        EXPECT_EQ(findDrop(key), nullptr) << '"' << key << '"';
}

TEST(DropTable, ASoldCardBringsThePriceOfItsGrade) {
    EXPECT_EQ(dropSalePrice("D"), 500);
    EXPECT_EQ(dropSalePrice("C"), 1000);
    EXPECT_EQ(dropSalePrice("B"), 2000);
    EXPECT_EQ(dropSalePrice("A"), 5000);
    EXPECT_EQ(dropSalePrice("S"), 10000);
    // An unknown or empty grade sells for 0 instead of failing.
    EXPECT_EQ(dropSalePrice("E"), 0);
    EXPECT_EQ(dropSalePrice(""), 0);
}

}  // namespace
}  // namespace numeria
