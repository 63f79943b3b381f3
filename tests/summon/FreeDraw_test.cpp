// Free-draw timers: the countdown texts, the due rule, and the summon screen's lines
// and flags as the stored due times and the wall clock move.
#include <gtest/gtest.h>

#include <string>

#include "app/Driver.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "summon/FreeDrawRule.h"
#include "summon/FreeDrawTimers.h"

namespace numeria {
namespace {

// Both spans are in seconds, the unit of DateTime::seconds, so they can be added straight to a due
// time.
constexpr std::int64_t kHour = 3600, kDay = 24 * kHour;

TEST(FreeDrawRule, CountdownsCountHoursInTotalForNormalAndDaysForRare) {
    struct Case {
        std::int64_t seconds;
        const char* normal;
        const char* rare;
    };
    // The same seconds are read in two ways. 30 hours, 5 minutes and 7 seconds is "30:05:07" for
    // normal, whose hours run past 24, and "1 Days, 06:05:07" for rare. Likewise 12 days and 3
    // hours is 12 * 24 + 3 = 291 hours. The word "Days" does not change for one day.
    const Case cases[] = {
        {kDay - 1, "23:59:59", "0 Days, 23:59:59"},
        {30 * kHour + 5 * 60 + 7, "30:05:07", "1 Days, 06:05:07"},
        {12 * kDay + 3 * kHour, "291:00:00", "12 Days, 03:00:00"},
        {7 * kDay - 1, "167:59:59", "6 Days, 23:59:59"},
        {1, "00:00:01", "0 Days, 00:00:01"},
        {-5, "00:00:00", "0 Days, 00:00:00"},  // never a negative countdown
    };
    for (const Case& c : cases) {
        EXPECT_EQ(normalCountdown(c.seconds), c.normal) << c.seconds;
        EXPECT_EQ(rareCountdown(c.seconds), c.rare) << c.seconds;
    }
}

TEST(FreeDrawRule, DueFromTheStoredSecondOnAndFlaggedWhenFurtherThanOnePeriod) {
    const DateTime now = Clock::fromCivil(2026, 12, 26, 10, 0, 0);
    struct Case {
        FreeDrawKind kind;
        std::int64_t dueIn;
        bool free;
        const char* line;
        bool beyond;
    };
    // A due time equal to now is already free, and one long past stays free. The period check is
    // strict: exactly 24 hours for normal or 7 days for rare is an ordinary wait, and anything
    // longer is flagged as beyond it. The flag changes neither the countdown nor the refusal.
    const Case cases[] = {
        {FreeDrawKind::Normal, 0, true, "1 Free Summon!", false},
        {FreeDrawKind::Normal, -400 * kDay, true, "1 Free Summon!", false},
        {FreeDrawKind::Normal, 1, false, "Free: 00:00:01", false},
        {FreeDrawKind::Normal, kDay, false, "Free: 24:00:00", false},
        {FreeDrawKind::Normal, 30 * kHour + 307, false, "Free: 30:05:07", true},
        {FreeDrawKind::Rare, 7 * kDay, false, "Free: 7 Days, 00:00:00", false},
        {FreeDrawKind::Rare, 12 * kDay + 3 * kHour, false, "Free: 12 Days, 03:00:00", true},
        {FreeDrawKind::Rare, 0, true, "1 Free Summon!", false},
    };
    for (const Case& c : cases) {
        const FreeDrawState s = freeDrawState(c.kind, now, DateTime{now.seconds + c.dueIn});
        EXPECT_EQ(s.isFree, c.free) << c.line;
        EXPECT_EQ(s.line, c.line);
        EXPECT_EQ(s.beyondPeriod, c.beyond) << c.line;
    }
    // The next due time is counted from the moment of the draw, not from the previous due time, so
    // missed days do not add up to several free draws.
    EXPECT_EQ(nextFreeDrawAfter(FreeDrawKind::Normal, now).seconds, now.seconds + kDay);
    EXPECT_EQ(nextFreeDrawAfter(FreeDrawKind::Rare, now).seconds, now.seconds + 7 * kDay);
}

TEST(FreeDrawRule, TheCountdownCutsAPartSecondTowardZero) {
    // The second field is the part of a second in thousandths, so 20 means 0.02 s. One day minus
    // 0.02 s is 23:59:59.98, which is cut to 23:59:59; rounding would show 24:00:00.
    const DateTime now{Clock::fromCivil(2026, 12, 26, 10, 0, 0).seconds, 20};  // 10:00:00.02
    const DateTime whole{now.seconds};
    EXPECT_EQ(freeDrawState(FreeDrawKind::Normal, now, Clock::addDays(whole, 1)).line, "Free: 23:59:59");
    EXPECT_EQ(freeDrawState(FreeDrawKind::Rare, now, Clock::addDays(whole, 7)).line, "Free: 6 Days, 23:59:59");
    // With 0.48 s left the text already reads zero while the draw is not free yet. Whether a draw
    // is due must therefore come from the full times and not from the displayed countdown.
    const FreeDrawState almost = freeDrawState(FreeDrawKind::Normal, now, DateTime{now.seconds, 500});
    EXPECT_FALSE(almost.isFree) << "due later within this second";
    EXPECT_EQ(almost.line, "Free: 00:00:00");
    EXPECT_TRUE(freeDrawState(FreeDrawKind::Normal, now, whole).isFree);
    EXPECT_FALSE(freeDrawState(FreeDrawKind::Normal, now, Clock::addDays(whole, 1)).beyondPeriod);
}

// Records what the timers tell the draw logic.
class FlagSink : public Component, public FreeDrawReceiver {
public:
    // Both flags start false, so a true value in a test can only come from a call by the timers.
    bool normal = false, rare = false;
    int calls = 0;
    void setFreeDraws(bool n, bool r) override {
        normal = n;
        rare = r;
        ++calls;
    }
};

struct FreeDrawScreen : ::testing::Test {
    Driver d{Driver::Options{{}, false}};

