// The drop roll of a fallen enemy: one draw, the card rate, the cumulative fragment
// bound, the Card Scope bonus of the equipped guardian, and a broken owned list.
#include "battle/rewards/DropRoll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessPlatform.h"
#include "engine/Settings.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

// The fixture holds one headless platform with a queue of random numbers, plus the two output
// records that dropItem fills. The helpers write through the static save and settings classes, so
// a test can change the ability or the rates between two rolls.
class DropRollTest : public ::testing::Test {
protected:
    HeadlessPlatform test;
    BattleEarnings earned;
    DropRollFigures figures;

    // The equipped guardian at position 0 with these four ability slots.
    static void equip(int a1, int a2 = 0, int a3 = 0, int a4 = 0) {
        SaveSystem::SaveGuardian(1, {GuardianOwn(0, 42, true, 0, a1, a2, a3, a4, 0)});
    }
    static void rates(int slot, int rate, int frate) {
        Settings::setInt("en" + std::to_string(slot) + "_rate", rate);
        Settings::setInt("en" + std::to_string(slot) + "_frate", frate);
    }
    // Queues r as the next random number, so the result of the roll is known in advance. The
    // earned flags are cleared first, or a card from an earlier roll would still show; figures is
    // not cleared and must be overwritten by the roll.
    std::string_view rollWith(int r, int slot = 3, int position = 0) {
        earned = {};
        test.random().push(r);
        return dropItem(slot, position, earned, figures);
    }
};

TEST_F(DropRollTest, OneDrawDecidesCardThenFragmentThenNothing) {
    struct Case {
        int scopeAbility;  // 0 = none
        int r;
        std::string_view drop;
    };
    const Case cases[] = {
        {0, 1, "Card"},       {0, 10, "Card"},       {0, 11, "Fragment"}, {0, 25, "Fragment"},
        {0, 26, ""},          {0, 100, ""},          {101, 11, "Card"},   {101, 12, "Fragment"},
        {101, 26, "Fragment"}, {101, 27, ""},
    };
    // The fragment bound includes the card range: with 10 and 25, draws 1 to 10 give a card and 11
    // to 25 a fragment. Ability 101 adds 1 to both bounds, so 11 becomes a card and 26 a fragment.
    rates(3, 10, 25);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ability " << c.scopeAbility << ", r " << c.r);
        equip(c.scopeAbility);
        EXPECT_EQ(rollWith(c.r), c.drop);
        EXPECT_EQ(test.random().pending(), 0u) << "one draw a roll";
        EXPECT_EQ(figures.randomDropNumber, c.r);
        EXPECT_EQ(earned.earnedDrop3, c.drop == "Card");
        EXPECT_EQ(earned.earnedFragmentDrop3, c.drop == "Fragment");
        EXPECT_EQ(figures.droprate, c.scopeAbility ? 11 : 10);
        // After a card the fragment bound is left unchecked, so the test does not fix what
        // figures.dropfrate holds then.
        if (c.drop != "Card") {
            EXPECT_EQ(figures.dropfrate, c.scopeAbility ? 26 : 25);
        }
    }
}

TEST_F(DropRollTest, AFragmentBoundNotAboveTheCardRateNeverGivesAFragment) {
    equip(0);
    // The card is tested first. With 15/10, draws up to 15 are cards and any higher draw is above
    // 10 as well, which leaves no number for a fragment.
    for (const auto& [rate, frate] : {std::pair{15, 10}, std::pair{15, 15}, std::pair{0, 0}}) {
        rates(1, rate, frate);
        for (int r = 1; r <= 100; ++r) {
            EXPECT_NE(rollWith(r, 1), "Fragment") << rate << "/" << frate << " r " << r;
            EXPECT_FALSE(earned.earnedFragmentDrop1);
        }
    }
}

