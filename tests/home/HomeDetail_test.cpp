/*
 * Checks the sale prices and texts, then drives the detail panel of the Equip tab: what it shows,
 * equipping and selling. Each panel test opens the screen, picks a slot by tap and compares the
 * panel with the saved guardians and the gold. A sale takes two steps, the question and the
 * confirmation, and the choice or the equipped guardian may change between them. Slots are counted
 * from 1, while the saved list and expectDetailShows() count from 0, so SlotSelect2 goes with
 * index 1.
 */
#include "home/HomeDetail.h"

#include "HomeFixture.h"
#include "engine/Files.h"

namespace numeria {
namespace {

// [SECTION] Rules

TEST(HomeDetailRules, SalePriceByGrade) {
    EXPECT_EQ(salePrice(Grade::D), 500);
    EXPECT_EQ(salePrice(Grade::C), 1000);
    EXPECT_EQ(salePrice(Grade::B), 2000);
    EXPECT_EQ(salePrice(Grade::A), 5000);
    EXPECT_EQ(salePrice(Grade::S), 10000);
    // "E" is a grade without a price, so it brings 0 and does not fail.
    EXPECT_EQ(salePrice(Grade::E), 0);
    // Grade letters are case-sensitive: "s" is worth nothing, just like an empty text.
    EXPECT_EQ(salePrice(gradeOf("s")), 0);
    EXPECT_EQ(salePrice(gradeOf("")), 0);
}

TEST(HomeDetailRules, TheSaleQuestionHasThreeLines) {
    EXPECT_EQ(saleQuestion("Minus Dog", 1000), "Are You Sure to Discard \nMinus Dog\n for 1000 Gold?");
    // Without enhancement points the name stands alone, with no "(+0)" after it.
    EXPECT_EQ(detailName("Minus Dog", 0), "Minus Dog");
    EXPECT_EQ(detailName("Minus Dog", 1), "Minus Dog (+1)");
    EXPECT_EQ(detailName("Minus Dog", 2), "Minus Dog (+2)");
}

// [SECTION] The panel

class HomeDetail : public HomeFixture {};

TEST_F(HomeDetail, ShowsTheChosenGuardiansStatsAndBonuses) {
    // Minus Dog (hp 40, sp 25, atk 3, time 80) with HP, ATK, time and SP abilities and
    // two enhancement points.
    own({guardian(42, true, 0, {8, 7, 9, 10}, 2), guardian(12)});
    openHome();
    openTab("Equip");
    EXPECT_EQ(d.text("selectedGuardianName"), "Minus Dog (+2)");
    EXPECT_EQ(d.text("selectedGuardianLevel"), "Level: 1");
    EXPECT_EQ(d.text("selectedGuardianStatus"), ": 40\n: 25\n: 80\n: 3");
    // The lines follow the stats beside them: HP, SP, time, ATK. A loss puts its minus before the
    // brackets, so -3 SP reads " - (3)".
    EXPECT_EQ(d.text("selectedGuardianStatusAdditional"), " + (50)\n - (3)\n + (90)\n + (11)");
    EXPECT_EQ(d.text("selectedGuardianStrong"), "-");
    EXPECT_EQ(d.text("selectedGuardianWeak"), "+");
    EXPECT_EQ(d.text("selectedGuardianStrongCard"), "-");
    EXPECT_EQ(d.text("selectedGuardianExp"), "Exp: 0/2");
    EXPECT_EQ(d.text("textSkillTitle"), "Dog Paw");
    EXPECT_EQ(d.text("selectedCardGuardianSymbol"), "-");
    EXPECT_EQ(d.sprite("ShowCardTemplate"), "cardTemplateC");
    EXPECT_EQ(d.sprite("ShowCardGrade"), "cardGradeC");
    expectDetailShows(0);

    tapShown(d, "SlotSelect2");
    const Guardian& s = guardianSpecies(12);
    EXPECT_EQ(d.text("selectedGuardianName"), s.name);
    // No bonus still leaves three line breaks, one empty line for each of the four stats.
    EXPECT_EQ(d.text("selectedGuardianStatusAdditional"), "\n\n\n");
    EXPECT_EQ(d.sprite("ShowCardTemplate"), "cardTemplateS");
    expectDetailShows(1);
}

// [SECTION] Equip

TEST_F(HomeDetail, EquipMovesTheOneEquippedGuardian) {
    own({guardian(42, true), guardian(5), guardian(0)});
    openHome();
    openTab("Equip");
    tapShown(d, "SlotSelect3");
    EXPECT_EQ(d.sprite("ButtonEquip"), sprite::kEquipEnabled);
    tapShown(d, "ButtonEquip");

    const std::vector<GuardianOwn> list = saved();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(list[0].isEquip);
    EXPECT_FALSE(list[1].isEquip);
    // Equipping moves the flag and not the guardian: it stays third in the list, where slot 3 was
    // tapped.
    EXPECT_TRUE(list[2].isEquip);
    expectGridsShowSavedPage(1);
    expectDetailShows(2);
    EXPECT_TRUE(d.flag("ButtonEquip", "isClicked"));
    // The click flag is cleared after a short time, so it has to be checked before time runs on.
    d.runFor(0.1);
    EXPECT_FALSE(d.flag("ButtonEquip", "isClicked"));

    // Equipping it again changes nothing and does not animate.
    const auto before = Files::read(SaveSystem::kGuardianFile);
    tapShown(d, "ButtonEquip");
    EXPECT_FALSE(d.flag("ButtonEquip", "isClicked"));
    EXPECT_EQ(Files::read(SaveSystem::kGuardianFile), before);
}

// [SECTION] Sale

TEST_F(HomeDetail, SellingCreditsTheGradesPriceAndRenumbers) {
    // After the default order: 42 (equipped), 12 "S", 4 "B", 0 "D".
    own({guardian(42, true), guardian(0), guardian(4), guardian(12)});
    openHome();
    openTab("Equip");
    // Opening the screen saves the sorted list: species 12 was stored last and now stands second,
    // behind the equipped one.
    ASSERT_EQ(saved()[1].id, 12);

    tapShown(d, "SlotSelect2");
    tapShown(d, "ButtonSell");
    EXPECT_TRUE(d.shown("boxPopupConfirmation"));
    EXPECT_TRUE(d.shown("buttonYesDiscard"));
    EXPECT_EQ(d.text("popupConfirmationText"), saleQuestion(guardianSpecies(12).name, 10000));
    EXPECT_TRUE(d.flag("ButtonSell", "isClicked"));
    tapShown(d, "buttonYesDiscard");

    std::vector<GuardianOwn> list = saved();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, 42);
    EXPECT_EQ(list[1].id, 4);
    EXPECT_EQ(list[2].id, 0);
    // Unique ids are the places in the list, so a sale must close the gap: species 4 goes from 2
    // to 1 and species 0 from 3 to 2.
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].uniqueId, static_cast<int>(i));
    // The gold at the start plus the price of an "S".
    EXPECT_EQ(gold(), 10000 + 10000);
    EXPECT_EQ(d.text("textGold"), "20000");
    EXPECT_FALSE(d.shown("boxPopupConfirmation"));
    // The sold guardian's slot was 2; after a sale the choice returns to the first one.
    EXPECT_EQ(d.sprite("SlotSelect1"), sprite::kSlotItemSelected);
    expectGridsShowSavedPage(1);
    expectDetailShows(0);
    const auto& played = d.test().audio().played();
    EXPECT_NE(std::find(played.begin(), played.end(), "getCoin"), played.end());

    // A grade "D" one brings 500.
    tapShown(d, "SlotSelect3");
    tapShown(d, "ButtonSell");
    tapShown(d, "buttonYesDiscard");
    EXPECT_EQ(gold(), 20500);
    EXPECT_EQ(saved().size(), 2u);
}

