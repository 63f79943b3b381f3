// The hub scenes carry the gold, gem and energy header, so the daily reset and the
// energy regeneration happen wherever the player walks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/Clock.h"
#include "engine/Settings.h"
#include "common/LoadGameInfo.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

struct HubCase {
    const char* scene;
    bool hasHeader;
};

class HubHeader : public ::testing::TestWithParam<HubCase> {};

TEST_P(HubHeader, HubsShowTheHeaderAndTheDialogSceneDoesNot) {
    const HubCase c = GetParam();
    Driver d;
    ASSERT_TRUE(d.load(c.scene));
    const bool found = d.engine().scene()->findObjectOfType<LoadGameInfo>() != nullptr;
    ASSERT_EQ(found, c.hasHeader) << c.scene;
    // Without a header there is nothing more to read, so the text checks below are for the hubs
    // only.
    if (!c.hasHeader) return;
    EXPECT_EQ(d.text("CurrencyHeader/textGold"), std::to_string(SaveSystem::LoadPlayer().gold));
    EXPECT_EQ(d.text("CurrencyHeader/textEnergy"), "20/20");
    EXPECT_EQ(d.text("CurrencyHeader/textTimer"), "(Full)");
    EXPECT_TRUE(d.shown("CurrencyHeader"));
}

// The last argument names each case after its scene; GoogleTest needs these names to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Scenes, HubHeader,
                         ::testing::Values(HubCase{"CityScene", true}, HubCase{"AcademyScene", true},
                                           HubCase{"MapScene", true}, HubCase{"ShopScene", true},
                                           HubCase{"SummonScene", true}, HubCase{"DialogScene", false}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(HubHeaderRules, TheCityOnANewDayResetsTheVideoCountersAndGivesEnergyBack) {
    Driver::Options options;
    options.platform.start = Clock::fromCivil(2026, 12, 6, 9, 0, 0);
    Driver d(options);
    // The clock stands on the 6th and the stored day is 5, so loading the city meets a new day.
    // The counters start above zero, so the zeros below show a reset.
    Settings::setInt("NowDay", 5);
    Settings::setInt("countReward", 4);
    Settings::setInt("countRevive", 5);
    Settings::setInt("countMatch", 10);
    const std::vector<int> none(4, 0);
    SaveSystem::PlayerStatusChanges(0, 0, "", none, none, 0, 0, 0, -3, 0);  // 17 left
    Settings::setInt("lastEnergy", 17);
    // The next point is due in 10 s and the last came 170 s ago, a span of 180 s still unfinished
    // at the load: hence 17/20 first, then 18/20 once 11 s have run.
    Settings::setString("sys_nextEnergyTime", Clock::toText(Clock::addSeconds(Clock::now(), 10)));
    Settings::setString("sys_lastAddedTime", Clock::toText(Clock::addSeconds(Clock::now(), -170)));

    ASSERT_TRUE(d.load("CityScene"));
    EXPECT_EQ(Settings::getInt("countReward"), 0);
    EXPECT_EQ(Settings::getInt("countRevive"), 0);
    EXPECT_EQ(Settings::getInt("countMatch"), 0);
    EXPECT_EQ(Settings::getInt("NowDay"), 6);
    EXPECT_EQ(d.text("textEnergy"), "17/20");
    d.runFor(11);
    EXPECT_EQ(d.text("textEnergy"), "18/20");
    // The save is read as well, since the text alone could show a point that was never stored.
    EXPECT_EQ(SaveSystem::LoadPlayer().energy, 18);
}

}  // namespace
}  // namespace numeria
