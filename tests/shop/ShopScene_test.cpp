// The shop screen played headless: the card store's pages by arrow and swipe, purchases
// for gold and gems (checked in the save files), the refusals, and the ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Driver.h"
#include "data/SpriteNames.h"
#include "shop/ShopCard.h"
#include "shop/ShopOffers.h"
#include "data/GuardianCatalogue.h"
#include "save/SaveSystem.h"
#include "support/TapShown.h"

namespace numeria {
namespace {

// Plays the shop scene through a Driver that taps objects by name and advances time, then compares
// the screen with the offer lists and the purchases with the save files. A test first writes the
// player's grade and balance, then opens the store, since the grade decides the stock. Balances
// and guardians are read back through SaveSystem, so a purchase counts only once it is stored.
// Some tests also change the save under an open popup to show that the screen goes by the stored
// values.
class ShopScreen : public ::testing::Test {
protected:
    // New for each test, and the tests rely on that: they start with the starter as the only
    // guardian owned.
    Driver d;

    // [SECTION] Save files
    static void setPlayer(const std::string& grade, int gold, int gem, int maxSlot = 48) {
        // Loads before it saves, so fields not named here keep their values. It can also be called
        // while the scene is open.
        PlayerData p = SaveSystem::LoadPlayer();
        p.grade = grade;
        p.gold = gold;
        p.gem = gem;
        p.maxSlot = maxSlot;
        SaveSystem::SavePlayer(p);
    }
    // Loads afresh on each call, so a check after a tap sees what the tap stored.
    static PlayerData player() { return SaveSystem::LoadPlayer(); }
    static std::vector<GuardianOwn> owned() { return SaveSystem::LoadGuardianPlayer().guardiansOwn; }
    // Adds up the totals of every record of the species; one without a record gives 0.
    static int encyclopediaTotal(int species) {
        int total = 0;
        for (const GuardianRecord& r : SaveSystem::LoadGuardianRecord().guardianRecord)
            if (r.id == species) total += r.total;
        return total;
    }

    // [SECTION] The screen
    void openShop() {
        ASSERT_TRUE(d.load("ShopScene"));
        d.runFor(1.1);
    }
    void openStore() {
        openShop();
        tapShown(d, "ButtonCardStore");
    }
    // Looked up on each call instead of kept, because the object belongs to the current scene. The
    // scene must be the shop.
    ShopCard& card() { return *d.engine().scene()->findObjectOfType<ShopCard>(); }