    void open() {
        d.engine().registerScene("Summon", [](Scene& s) {
            Element& goldLine = s.root().addChild("textGoldDrawTimer");
            Element& gemLine = s.root().addChild("textGemDrawTimer");
            // The sink stands in for the draw logic and sits on an element of its own. The timers
            // are given no pointer to it here, unlike the two text lines.
            s.root().addChild("Logic").addComponent<FlagSink>();
            // The lines are handed over as the summon screen's builder does.
            SummonFreeDraw& timers = s.root().addChild("Timers").addComponent<SummonFreeDraw>();
            timers.textGoldDrawTimer = &goldLine;
            timers.textGemDrawTimer = &gemLine;
        });
        ASSERT_TRUE(d.load("Summon"));
        // The texts and flags are filled in by a frame of the scene, so one step is run before a
        // test reads them.
        d.step();  // the first frame of the scene
    }
    FlagSink& sink() { return *d.find("Logic")->getComponent<FlagSink>(); }
    std::string gold() { return d.text("textGoldDrawTimer"); }
    std::string gem() { return d.text("textGemDrawTimer"); }
    static DateTime now() { return Clock::now(); }
    // This writes the same setting, in the same text form, that the timers read, so a test can
    // move a due time as a draw would.
    static void store(FreeDrawKind kind, DateTime t) { Settings::setString(freeDrawKey(kind), Clock::toText(t)); }
};

TEST_F(FreeDrawScreen, AFirstVisitOffersBothAndStoresNow) {
    open();
    EXPECT_EQ(gold(), "1 Free Summon!");
    EXPECT_EQ(gem(), "1 Free Summon!");
    EXPECT_TRUE(sink().normal);
    EXPECT_TRUE(sink().rare);
    EXPECT_GE(sink().calls, 1);
    // A visit without stored times writes readable dates under both keys, so later visits have
    // something to count from.
    EXPECT_TRUE(Clock::parse(Settings::getString("nextN")).has_value());
    EXPECT_TRUE(Clock::parse(Settings::getString("nextR")).has_value());
}

TEST_F(FreeDrawScreen, ADueTimeWrittenMidVisitShowsOnTheNextFrameAndRunsOut) {
    open();
    // The times are stored after the scene has opened, so the timers have to look at the settings
    // again during the visit and not just at the start.
    store(FreeDrawKind::Normal, nextFreeDrawAfter(FreeDrawKind::Normal, now()));
    store(FreeDrawKind::Rare, nextFreeDrawAfter(FreeDrawKind::Rare, now()));
    d.step();  // the stored text drops the fraction of the second that now has
    EXPECT_EQ(gold(), "Free: 23:59:59");
    EXPECT_EQ(gem(), "Free: 6 Days, 23:59:59");
    EXPECT_FALSE(sink().normal);
    EXPECT_FALSE(sink().rare);
    d.runFor(1.0);
    EXPECT_EQ(gold(), "Free: 23:59:58");
    EXPECT_EQ(gem(), "Free: 6 Days, 23:59:58");

    // The normal draw had 23:59:58 left and the rare one 6 days more, so a day's advance frees the
    // first and leaves the second waiting.
    d.test().clock().advance(kDay);
    d.step();
    EXPECT_EQ(gold(), "1 Free Summon!");
    EXPECT_TRUE(sink().normal);
    EXPECT_FALSE(sink().rare);
}

TEST_F(FreeDrawScreen, AClockSetBackNeverFreesADrawAndIsLoggedOnce) {
    const DateTime start = Clock::now();
    store(FreeDrawKind::Normal, DateTime{start.seconds + kDay});
    store(FreeDrawKind::Rare, DateTime{start.seconds + 7 * kDay});
    // Set back 6 h 5 min 8 s; the line is read a part second later.
    d.test().clock().set(DateTime{start.seconds - 6 * kHour - 308});
    // The due time is now 24 h + 6 h + 308 s away, which is 30:05:08, and the part second that
    // passes first turns it into 30:05:07. That is more than one period, yet the draw must be
    // counted down and not given away.
    open();
    EXPECT_EQ(gold(), "Free: 30:05:07");
    EXPECT_EQ(gem(), "Free: 7 Days, 06:05:07");
    EXPECT_FALSE(sink().normal);
    EXPECT_FALSE(sink().rare);
    d.runFor(2.0);
    int lines = 0;
    // A match at position 0 means the line starts with this text, and each such line adds 1. Two
    // seconds of frames with the clock still wrong must not repeat the message.
    for (const std::string& line : d.logLines()) lines += line.rfind("FREEDRAW: \"nextN\"", 0) == 0;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(d.logged("FREEDRAW: \"nextR\" is further away than its 7-day wait"));
    // The stored time is kept, so putting the clock right again gives nothing early.
    EXPECT_EQ(Clock::parse(Settings::getString("nextN"))->seconds, start.seconds + kDay);
    d.test().clock().set(start);
    d.step();
    // Exactly one period is left again, so the corrected clock brings back the ordinary wait.
    EXPECT_EQ(gold(), "Free: 24:00:00");
    EXPECT_FALSE(sink().normal);
}

TEST_F(FreeDrawScreen, AnUnreadableDueTimeCountsAsMissing) {
    // Text that cannot be parsed is handled like a first visit: the current time replaces it and
    // the draw is offered at once.
    Settings::setString("nextN", "yesterday-ish");
    store(FreeDrawKind::Rare, DateTime{Clock::now().seconds + kHour});
    open();
    EXPECT_EQ(gold(), "1 Free Summon!");
    EXPECT_TRUE(d.logged("FREEDRAW: \"nextN\" holds \"yesterday-ish\", not a date"));
    EXPECT_EQ(Settings::getString("nextN"), Clock::toText(Clock::now()));
    EXPECT_EQ(gem(), "Free: 0 Days, 00:59:59");  // an hour from a second now is part way through
    // Damaged again mid-visit: the last good time holds.
    store(FreeDrawKind::Rare, DateTime{Clock::now().seconds + kHour});
    // This step lets the timers read the good time before it is damaged. Without it there would be
    // no last good time to hold on to.
    d.step();
    Settings::setString("nextR", "garbage");
    d.step();
    // If damaged text counted as missing during a visit as well, the rare draw would become free
    // here.
    EXPECT_FALSE(sink().rare);
    EXPECT_EQ(gem(), "Free: 0 Days, 00:59:59");
}

}  // namespace
}  // namespace numeria
