// The owned-guardian, fragment and encyclopedia list rules: both default sorts with
// their renumbering, exp and enhancement points, abilities into free slots, and the
// encyclopedia counts.
#include <gtest/gtest.h>

#include "app/HeadlessPlatform.h"
#include "data/GuardianCatalogue.h"
#include "save/SaveCodec.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

// GoogleTest builds a new fixture object for each TEST_F, so no test shares a platform object with
// another. Cases looped inside one test do share it, so each of them must overwrite the list it
// depends on.
class CollectionRules : public ::testing::Test {
protected:
    HeadlessPlatform platform;
};

// The five trailing zeros are the four ability slots, where 0 means free, and plusStat.
GuardianOwn owned(int uniqueId, int species, bool equip = false, int exp = 0) {
    return GuardianOwn(uniqueId, species, equip, exp, 0, 0, 0, 0, 0);
}

// The count is taken from the list itself, so the stored total cannot disagree with the number of
// entries.
void storeGuardians(std::vector<GuardianOwn> list) {
    SaveSystem::SaveGuardian(static_cast<int>(list.size()), list);
}

// (species, exp) of the stored list, and that uniqueId counts 0..n-1.
std::vector<std::pair<int, int>> speciesAndExp() {
    const GuardianData g = SaveSystem::LoadGuardianPlayer();
    std::vector<std::pair<int, int>> out;
    for (std::size_t k = 0; k < g.guardiansOwn.size(); ++k) {
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which does not compile in
        // a function that returns a vector. A wrong number is reported and the pairs are still
        // collected.
        EXPECT_EQ(g.guardiansOwn[k].uniqueId, static_cast<int>(k));
        out.emplace_back(g.guardiansOwn[k].id, g.guardiansOwn[k].curExp);
    }
    EXPECT_EQ(g.totalGuardian, static_cast<int>(g.guardiansOwn.size()));
    return out;
}

// The expected orders further down rest on these grades. If the catalogue regrades one of the
// species, this test names the id, where the sort tests would just show a puzzling order.
TEST_F(CollectionRules, TheSpeciesUsedBelowHaveTheGradesTheSortsAreAbout) {
    const std::pair<int, const char*> grades[] = {{42, "C"}, {12, "S"}, {16, "S"}, {0, "D"}, {8, "A"}, {4, "B"}};
    for (const auto& [id, grade] : grades) EXPECT_EQ(guardianSpecies(id).grade, grade) << id;
}

// [SECTION] Default sort of the owned guardians

struct GuardianSortCase {
    const char* what;
    std::vector<GuardianOwn> stored;
    std::vector<std::pair<int, int>> sorted;  // (species, exp)
    // Runs parallel to sorted: entry k is the isEquip flag expected at position k after the sort.
    std::vector<bool> equipped;
};

