// The currency header: the regeneration rule on its own, then the header in a hub
// scene on the headless driver with a manual clock (restarts, full bar, the spend from
// a full bar, the daily reset, a clock set backwards).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "common/CurrencyHeader.h"
#include "common/EnergyRegen.h"
#include "common/LoadGameInfo.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

const DateTime T = Clock::fromCivil(2026, 12, 26, 10, 0, 0);
DateTime at(int seconds) { return DateTime{T.seconds + seconds}; }

// [SECTION] The regeneration rule

struct StepCase {
    const char* what;
    int total, file, lastEnergy;
    int next, lastAdded;  // seconds from now
    int wantTotal;
    bool wantAdded;
    int wantNext;         // seconds from now
    bool wantBehind;
};

// clang-format off
const StepCase kStepCases[] = {
    // what                                      total file last  next    lastAdded  total added next  behind
    {"at the cap nothing comes",                   20,  20,  0,   -600,   -780,      20,  false, -600, false},
    {"file at 20 while the count is below",        17,  20,  0,   -600,   -780,      17,  false, -600, false},
    {"not due yet",                                17,  17,  0,     70,   -110,      17,  false,   70, false},
    {"due now is not yet past",                    17,  17,  0,      0,   -180,      17,  false,    0, false},
    {"one due time passed",                        17,  17,  0,     -1,   -181,      18,  true,   179, false},
    {"closed for ten minutes: four points",        10,  10,  0,   -600,   -780,      14,  true,   120, false},
    {"19 with an hour passed: one point",          19,  19,  0,  -3600,  -3780,      20,  true, -3420, false},
    {"spend from full, one due passed: none",      17,  17, 20,     -1,   -181,      17,  true,   179, false},
    {"spend from full, two due passed: one",       17,  17, 20,   -181,   -361,      18,  true,   179, false},
    {"a later last-added time moves the due",      15,  15,  0,   -300,   -100,      16,  true,    80, false},
    {"counts below zero regenerate as they are",   -3,  -3,  0,     -1,   -181,      -2,  true,   179, false},
    {"clock a day behind: no energy, 180 s",       15,  15,  0,  86460,  86280,      15,  false,  180, true},
    {"clock behind the last add only",             15,  15,  0,    -30,   3600,      16,  true,   180, true},
    {"clock ten seconds behind a near due",        15,  15,  0,     40,     10,      15,  false,   40, true},
};
// clang-format on

TEST(EnergyRegenRule, StepsGiveTheDuePointsUpToTheCap) {
    for (const StepCase& c : kStepCases) {
        EnergyStepInput in;
        in.totalEnergy = c.total;
        in.fileEnergy = c.file;
        in.lastEnergy = c.lastEnergy;
        in.clock = {at(c.next), at(c.lastAdded)};
        in.now = T;
        const EnergyStep step = regenerateEnergy(in);
        EXPECT_EQ(step.totalEnergy, c.wantTotal) << c.what;
        EXPECT_EQ(step.added, c.wantAdded) << c.what;
        EXPECT_EQ(step.clock.nextEnergyTime, at(c.wantNext)) << c.what;
        EXPECT_EQ(step.clockBehind, c.wantBehind) << c.what;
        EXPECT_LE(step.clock.lastAddedTime, T) << c.what << ": a last-added time ahead of now was kept";
        if (c.wantAdded) {
            EXPECT_EQ(step.clock.lastAddedTime, T) << c.what;
        }
    }
}

TEST(EnergyRegenRule, AYearAwayAtAnyEnergyStopsAtTheCap) {
    EnergyStepInput in;
    in.totalEnergy = -2000000000;  // a damaged count: the step must not walk a year of due times one by one
    in.fileEnergy = in.totalEnergy;
    in.clock = {at(-365 * 86400), at(-365 * 86400 - 180)};
    in.now = T;
    const EnergyStep step = regenerateEnergy(in);
    EXPECT_EQ(step.pointsDue, 365 * 480);
    EXPECT_EQ(step.totalEnergy, -2000000000 + 365 * 480);
    EXPECT_EQ(step.clock.nextEnergyTime, T) << "the last due time counted is now itself, not yet past";
}

TEST(EnergyRegenRule, TimerTextNeverNegative) {
    struct Case {
        int total, next;
        const char* want;
    };
    // The count below the cap with its due time already past (the file held 20, or a
    // point was taken back after the cap stopped the count) reads 00:00, not "-01:-00".
    for (const Case& c : {Case{17, 70, "01:10"}, Case{17, 179, "02:59"}, Case{17, 0, "00:00"},
                          Case{17, -60, "00:00"}, Case{19, -86400, "00:00"}, Case{20, -60, "(Full)"},
                          Case{25, 100, "(Full)"}, Case{-4, 5, "00:05"}}) {
        EXPECT_EQ(energyTimerText(c.total, kEnergyCap, at(c.next), T), c.want) << c.total << " at " << c.next;
    }
    EXPECT_EQ(energyCountText(17), "17/20");
    EXPECT_EQ(energyCountText(25), "25/20");
}

