/*
 * Checks the home screen's two guardian grids in two ways: paging rules called directly on plain
 * values, and the running scene driven by taps and swipes. The scene tests store a collection
 * first, then open the screen and a tab, and compare sprites, texts and flags with the saved list.
 * Pages count from 1 with twelve slots each, while list positions count from 0, so the third slot
 * of page 2 is position 14. The equip and enhance grids follow one shared page, which is why the
 * paging tests look at both.
 */
#include "home/HomeGrid.h"

#include "HomeFixture.h"

namespace numeria {
namespace {

// [SECTION] Rules

TEST(HomeGridRules, PagesOfTwelve) {
    // The page count rounds up: 12 guardians fill one page and the 13th opens a second. An empty
    // collection has 0 pages, not 1, so callers must expect a page number above the page count.
    EXPECT_EQ(kHomeGrid.pageMax(0), 0);
    EXPECT_EQ(kHomeGrid.pageMax(1), 1);
    EXPECT_EQ(kHomeGrid.pageMax(12), 1);
    EXPECT_EQ(kHomeGrid.pageMax(13), 2);
    EXPECT_EQ(kHomeGrid.pageMax(30), 3);
    // The second argument is the slot number from 1, the result a list position from 0: (3 - 1) *
    // 12 + 7 - 1 = 30.
    EXPECT_EQ(kHomeGrid.position(3, 1), 24);
    EXPECT_EQ(kHomeGrid.position(3, 7), 30);
}

// The inputs are the page shown, the page count before the removal and the number of guardians
// left. The page count follows the new number, and the page moves when it would lie past the new
// end, but it stops at 1 even when nothing is left.
TEST(HomeGridRules, RemovalStepsBackOnlyFromAVanishedLastPage) {
    struct Case {
        int page, pageMax, newCount;
        GridPages want;
    };
    // In the fourth row 23 guardians still need two pages, so the count drops from 3 to 2 while
    // page 1 stays open.
    const Case cases[] = {
        {2, 2, 12, {1, 1}},  // the 13th sold from page 2
        {1, 2, 12, {1, 1}},  // sold from page 1
        {2, 2, 13, {2, 2}},  // nothing vanished
        {1, 3, 23, {1, 2}},  // 25 less two, page 1 open
        {2, 2, 11, {1, 1}},  // an enhancement from page 2 of 13
        {1, 1, 0, {1, 0}},   // never before page 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(pagesAfterRemoval(c.page, c.pageMax, c.newCount), c.want)
            << c.page << "/" << c.pageMax << " -> " << c.newCount;
}

// A selection counted as a page slot and as a list position names the same guardian on
// the page shown; on another page the slot lies outside 0 to 11.
TEST(HomeGridRules, ASelectionCountsSlotsOrListPositions) {
    // Each row gives a selection, the page shown, and the position and slot expected there. A page
    // slot gains twelve per page before it, so slot 2 on page 3 is 24 + 2 = 26. A list position
    // loses the same amount, so position 5 seen from page 2 is slot 5 - 12 = -7, which no grid
    // cell matches.
    struct Case {
        HomeSelection selection;
        int page;
        int position;
        int slot;
    };
    const Case cases[] = {
        {HomeSelection::slotOnPage(0),  1, 0,  0},
        {HomeSelection::slotOnPage(2),  3, 26, 2},
        {HomeSelection::slotOnPage(11), 2, 23, 11},
        {HomeSelection::inList(26),     3, 26, 2},
        {HomeSelection::inList(26),     1, 26, 26},
        {HomeSelection::inList(5),      2, 5,  -7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.selection.position(c.page), c.position) << c.selection.index << " on page " << c.page;
        EXPECT_EQ(c.selection.slot(c.page), c.slot) << c.selection.index << " on page " << c.page;
        // Converting to a list position pins the guardian, so a later page turn no longer changes
        // whom the selection names.
        EXPECT_EQ(c.selection.inListOn(c.page), HomeSelection::inList(c.position));
    }
}

// The left arrow is lit when a page lies before this one, the right arrow when one lies after it.
// With 0 pages neither is lit. Page 4 of 3 lies past the end and reports no change at all.
TEST(HomeGridRules, ArrowsByPage) {
    struct Case {
        int page, pageMax;
        bool change, left, right;
    };
    const Case cases[] = {{1, 0, true, false, false}, {1, 1, true, false, false}, {2, 2, true, true, false},
                          {1, 2, true, false, true},  {2, 3, true, true, true},   {4, 3, false, false, false}};
    for (const Case& c : cases) {
        const ArrowLook look = arrowLook(c.page, c.pageMax);
        EXPECT_EQ(look.change, c.change) << c.page << "/" << c.pageMax;
        // Without a change the two directions are not part of the result, so they are compared
        // just for rows that do change.
        if (look.change) {
            EXPECT_EQ(look.left, c.left) << c.page << "/" << c.pageMax;
            EXPECT_EQ(look.right, c.right) << c.page << "/" << c.pageMax;
        }
    }
    EXPECT_EQ(pageText(2, 3), "Page 2 of 3");
    EXPECT_EQ(slotCountText(30, 48), "Slot: 30/48");
}

// [SECTION] Tabs

class HomeTabs : public HomeFixture {};

TEST_F(HomeTabs, EachTabShowsItsPanelAndHandsOverItsFlag) {
    openHome();
    EXPECT_TRUE(d.shown("boxStatus"));
    EXPECT_FALSE(d.shown("boxEquip"));
    EXPECT_FALSE(d.shown("boxEnhance"));
    EXPECT_TRUE(d.flag("MenuStatus", "isActive"));
    EXPECT_FALSE(d.text("textGrade").empty());  // the status panel is filled

    tapShown(d, "MenuEquip");
    EXPECT_TRUE(d.flag("MenuEquip", "isActive"));
    EXPECT_TRUE(d.flag("MenuStatus", "isActive"));  // drops 0.1 s after the switch
    d.runFor(0.1);
    EXPECT_FALSE(d.flag("MenuStatus", "isActive"));
    EXPECT_TRUE(d.shown("boxEquip"));
    EXPECT_FALSE(d.shown("boxStatus"));
    EXPECT_FALSE(d.shown("boxEquipAbility"));
    EXPECT_EQ(d.sprite("SlotSelect1"), sprite::kSlotItemSelected);
    expectDetailShows(0);

    // By the time this helper returns, the 0.1 s hand-over is over: the old tab's flag is already
    // down below, whereas the bare tap above needed extra time.
    openTab("Enhance");
    EXPECT_TRUE(d.shown("boxEnhance"));
    EXPECT_FALSE(d.shown("boxEquip"));
    EXPECT_FALSE(d.flag("MenuEquip", "isActive"));
    EXPECT_TRUE(d.flag("MenuEnhance", "isActive"));
    EXPECT_EQ(d.text("textEnhanceStatus"), "Status: -");

    openTab("Status");
    EXPECT_TRUE(d.shown("boxStatus"));
    EXPECT_FALSE(d.shown("boxEnhance"));
}

TEST_F(HomeTabs, TappingTheOpenTabKeepsPageAndSelection) {
    own(collection(25));
    openHome();
    openTab("Equip");
    tapShown(d, "ArrowRight");
    tapShown(d, "SlotSelect3");
    openTab("Equip");
    EXPECT_EQ(home().page, 2);
    // Page 2, third slot: 12 + 2 = 14. The second opening of the same tab must not sort again or
    // go back to the first page.
    EXPECT_EQ(home().selection, HomeSelection::inList(14));
    // Another tab and back: sorted again, page 1.
    openTab("Enhance");
    openTab("Equip");
    EXPECT_EQ(home().page, 1);
    EXPECT_EQ(home().selection, HomeSelection::inList(0));
}

// The order is written to the save, not just drawn: the equipped guardian leads whatever its
// grade, then better grades come before lower ones.
TEST_F(HomeTabs, OpeningATabSavesTheDefaultOrder) {
    // Stored out of order: the equipped one last, an "S" before a "D".
    own({guardian(0), guardian(12), guardian(42, true)});
    openHome();
    openTab("Equip");
    const std::vector<GuardianOwn> list = saved();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, 42);
    EXPECT_EQ(list[1].id, 12);
    EXPECT_EQ(list[2].id, 0);
    // Sorting also renumbers the unique ids, so each one equals its guardian's place in the saved
    // list.
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].uniqueId, static_cast<int>(i));
    expectGridsShowSavedPage(1);
}

