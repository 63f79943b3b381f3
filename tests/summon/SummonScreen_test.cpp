// The summon screen headless: the draw buttons' tests in order, free draws with and
// without a rewarded video, the reveal, the draw details and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/PictureHolder.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "summon/GenerateSummon.h"
#include "summon/SummonScene.h"
#include "save/SaveSystem.h"
#include "common/AdMobEngine.h"

namespace numeria {
namespace {

// The defaults pay for exactly one normal draw: the price table below takes 10000 gold down to 0.
struct Money {
    int gold = 10000, gem = 0, maxSlot = 48;
};

// Each test opens the screen through open(), acts on it through the driver, then checks what is
// shown against what was saved. The purse and guardian helpers read the save files, so they see a
// charge or a new guardian whether or not the screen has drawn it.
class SummonScreen : public ::testing::Test {
protected:
    // Held by pointer so that restart() can replace the whole game in the middle of a test.
    std::unique_ptr<Driver> driver = std::make_unique<Driver>();
    // Bound once, to the first driver, and declared after it because members are initialised in
    // order. After restart() that driver is gone, so a test that restarts must go through now()
    // instead.
    Driver& d = *driver;  // the tests that never restart

    // Opens the screen on the given purse. By default no video is to be had and both
    // free draws are used up, so the draw buttons make paid draws.
    void open(Money money = {}, bool freeDraws = false, bool video = false) {
        // The ad outcome, the draw times and the purse are all set before the scene loads, so the
        // screen starts up on them.
        now().test().ads().setOutcome(video ? StandInAdNetwork::Outcome::Reward : StandInAdNetwork::Outcome::Unavailable);
        if (!freeDraws) {
            // A next free draw three days ahead keeps both timers running for the whole test.
            // Without these two settings a new game has both free draws due.
            const std::string later = Clock::toText(Clock::addDays(Clock::now(), 3));
            Settings::setString("nextN", later);
            Settings::setString("nextR", later);
        }
        setPurse(money);
        now().engine().registerScene("SummonScene", buildSummonScene);
        ASSERT_TRUE(now().load("SummonScene"));
        now().runFor(1.6);  // the transition has opened and the video, if any, has loaded
    }
    // A new game in a new data folder, for each row of a table.
    void restart() {
        // The old driver is destroyed before the new one is built, so two games never exist side
        // by side. A plain assignment would build the second while the first was still alive.
        driver.reset();
        driver = std::make_unique<Driver>();
    }
    Driver& now() { return *driver; }

