/*
 * Checks the grade rules for ability slots, colours and titles, then drives the ability sub-panel
 * by taps and compares what it shows with the saved guardians and tickets. The panel tests store
 * their guardians, and tickets where needed, before openAbilities() opens the screen. A reset runs
 * from the chosen slot through the confirmation popup to the result popup, and takes two queued
 * random numbers: one for the grade, then one for the candidate within it. In these tests 1 rolls
 * "S", 15 "A" and 40 "B".
 */
#include "home/HomeAbility.h"

#include "HomeFixture.h"
#include "engine/Files.h"
#include "data/AbilityCatalogue.h"

namespace numeria {
namespace {

// Takes the id as the row's position in the catalogue, so the two must agree. In a guardian's
// slots 0 means no ability, so it is not looked up here.
const Ability& ability(int id) { return abilityCatalogue()[static_cast<std::size_t>(id)]; }
std::string titleOf(int id) { return abilityTitle(ability(id).grade, ability(id).name); }

constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kGradeC{49, 113, 163, 255};
constexpr Color kGradeB{163, 26, 33, 255};
constexpr Color kGradeA{134, 125, 6, 255};
// The colour of an "A" title in slot 4, where kGradeA would otherwise stand.
constexpr Color kYellow{255, 255, 0, 255};
constexpr Color kGradeS{134, 74, 159, 255};

// [SECTION] Rules

TEST(HomeAbilityRules, UsableSlotsAndColoursByGrade) {
    EXPECT_EQ(usableAbilitySlots("D"), 0);
    EXPECT_EQ(usableAbilitySlots("C"), 1);
    EXPECT_EQ(usableAbilitySlots("B"), 2);
    EXPECT_EQ(usableAbilitySlots("A"), 3);
    EXPECT_EQ(usableAbilitySlots("S"), 4);
    // An unknown letter gives no value at all, which a caller can tell from the 0 slots of a "D".
    EXPECT_FALSE(usableAbilitySlots("X").has_value());
    // The same rule on a Grade: E (a player's grade, no species') and no grade have none.
    EXPECT_EQ(usableAbilitySlots(Grade::D), 0);
    EXPECT_EQ(usableAbilitySlots(Grade::B), 2);
    EXPECT_EQ(usableAbilitySlots(Grade::S), 4);
    EXPECT_FALSE(usableAbilitySlots(Grade::E).has_value());
    EXPECT_FALSE(usableAbilitySlots(std::optional<Grade>{}).has_value());

    EXPECT_EQ(abilityGradeColour("C"), kGradeC);
    EXPECT_EQ(abilityGradeColour("B"), kGradeB);
    EXPECT_EQ(abilityGradeColour("A"), kGradeA);
    // The slot number matters for an "A": slot 3 keeps the grade's colour and slot 4 turns yellow,
    // while an "S" keeps its own colour in slot 4.
    EXPECT_EQ(abilityGradeColour("A", 3), kGradeA);
    EXPECT_EQ(abilityGradeColour("A", 4), kYellow);
    EXPECT_EQ(abilityGradeColour("S", 4), kGradeS);
    EXPECT_FALSE(abilityGradeColour("").has_value());

    // Empty parts still leave the brackets and the space, so the panel needs its own text for an
    // empty slot ("-" in the title test below).
    EXPECT_EQ(abilityTitle("", ""), "() ");
    EXPECT_EQ(abilityTitle("B", "Time Up Medium"), "(B) Time Up Medium");
}

// [SECTION] The sub-panel

class HomeAbility : public HomeFixture {
protected:
    // ButtonDetail is tapped on the Equip tab, so the tab has to be opened first.
    void openAbilities() {
        openHome();
        openTab("Equip");
        tapShown(d, "ButtonDetail");
    }
    // Slots count from 1, as the element names do.
    Color titleColour(int slot) { return d.find("textAbilityTitle" + std::to_string(slot))->txt().color; }
};

TEST_F(HomeAbility, AGradeDGuardianHasNoUsableSlot) {
    own({guardian(0, true)});
    // Tickets are in hand, so only the grade can be what keeps the reset disabled.
    setTickets(3);
    openAbilities();
    for (int slot = 1; slot <= 4; ++slot) {
        const std::string n = std::to_string(slot);
        EXPECT_EQ(d.sprite("ShowAbilityBackground" + n), sprite::kTransparentBoxDisabled) << slot;
        EXPECT_EQ(d.text("textAbilityTitle" + n), "") << slot;
    }
    EXPECT_EQ(d.sprite("ShowResetButton"), sprite::kEquipDisabled);
    EXPECT_FALSE(home().isEnableReset);
    // A refused tap must not start the click animation either.
    tapShown(d, "ShowAbility1");
    EXPECT_FALSE(d.flag("ShowAbility1", "isClicked"));
    tapShown(d, "ShowResetButton");
    EXPECT_FALSE(d.shown("boxPopupConfirmReset"));
}

TEST_F(HomeAbility, AResetWithTheLastTicket) {
    // Species 4 is grade "B": two usable slots.
    own({guardian(4, true, 0, {23, 24})});
    setTickets(1);
    openAbilities();
    // Slot 1 is chosen when the panel opens and so is dark; slot 2 is usable but not chosen; slot
    // 3 lies past the two a "B" may use.
    EXPECT_EQ(d.sprite("ShowAbility1"), sprite::kEquipDark);
    EXPECT_EQ(d.sprite("ShowAbility2"), sprite::kEquipEnabled);
    EXPECT_EQ(d.sprite("ShowAbility3"), sprite::kEquipDisabled);
    EXPECT_EQ(d.sprite("ShowAbilityBackground3"), sprite::kTransparentBoxDisabled);
    EXPECT_EQ(d.text("textAbilityTitle1"), titleOf(23));
    EXPECT_EQ(titleColour(1), kGradeB);
    EXPECT_EQ(d.text("textAbilityDescription"), ability(23).desc);
    EXPECT_EQ(d.text("boxEquipAbility/textTotalReset"), "1");
    EXPECT_EQ(d.sprite("ShowResetButton"), sprite::kEquipEnabled);

    tapShown(d, "ShowResetButton");
    ASSERT_TRUE(d.shown("boxPopupConfirmReset"));
    EXPECT_EQ(d.text("textResetAbilityConfirmation"), titleOf(23));

    // A "B" roll, first candidate: 23 and 24 are held, so 25 comes.
    d.test().random().push(40);
    d.test().random().push(0);
    tapShown(d, "ButtonYesReset");
    const GuardianOwn after = saved()[0];
    EXPECT_EQ(after.abilityId1, 25);
    EXPECT_EQ(after.abilityId2, 24);
    // 1 - 1 = 0 tickets: the shown count and the button must follow at once, without reopening the
    // panel.
    EXPECT_EQ(tickets(), 0);
    EXPECT_EQ(d.text("boxEquipAbility/textTotalReset"), "0");
    EXPECT_EQ(d.sprite("ShowResetButton"), sprite::kEquipDisabled);
    EXPECT_FALSE(d.shown("boxPopupConfirmReset"));
    EXPECT_TRUE(d.shown("PopupResetSuccess"));
    EXPECT_EQ(d.text("textResetAbilityResult"), titleOf(25));
    EXPECT_EQ(d.find("textResetAbilityResult")->txt().color, kGradeB);
    EXPECT_EQ(d.text("textAbilityTitle1"), titleOf(25));
    const auto& played = d.test().audio().played();
    EXPECT_NE(std::find(played.begin(), played.end(), "getReward"), played.end());

    tapShown(d, "ButtonCloseResetSuccess");
    EXPECT_FALSE(d.shown("PopupResetSuccess"));
    // Slot 1 holds an ability again, so the spent ticket alone keeps the popup closed.
    tapShown(d, "ShowResetButton");
    EXPECT_FALSE(d.shown("boxPopupConfirmReset"));
}

TEST_F(HomeAbility, TitlesTakeTheirAbilitysGradeColour) {
    // An "S" guardian: "A" abilities in slots 1 and 4, a "C" in 2, slot 3 empty.
    own({guardian(12, true, 0, {47, 1, 0, 48})});
    openAbilities();
    EXPECT_EQ(titleColour(1), kGradeA);
    EXPECT_EQ(titleColour(2), kGradeC);
    EXPECT_EQ(titleColour(3), kBlack);
    // An empty slot that the grade may use shows "-" in black; a slot the grade may not use shows
    // no text, as in the grade "D" test.
    EXPECT_EQ(d.text("textAbilityTitle3"), "-");
    // Ability 48 is an "A" like 47 in slot 1, so the two colours differ by slot alone.
    EXPECT_EQ(titleColour(4), kYellow);
    // The popup's text already carries the chosen slot's colour before the popup is opened.
    EXPECT_EQ(d.find("textResetAbilityConfirmation")->txt().color, kGradeA);
}

TEST_F(HomeAbility, PickingASlotShowsItsAbility) {
    // An "S" guardian may use all four slots; here 1 and 3 are filled, 2 and 4 empty.
    own({guardian(12, true, 0, {71, 0, 9, 0})});
    setTickets(2);
    openAbilities();
    tapShown(d, "ShowAbility3");
    // The chosen slot is counted from 1, not from 0.
    EXPECT_EQ(home().selectedAbility, 3);
    EXPECT_EQ(d.sprite("ShowAbility3"), sprite::kEquipDark);
    EXPECT_EQ(d.sprite("ShowAbility1"), sprite::kEquipEnabled);
    EXPECT_EQ(d.text("textAbilityDescription"), ability(9).desc);
    EXPECT_EQ(d.text("textResetAbilityConfirmation"), titleOf(9));
    EXPECT_EQ(d.find("textResetAbilityConfirmation")->txt().color, kGradeC);
    EXPECT_TRUE(d.flag("ShowAbility3", "isClicked"));
    // Both conditions are met here: a ticket is left and the chosen slot holds an ability.
    EXPECT_TRUE(home().isEnableReset);

    // An empty usable slot: nothing to reset, tickets or not.
    tapShown(d, "ShowAbility2");
    EXPECT_EQ(d.text("textAbilityDescription"), "");
    EXPECT_EQ(d.sprite("ShowResetButton"), sprite::kEquipDisabled);
    tapShown(d, "ShowResetButton");
    EXPECT_FALSE(d.shown("boxPopupConfirmReset"));
}

TEST_F(HomeAbility, WithoutTicketsTheResetNeverOpens) {
    // All four slots are filled, so the missing tickets are the one reason left for the reset to
    // stay closed.
    own({guardian(12, true, 0, {71, 72, 73, 74})});
    openAbilities();
    EXPECT_EQ(d.sprite("ShowResetButton"), sprite::kEquipDisabled);
    for (const char* slot : {"ShowAbility1", "ShowAbility2", "ShowAbility4"}) {
        tapShown(d, slot);
        EXPECT_FALSE(home().isEnableReset) << slot;
        tapShown(d, "ShowResetButton");
        EXPECT_FALSE(d.shown("boxPopupConfirmReset")) << slot;
    }
}

// The popup names a guardian's slot; choosing another guardian while it is up changes
// nothing, and an empty slot chosen before the popup keeps it closed.
TEST_F(HomeAbility, TheResetRerollsTheSlotItsPopupNamed) {
    own({guardian(12, true, 0, {71}), guardian(13, false, 0, {72})});
    setTickets(2);
    openAbilities();
    tapShown(d, "ShowResetButton");
    ASSERT_TRUE(d.shown("boxPopupConfirmReset"));
    // The choice moves to the second guardian between the question and the answer; the answer must
    // still go to the first.
    tapShown(d, "SlotSelect2");
    d.test().random().push(1);  // "S"
    d.test().random().push(0);
    tapShown(d, "ButtonYesReset");
    const std::vector<GuardianOwn> list = saved();
    // An ability the guardian already holds is no candidate, so even the first pick among the "S"
    // rows cannot give 71 back.
    EXPECT_NE(list[0].abilityId1, 71);
    EXPECT_EQ(ability(list[0].abilityId1).grade, "S");
    // This guardian was the chosen one when Yes was tapped, and still keeps its ability.
    EXPECT_EQ(list[1].abilityId1, 72);
    EXPECT_EQ(tickets(), 1);

    // An empty slot selected: the reset stays closed and nothing is written or spent.
    tapShown(d, "PopupResetSuccess/ButtonCloseResetSuccess");
    tapShown(d, "SlotSelect1");
    // Two guardians are owned, so slot 5 of the list is empty and no guardian is chosen any more.
    tapShown(d, "SlotSelect5");
    // Read after the reset above, so the comparison below covers just the taps on the empty slot.
    const auto before = Files::read(SaveSystem::kGuardianFile);
    tapShown(d, "ShowResetButton");
    EXPECT_FALSE(d.shown("boxPopupConfirmReset"));
    tapShown(d, "ShowAbility1");
    EXPECT_FALSE(d.flag("ShowAbility1", "isClicked"));
    EXPECT_EQ(Files::read(SaveSystem::kGuardianFile), before);
    EXPECT_EQ(tickets(), 1);
}

TEST_F(HomeAbility, ATicketSpentElsewhereStopsTheConfirmedReset) {
    own({guardian(12, true, 0, {71})});
    setTickets(1);
    openAbilities();
    tapShown(d, "ShowResetButton");
    // The ticket goes while the popup is already open, so the confirmation has to count the
    // tickets again and not rely on the check that opened it.
    setTickets(0);
    const std::size_t draws = d.test().random().pending();
    tapShown(d, "ButtonYesReset");
    EXPECT_EQ(saved()[0].abilityId1, 71);
    EXPECT_EQ(tickets(), 0);
    EXPECT_FALSE(d.shown("PopupResetSuccess"));
    // The same number of queued values is left, so the ticket is checked before any number is
    // drawn.
    EXPECT_EQ(d.test().random().pending(), draws);
    EXPECT_TRUE(d.logged("HOME: no ability-reset ticket is left"));
}

// An ability file without any "S" row: an "S" roll has nothing to give, so the slot keeps
// its ability and the ticket is not spent.
TEST_F(HomeAbility, ARollThatFindsNothingKeepsTheAbilityAndTheTicket) {
    storeAbilitiesWithoutGrade("S");
    own({guardian(12, true, 0, {71})});
    setTickets(1);
    openAbilities();
    tapShown(d, "ShowResetButton");
    ASSERT_TRUE(d.shown("boxPopupConfirmReset"));
    // Just the grade's number is queued, as no candidate is left to choose among.
    d.test().random().push(1);  // "S"
    tapShown(d, "ButtonYesReset");
    EXPECT_EQ(saved()[0].abilityId1, 71);
    EXPECT_EQ(tickets(), 1);
    EXPECT_FALSE(d.shown("boxPopupConfirmReset"));
    EXPECT_FALSE(d.shown("PopupResetSuccess"));
    EXPECT_TRUE(d.logged("GUARDIAN: no ability of grade S is left to roll"));

    // An "A" roll still works from the same file.
    tapShown(d, "ShowResetButton");
    d.test().random().push(15);
    d.test().random().push(0);
    tapShown(d, "ButtonYesReset");
    // The ticket kept by the failed roll pays for this one: 15 gives an "A" and 0 its first
    // candidate, 47.
    EXPECT_EQ(saved()[0].abilityId1, 47);
    EXPECT_EQ(tickets(), 0);
}

TEST_F(HomeAbility, ClosingTheResetPopupSpendsNothing) {
    own({guardian(12, true, 0, {71})});
    setTickets(1);
    openAbilities();
    tapShown(d, "ShowResetButton");
    // The popup was open with a ticket and a filled slot, so a reset was possible and No alone
    // prevents it.
    tapShown(d, "ButtonNoReset");
    EXPECT_FALSE(d.shown("boxPopupConfirmReset"));
    EXPECT_EQ(saved()[0].abilityId1, 71);
    EXPECT_EQ(tickets(), 1);
}

}  // namespace
}  // namespace numeria