// [SECTION] Paging

class HomePaging : public HomeFixture {
protected:
    // Thirty guardians make pages of 12, 12 and 6. The collection is stored before the screen
    // opens, and the tab then puts it in the default order that the tests compare with.
    void SetUp() override {
        own(collection(30));
        openHome();
        openTab("Equip");
    }
    // Holds right after a page turn or on a fresh tab, when the first slot is selected. The detail
    // panel must then show the page's first guardian, for page 3 position (3 - 1) * 12 = 24. The
    // page count of 3 is fixed by the collection in SetUp.
    void expectPage(int page) {
        EXPECT_EQ(home().page, page);
        EXPECT_EQ(d.text("selectedPage"), pageText(page, 3));
        EXPECT_EQ(d.text("textEnhancePage"), pageText(page, 3));
        expectGridsShowSavedPage(page);
        expectDetailShows(static_cast<std::size_t>((page - 1) * 12));
        EXPECT_EQ(d.sprite("SlotSelect1"), sprite::kSlotItemSelected);
    }
};

TEST_F(HomePaging, ThirtyGuardiansByArrow) {
    expectPage(1);
    EXPECT_EQ(d.sprite("ArrowLeft"), sprite::kSlotNavigationDisabled);
    EXPECT_EQ(d.sprite("ArrowRight"), sprite::kSlotNavigationEnabled);
    EXPECT_FALSE(d.flag("ArrowLeft", "isIddle"));
    EXPECT_TRUE(d.flag("ArrowRight", "isIddle"));

    tapShown(d, "ArrowRight");
    expectPage(2);
    // A tap on one grid's arrow sets the click flag on the other grid's twin as well.
    EXPECT_TRUE(d.flag("ArrowRight", "isClicked"));
    EXPECT_TRUE(d.flag("ArrowEnhanceRight", "isClicked"));
    d.runFor(0.1);
    EXPECT_FALSE(d.flag("ArrowRight", "isClicked"));
    EXPECT_TRUE(d.flag("ArrowLeft", "isIddle"));
    EXPECT_TRUE(d.flag("ArrowRight", "isIddle"));

    tapShown(d, "ArrowRight");
    expectPage(3);
    EXPECT_EQ(d.text("selectedMaxSlot"), "Slot: 30/48");
    EXPECT_EQ(d.find("selectedMaxSlot")->txt().color, (Color{0, 0, 0, 255}));
    EXPECT_EQ(d.sprite("ArrowRight"), sprite::kSlotNavigationDisabled);
    EXPECT_EQ(d.sprite("ArrowEnhanceLeft"), sprite::kSlotNavigationEnabled);
    // Lets the click flag of the last accepted turn run out, so that a flag seen after the next
    // tap could come from that tap alone.
    d.runFor(0.2);

    // The last page is the last: no turn, no click.
    tapShown(d, "ArrowRight");
    expectPage(3);
    EXPECT_FALSE(d.flag("ArrowRight", "isClicked"));

    // No time passes between these two taps, so a running click animation must not hold up the
    // next turn.
    tapShown(d, "ArrowLeft");
    tapShown(d, "ArrowLeft");
    expectPage(1);
    d.runFor(0.2);
    tapShown(d, "ArrowLeft");
    expectPage(1);
    EXPECT_FALSE(d.flag("ArrowLeft", "isClicked"));
}

