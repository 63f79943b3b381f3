// The battle end's drop award: packed result positions, stored cards, sold cards,
// fragments, the one free-slot test a pass, keys without a row, and the second pass
// after a revive.
#include "battle/DropCardPass.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/HeadlessPlatform.h"
#include "common/GuardianMasterData.h"
#include "data/AbilityCatalogue.h"
#include "engine/Settings.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

class DropCardPassTest : public ::testing::Test {
protected:
    HeadlessPlatform test;
    GuardianMasterData species;
    BattleEarnings earned;
    DropPassState state;
    std::array<std::string, 3> keys{"plusSlime", "multiDog", "legendBun"};  // species 0 D, 43 C, 161 S

    void SetUp() override {
        (void)SaveSystem::LoadGuardianPlayer();  // the starter: species 42 at position 0
        (void)SaveSystem::LoadFragment();        // one fragment of species 16
        (void)SaveSystem::LoadGuardianRecord();
        setSlots(48, 10000);
    }
    static void setSlots(int maxSlot, int gold) {
        PlayerData p = SaveSystem::LoadPlayer();
        p.gold = gold;
        p.maxSlot = maxSlot;
        SaveSystem::SavePlayer(p);
    }
    static std::vector<GuardianOwn> owned() { return SaveSystem::LoadGuardianPlayer().guardiansOwn; }
    static std::vector<FragmentOwn> fragments() { return SaveSystem::LoadFragment().fragmentOwn; }
    static int gold() { return SaveSystem::LoadPlayer().gold; }
    static int encyclopediaTotal(int id) {
        int total = 0;
        for (const GuardianRecord& r : SaveSystem::LoadGuardianRecord().guardianRecord)
            if (r.id == id) total += r.total;
        return total;
    }
    static int gradeSAbility(std::size_t k) {
        std::vector<int> ids;
        for (const Ability& a : abilityCatalogue())
            if (a.grade == "S") ids.push_back(a.id);
        return ids.at(k);
    }
    std::string fileBytes(std::string_view name) const {
        std::ifstream in(test.folder() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    DropPassResult pass() { return setDropCardAfterBattle(earned, state, keys, species); }
};

void expectShown(const DropShown& shown, int position, std::optional<int> icon, std::string_view marker) {
    EXPECT_EQ(shown.position, position);
    EXPECT_EQ(shown.iconSpecies, icon) << "position " << position;
    EXPECT_EQ(shown.marker, marker) << "position " << position;
}

TEST_F(DropCardPassTest, NoDropsTouchNoCollectionFileButStillMakeTheStatusChange) {
    const std::string guardiansBefore = fileBytes("guardian.ksv");
    const std::string fragmentsBefore = fileBytes("fragment.ksv");
    Settings::deleteKey("lastEnergy");
    const DropPassResult r = pass();
    EXPECT_TRUE(r.shown.empty());
    EXPECT_EQ(r.saleTotal, 0);
    EXPECT_EQ(fileBytes("guardian.ksv"), guardiansBefore);
    EXPECT_EQ(fileBytes("fragment.ksv"), fragmentsBefore);
    EXPECT_TRUE(Settings::hasKey("lastEnergy")) << "the status change ran, with every amount 0";
    EXPECT_EQ(gold(), 10000);
}

TEST_F(DropCardPassTest, DropsArePackedIntoResultPositionsInSlotOrder) {
    earned.earnedFragmentDrop3 = true;
    DropPassResult r = pass();
    ASSERT_EQ(r.shown.size(), 1u);
    expectShown(r.shown[0], 1, 161, "fragment");

    earned = {};
    state = {};
    earned.earnedDrop1 = earned.earnedDrop3 = true;
    test.random().push(5);  // the "S" card's ability roll: grade "S", first of them
    test.random().push(0);
    r = pass();
    ASSERT_EQ(r.shown.size(), 2u);
    expectShown(r.shown[0], 1, 0, "");
    expectShown(r.shown[1], 2, 161, "");
    EXPECT_EQ(test.random().pending(), 0u) << "the grade D card rolled no ability";
}

TEST_F(DropCardPassTest, AStoredCardIsANewGuardianCountedInTheEncyclopedia) {
    earned.earnedDrop1 = earned.earnedDrop2 = earned.earnedDrop3 = true;
    for (int v : {5, 0, 5, 1}) test.random().push(v);  // slot 2's roll, then slot 3's
    const DropPassResult r = pass();
    EXPECT_EQ(r.saleTotal, 0);
    const std::vector<GuardianOwn> list = owned();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1], GuardianOwn(1, 0, false, 0, 0, 0, 0, 0, 0)) << "grade D: no ability";
    EXPECT_EQ(list[2], GuardianOwn(2, 43, false, 0, gradeSAbility(0), 0, 0, 0, 0));
    EXPECT_EQ(list[3], GuardianOwn(3, 161, false, 0, gradeSAbility(1), 0, 0, 0, 0));
    EXPECT_EQ(SaveSystem::LoadGuardianPlayer().totalGuardian, 4);
    EXPECT_EQ(encyclopediaTotal(0), 1);
    EXPECT_EQ(encyclopediaTotal(43), 1);
    EXPECT_EQ(encyclopediaTotal(161), 1);
    EXPECT_TRUE(state.isSlotSaved[0] && state.isSlotSaved[1] && state.isSlotSaved[2]);
    EXPECT_FALSE(state.isSlotSaved[3]);
    EXPECT_EQ(state.cardID, (std::array<int, 3>{0, 43, 161}));
}

