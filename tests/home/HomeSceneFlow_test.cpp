// The home screen is reached from the city and left for the city and the shop through
// the screen transition.
#include "HomeFixture.h"
#include "home/HomeDetail.h"

namespace numeria {
namespace {

class HomeSceneFlow : public HomeFixture {};

TEST_F(HomeSceneFlow, FromTheCityToHomeAndBack) {
    ASSERT_TRUE(d.load("CityScene"));
    d.runFor(1.1);
    tapShown(d, "ToHome");
    d.runFor(2.0);
    ASSERT_EQ(d.sceneName(), "HomeScene");

    // The home scene opens its transition one second after it starts.
    d.runFor(0.5);
    EXPECT_FALSE(d.flag("animatorOpen", "isOpen"));
    d.runFor(0.6);
    EXPECT_TRUE(d.flag("animatorOpen", "isOpen"));
    EXPECT_TRUE(d.logged("====Open Transition"));

    openTab("Equip");
    tapShown(d, "BackToCity");
    EXPECT_TRUE(d.flag("animatorClose", "isClosed"));
    tapShown(d, "BackToCity");  // a second tap starts no second change
    d.runFor(1.8);
    EXPECT_EQ(d.sceneName(), "HomeScene");
    d.runFor(0.3);
    EXPECT_EQ(d.sceneName(), "CityScene");
    d.runFor(3.0);
    EXPECT_EQ(d.sceneName(), "CityScene");
}

TEST_F(HomeSceneFlow, OnToTheShop) {
    openHome();
    tapShown(d, "ButtonShop");
    EXPECT_TRUE(d.flag("animatorClose", "isClosed"));
    d.runFor(2.1);
    EXPECT_EQ(d.sceneName(), "ShopScene");
}

// What the screen changed is in the save files when the player comes back.
TEST_F(HomeSceneFlow, AChangeMadeAtHomeIsThereOnTheNextVisit) {
    own({guardian(42, true), guardian(12), guardian(0)});
    openHome();
    openTab("Equip");
    tapShown(d, "SlotSelect2");
    tapShown(d, "ButtonEquip");
    tapShown(d, "BackToCity");
    d.runFor(2.1);
    ASSERT_EQ(d.sceneName(), "CityScene");
    d.runFor(1.1);
    tapShown(d, "ToHome");
    d.runFor(3.1);
    ASSERT_EQ(d.sceneName(), "HomeScene");
    openTab("Equip");
    // The equipped guardian comes first in the default order.
    EXPECT_EQ(saved()[0].id, 12);
    EXPECT_TRUE(saved()[0].isEquip);
    expectGridsShowSavedPage(1);
    expectDetailShows(0);
}

// One visit as a player makes it, on a collection of 33: every tab, paging both ways,
// equip, sale, an ability reset and two enhancements. After each step the save files
// hold what the screen shows.
TEST_F(HomeSceneFlow, APlayersVisit) {
    std::vector<GuardianOwn> list = collection(30);
    for (GuardianOwn& g : list)
        if (g.id == 4) g.abilityId1 = 23;  // grade "B", one ability to reset
    list.push_back(guardian(5, false, 1));
    list.push_back(guardian(5, false, 2));
    list.push_back(guardian(5, false, 3));
    own(list);
    setGold(500000);
    setTickets(1);
    openHome();
    EXPECT_TRUE(d.shown("boxStatus"));

    // The collection, page by page.
    openTab("Equip");
    ASSERT_EQ(saved().size(), 33u);
    EXPECT_EQ(d.text("selectedPage"), "Page 1 of 3");
    tapShown(d, "ArrowRight");
    tapShown(d, "ArrowRight");
    expectGridsShowSavedPage(3);
    d.swipe(true);
    d.swipe(true);
    expectGridsShowSavedPage(1);

    const auto positionOf = [this](int species, int exp) {
        const std::vector<GuardianOwn> now = saved();
        for (std::size_t i = 0; i < now.size(); ++i)
            if (now[i].id == species && now[i].curExp == exp) return static_cast<int>(i);
        ADD_FAILURE() << "species " << species << " exp " << exp << " is not owned";
        return 0;
    };
    const auto goTo = [this](int position) {
        const int page = position / 12 + 1;
        const bool equipTab = d.shown("ArrowRight");
        for (int turns = 0; turns < 3 && home().page < page; ++turns) tapShown(d, equipTab ? "ArrowRight" : "ArrowEnhanceRight");
        for (int turns = 0; turns < 3 && home().page > page; ++turns) tapShown(d, equipTab ? "ArrowLeft" : "ArrowEnhanceLeft");
        ASSERT_EQ(home().page, page);
    };

    // Equip the third guardian.
    tapShown(d, "SlotSelect3");
    expectDetailShows(2);
    tapShown(d, "ButtonEquip");
    EXPECT_TRUE(saved()[2].isEquip);
    EXPECT_FALSE(saved()[0].isEquip);
    expectGridsShowSavedPage(1);

    // Sell the fourth.
    const GuardianOwn sold = saved()[3];
    tapShown(d, "SlotSelect4");
    tapShown(d, "ButtonSell");
    tapShown(d, "buttonYesDiscard");
    EXPECT_EQ(saved().size(), 32u);
    EXPECT_EQ(gold(), 500000 + salePrice(gradeOf(guardianSpecies(sold.id).grade)));
    EXPECT_EQ(d.text("textGold"), std::to_string(gold()));
    expectGridsShowSavedPage(1);

    // Reset the ability of the species-4 guardian with the one ticket.
    const int withAbility = positionOf(4, 28);
    goTo(withAbility);
    tapShown(d, "SlotSelect" + std::to_string(withAbility % 12 + 1));
    tapShown(d, "ButtonDetail");
    tapShown(d, "ShowResetButton");
    d.test().random().push(40);
    d.test().random().push(0);
    tapShown(d, "ButtonYesReset");
    EXPECT_EQ(saved()[static_cast<std::size_t>(withAbility)].abilityId1, 24);
    EXPECT_EQ(d.text("textAbilityTitle1"), "(B) " + SaveSystem::LoadAbilityGuardian().ability[24].name);
    EXPECT_EQ(tickets(), 0);
    tapShown(d, "ButtonCloseResetSuccess");

    // A perfect enhancement of the three Minus Calcu, then a normal one.
    openTab("Enhance");
    const int base = positionOf(5, 3), offer1 = positionOf(5, 2), offer2 = positionOf(5, 1);
    for (const int position : {base, offer1, offer2}) {
        goTo(position);
        tapShown(d, "EnhanceSlot" + std::to_string(position % 12 + 1));
        tapShown(d, "ButtonYesSelectEnhance");
    }
    EXPECT_EQ(d.text("textEnhanceStatus"), "Category: Perfect!");
    const int goldBefore = gold();
    d.test().random().push(5);
    d.test().random().push(0);
    tapShown(d, "ShowEnhanceButton");
    EXPECT_EQ(gold(), goldBefore - 50000);
    EXPECT_EQ(saved().size(), 30u);
    const GuardianOwn enhanced = saved()[static_cast<std::size_t>(positionOf(5, 3 + 100000))];
    EXPECT_EQ(enhanced.plusStat, 1);
    EXPECT_EQ(SaveSystem::LoadAbilityGuardian().ability[static_cast<std::size_t>(enhanced.abilityId1)].grade, "S");
    expectGridsShowSavedPage(home().page);
    tapShown(d, "ButtonCloseSuccess");

    goTo(0);
    for (int slot : {5, 6, 7}) {
        tapShown(d, "EnhanceSlot" + std::to_string(slot));
        tapShown(d, "ButtonYesSelectEnhance");
    }
    EXPECT_EQ(d.text("textEnhanceStatus"), "Category: Normal!");
    tapShown(d, "ShowEnhanceButton");
    EXPECT_EQ(saved().size(), 28u);
    expectGridsShowSavedPage(1);

    // Back on the equip tab the same list stands, sorted again.
    openTab("Equip");
    EXPECT_TRUE(saved()[0].isEquip);
    expectGridsShowSavedPage(1);
    expectDetailShows(0);
}

}  // namespace
}  // namespace numeria