TEST_F(HomePaging, ThirtyGuardiansBySwipe) {
    d.swipe(false);  // the finger moves right: next page
    expectPage(2);
    d.swipe(false);
    expectPage(3);
    d.swipe(false);
    expectPage(3);
    d.swipe(true);
    expectPage(2);

    // The enhance grid pages the same way; the status tab does not page.
    openTab("Enhance");
    // The equip tab was left on page 2, and opening the enhance tab starts at page 1 again.
    EXPECT_EQ(home().page, 1);
    d.swipe(false);
    EXPECT_EQ(home().page, 2);
    expectGridsShowSavedPage(2);
    openTab("Status");
    d.swipe(false);
    // Page 2 is kept from the enhance tab: opening the status tab does not reset it, and the swipe
    // there does not move it.
    EXPECT_EQ(home().page, 2);
}

// Page 3 holds positions 24 to 29, so its seventh slot is position 30, one past the last guardian.
// The selection and its highlight move there, while the detail panel stays on position 24. Code
// that reads the selection must therefore allow for a position without a guardian.
TEST_F(HomePaging, AnEmptySlotKeepsTheDetailPanel) {
    tapShown(d, "ArrowRight");
    tapShown(d, "ArrowRight");
    const std::string shown = d.text("selectedGuardianName");
    tapShown(d, "SlotSelect7");
    EXPECT_EQ(d.sprite("SlotSelect7"), sprite::kSlotItemSelected);
    EXPECT_EQ(d.sprite("SlotSelect1"), sprite::kSlotItem);
    EXPECT_EQ(home().selection, HomeSelection::inList(30));
    EXPECT_EQ(d.text("selectedGuardianName"), shown);
    expectDetailShows(24);
}