TEST_F(HomeDetail, TheEquippedGuardianIsNeverForSale) {
    // No guardians are stored here: the fixture's own single guardian is the equipped one.
    openHome();
    openTab("Equip");
    tapShown(d, "ButtonSell");
    EXPECT_TRUE(d.shown("boxPopupRestrictEquip"));
    EXPECT_EQ(d.text("restrictSelectEquip"), "You can't sell equiped guardian");
    EXPECT_FALSE(d.shown("boxPopupConfirmation"));
    // The refused sale still animates the button, unlike a tap with an empty slot chosen.
    EXPECT_TRUE(d.flag("ButtonSell", "isClicked"));
    tapShown(d, "ButtonCloseRestrict");
    EXPECT_FALSE(d.shown("boxPopupRestrictEquip"));
    EXPECT_EQ(saved().size(), 1u);
}

TEST_F(HomeDetail, SellingTheLastPagesOnlyGuardianTurnsBack) {
    // 12 fit on a page, so the 13th stands alone on page 2.
    own(collection(13));
    openHome();
    openTab("Equip");
    tapShown(d, "ArrowRight");
    // No slot is tapped after turning the page, so the sale takes the guardian page 2 chooses by
    // itself.
    tapShown(d, "ButtonSell");
    tapShown(d, "buttonYesDiscard");
    EXPECT_EQ(home().page, 1);
    EXPECT_EQ(home().pageMax, 1);
    EXPECT_EQ(d.text("selectedPage"), "Page 1 of 1");
    EXPECT_EQ(d.sprite("ArrowLeft"), sprite::kSlotNavigationDisabled);
    expectGridsShowSavedPage(1);
    expectDetailShows(0);
}