TEST_F(CollectionRules, GuardianDefaultSort) {
    // In the first case species 42 leads despite its grade C, because it is equipped. The two S
    // entries of species 12 follow with exp 50 before 5, so higher exp comes first. Then come 8
    // (A), 4 (B) with exp 9 before 7, and 0 (D).
    const GuardianSortCase cases[] = {
        {"equipped first, then S by id and exp, then the rest by grade, id and exp",
         {owned(0, 42, true, 10), owned(1, 12, false, 5), owned(2, 12, false, 50), owned(3, 0), owned(4, 8),
          owned(5, 4, false, 7), owned(6, 4, false, 9)},
         {{42, 10}, {12, 50}, {12, 5}, {8, 0}, {4, 9}, {4, 7}, {0, 0}},
         {true, false, false, false, false, false, false}},
        {"two equipped keep their stored order",
         {owned(0, 0), owned(1, 8, true, 1), owned(2, 12), owned(3, 4, true, 2)},
         {{8, 1}, {4, 2}, {12, 0}, {0, 0}},
         {true, true, false, false}},
        {"equal in every key keeps the stored order",
         {GuardianOwn(0, 4, false, 3, 1, 0, 0, 0, 0), GuardianOwn(1, 4, false, 3, 2, 0, 0, 0, 0),
          GuardianOwn(2, 4, false, 3, 3, 0, 0, 0, 0)},
         {{4, 3}, {4, 3}, {4, 3}},
         {false, false, false}},
        {"uniqueId numbers out of order are renumbered",
         {owned(7, 0), owned(7, 12), owned(0, 42)},
         {{12, 0}, {42, 0}, {0, 0}},
         {false, false, false}},
        {"an empty list stays empty", {}, {}, {}},
    };
    for (const GuardianSortCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the list the previous case left behind. The stored numbers may repeat, as with
        // 7, 7 and 0; speciesAndExp checks that they come back as 0, 1, 2.
        storeGuardians(c.stored);
        SaveSystem::SortGuardianDefault();
        EXPECT_EQ(speciesAndExp(), c.sorted);
        const GuardianData g = SaveSystem::LoadGuardianPlayer();
        // The second bound matters because the EXPECT above does not stop the test: a list that
        // came back too short must not be indexed past its end.
        for (std::size_t k = 0; k < c.equipped.size() && k < g.guardiansOwn.size(); ++k)
            EXPECT_EQ(g.guardiansOwn[k].isEquip, c.equipped[k]) << k;
    }
    // The stable case kept each entry's own slots with it.
    storeGuardians(cases[2].stored);
    // Case 2 has to stay at this index. Its three entries share species 4 and exp 3, so the pairs
    // compared in the loop cannot tell them apart; abilityId1, stored as 1, 2 and 3, can.
    SaveSystem::SortGuardianDefault();
    const GuardianData g = SaveSystem::LoadGuardianPlayer();
    EXPECT_EQ(g.guardiansOwn[0].abilityId1, 1);
    EXPECT_EQ(g.guardiansOwn[2].abilityId1, 3);
}

TEST_F(CollectionRules, TheGuardianSortCopiesEveryField) {
    // Nearly every field has a value of its own, so a field dropped or swapped while entries move
    // shows up. uniqueId is the exception: the sort renumbers it, and species 12 goes from 1 to 0.
    storeGuardians({GuardianOwn(0, 0, false, 11, 1, 2, 3, 4, 5), GuardianOwn(1, 12, true, 22, 6, 7, 8, 9, 10)});
    SaveSystem::SortGuardianDefault();
    EXPECT_EQ(SaveSystem::LoadGuardianPlayer().guardiansOwn,
              (std::vector<GuardianOwn>{GuardianOwn(0, 12, true, 22, 6, 7, 8, 9, 10),
                                        GuardianOwn(1, 0, false, 11, 1, 2, 3, 4, 5)}));
}

// [SECTION] Default sort of the fragments