// A blanked arrow still takes taps. The turn it causes repaints the arrows while the ability panel
// stays open, and a second tap on the detail button is what closes the panel.
TEST_F(HomePaging, TheAbilityPanelBlanksTheArrowsUntilThePageTurns) {
    tapShown(d, "ButtonDetail");
    EXPECT_EQ(d.text("buttonAbility"), "List");
    EXPECT_EQ(d.sprite("ArrowLeft"), sprite::kBlank);
    EXPECT_EQ(d.sprite("ArrowRight"), sprite::kBlank);
    tapShown(d, "ArrowRight");
    EXPECT_EQ(home().page, 2);
    EXPECT_TRUE(d.shown("boxEquipAbility"));
    EXPECT_EQ(d.sprite("ArrowLeft"), sprite::kSlotNavigationEnabled);
    tapShown(d, "ButtonDetail");
    EXPECT_EQ(d.text("buttonAbility"), "Ability");
    EXPECT_FALSE(d.shown("boxEquipAbility"));
}

// No popup lets the grids turn under it, by arrow or by swipe.
TEST_F(HomePaging, NoPageTurnsWhileAPopupIsUp) {
    const char* popups[] = {"boxPopupConfirmation", "boxPopupConfirmReset", "boxPopupSelectEnhance",
                            "boxPopupRestrictEquip", "PopupOffer", "PopupSuccess", "PopupResetSuccess"};
    tapShown(d, "ArrowRight");
    for (const char* popup : popups) {
        // The popup is shown directly, without the steps that normally lead to it, so being
        // visible is enough to hold the page.
        d.find(popup)->setShown(true);
        tapShown(d, "ArrowRight");
        d.swipe(true);
        d.swipe(false);
        tapShown(d, "ArrowLeft");
        EXPECT_EQ(home().page, 2) << popup;
        d.find(popup)->setShown(false);
    }
    // With the popups hidden again the same arrow works, so the hold leaves nothing behind.
    tapShown(d, "ArrowRight");
    EXPECT_EQ(home().page, 3);
}