    // Slot N shows the offer at list position (page - 1) x 5 + N - 1 of `grade`, or blank.
    void expectPageShows(const std::string& grade, int page) {
        const std::vector<Guardian> offers = getListGuardianStoreCard(grade);
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string n = std::to_string(slot);
            // For example, slot 5 of page 2 is position (2 - 1) x 5 + 5 - 1 = 9, the last offer of
            // grade E.
            const std::size_t position = static_cast<std::size_t>((page - 1) * 5 + slot - 1);
            // Past the end of the list the slot must be cleared, so nothing remains of an offer
            // shown there before.
            if (position >= offers.size()) {
                EXPECT_EQ(d.text("ShopCardName" + n), "") << "slot " << slot;
                EXPECT_EQ(d.sprite("ShowShopSlot" + n), sprite::kBlankGuardian) << "slot " << slot;
                EXPECT_EQ(d.sprite("ShowShopGrade" + n), sprite::kBlankGuardian) << "slot " << slot;
                continue;
            }
            const Guardian& offer = offers[position];
            const bool gem = offer.costType == "Gem";
            EXPECT_EQ(d.text("ShopCardName" + n), offer.name) << "slot " << slot << " of page " << page;
            EXPECT_EQ(d.text("ShopCardSkill" + n), "Skill: " + offer.skill + "\n" + offer.skillDesc);
            EXPECT_EQ(d.text("ShopCardPrice" + n), std::to_string(offer.price) + " " + offer.costType);
            EXPECT_EQ(d.sprite("ShowShopSlot" + n), *guardianPictureName(offer.id, "icon"));
            EXPECT_EQ(d.sprite("ShowShopGrade" + n), "cardGrade" + offer.grade);
            // Exactly one of the two currency pictures is shown, and the price colour below has to
            // agree with it.
            EXPECT_EQ(d.shown("costTypeGem" + n), gem) << "slot " << slot;
            EXPECT_EQ(d.shown("costTypeGold" + n), !gem) << "slot " << slot;
            const Color colour = d.find("ShopCardPrice" + n)->txt().color;
            EXPECT_EQ(colour, gem ? kShopGemPriceColor : kShopGoldPriceColor) << "slot " << slot;
        }
    }
    // The arrows' pictures and "isIddle" flags.
    void expectArrows(bool left, bool right) {
        // Picture and flag are checked together: an arrow that looks enabled must also be flagged
        // so.
        EXPECT_EQ(d.sprite("ShopArrowLeft"), left ? sprite::kSlotNavigationEnabled : sprite::kSlotNavigationDisabled);
        EXPECT_EQ(d.sprite("ShopArrowRight"), right ? sprite::kSlotNavigationEnabled : sprite::kSlotNavigationDisabled);
        EXPECT_EQ(d.flag("ShopArrowLeft", "isIddle"), left);
        EXPECT_EQ(d.flag("ShopArrowRight", "isIddle"), right);
    }
    void expectNoPopup() {
        EXPECT_FALSE(d.shown("boxPopupConfirmation"));
        EXPECT_FALSE(d.shown("PopupOffer"));
        EXPECT_FALSE(d.shown("PopupLimitSlot"));
    }
};

// [SECTION] Menu and pages

TEST_F(ShopScreen, OpensOnTheMainMenuWhereSwipesDoNothing) {
    // No gold and no gems: looking through the store needs neither.
    setPlayer("S", 0, 0);
    openShop();
    EXPECT_TRUE(d.shown("showMainMenu"));
    EXPECT_FALSE(d.shown("showCardStore"));
    // The page count is set when the card store opens, so on the main menu it is still 0.
    EXPECT_EQ(card().pageMax, 0);
    // This swipe asks for the next page, the direction that could move from page 1 if the menu
    // listened to it.
    d.swipe(false);
    d.step();
    EXPECT_EQ(card().page, 1);
    EXPECT_TRUE(d.shown("CurrencyHeader"));

    tapShown(d, "ButtonCardStore");
    EXPECT_FALSE(d.shown("showMainMenu"));
    EXPECT_TRUE(d.shown("showCardStore"));
    // 35 offers at five a page.
    EXPECT_EQ(card().pageMax, 7);
    expectPageShows("S", 1);
    expectArrows(false, true);
    EXPECT_EQ(d.text("textShopPage"), "Page 1 of 7");
}

TEST_F(ShopScreen, GradeEPagesByArrowAndSwipeWithoutWrapping) {
    setPlayer("E", 0, 0);
    openStore();
    EXPECT_EQ(card().pageMax, 2);
    expectPageShows("E", 1);
    expectArrows(false, true);

    tapShown(d, "ShopArrowLeft");  // nothing before page 1
    EXPECT_EQ(card().page, 1);
    // An arrow with nowhere to go does not even start its click effect.
    EXPECT_FALSE(d.flag("ShopArrowLeft", "isClicked"));

    tapShown(d, "ShopArrowRight");
    EXPECT_EQ(card().page, 2);
    expectPageShows("E", 2);
    expectArrows(true, false);
    EXPECT_TRUE(d.flag("ShopArrowRight", "isClicked"));
    d.runFor(0.1);
    EXPECT_FALSE(d.flag("ShopArrowRight", "isClicked")) << "cleared 0.1 s later";

    d.swipe(false);  // the finger moves right: the next page, and there is none
    d.step();
    EXPECT_EQ(card().page, 2);
    d.swipe(true);  // the finger moves left: the previous page
    d.step();
    EXPECT_EQ(card().page, 1);
    expectPageShows("E", 1);
    expectArrows(false, true);
    // A swipe sets the same click flag as a tap on the matching arrow.
    EXPECT_TRUE(d.flag("ShopArrowLeft", "isClicked"));
    d.runFor(0.2);
    EXPECT_FALSE(d.flag("ShopArrowLeft", "isClicked"));
}

TEST_F(ShopScreen, GradeSHasSevenPagesWithBothArrowsInTheMiddle) {
    setPlayer("S", 0, 0);
    openStore();
    // Starts at 2 because the store opens on page 1 and each tap moves on by one.
    for (int page = 2; page <= 7; ++page) {
        tapShown(d, "ShopArrowRight");
        ASSERT_EQ(card().page, page);
        expectPageShows("S", page);
        // Page 7 is left out because its right arrow is disabled; that is checked after the loop.
        if (page < 7) expectArrows(true, true);
    }
    expectArrows(true, false);
    tapShown(d, "ShopArrowRight");
    EXPECT_EQ(card().page, 7);
}

TEST_F(ShopScreen, BackToTheMenuAndInAgainStartsOnPageOne) {
    setPlayer("B", 0, 0);
    openStore();
    tapShown(d, "ShopArrowRight");
    tapShown(d, "ShopArrowRight");
    ASSERT_EQ(card().page, 3);
    tapShown(d, "ButtonBackMainMenu");
    EXPECT_TRUE(d.shown("showMainMenu"));
    EXPECT_FALSE(d.shown("showCardStore"));
    // Swiped on the menu, where it must not move the page the store opens on next.
    d.swipe(false);
    d.step();
    tapShown(d, "ButtonCardStore");
    EXPECT_EQ(card().page, 1);
    expectPageShows("B", 1);
    expectArrows(false, true);
}

// [SECTION] Purchases

TEST_F(ShopScreen, BuyingWithGemsChargesAndStoresTheGuardianTheSlotShows) {
    setPlayer("E", 0, 2500);
    openStore();
    // Makes sure the slot shows the offer meant before it is bought, so a changed stock fails here
    // and not in the sums.
    ASSERT_EQ(d.text("ShopCardName2"), "Minus Mantis");
    tapShown(d, "ShopSlot2");
    ASSERT_TRUE(d.shown("boxPopupConfirmation"));
    EXPECT_EQ(d.text("ConfirmationCardBuy"), "Buy card\nMinus Mantis\n for 2100 Gem?");
    EXPECT_EQ(player().gem, 2500) << "nothing charged before Yes";

    tapShown(d, "ButtonYesBuy");
    expectNoPopup();
    // 2500 - 2100 = 400.
    EXPECT_EQ(player().gem, 400);
    EXPECT_EQ(player().gold, 0);
    const std::vector<GuardianOwn> list = owned();
    ASSERT_EQ(list.size(), 2u);
    // The starter has unique id 0, so the first guardian bought gets 1.
    EXPECT_EQ(list[1].uniqueId, 1);
    EXPECT_EQ(list[1].id, 150);
    EXPECT_FALSE(list[1].isEquip);
    // The ability is rolled, so only its presence can be checked, not which one it is.
    EXPECT_NE(list[1].abilityId1, 0) << "an S guardian comes with a rolled first ability";
    EXPECT_EQ(list[1].abilityId2 + list[1].abilityId3 + list[1].abilityId4 + list[1].curExp + list[1].plusStat, 0);
    EXPECT_EQ(encyclopediaTotal(150), 1);
    EXPECT_EQ(d.text("CurrencyHeader/textGem"), "400") << "the header shows the new balance";
    expectPageShows("E", 1);  // the page is not redrawn, and needs not be
}

TEST_F(ShopScreen, GoldEqualToThePriceBuysAndOneLessIsRefused) {
    // One gold less than the 5000 asked for slot 5 of page 2.
    setPlayer("E", 4999, 0);
    openStore();
    tapShown(d, "ShopArrowRight");
    ASSERT_EQ(d.text("ShopCardName5"), "Divide Slime");
    tapShown(d, "ShopSlot5");
    EXPECT_FALSE(d.shown("boxPopupConfirmation"));
    ASSERT_TRUE(d.shown("PopupOffer"));
    EXPECT_EQ(d.text("ConfirmationOffer"), "You doesn't have enough golds.");
    tapShown(d, "ButtonCloseOffer");
    expectNoPopup();
    EXPECT_EQ(player().gold, 4999);
    EXPECT_EQ(owned().size(), 1u);

    // Changes the save with the store still open. The next tap must read the balance again, or it
    // would refuse as before.
    setPlayer("E", 5000, 0);
    tapShown(d, "ShopSlot5");
    ASSERT_TRUE(d.shown("boxPopupConfirmation"));
    tapShown(d, "ButtonYesBuy");
    EXPECT_EQ(player().gold, 0);
    ASSERT_EQ(owned().size(), 2u);
    EXPECT_EQ(owned()[1].id, 3);
    EXPECT_EQ(owned()[1].abilityId1, 0) << "a D guardian comes without an ability";
    EXPECT_EQ(encyclopediaTotal(3), 1);
    EXPECT_EQ(d.text("CurrencyHeader/textGold"), "0");
}

TEST_F(ShopScreen, ShortOfGemsShowsTheGemLine) {
    // One gem short of the 2100 asked. The pile of gold must not help, and the line shown goes by
    // the currency of the offer.
    setPlayer("E", 999999, 2099);
    openStore();
    tapShown(d, "ShopSlot2");
    ASSERT_TRUE(d.shown("PopupOffer"));
    EXPECT_EQ(d.text("ConfirmationOffer"), "You doesn't have enough gems.");
    EXPECT_EQ(player().gem, 2099);
    EXPECT_EQ(player().gold, 999999);
}

struct SnakeCase {
    const char* grade;
    // The price in gems expected for this grade.
    int price;
};

// Adds a parameter to the shop fixture, so one test body runs for each grade and price.
class ShopSnakePrice : public ShopScreen, public ::testing::WithParamInterface<SnakeCase> {};

TEST_P(ShopSnakePrice, TheSlotThePopupAndTheChargeAgree) {
    const SnakeCase c = GetParam();
    // Enough for either price, with different remainders: 300 gems for grade E and 400 for D.
    setPlayer(c.grade, 0, 1000);
    openStore();
    tapShown(d, "ShopArrowRight");
    // The offer is at position 5 in both lists, so page 2, slot 1 fits both cases.
    ASSERT_EQ(d.text("ShopCardName1"), "Plus Snake");
    const std::string price = std::to_string(c.price) + " Gem";
    EXPECT_EQ(d.text("ShopCardPrice1"), price);
    tapShown(d, "ShopSlot1");
    EXPECT_EQ(d.text("ConfirmationCardBuy"), "Buy card\nPlus Snake\n for " + price + "?");
    tapShown(d, "ButtonYesBuy");
    EXPECT_EQ(player().gem, 1000 - c.price);
    EXPECT_EQ(owned().back().id, 101);
}

// The last argument names each case after its grade, so a failure shows which one broke. Such
// names have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Grades, ShopSnakePrice, ::testing::Values(SnakeCase{"E", 700}, SnakeCase{"D", 600}),
                         [](const auto& info) { return std::string(info.param.grade); });