// [SECTION] The header in a hub scene

constexpr const char* kHub = "HeaderTestHub";

void registerHub(Driver& d) {
    d.engine().registerScene(kHub, [](Scene& scene) { buildCurrencyHeader(scene.root()); });
}

Driver::Options optionsAt(DateTime start, std::optional<std::filesystem::path> folder = std::nullopt) {
    Driver::Options options;
    options.registerGameScenes = false;
    options.platform.start = start;
    options.platform.folder = std::move(folder);
    return options;
}

void setEnergy(int energy) {
    PlayerData p = SaveSystem::LoadPlayer();
    p.energy = energy;
    SaveSystem::SavePlayer(p);
}

void setEnergyClock(DateTime next, DateTime lastAdded) {
    Settings::setString(header_keys::kNextEnergyTime, Clock::toText(next));
    Settings::setString(header_keys::kLastAddedTime, Clock::toText(lastAdded));
}

int fileEnergy() { return SaveSystem::LoadPlayer().energy; }

LoadGameInfo* header(Driver& d) { return d.engine().scene()->findObjectOfType<LoadGameInfo>(); }

// A data folder that outlives one driver, as the device's does when the game closes.
struct HeaderAcrossRestarts : ::testing::Test {
    std::filesystem::path folder = makeTemporaryFolder("numeria-header");
    ~HeaderAcrossRestarts() override { std::filesystem::remove_all(folder); }
};

TEST(HeaderInHub, ShowsGoldGemsAndEnergyInTheBand) {
    Driver d(optionsAt(T));
    registerHub(d);
    PlayerData p = SaveSystem::LoadPlayer();
    p.gold = 12345;
    p.gem = 67;
    p.energy = 20;
    SaveSystem::SavePlayer(p);
    ASSERT_TRUE(d.load(kHub));
    EXPECT_EQ(d.text("CurrencyHeader/textGold"), "12345");
    EXPECT_EQ(d.text("CurrencyHeader/textGem"), "67");
    EXPECT_EQ(d.text("CurrencyHeader/textEnergy"), "20/20");
    EXPECT_EQ(d.text("CurrencyHeader/textTimer"), "(Full)");
    const Element* band = d.find("CurrencyHeader");
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->position.y + band->size.y / 2, 1280) << "the band sits at the top of the canvas";
    EXPECT_EQ(band->size.y, 96);
}

TEST(HeaderInHub, RefreshShowsASpendButDoesNotRestartAnEndedRegeneration) {
    Driver d(optionsAt(T));
    registerHub(d);
    ASSERT_TRUE(d.load(kHub));  // fresh game: 10000 gold, full energy
    LoadGameInfo* info = header(d);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->isRestoring());
    const std::vector<int> none(4, 0);
    SaveSystem::PlayerStatusChanges(0, 0, "", none, none, 0, -500, 0, -3, 0);
    info->loadGameInfoData();
    EXPECT_EQ(d.text("textGold"), "9500");
    EXPECT_EQ(d.text("textEnergy"), "17/20");
    d.runFor(600);
    EXPECT_FALSE(info->isRestoring());
    EXPECT_EQ(fileEnergy(), 17) << "only the next hub scene restarts the regeneration";
}

TEST(HeaderInHub, FullBarMarksNowAndEndsAtOnce) {
    Driver d(optionsAt(T));
    registerHub(d);
    setEnergy(20);
    Settings::setInt(header_keys::kLastEnergy, 7);
    setEnergyClock(at(-3600), at(-3600));
    ASSERT_TRUE(d.load(kHub));
    EXPECT_EQ(d.text("textEnergy"), "20/20");
    EXPECT_EQ(d.text("textTimer"), "(Full)");
    EXPECT_EQ(Settings::getString(header_keys::kNextEnergyTime), Clock::toText(T));
    EXPECT_FALSE(header(d)->isRestoring());
    d.runFor(400);
    EXPECT_EQ(fileEnergy(), 20);
    EXPECT_EQ(Settings::getInt(header_keys::kLastEnergy), 7) << "a full header writes nothing to the player file";
}

