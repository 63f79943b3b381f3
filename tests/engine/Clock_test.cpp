/*
 * Checks calendar times, as text and in arithmetic, and a clock that moves when it is told to.
 * Times are built from civil fields, shifted and compared, then turned to text and parsed back.
 * The manual clock's tests add up many small steps and follow the milliseconds that the text form
 * leaves out.
 */
#include "engine/Clock.h"

#include <gtest/gtest.h>

namespace numeria {

TEST(Clock, TextRoundTripsAndRejectsImpossibleDates) {
    const DateTime t = Clock::fromCivil(2026, 2, 28, 23, 59, 30);
    EXPECT_EQ(Clock::toText(t), "2026-02-28T23:59:30");
    EXPECT_EQ(Clock::parse("2026-02-28T23:59:30"), t);
    // A space may stand for the T. The fraction is dropped and the offset is not applied, so the
    // hour stays 23.
    EXPECT_EQ(Clock::parse("2026-02-28 23:59:30.1234567+01:00"), t);
    for (const char* bad : {"", "2026-02-30T00:00:00", "2026-13-01T00:00:00", "yesterday", "2026-02-28"}) {
        EXPECT_FALSE(Clock::parse(bad).has_value()) << bad;
    }
}

TEST(Clock, CalendarArithmetic) {
    const DateTime t = Clock::fromCivil(2024, 2, 28, 12, 0, 0);
    EXPECT_EQ(Clock::dayOfMonth(Clock::addDays(t, 1)), 29);  // leap year
    EXPECT_EQ(Clock::dayOfMonth(Clock::addDays(t, 2)), 1);
    EXPECT_EQ(Clock::secondsBetween(t, Clock::addSeconds(t, 90)), 90);
    // A time before the Unix epoch must come back with the same fields.
    EXPECT_EQ(Clock::toText(Clock::fromCivil(1969, 12, 31, 23, 0, 0)), "1969-12-31T23:00:00");
}

}  // namespace numeria

namespace numeria {

TEST(ManualClock, FrameStepsAddUpToWholeSecondsOverLongRuns) {
    const DateTime start = Clock::fromCivil(2026, 12, 26, 10, 0, 0);
    ManualClock clock(start);
    for (int frame = 1; frame <= 60 * 600; ++frame) {
        clock.advance(1.0f / 60.0f);
        // Checked at each whole second of 36000 frames, so a sum that falls a hair short fails at
        // the first frame where it does.
        if (frame % 60 == 0) {
            ASSERT_EQ(clock.now().seconds - start.seconds, frame / 60) << "frame " << frame;
        }
    }
    // A negative step turns the clock back: 600 - 3600 leaves it 3000 s before the start.
    clock.advance(-3600);
    EXPECT_EQ(clock.now().seconds - start.seconds, 600 - 3600);
}

TEST(ManualClock, NowKeepsTheFractionOfTheSecondThatItsTextDrops) {
    const DateTime start = Clock::fromCivil(2026, 12, 26, 10, 0, 0);
    ManualClock clock(start);
    clock.advance(0.25);
    EXPECT_EQ(clock.now().seconds, start.seconds);
    EXPECT_EQ(clock.now().millis, 250);
    EXPECT_GT(clock.now(), start);
    EXPECT_EQ(Clock::toText(clock.now()), "2026-12-26T10:00:00");
    EXPECT_EQ(Clock::parse(Clock::toText(clock.now())), start);
    // A time stored a day ahead is a quarter second short of a day away.
    const DateTime stored = Clock::addDays(*Clock::parse(Clock::toText(clock.now())), 1);
    EXPECT_EQ(Clock::millisBetween(clock.now(), stored), 86400 * 1000 - 250);
    EXPECT_DOUBLE_EQ(Clock::secondsBetween(clock.now(), stored), 86399.75);
    // Half a second back from .250 borrows from the seconds: the result is one second less with
    // 750 ms, never a negative fraction.
    EXPECT_EQ(Clock::addSeconds(clock.now(), -0.5).millis, 750);
    EXPECT_EQ(Clock::addSeconds(clock.now(), -0.5).seconds, start.seconds - 1);
}

}  // namespace numeria