TEST_F(ShopScreen, TheSameOfferCanBeBoughtAgainAndNoChargesNothing) {
    setPlayer("E", 20000, 0);
    openStore();
    tapShown(d, "ShopArrowRight");
    ASSERT_EQ(d.text("ShopCardName4"), "Multiply Dog");
    tapShown(d, "ShopSlot4");
    tapShown(d, "ButtonNoBuy");
    expectNoPopup();
    EXPECT_EQ(player().gold, 20000);
    EXPECT_EQ(owned().size(), 1u);

    tapShown(d, "ShopSlot4");
    tapShown(d, "ButtonYesBuy");
    // Bought again without reopening the store: a purchase does not use up the offer.
    tapShown(d, "ShopSlot4");
    tapShown(d, "ButtonYesBuy");
    // Two purchases at 8000 each: 20000 - 16000 = 4000.
    EXPECT_EQ(player().gold, 4000);
    ASSERT_EQ(owned().size(), 3u);
    EXPECT_EQ(owned()[1].id, 43);
    EXPECT_EQ(owned()[2].id, 43);
    // Unique ids go on counting, which keeps two guardians of the same species apart.
    EXPECT_EQ(owned()[2].uniqueId, 2);
    EXPECT_EQ(encyclopediaTotal(43), 2);
}