TEST(HeaderInHub, CountsDownAndAddsAPointWhenItIsDue) {
    Driver d(optionsAt(T));
    registerHub(d);
    setEnergy(17);
    setEnergyClock(at(70), at(-110));
    ASSERT_TRUE(d.load(kHub));
    EXPECT_EQ(d.text("textEnergy"), "17/20");
    EXPECT_EQ(d.text("textTimer"), "01:10");
    // Checked half a second off whole seconds: frame steps add up to game time with a
    // rounding error far below a frame, and the clock keeps the part second.
    d.runFor(68.5);
    EXPECT_EQ(d.text("textTimer"), "00:01");
    d.runFor(1);  // 69.5 s: half a second to go
    EXPECT_EQ(d.text("textEnergy"), "17/20");
    EXPECT_EQ(d.text("textTimer"), "00:00");
    d.runFor(1);  // 70.5 s: just past the due time
    EXPECT_EQ(d.text("textEnergy"), "18/20");
    EXPECT_EQ(d.text("textTimer"), "02:59");
    EXPECT_EQ(fileEnergy(), 18);
    EXPECT_EQ(Settings::getString(header_keys::kNextEnergyTime), Clock::toText(at(250)));
}

TEST(HeaderInHub, SpendFromAFullBarTakesTheAtOncePointBack) {
    Driver d(optionsAt(T));
    registerHub(d);
    setEnergyClock(at(-1000), at(-1000));  // points were last added long ago
    ASSERT_TRUE(d.load(kHub));              // full: the bar's due time is marked now
    // The map's battle button spends 3 and the battle lasts 100 s.
    const std::vector<int> none(4, 0);
    SaveSystem::PlayerStatusChanges(0, 0, "", none, none, 0, 0, 0, -3, 0);
    d.jumpClock(99.5);  // read off whole seconds: the countdown cuts the part second
    ASSERT_TRUE(d.load(kHub));
    EXPECT_EQ(d.text("textEnergy"), "17/20") << "the point due at once is taken back";
    EXPECT_EQ(d.text("textTimer"), "01:20");
    EXPECT_EQ(fileEnergy(), 17);
    d.runFor(79.5);
    EXPECT_EQ(d.text("textEnergy"), "17/20");
    d.runFor(2);
    EXPECT_EQ(d.text("textEnergy"), "18/20");
    EXPECT_EQ(fileEnergy(), 18);
}

TEST_F(HeaderAcrossRestarts, EnergyKeepsComingBackWhileTheGameIsClosed) {
    {
        Driver first(optionsAt(T, folder));
        registerHub(first);
        setEnergy(10);
        Settings::setInt(header_keys::kLastEnergy, 13);
        setEnergyClock(at(60), at(-120));
        ASSERT_TRUE(first.load(kHub));
        first.runFor(29.5);
        EXPECT_EQ(first.text("textEnergy"), "10/20");
        EXPECT_EQ(first.text("textTimer"), "00:30");
    }  // the game closes at T + 30 s
    Driver second(optionsAt(at(630), folder));  // opened again 10 minutes later
    registerHub(second);
    ASSERT_TRUE(second.load(kHub));
    // Due times at 60, 240, 420 and 600 s have passed; the next is at 780 s.
    EXPECT_EQ(second.text("textEnergy"), "14/20");
    EXPECT_EQ(second.text("textTimer"), "02:30");
    EXPECT_EQ(fileEnergy(), 14);
    EXPECT_EQ(Settings::getInt(header_keys::kLastEnergy), 10);
}

TEST_F(HeaderAcrossRestarts, ALongAbsenceFillsTheBarAndNoFurther) {
    {
        Driver first(optionsAt(T, folder));
        registerHub(first);
        setEnergy(3);
        setEnergyClock(at(60), at(-120));
        ASSERT_TRUE(first.load(kHub));
    }
    Driver second(optionsAt(at(2 * 86400), folder));
    registerHub(second);
    ASSERT_TRUE(second.load(kHub));
    EXPECT_EQ(second.text("textEnergy"), "20/20");
    EXPECT_EQ(second.text("textTimer"), "(Full)");
    EXPECT_EQ(fileEnergy(), 20);
    second.step();
    EXPECT_FALSE(header(second)->isRestoring()) << "the routine ends at its first step at the cap";
}

TEST_F(HeaderAcrossRestarts, ClockSetADayBackGivesNoEnergyAndAnHonestCountdown) {
    {
        Driver first(optionsAt(T, folder));
        registerHub(first);
        setEnergy(15);
        setEnergyClock(at(60), at(-120));
        ASSERT_TRUE(first.load(kHub));
    }
    Driver second(optionsAt(at(-86400), folder));  // the device date moved back a day
    registerHub(second);
    ASSERT_TRUE(second.load(kHub));
    EXPECT_EQ(second.text("textEnergy"), "15/20");
    EXPECT_EQ(second.text("textTimer"), "03:00") << "the next point is one interval away, not a day";
    EXPECT_TRUE(second.logged("ENERGY: the clock"));
    EXPECT_EQ(fileEnergy(), 15);
    second.runFor(179.5);
    EXPECT_EQ(second.text("textEnergy"), "15/20");
    second.runFor(1);
    EXPECT_EQ(second.text("textEnergy"), "16/20") << "regeneration goes on from the moved clock";
    EXPECT_EQ(fileEnergy(), 16);
}