    // Loads the record and changes three fields, so the rest of the player's save is kept. It may
    // also be called while the screen is open.
    static void setPurse(Money money) {
        PlayerData p = SaveSystem::LoadPlayer();
        p.gold = money.gold;
        p.gem = money.gem;
        p.maxSlot = money.maxSlot;
        SaveSystem::SavePlayer(p);
    }
    static int gold() { return SaveSystem::LoadPlayer().gold; }
    static int gem() { return SaveSystem::LoadPlayer().gem; }
    static int owned() { return static_cast<int>(SaveSystem::LoadGuardianPlayer().guardiansOwn.size()); }
    // Needs the scene to be loaded, since the result of find() is dereferenced directly.
    GenerateSummon& logic() { return *now().find("GenerateSummon")->getComponent<GenerateSummon>(); }
    AdMobEngine& ads() { return *now().find("AdMobEngine")->getComponent<AdMobEngine>(); }
    std::string picture(std::string_view role) {
        PictureHolder* holder = PictureHolder::find(*now().engine().scene(), role);
        // A missing holder gives a text that matches no sprite, so the comparison fails with a
        // readable message rather than a crash.
        return holder ? holder->image().sprite : "<no holder>";
    }
    bool scaledUp(std::string_view name) { return now().scale(name).x == 1; }
};

TEST_F(SummonScreen, PaidDrawsTestThePriceFirstThenTheSlotAndChargeOnlyWhenTheyDraw) {
    struct Case {
        const char* button;
        Money money;
        const char* popup;  // "" when the draw happens
        const char* text;
        int goldAfter, gemAfter;
    };
    // The rows sit on each side of a limit: 9999 against 10000 gold, 199 against 200 gems. With
    // one slot the new game's own guardian already fills it. 500 gold with no slot left gives the
    // money popup, while 900 gems with no slot left passes the price and gives the slot popup,
    // with nothing charged.
    const Case cases[] = {
        {"buttonNormalSummon", {9999, 0, 48}, "PopupOffer", "You doesn't have enough golds.", 9999, 0},
        {"buttonNormalSummon", {10000, 0, 48}, "", "", 0, 0},
        {"buttonRareSummon", {0, 199, 48}, "PopupOffer", "You doesn't have enough gems.", 0, 199},
        {"buttonRareSummon", {0, 200, 48}, "", "", 0, 0},
        {"buttonNormalSummon", {500, 0, 1}, "PopupOffer", "You doesn't have enough golds.", 500, 0},  // money first
        {"buttonRareSummon", {0, 900, 1}, "PopupLimitSlot", "", 0, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " gold " + std::to_string(c.money.gold) + " gem " +
                     std::to_string(c.money.gem) + " slots " + std::to_string(c.money.maxSlot));
        // A fresh game for each row, so that neither a guardian drawn nor a price lowered by one
        // row reaches the next.
        restart();
        open(c.money);
        const int before = owned();
        ASSERT_TRUE(now().tap(c.button));
        EXPECT_EQ(gold(), c.goldAfter);
        EXPECT_EQ(gem(), c.gemAfter);
        if (std::string(c.popup).empty()) {
            EXPECT_EQ(owned(), before + 1);
            EXPECT_TRUE(now().shown("bgSummonProcess"));
            EXPECT_TRUE(now().shown("drawSummonButton"));
            EXPECT_FALSE(now().shown("PopupOffer"));
        } else {
            EXPECT_EQ(owned(), before);
            EXPECT_TRUE(now().shown(c.popup));
            EXPECT_FALSE(now().shown("bgSummonProcess"));
            // The slot popup's row has an empty text, which skips the message check.
            if (*c.text) {
                EXPECT_EQ(now().text("ConfirmationOffer"), c.text);
            }
            ASSERT_TRUE(now().tap(std::string(c.popup) == "PopupOffer" ? "ButtonCloseOffer" : "ButtonCloseLimitSlot"));
            EXPECT_FALSE(now().shown(c.popup));
        }
    }
}

// Starting from 400 gems, the first draw takes 200 and leaves 200, and both labels then drop to
// 195.
TEST_F(SummonScreen, TheRareTestUsesTheBasePriceWhileTheButtonShowsTheLoweredOne) {
    open({0, 400, 48});
    EXPECT_EQ(d.text("textCostGemRare"), "200");
    ASSERT_TRUE(d.tap("buttonRareSummon"));
    EXPECT_EQ(gem(), 200);
    EXPECT_EQ(d.text("textCostGemRare"), "195");
    EXPECT_EQ(d.text("textCostGemRareRedraw"), "195");
    ASSERT_TRUE(d.tap("buttonBackProcess"));
    EXPECT_FALSE(d.shown("bgSummonProcess"));

    // 199 gems would cover the 195 on the button but not the base price of 200, so the draw is
    // refused. The purse changes under an open screen, so the draw has to read the saved amount at
    // the tap.
    setPurse({0, 199, 48});
    const int before = owned();
    ASSERT_TRUE(d.tap("buttonRareSummon"));
    EXPECT_TRUE(d.shown("PopupOffer"));
    EXPECT_EQ(d.text("ConfirmationOffer"), "You doesn't have enough gems.");
    EXPECT_EQ(gem(), 199);
    EXPECT_EQ(owned(), before);
}

// With an empty purse, a draw that tried to charge would be refused, so the new guardian shows
// that the free path was taken.
TEST_F(SummonScreen, AFreeDrawWithoutAVideoIsGivenAtOnceAndChargesNothing) {
    open({0, 0, 48}, /*freeDraws=*/true);
    EXPECT_EQ(d.text("textGoldDrawTimer"), "1 Free Summon!");
    EXPECT_EQ(d.text("textGemDrawTimer"), "1 Free Summon!");
    const int before = owned();
    ASSERT_TRUE(d.tap("buttonNormalSummon"));
    EXPECT_EQ(owned(), before + 1);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(Settings::getString("nextN"), Clock::toText(Clock::addDays(Clock::now(), 1)));
    d.step();  // the stored time has no fraction of a second; now has one
    // Just under a day is left, and the part second is dropped: 23:59:59.5 would read 23:59:59.
    // The rare timer is separate and stays due.
    EXPECT_EQ(d.text("textGoldDrawTimer"), "Free: 23:59:59");
    EXPECT_EQ(d.text("textGemDrawTimer"), "1 Free Summon!");

    ASSERT_TRUE(d.tap("buttonBackProcess"));
    ASSERT_TRUE(d.tap("buttonRareSummon"));
    EXPECT_EQ(owned(), before + 2);
    EXPECT_EQ(gem(), 0);
    // A rare free draw comes back after seven days, a normal one after one.
    EXPECT_EQ(Settings::getString("nextR"), Clock::toText(Clock::addDays(Clock::now(), 7)));
    EXPECT_EQ(d.text("textCostGemRare"), "195");  // a free rare draw lowers the next price too
}

TEST_F(SummonScreen, AFreeDrawWithALoadedVideoWaitsForTheReward) {
    open({0, 0, 48}, /*freeDraws=*/true, /*video=*/true);
    const int before = owned();
    ASSERT_TRUE(d.tap("buttonRareSummon"));
    // The category records which draw the video was started for.
    EXPECT_EQ(ads().whereCategory, "SummonRare");
    EXPECT_TRUE(d.test().ads().isShowing());
    EXPECT_EQ(owned(), before);
    EXPECT_FALSE(d.shown("bgSummonProcess"));
    d.runFor(4.0);  // the video plays out and its reward arrives
    EXPECT_EQ(owned(), before + 1);
    EXPECT_EQ(gem(), 0);
    EXPECT_TRUE(d.shown("bgSummonProcess"));
    EXPECT_EQ(d.scale("reSummonRareButton").x, 1);  // on the result panel, still hidden
    // The clock has moved on since the reward stored its time, so the full texts would differ by
    // seconds. The first ten characters are enough to compare.
    EXPECT_EQ(Settings::getString("nextR").substr(0, 10),
              Clock::toText(Clock::addDays(Clock::now(), 7)).substr(0, 10));
    d.step();
    // Seven days less a few seconds is six whole days, and the first 13 characters stop before the
    // part that keeps changing.
    EXPECT_EQ(d.text("textGemDrawTimer").substr(0, 13), "Free: 6 Days,");
}

TEST_F(SummonScreen, AVideoClosedWithoutRewardLeavesTheFreeDrawDue) {
    open({0, 0, 48}, true, true);
    // Changed after open(), which needed the reward outcome to have a video loaded; this decides
    // how the showing ends.
    d.test().ads().setOutcome(StandInAdNetwork::Outcome::CloseEarly);
    const int before = owned();
    ASSERT_TRUE(d.tap("buttonNormalSummon"));
    d.runFor(4.0);
    EXPECT_EQ(owned(), before);
    EXPECT_EQ(d.text("textGoldDrawTimer"), "1 Free Summon!");
}

// The slot test comes before the video, so the player does not watch one for a draw that cannot be
// given. The refusal also leaves the free draw due.
TEST_F(SummonScreen, AFreeDrawWithNoFreeSlotShowsTheSlotPopupAndNoVideo) {
    open({0, 0, 1}, true, true);
    ASSERT_TRUE(d.tap("buttonNormalSummon"));
    EXPECT_TRUE(d.shown("PopupLimitSlot"));
    EXPECT_FALSE(d.test().ads().isShowing());
    EXPECT_EQ(owned(), 1);
    d.runFor(1.0);
    EXPECT_EQ(d.text("textGoldDrawTimer"), "1 Free Summon!");
}

TEST_F(SummonScreen, OneFreeDrawIsTakenOnceEvenByTwoTapsInOneFrame) {
    open({10000, 0, 48}, true);
    // Queued taps wait for the next step, which handles both in the same frame.
    Element* normal = d.find("buttonNormalSummon");
    d.engine().queueTap(*normal);
    d.engine().queueTap(*normal);
    const int before = owned();
    d.step();
    // The first tap took the free draw; the second found it taken and paid.
    EXPECT_EQ(owned(), before + 2);
    // The 10000 gold pays for exactly one draw. Had both taps been free it would still be there.
    EXPECT_EQ(gold(), 0);
}

// The purse could pay for a normal draw, so a late reward that fell through to a paid draw would
// show up as missing gold and an extra guardian.
TEST_F(SummonScreen, AVideoRewardForAFreeDrawTakenMeanwhileDrawsAndChargesNothing) {
    open({10000, 0, 48}, true, true);
    const int before = owned();
    ASSERT_TRUE(d.tap("buttonNormalSummon"));  // the video starts
    ASSERT_TRUE(d.test().ads().isShowing());
    logic().drawSummon("normal");  // the same free draw reaches the logic another way
    EXPECT_EQ(owned(), before + 1);
    d.runFor(4.0);  // the reward arrives for a draw no longer due
    EXPECT_EQ(owned(), before + 1);
    EXPECT_EQ(gold(), 10000);
    EXPECT_TRUE(d.logged("SUMMON: a watched video pays for a free normal draw that is no longer due"));
}

TEST_F(SummonScreen, TheRevealSpinsFlipsAndShowsTheGradesResult) {
    open({10000, 0, 48});
    // The draw takes its random numbers in this order, grade and then species, and takes them at
    // the tap, so both must be queued before it.
    d.test().random().push(50);  // normal roll 50: grade "C"
    d.test().random().push(0);   // the first species of grade C
    ASSERT_TRUE(d.tap("buttonNormalSummon"));
    // The grade and its pictures are settled as soon as the draw is made; the reveal that follows
    // only shows them.
    EXPECT_EQ(logic().drawGrade, Grade::C);
    EXPECT_EQ(picture("ShowDrawSummonCircle"), "circleBlue");
    EXPECT_EQ(picture("ShowDrawSummonSpreadSmall"), "spreadBlue");
    EXPECT_EQ(d.text("drawGuardianGrade"), "You Draw Grade C!");
    EXPECT_EQ(picture("ShowSummonedGrade"), "gradeC");
    EXPECT_EQ(picture("ShowSummonedBackground"), "bgSummonC");
    EXPECT_FALSE(d.text("drawGuardianName").empty());
    EXPECT_TRUE(d.find("drawSummonStandby")->snd().isPlaying());
    EXPECT_FALSE(d.shown("bgSummonGrade"));

    ASSERT_TRUE(d.tap("drawSummonButton"));
    EXPECT_FALSE(d.shown("drawSummonButton"));
    EXPECT_TRUE(d.shown("OperationSpreadEffect"));
    EXPECT_TRUE(d.flag("drawCircleRotate", "isSummon"));
    EXPECT_FALSE(d.flag("drawCardFlip", "isFlip"));
    // The two waits bracket the flip: it is under way at 1.4 seconds and over by 2.1, when the
    // result panel has replaced the spinning circle.
    d.runFor(1.4);
    EXPECT_TRUE(d.flag("drawCardFlip", "isFlip"));
    d.runFor(0.7);
    EXPECT_FALSE(d.flag("drawCardFlip", "isFlip"));
    EXPECT_FALSE(d.flag("drawCircleRotate", "isSummon"));
    EXPECT_FALSE(d.shown("OperationSpreadEffect"));
    EXPECT_TRUE(d.shown("bgSummonGrade"));
    // The result offers another draw of the kind just made, here a normal one.
    EXPECT_TRUE(d.shown("reSummonNormalButton"));
    EXPECT_FALSE(d.shown("reSummonRareButton"));
    EXPECT_TRUE(d.find("drawSummonResultC")->snd().isPlaying());

    ASSERT_TRUE(d.tap("buttonBackResult"));
    EXPECT_FALSE(d.shown("bgSummonGrade"));
    EXPECT_FALSE(d.shown("bgSummonProcess"));
    EXPECT_TRUE(d.shown("buttonNormalSummon"));
}

TEST_F(SummonScreen, TheDrawDetailsAlwaysOpenOnTheRarePage) {
    open();
    ASSERT_TRUE(d.tap("buttonDrawDetail"));
    EXPECT_TRUE(d.shown("popupDrawRare"));
    EXPECT_FALSE(d.shown("popupDrawNormal"));
    ASSERT_TRUE(d.tap("buttonArrowRightDraw"));
    EXPECT_TRUE(d.flag("popupDrawNormal", "isShow"));
    EXPECT_FALSE(d.flag("popupDrawRare", "isShow"));
    EXPECT_TRUE(d.flag("buttonArrowRightDraw", "isClicked"));
    EXPECT_FALSE(d.flag("buttonArrowLeftDraw", "isClicked"));
    EXPECT_TRUE(d.shown("popupDrawNormal"));
    // Closed while on the normal page, so that reopening shows the page is reset rather than
    // remembered.
    ASSERT_TRUE(d.tap("ButtonCloseDrawDetail"));
    EXPECT_FALSE(d.shown("PopupDrawDetail"));
    ASSERT_TRUE(d.tap("buttonDrawDetail"));
    EXPECT_TRUE(d.flag("popupDrawRare", "isShow"));
    EXPECT_FALSE(d.flag("popupDrawNormal", "isShow"));
    EXPECT_TRUE(d.flag("buttonArrowLeftDraw", "isClicked"));
    EXPECT_TRUE(d.shown("popupDrawRare"));
}

TEST_F(SummonScreen, EveryWayOutClosesTheTransitionAndLoadsTwoSecondsLater) {
    const std::pair<const char*, const char*> ways[] = {
        {"ButtonShop", "ShopScene"}, {"ButtonHome", "HomeScene"}, {"BackToCity", "CityScene"}};
    for (const auto& [buttonName, scene] : ways) {
        SCOPED_TRACE(buttonName);
        restart();
        open();
        ASSERT_TRUE(now().tap(buttonName));
        EXPECT_TRUE(now().logged("====Closed Transition"));
        // 1.9 seconds is just short of the wait and the next 0.2 carries it past, which pins the
        // load near two seconds.
        now().runFor(1.9);
        EXPECT_EQ(now().sceneName(), "SummonScene");
        now().runFor(0.2);
        EXPECT_EQ(now().sceneName(), scene);
    }
}

// The summon screen's ways out keep no leaving flag of their own; the scene change
// takes only the first of them, so a second tap or another way out during the wait
// neither closes the transition again nor loads a second scene.
TEST_F(SummonScreen, OnlyTheFirstWayOutIsTaken) {
    open();
    ASSERT_TRUE(d.tap("ButtonShop"));
    ASSERT_TRUE(d.tap("ButtonShop"));
    ASSERT_TRUE(d.tap("ButtonHome"));
    ASSERT_TRUE(d.tap("BackToCity"));
    const auto& lines = d.logLines();
    // Four taps were accepted by the driver, yet the transition closed once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "====Closed Transition"), 1);
    d.runFor(2.1);
    EXPECT_EQ(d.sceneName(), "ShopScene");
    // A second full wait gives a load started by one of the later taps time to appear.
    d.runFor(2.1);
    EXPECT_EQ(d.sceneName(), "ShopScene") << "no second load follows";
}

}  // namespace
}  // namespace numeria