TEST_F(ShopScreen, WithEverySlotTakenAnyTapShowsTheSlotLimitAndChargesNothing) {
    // The balance covers every offer on the page, so the slot limit is the only reason left to
    // refuse.
    setPlayer("E", 999999, 99999, 1);  // the starter fills the one slot
    openStore();
    for (int slot = 1; slot <= 5; ++slot) {
        tapShown(d, "ShopSlot" + std::to_string(slot));
        EXPECT_TRUE(d.shown("PopupLimitSlot")) << slot;
        EXPECT_FALSE(d.shown("boxPopupConfirmation")) << slot;
        EXPECT_FALSE(d.shown("PopupOffer")) << slot;
        tapShown(d, "ButtonCloseLimitSlot");
        expectNoPopup();
    }
    EXPECT_EQ(player().gold, 999999);
    EXPECT_EQ(player().gem, 99999);
    EXPECT_EQ(owned().size(), 1u);
}

// Yes tests again what the tap tested, so a purchase never goes below zero or past the
// limit even if the balance or the slots changed under the open popup.
TEST_F(ShopScreen, YesRefusesWhatCanNoLongerBePaidOrHeld) {
    // Exactly the price of the first offer, so the tap is accepted and the popup opens.
    setPlayer("E", 0, 3000);
    openStore();
    tapShown(d, "ShopSlot1");
    ASSERT_TRUE(d.shown("boxPopupConfirmation"));
    // Takes one gem away between the tap and Yes. A check made at the tap alone would now charge
    // more than the player has.
    setPlayer("E", 0, 2999);
    tapShown(d, "ButtonYesBuy");
    EXPECT_TRUE(d.shown("PopupOffer"));
    EXPECT_EQ(d.text("ConfirmationOffer"), "You doesn't have enough gems.");
    EXPECT_EQ(player().gem, 2999);
    tapShown(d, "ButtonCloseOffer");

    setPlayer("E", 0, 3000);
    tapShown(d, "ShopSlot1");
    ASSERT_TRUE(d.shown("boxPopupConfirmation"));
    // The balance still fits this time, but the limit drops to one slot, which the starter fills.
    setPlayer("E", 0, 3000, 1);
    tapShown(d, "ButtonYesBuy");
    EXPECT_TRUE(d.shown("PopupLimitSlot"));
    EXPECT_EQ(player().gem, 3000);
    EXPECT_EQ(owned().size(), 1u);
}