TEST_F(HeaderAcrossRestarts, ClockMovedForwardThenBackGivesNoSecondHelping) {
    {
        // The player moved the date an hour ahead: the header fills the bar as due.
        Driver ahead(optionsAt(at(3600), folder));
        registerHub(ahead);
        setEnergy(5);
        setEnergyClock(at(60), at(-120));
        ASSERT_TRUE(ahead.load(kHub));
        EXPECT_EQ(ahead.text("textEnergy"), "20/20");
        // Then spent 10 in the academy.
        const std::vector<int> none(4, 0);
        SaveSystem::PlayerStatusChanges(0, 0, "", none, none, 0, 0, 0, -10, 0);
    }
    // Back to the real time, 50 minutes before the times the header last stored.
    Driver back(optionsAt(at(600), folder));
    registerHub(back);
    ASSERT_TRUE(back.load(kHub));
    EXPECT_EQ(back.text("textEnergy"), "10/20");
    EXPECT_EQ(back.text("textTimer"), "03:00");
    back.runFor(2);
    EXPECT_EQ(back.text("textEnergy"), "10/20");
    EXPECT_EQ(fileEnergy(), 10);
}

TEST(HeaderInHub, UnreadableStoredTimeIsLoggedAndReadAsNow) {
    Driver d(optionsAt(T));
    registerHub(d);
    setEnergy(12);
    Settings::setString(header_keys::kNextEnergyTime, "26/12/2026 10:00:00 AM");
    Settings::setString(header_keys::kLastAddedTime, "");
    ASSERT_TRUE(d.load(kHub));
    EXPECT_TRUE(d.logged("ENERGY: stored sys_nextEnergyTime"));
    EXPECT_EQ(d.text("textEnergy"), "12/20");
    EXPECT_EQ(Settings::getString(header_keys::kNextEnergyTime), Clock::toText(T)) << "rewritten readable";
}

// [SECTION] Daily reset of the video counters

struct DayCase {
    const char* what;
    DateTime start;
    int nowDay;
    bool resets;
};

TEST(HeaderDailyReset, ResetsTheThreeCountersOnANewDayOfTheMonth) {
    const DayCase cases[] = {
        {"the next day", Clock::fromCivil(2026, 12, 6, 0, 0, 5), 5, true},
        {"the same day", Clock::fromCivil(2026, 12, 5, 23, 59, 0), 5, false},
        {"the same day of a later month", Clock::fromCivil(2027, 1, 5, 12, 0, 0), 5, false},
        {"first run", Clock::fromCivil(2026, 12, 5, 12, 0, 0), 0, true},
    };
    for (const DayCase& c : cases) {
        Driver d(optionsAt(c.start));
        registerHub(d);
        Settings::setInt(header_keys::kNowDay, c.nowDay);
        Settings::setInt(header_keys::kCountRevive, 3);
        Settings::setInt(header_keys::kCountReward, 5);
        Settings::setInt(header_keys::kCountMatch, 10);
        ASSERT_TRUE(d.load(kHub));
        const int want = c.resets ? 0 : 1;
        EXPECT_EQ(Settings::getInt(header_keys::kCountRevive), want * 3) << c.what;
        EXPECT_EQ(Settings::getInt(header_keys::kCountReward), want * 5) << c.what;
        EXPECT_EQ(Settings::getInt(header_keys::kCountMatch), want * 10) << c.what;
        EXPECT_EQ(Settings::getInt(header_keys::kNowDay), Clock::dayOfMonth(c.start)) << c.what;
    }
}

TEST(HeaderDailyReset, ASecondHubSceneTheSameDayChangesNothing) {
    Driver d(optionsAt(Clock::fromCivil(2026, 12, 6, 9, 0, 0)));
    registerHub(d);
    Settings::setInt(header_keys::kNowDay, 5);
    Settings::setInt(header_keys::kCountReward, 4);
    ASSERT_TRUE(d.load(kHub));
    EXPECT_EQ(Settings::getInt(header_keys::kCountReward), 0);
    Settings::setInt(header_keys::kCountReward, 2);  // a reward video watched in a battle
    d.runFor(3600);
    ASSERT_TRUE(d.load(kHub));
    EXPECT_EQ(Settings::getInt(header_keys::kCountReward), 2);
    EXPECT_EQ(Settings::getInt(header_keys::kNowDay), 6);
}

}  // namespace
}  // namespace numeria