TEST_F(DropRollTest, ARateOfZeroDropsOnlyWithCardScope) {
    // The lowest draw used, 1, is already above a rate of 0. Ability 104 lifts both bounds to 5,
    // so 5 is a card, and 6 is past the fragment bound too.
    rates(2, 0, 0);
    equip(0);
    EXPECT_EQ(rollWith(1, 2), "");
    equip(104);  // Card Scope XL
    EXPECT_EQ(rollWith(5, 2), "Card");
    EXPECT_TRUE(earned.earnedDrop2);
    EXPECT_FALSE(earned.earnedDrop1 || earned.earnedDrop3) << "only the fallen enemy's slot";
    EXPECT_EQ(rollWith(6, 2), "");
}

TEST_F(DropRollTest, ARateOfAHundredAlwaysGivesACard) {
    equip(0);
    rates(1, 100, 100);
    EXPECT_EQ(rollWith(100, 1), "Card");
}

TEST_F(DropRollTest, CardScopeCountsEachIdOnceAndDifferentIdsAddUp) {
    struct Case {
        std::vector<int> slots;
        int bonus;
    };
    // Ids 101 to 104 are worth 1, 2, 3 and 5, together 11, in whichever slot they stand. Four
    // times 101 still counts 1, and the neighbours 100 and 105 count nothing.
    const Case cases[] = {
        {{0, 0, 0, 0}, 0},         {{101, 0, 0, 0}, 1},       {{0, 102, 0, 0}, 2},
        {{0, 0, 103, 0}, 3},       {{0, 0, 0, 104}, 5},       {{101, 101, 101, 101}, 1},
        {{101, 102, 103, 104}, 11}, {{104, 104, 22, 97}, 5},  {{100, 105, 1, 96}, 0},
    };
    for (const Case& c : cases) {
        const GuardianOwn g(0, 42, true, 0, c.slots[0], c.slots[1], c.slots[2], c.slots[3], 0);
        EXPECT_EQ(cardScopeBonus(g), c.bonus) << c.slots[0] << " " << c.slots[1] << " " << c.slots[2] << " " << c.slots[3];
    }
}

TEST_F(DropRollTest, TheBonusIsTheGuardiansAtTheEquippedPosition) {
    SaveSystem::SaveGuardian(2, {GuardianOwn(0, 42, false, 0, 0, 0, 0, 0, 0), GuardianOwn(1, 7, true, 0, 0, 104, 0, 0, 0)});
    // Position 1 has ability 104, giving 10 + 5; position 0 has none and leaves the rate as it is.
    EXPECT_EQ(dropRateAdditional(10, 1), 15);
    EXPECT_EQ(dropRateAdditional(10, 0), 10);
}

// The position must index the saved list; an empty or short list (a damaged file, a
// list changed behind the battle's back) counts as no ability and never reads past it.
TEST_F(DropRollTest, AnEquippedPositionOutsideTheListGivesNoBonusAndALogLine) {
    rates(3, 10, 25);
    SaveSystem::SaveGuardian(0, {});
    // Draws 10 and 11 sit on either side of the plain card rate, so even a bonus of 1 would turn
    // the 11 into a card.
    EXPECT_EQ(rollWith(10, 3, 0), "Card");
    EXPECT_EQ(rollWith(11, 3, 0), "Fragment");
    EXPECT_TRUE(test.logged("BATTLE: the equipped guardian's position 0 is not in the owned list of 0"));

    SaveSystem::SaveGuardian(1, {GuardianOwn(0, 42, true, 0, 104, 0, 0, 0, 0)});
    EXPECT_EQ(dropRateAdditional(10, 3), 10);
    EXPECT_EQ(dropRateAdditional(10, -1), 10);
    EXPECT_EQ(dropRateAdditional(10, 0), 15);
}

TEST_F(DropRollTest, ASlotOutsideOneToThreeDrawsItsNumberAndEarnsNothing) {
    equip(0);
    // Slot 1 is set to drop a card on any draw, so a slot 0 or 4 wrongly taken for slot 1 would
    // show up at once.
    rates(1, 100, 100);
    for (int slot : {0, 4}) {
        EXPECT_EQ(rollWith(1, slot), "");
        EXPECT_EQ(test.random().pending(), 0u);
        EXPECT_EQ(figures.randomDropNumber, 1);
        for (int s = 1; s <= 3; ++s) EXPECT_FALSE(earned.cardDropped(s) || earned.fragmentDropped(s));
    }
}

}  // namespace
}  // namespace numeria
