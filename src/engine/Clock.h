// Clock: the wall clock and calendar.
//
// A DateTime is a civil date and time of the player's own time zone, held as seconds
// since 1970-01-01T00:00:00 of that calendar (no zone arithmetic after reading the
// clock: the daily resets follow the player's midnight) plus the thousandths of the
// running second. Its text form is ISO 8601 to the second, "2026-12-26T10:10:50": the
// stored text drops the fraction, and parse() reads that form back (also with a trailing
// fraction or zone, which it ignores). So a time stored "now + 1 day" is, one frame
// later, a little less than a day away, and a countdown shows 23:59:59, not 24:00:00.
//
// The real clock reads the system time; tests and the headless driver use a manual
// clock that only moves when told to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numeria {

struct DateTime {
    std::int64_t seconds = 0;  // civil seconds since 1970-01-01T00:00:00
    std::int32_t millis = 0;   // thousandths past that second, 0 to 999
    auto operator<=>(const DateTime&) const = default;
};

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime now() const = 0;
};

class SystemClock final : public WallClock {
public:
    DateTime now() const override;
};

class ManualClock final : public WallClock {
public:
    explicit ManualClock(DateTime start) : whole_(start.seconds) {}
    DateTime now() const override;
    void set(DateTime t) {
        whole_ = t.seconds;
        fraction_ = 0;
    }
    // Moves by that many seconds; a jump that is not finite is ignored and one past the
    // calendar's range stops at its end (the headless driver refuses both first).
    void advance(double seconds);

private:
    // Whole seconds apart from the fraction, so that frame steps of 1/60 s add up without
    // the rounding a double of two billion seconds would bring.
    std::int64_t whole_;
    double fraction_ = 0;  // [0, 1) after each advance
};

// Facade over the bound platform's clock, plus calendar arithmetic.
class Clock {
public:
    static DateTime now();
    static int dayOfMonth(DateTime t);
    static DateTime addSeconds(DateTime t, double seconds);
    static DateTime addDays(DateTime t, int days);
    static double secondsBetween(DateTime from, DateTime to);  // to - from, with the fractions
    static std::int64_t millisBetween(DateTime from, DateTime to);
    static std::string toText(DateTime t);  // to the second; the fraction is dropped
    static std::optional<DateTime> parse(std::string_view text);
    static DateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // The times whose text reads back: 0001-01-01T00:00:00 to 9999-12-31T23:59:59.
    static DateTime earliest();
    static DateTime latest();
};

}  // namespace numeria