TEST_F(HomeDetail, SellingFromTheFirstOfTwoPagesStaysThere) {
    own(collection(13));
    openHome();
    openTab("Equip");
    tapShown(d, "SlotSelect4");
    tapShown(d, "ButtonSell");
    tapShown(d, "buttonYesDiscard");
    EXPECT_EQ(home().page, 1);
    // 13 - 1 = 12 fill one page, so the page count drops although the sale was made on page 1.
    EXPECT_EQ(home().pageMax, 1);
    EXPECT_EQ(saved().size(), 12u);
}

TEST_F(HomeDetail, AnEmptySlotCanBeNeitherSoldNorEquipped) {
    own({guardian(42, true), guardian(5), guardian(0)});
    openHome();
    openTab("Equip");
    // A guardian that could be sold is chosen first, so a choice left over from it would open the
    // popup below.
    tapShown(d, "SlotSelect2");
    tapShown(d, "SlotSelect7");
    const auto before = Files::read(SaveSystem::kGuardianFile);
    tapShown(d, "ButtonSell");
    EXPECT_FALSE(d.shown("boxPopupConfirmation"));
    EXPECT_FALSE(d.shown("boxPopupRestrictEquip"));
    EXPECT_FALSE(d.flag("ButtonSell", "isClicked"));
    tapShown(d, "ButtonEquip");
    EXPECT_FALSE(d.flag("ButtonEquip", "isClicked"));
    EXPECT_EQ(Files::read(SaveSystem::kGuardianFile), before);
    EXPECT_EQ(gold(), 10000);
}

// The popup names a guardian; moving the selection while it is up changes nothing.
TEST_F(HomeDetail, TheSaleSellsTheGuardianThePopupNamed) {
    own({guardian(42, true), guardian(12), guardian(4), guardian(0)});
    openHome();
    openTab("Equip");
    tapShown(d, "SlotSelect2");  // species 12, "S"
    tapShown(d, "ButtonSell");
    tapShown(d, "SlotSelect3");  // species 4, "B", chosen while the popup is up
    tapShown(d, "buttonYesDiscard");
    const std::vector<GuardianOwn> list = saved();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, 42);
    EXPECT_EQ(list[1].id, 4);
    EXPECT_EQ(list[2].id, 0);
    // 10000 + 10000: the price is that of the "S" the popup named, not the 2000 of the "B" chosen
    // later.
    EXPECT_EQ(gold(), 20000);
}

TEST_F(HomeDetail, AGuardianEquippedWhileItsSalePopupIsUpIsKept) {
    own({guardian(42, true), guardian(12)});
    openHome();
    openTab("Equip");
    tapShown(d, "SlotSelect2");
    tapShown(d, "ButtonSell");
    // An equipped guardian may not be sold, and this one becomes equipped after the question has
    // passed that check, so the confirmation must check again.
    tapShown(d, "ButtonEquip");
    tapShown(d, "buttonYesDiscard");
    const std::vector<GuardianOwn> list = saved();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[1].isEquip);
    EXPECT_EQ(gold(), 10000);
    EXPECT_FALSE(d.shown("boxPopupConfirmation"));
    // The refusal is logged with the same words as for a guardian that is gone, although this one
    // is still in the list.
    EXPECT_TRUE(d.logged("HOME: the guardian the sale was asked for is no longer there"));
}

TEST_F(HomeDetail, ClosingTheSalePopupSellsNothing) {
    own({guardian(42, true), guardian(12)});
    openHome();
    openTab("Equip");
    tapShown(d, "SlotSelect2");
    tapShown(d, "ButtonSell");
    // The question was open for a guardian that may be sold, so No alone keeps the list and the
    // gold as they were.
    tapShown(d, "ButtonNoDiscard");
    EXPECT_FALSE(d.shown("boxPopupConfirmation"));
    EXPECT_EQ(saved().size(), 2u);
    EXPECT_EQ(gold(), 10000);
}

}  // namespace
}  // namespace numeria