TEST_F(HomePaging, TheSalePopupHoldsThePageAgainstSwipes) {
    tapShown(d, "SlotSelect2");
    tapShown(d, "ButtonSell");
    ASSERT_TRUE(d.shown("boxPopupConfirmation"));
    d.swipe(false);
    EXPECT_EQ(home().page, 1);
    // The second slot of page 1 is position 1. It must still be selected when the player answers,
    // or the sale would concern another guardian than the one picked.
    EXPECT_EQ(home().selection, HomeSelection::inList(1));
    tapShown(d, "ButtonNoDiscard");
    d.swipe(false);
    EXPECT_EQ(home().page, 2);
}

// [SECTION] Grid contents

class HomeGridContents : public HomeFixture {};

// Position 12 is alone on page 2, so the second slot there must show the blank frame and no
// remains of page 1.
TEST_F(HomeGridContents, ThirteenGuardiansLeaveOneOnPageTwo) {
    own(collection(13));
    openHome();
    openTab("Equip");
    tapShown(d, "ArrowRight");
    expectGridsShowSavedPage(2);
    EXPECT_EQ(d.sprite("ShowSlotGrade2"), sprite::kBlankGuardian);
    EXPECT_EQ(d.sprite("ArrowLeft"), sprite::kSlotNavigationEnabled);
    EXPECT_EQ(d.sprite("ArrowRight"), sprite::kSlotNavigationDisabled);
    // The equipped guardian is on page 1: no marker here.
    for (int slot = 1; slot <= 12; ++slot) EXPECT_FALSE(d.shown("equipedSlot" + std::to_string(slot)));
}

// Exactly twelve is the edge case: the first page is full, yet no empty second page may open by
// arrow or swipe.
TEST_F(HomeGridContents, TwelveGuardiansFitOnePage) {
    own(collection(12));
    openHome();
    openTab("Equip");
    EXPECT_EQ(d.sprite("ArrowLeft"), sprite::kSlotNavigationDisabled);
    EXPECT_EQ(d.sprite("ArrowRight"), sprite::kSlotNavigationDisabled);
    EXPECT_FALSE(d.flag("ArrowRight", "isIddle"));
    tapShown(d, "ArrowRight");
    d.swipe(false);
    EXPECT_EQ(home().page, 1);
    expectGridsShowSavedPage(1);
}

// The equipped "C" comes first, then "S", "A", "B" and "D", so the five slots show five different
// frames. The checks switch from one grid to the other to cover both.
TEST_F(HomeGridContents, GradeFramesLevelsAndTheFullCount) {
    // Species 0 "D", 42 "C", 4 "B", 8 "A", 12 "S".
    own({guardian(42, true, 11), guardian(12), guardian(8), guardian(4), guardian(0)});
    setMaxSlot(5);
    openHome();
    openTab("Equip");
    EXPECT_EQ(d.sprite("ShowSlotGrade1"), "slotGradeBlue");
    EXPECT_EQ(d.sprite("ShowSlotGrade2"), "slotGradePurple");
    EXPECT_EQ(d.sprite("ShowSlotGrade3"), "slotGradeYellow");
    EXPECT_EQ(d.sprite("ShowEnhanceSlotGrade4"), "slotGradeRed");
    EXPECT_EQ(d.sprite("ShowEnhanceSlotGrade5"), "slotGradeGreen");
    EXPECT_EQ(d.text("textLevel1"), "Lv.3");  // grade "C": 2 then 9 more to level 3
    EXPECT_EQ(d.text("textLevelEnhance1"), "Lv.3");
    EXPECT_EQ(d.text("selectedMaxSlot"), "Slot: 5/5");
    // The count turns red once the slots are full, here 5 of 5, while 30 of 48 stays black.
    EXPECT_EQ(d.find("selectedMaxSlot")->txt().color, (Color{163, 26, 33, 255}));
    EXPECT_EQ(d.find("textEnhanceMaxSlot")->txt().color, (Color{163, 26, 33, 255}));
}

}  // namespace
}  // namespace numeria