TEST_F(CollectionRules, FragmentDefaultSort) {
    // The first FragmentOwn argument is the entry's number, which the sort rewrites to its new
    // position; the second is the species and the third the count.
    struct Case {
        const char* what;
        std::vector<FragmentOwn> stored;
        std::vector<FragmentOwn> sorted;
    };
    // Unlike the guardian sort there is no equipped group. In the first case 12 and 16 are both S
    // and go by ascending id, then 4 (B) precedes 0 (D). In the third, numbers 5 and 9 become 0
    // and 1 while counts 1 and 2 show that the stored order held.
    const Case cases[] = {
        {"S by id, then the rest by grade and id",
         {FragmentOwn(0, 16, 1, 0), FragmentOwn(1, 0, 2, 0), FragmentOwn(2, 12, 3, 1), FragmentOwn(3, 4, 4, 0)},
         {FragmentOwn(0, 12, 3, 1), FragmentOwn(1, 16, 1, 0), FragmentOwn(2, 4, 4, 0), FragmentOwn(3, 0, 2, 0)}},
        {"A before B before C before D",
         {FragmentOwn(0, 0, 1, 0), FragmentOwn(1, 42, 1, 0), FragmentOwn(2, 4, 1, 0), FragmentOwn(3, 8, 1, 0)},
         {FragmentOwn(0, 8, 1, 0), FragmentOwn(1, 4, 1, 0), FragmentOwn(2, 42, 1, 0), FragmentOwn(3, 0, 1, 0)}},
        {"the same species twice keeps its stored order",
         {FragmentOwn(5, 4, 1, 0), FragmentOwn(9, 4, 2, 0)},
         {FragmentOwn(0, 4, 1, 0), FragmentOwn(1, 4, 2, 0)}},
        {"the new-game list", {FragmentOwn(0, 16, 1, 0)}, {FragmentOwn(0, 16, 1, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveSystem::SaveFragment(c.stored);
        SaveSystem::SortFragmentDefault();
        EXPECT_EQ(SaveSystem::LoadFragment().fragmentOwn, c.sorted);
    }
}

// [SECTION] Exp and enhancement points

TEST_F(CollectionRules, ExpGoesToEveryEquippedGuardian) {
    storeGuardians({owned(0, 1, true, 5), owned(1, 2, false, 5), owned(2, 3, true, 0)});
    // Each equipped guardian gets the full amount, not a share of it: 5 becomes 105 and 0 becomes
    // 100, while the unequipped one stays at 5.
    SaveSystem::getExpEquipedGuardian(100);
    EXPECT_EQ(speciesAndExp(), (std::vector<std::pair<int, int>>{{1, 105}, {2, 5}, {3, 100}}));
    // Comparing the encoded record covers every field the codec writes, where speciesAndExp would
    // see just two of them.
    const std::vector<std::uint8_t> before = SaveCodec::encode(SaveSystem::LoadGuardianPlayer());
    SaveSystem::getExpEquipedGuardian(0);
    EXPECT_EQ(SaveCodec::encode(SaveSystem::LoadGuardianPlayer()), before);

    // With nobody equipped the exp goes to no one, and the list is left as it was.
    storeGuardians({owned(0, 1, false, 5)});
    SaveSystem::getExpEquipedGuardian(50);
    EXPECT_EQ(speciesAndExp(), (std::vector<std::pair<int, int>>{{1, 5}}));
}

TEST_F(CollectionRules, ExpAndPointsGoToTheGuardianOfThatNumber) {
    storeGuardians({owned(0, 1, true, 5), owned(1, 2, false, 5), owned(2, 3)});
    // The amount comes first and the guardian's number second, so number 1 goes from 5 to 45.
    SaveSystem::getExpSelectedGuardian(40, 1);
    SaveSystem::getExpSelectedGuardian(40, 7);  // no such number: nothing
    // Each call adds one point, hence plusStat 2 after two calls.
    SaveSystem::addGuardianStatPlusBonus(2);
    SaveSystem::addGuardianStatPlusBonus(2);
    const GuardianData g = SaveSystem::LoadGuardianPlayer();
    EXPECT_EQ(g.guardiansOwn[1].curExp, 45);
    EXPECT_EQ(g.guardiansOwn[0].curExp, 5);
    EXPECT_EQ(g.guardiansOwn[2].plusStat, 2);
    EXPECT_EQ(g.guardiansOwn[0].plusStat, 0);
}

TEST_F(CollectionRules, ExpHasNoGameLimitButDoesNotWrapAround) {
    // 2000000000 + 100000000 still fits in 32 bits. The second grant would reach 2200000000, above
    // INT32_MAX (2147483647), so the sum stops at that limit instead of turning negative.
    storeGuardians({owned(0, 1, true, 2000000000)});
    SaveSystem::getExpEquipedGuardian(100000000);
    EXPECT_EQ(SaveSystem::LoadGuardianPlayer().guardiansOwn[0].curExp, 2100000000);
    SaveSystem::getExpEquipedGuardian(100000000);
    EXPECT_EQ(SaveSystem::LoadGuardianPlayer().guardiansOwn[0].curExp, INT32_MAX);
}

// [SECTION] Abilities into free slots

TEST_F(CollectionRules, AnAbilityGoesIntoTheFirstFreeSlotTheGradeAllows) {
    struct Case {
        const char* grade;
        GuardianOwn stored;
        // The value the call must return: true when a slot was filled, false when the guardian is
        // left as it was.
        bool filled;
        GuardianOwn after;
    };
    // The rows pin how many slots each grade may use: one for C, two for B, three for A, four for
    // S, none for D or an unknown grade. An ability already held may be added again, as the S row
    // with 77 in slot 1 shows: slot 2 becomes 77 too.
    const Case cases[] = {
        {"C", GuardianOwn(0, 42, false, 0, 0, 0, 0, 0, 0), true, GuardianOwn(0, 42, false, 0, 77, 0, 0, 0, 0)},
        {"C", GuardianOwn(0, 42, false, 0, 31, 0, 0, 0, 0), false, GuardianOwn(0, 42, false, 0, 31, 0, 0, 0, 0)},
        {"B", GuardianOwn(0, 4, false, 0, 31, 0, 0, 0, 0), true, GuardianOwn(0, 4, false, 0, 31, 77, 0, 0, 0)},
        {"B", GuardianOwn(0, 4, false, 0, 31, 5, 0, 0, 0), false, GuardianOwn(0, 4, false, 0, 31, 5, 0, 0, 0)},
        {"A", GuardianOwn(0, 8, false, 0, 31, 0, 0, 0, 0), true, GuardianOwn(0, 8, false, 0, 31, 77, 0, 0, 0)},
        {"A", GuardianOwn(0, 8, false, 0, 31, 5, 6, 0, 0), false, GuardianOwn(0, 8, false, 0, 31, 5, 6, 0, 0)},
        {"S", GuardianOwn(0, 12, false, 0, 31, 5, 0, 0, 0), true, GuardianOwn(0, 12, false, 0, 31, 5, 77, 0, 0)},
        {"S", GuardianOwn(0, 12, false, 0, 31, 5, 6, 7, 0), false, GuardianOwn(0, 12, false, 0, 31, 5, 6, 7, 0)},
        {"S", GuardianOwn(0, 12, false, 0, 77, 0, 0, 0, 0), true, GuardianOwn(0, 12, false, 0, 77, 77, 0, 0, 0)},
        {"D", GuardianOwn(0, 0, false, 0, 0, 0, 0, 0, 0), false, GuardianOwn(0, 0, false, 0, 0, 0, 0, 0, 0)},
        {"X", GuardianOwn(0, 0, false, 0, 0, 0, 0, 0, 0), false, GuardianOwn(0, 0, false, 0, 0, 0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grade) + " " + std::to_string(c.stored.abilityId1));
        const GuardianOwn& s = c.stored;
        // The target has number 0 but sits at index 1, behind a guardian numbered 1. A lookup by
        // position instead of by uniqueId would change the wrong entry, and both checks below
        // would fail.
        storeGuardians({GuardianOwn(1, 1, false, 0, 0, 0, 0, 0, 0), GuardianOwn(0, s.id, s.isEquip, s.curExp, s.abilityId1,
                                                                                 s.abilityId2, s.abilityId3, s.abilityId4,
                                                                                 s.plusStat)});
        EXPECT_EQ(SaveSystem::getAbilitySelectedGuardian(77, 0, c.grade), c.filled);
        const GuardianData g = SaveSystem::LoadGuardianPlayer();
        EXPECT_EQ(g.guardiansOwn[1], c.after);
        EXPECT_EQ(g.guardiansOwn[0], GuardianOwn(1, 1, false, 0, 0, 0, 0, 0, 0)) << "another number: untouched";
    }
    // The list left by the last case holds just the numbers 1 and 0, so 9 matches nothing.
    EXPECT_FALSE(SaveSystem::getAbilitySelectedGuardian(77, 9, "S")) << "no guardian of that number";
}

// [SECTION] Encyclopedia

TEST_F(CollectionRules, TheEncyclopediaCountsEachSpeciesAndItsBonusOnce) {
    SaveSystem::addGuardianRecordWithCheck(42);
    EXPECT_EQ(SaveSystem::LoadGuardianRecord().guardianRecord, std::vector<GuardianRecord>{GuardianRecord(42, 2, false)});
    SaveSystem::addGuardianRecordWithCheck(5);
    // Claiming the bonus turns the last field of the record for 42 to true. The second add of 5
    // further down must leave that species with one unchanged record.
    SaveSystem::getBonusGemEncyclopedia(42);
    SaveSystem::getBonusGemEncyclopedia(99);  // no record: nothing added
    SaveSystem::addGuardianRecordWithCheck(5);
    EXPECT_EQ(SaveSystem::LoadGuardianRecord().guardianRecord,
              (std::vector<GuardianRecord>{GuardianRecord(42, 2, true), GuardianRecord(5, 2, false)}));
}

}  // namespace
}  // namespace numeria