// The free-slot test is made once a pass, so the last free slot takes all three cards.
TEST_F(DropCardPassTest, OneFreeSlotStoresAllThreeCards) {
    setSlots(2, 10000);  // the starter holds one of two
    earned.earnedDrop1 = earned.earnedDrop2 = earned.earnedDrop3 = true;
    keys = {"plusSlime", "minusSlime", "multiSlime"};
    const DropPassResult r = pass();
    EXPECT_EQ(r.saleTotal, 0);
    const std::vector<GuardianOwn> list = owned();
    ASSERT_EQ(list.size(), 4u) << "two above the limit of 2";
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(list[static_cast<std::size_t>(i)].uniqueId, i);
        EXPECT_EQ(list[static_cast<std::size_t>(i)].id, i - 1);
    }
    for (const DropShown& shown : r.shown) EXPECT_EQ(shown.marker, "");
}

TEST_F(DropCardPassTest, WithNoFreeSlotCardsAreSoldAndFragmentsStillSaved) {
    setSlots(1, 10000);
    earned.earnedDrop1 = true;          // plusSlime, "D": 500
    earned.earnedFragmentDrop2 = true;  // multiDog fragment
    earned.earnedDrop3 = true;          // legendBun, "S": 10000
    const std::string guardiansBefore = fileBytes("guardian.ksv");
    const DropPassResult r = pass();
    EXPECT_EQ(r.saleTotal, 10500);
    EXPECT_EQ(gold(), 20500) << "one status change with the sale gold";
    ASSERT_EQ(r.shown.size(), 3u);
    expectShown(r.shown[0], 1, 0, "sold");
    expectShown(r.shown[1], 2, 43, "fragment");
    expectShown(r.shown[2], 3, 161, "sold");
    EXPECT_EQ(fileBytes("guardian.ksv"), guardiansBefore) << "nothing stored";
    EXPECT_EQ(encyclopediaTotal(0) + encyclopediaTotal(161), 0) << "a sold card is not counted";
    const std::vector<FragmentOwn> list = fragments();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1], FragmentOwn(1, 43, 1, 0));
}

TEST_F(DropCardPassTest, AFragmentOfAHeldSpeciesCountsUpAndANewOneIsAppendedThenSorted) {
    keys = {"plusSlime", "legendPhiDragon", "plusSlime"};
    earned.earnedFragmentDrop1 = true;  // species 0, new
    earned.earnedFragmentDrop2 = true;  // species 16, held with count 1
    pass();
    const std::vector<FragmentOwn> list = fragments();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], FragmentOwn(0, 16, 2, 0)) << "grade S first";
    EXPECT_EQ(list[1], FragmentOwn(1, 0, 1, 0));
}

// A match battle's "random" slots (or a tutorial's keys) have no row: the drop is
// species 0 of grade "D", and its position keeps whatever picture it had.
TEST_F(DropCardPassTest, AKeyWithNoRowDropsSpeciesZeroOfGradeD) {
    keys = {"random", "tutorSlime1", ""};
    earned.earnedDrop1 = true;
    earned.earnedFragmentDrop3 = true;
    DropPassResult r = pass();
    ASSERT_EQ(r.shown.size(), 2u);
    expectShown(r.shown[0], 1, std::nullopt, "");
    expectShown(r.shown[1], 2, std::nullopt, "fragment");
    EXPECT_EQ(owned().back(), GuardianOwn(1, 0, false, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(fragments().back().id, 0);

    state = {};
    setSlots(1, 0);
    r = pass();
    EXPECT_EQ(r.saleTotal, 500) << "sold as grade D";
}

TEST_F(DropCardPassTest, TheRareEncountersCardIsTheSpeciesOfItsKey) {
    keys = {"plusSlime", "plusSlime", "multiNinja"};  // the rare key stands in slot 3
    earned.earnedDrop3 = true;
    test.random().push(5);
    test.random().push(0);
    const DropPassResult r = pass();
    ASSERT_EQ(r.shown.size(), 1u);
    expectShown(r.shown[0], 1, 11, "");
    EXPECT_EQ(owned().back(), GuardianOwn(1, 11, false, 0, gradeSAbility(0), 0, 0, 0, 0)) << "grade A rolls";
}

TEST_F(DropCardPassTest, AfterARevivePassesPayEachSlotOnce) {
    // First end: full collection, slot 1's card is sold.
    setSlots(1, 0);
    earned.earnedDrop1 = true;
    DropPassResult r = pass();
    EXPECT_EQ(gold(), 500);
    expectShown(r.shown[0], 1, 0, "sold");

    // Second end: slot 3 fell after the revive and left a fragment; slot 1 is shown
    // again but neither sold nor paid again.
    earned.earnedFragmentDrop3 = true;
    r = pass();
    EXPECT_EQ(r.saleTotal, 0);
    EXPECT_EQ(gold(), 500);
    ASSERT_EQ(r.shown.size(), 2u);
    expectShown(r.shown[0], 1, 0, "");
    expectShown(r.shown[1], 2, 161, "fragment");

    // A card stored at the first end shows no sold marker at a full second end.
    state = {};
    earned = {};
    setSlots(48, 0);
    earned.earnedDrop1 = true;
    pass();
    setSlots(1, 0);
    r = pass();
    EXPECT_EQ(r.saleTotal, 0);
    expectShown(r.shown[0], 1, 0, "");
    EXPECT_EQ(owned().size(), 2u) << "the starter and the one stored card";
}

TEST_F(DropCardPassTest, TheFreeSlotTestComparesTheCountWithTheLimit) {
    setSlots(2, 0);
    EXPECT_TRUE(isSlotFree());
    setSlots(1, 0);
    EXPECT_FALSE(isSlotFree());
    setSlots(0, 0);
    EXPECT_FALSE(isSlotFree());
    setSlots(-5, 0);
    EXPECT_FALSE(isSlotFree());
}

}  // namespace
}  // namespace numeria