TEST_F(ShopScreen, NoPagingUnderAPopupAndThePopupBuysWhatItNamed) {
    setPlayer("E", 0, 5000);
    openStore();
    tapShown(d, "ShopSlot2");
    ASSERT_TRUE(d.shown("boxPopupConfirmation"));
    // Asks for page 2. If the page moved now, Yes could buy another offer than the one the popup
    // names.
    d.swipe(false);
    d.step();
    EXPECT_EQ(card().page, 1);
    tapShown(d, "ButtonYesBuy");
    EXPECT_EQ(owned().back().id, 150);
    d.swipe(false);
    d.step();
    EXPECT_EQ(card().page, 2) << "paging again once the popup is gone";
}

TEST_F(ShopScreen, AGradeOfNoListShowsBlankSlotsThatSellNothing) {
    setPlayer("e", 999999, 99999);
    openStore();
    // The store still opens for a grade without a list: it has no pages, five blank slots and both
    // arrows off.
    EXPECT_EQ(card().pageMax, 0);
    expectPageShows("e", 1);
    expectArrows(false, false);
    EXPECT_TRUE(d.logged("SHOP: player grade \"e\""));
    tapShown(d, "ShopSlot1");
    expectNoPopup();
    // The tap reports failure because the button is not there to be hit.
    EXPECT_FALSE(d.tap("ButtonYesBuy")) << "no popup to say Yes to";
    EXPECT_EQ(owned().size(), 1u);
    EXPECT_EQ(player().gem, 99999);
}

// [SECTION] Ways out

TEST_F(ShopScreen, TheHomeButtonLeavesThroughTheTransitionOnce) {
    openShop();
    tapShown(d, "ButtonHome");
    EXPECT_TRUE(d.flag("animatorClose", "isClosed"));
    // This exit leads to the city. Arriving at HomeScene below shows that the first choice stood.
    tapShown(d, "BackToCity");  // a second way out is ignored
    d.runFor(1.9);
    // The change of scene waits for the closing transition: still the shop after 1.9 s, home 0.2 s
    // later.
    EXPECT_EQ(d.sceneName(), "ShopScene");
    d.runFor(0.2);
    EXPECT_EQ(d.sceneName(), "HomeScene");
}

TEST_F(ShopScreen, FromTheCityToTheShopAndBack) {
    ASSERT_TRUE(d.load("CityScene"));
    d.runFor(1.1);
    tapShown(d, "ToShop");
    // Leaving the city is waited out like leaving the shop; the run after it lets the new scene
    // open before the next tap.
    d.runFor(2.1);
    ASSERT_EQ(d.sceneName(), "ShopScene");
    d.runFor(1.1);
    tapShown(d, "BackToCity");
    d.runFor(2.1);
    EXPECT_EQ(d.sceneName(), "CityScene");
}

}  // namespace
}  // namespace numeria
