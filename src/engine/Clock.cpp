/*
 * Converts between civil dates and a count of seconds, and supplies the system clock and the
 * manual one. Calendar work goes through a day number: daysFromCivil() makes it, civilFromDays()
 * undoes it, and 86400 seconds per day link it to DateTime. Divisions that may meet times before
 * 1970 round down, so that the time of day and the thousandths stay non-negative.
 */
#include "engine/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/Platform.h"

namespace numeria {
namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian), and back.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, which puts the leap day at its very end. For 1970-01-01 that
    // gives year 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month, day;
};

Civil civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. Day 0 has doe 135080, so (135080 - 92 + 3 -
    // 0) / 365 gives 369, the year of the era daysFromCivil() started from.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

// Rounds towards minus infinity where plain division rounds towards zero: floorDiv(-1, 86400) is
// -1, so the second before 1970 belongs to the previous day.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

DateTime SystemClock::now() const {
    timespec real{};
    clock_gettime(CLOCK_REALTIME, &real);
    const std::time_t t = real.tv_sec;
    std::tm local{};
    localtime_r(&t, &local);
    // The local fields are counted as they stand, so the result holds the player's own time and
    // not UTC.
    DateTime civil = Clock::fromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                      local.tm_min, local.tm_sec);
    civil.millis = static_cast<std::int32_t>(real.tv_nsec / 1000000);
    return civil;
}

void ManualClock::advance(double seconds) {
    if (!std::isfinite(seconds)) return;
    const double at = static_cast<double>(whole_) + fraction_;
    const double first = static_cast<double>(Clock::earliest().seconds);
    const double last = static_cast<double>(Clock::latest().seconds);
    // Trimmed before the conversion to an integer below, which a huge jump would otherwise
    // overflow.
    if (at + seconds > last) seconds = last - at;
    else if (at + seconds < first) seconds = first - at;
    fraction_ += seconds;
    // When the margin carries a sum just short of 1, the remainder is slightly negative, hence the
    // max below. Moving back works too: -0.25 from a whole second carries -1 and leaves 0.75.
    const double carry = std::floor(fraction_ + 1e-6);  // 60 steps of 1/60 s make a whole second
    whole_ += static_cast<std::int64_t>(carry);
    fraction_ = std::max(0.0, fraction_ - carry);
}

DateTime ManualClock::now() const {
    return DateTime{whole_, std::clamp(static_cast<std::int32_t>(fraction_ * 1000.0), 0, 999)};
}

DateTime Clock::now() { return Platform::current().clock().now(); }

DateTime Clock::fromCivil(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime{days * 86400 + hour * 3600 + minute * 60 + second};
}

DateTime Clock::earliest() { return fromCivil(1, 1, 1); }
DateTime Clock::latest() { return fromCivil(9999, 12, 31, 23, 59, 59); }

int Clock::dayOfMonth(DateTime t) { return static_cast<int>(civilFromDays(floorDiv(t.seconds, 86400)).day); }

DateTime Clock::addSeconds(DateTime t, double seconds) {
    // Works in whole thousandths. Adding -0.5 s to a time with 200 millis gives -300, which
    // carries -1 second and leaves 700.
    const std::int64_t millis = t.millis + static_cast<std::int64_t>(std::llround(seconds * 1000.0));
    const std::int64_t carry = floorDiv(millis, 1000);
    return DateTime{t.seconds + carry, static_cast<std::int32_t>(millis - carry * 1000)};
}

DateTime Clock::addDays(DateTime t, int days) { return DateTime{t.seconds + std::int64_t{days} * 86400, t.millis}; }

std::int64_t Clock::millisBetween(DateTime from, DateTime to) {
    return (to.seconds - from.seconds) * 1000 + (to.millis - from.millis);
}

double Clock::secondsBetween(DateTime from, DateTime to) {
    return static_cast<double>(millisBetween(from, to)) / 1000.0;
}

std::string Clock::toText(DateTime t) {
    const std::int64_t days = floorDiv(t.seconds, 86400);
    const std::int64_t rest = t.seconds - days * 86400;
    const Civil c = civilFromDays(days);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02d:%02d:%02d", static_cast<long long>(c.year), c.month,
                  c.day, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return buffer;
}

std::optional<DateTime> Clock::parse(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS, optionally followed by a fraction and a zone, both ignored.
    int y, mo, d, h, mi, s;
    char sep;
    // The copy gives sscanf the terminating zero that a string_view need not have.
    const std::string copy(text.substr(0, 19));
    if (copy.size() != 19) return std::nullopt;
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &y, &mo, &d, &sep, &h, &mi, &s) != 7) return std::nullopt;
    if (sep != 'T' && sep != ' ') return std::nullopt;
    // sscanf accepts numbers shorter than their width, so the separators are also checked at their
    // exact columns.
    if (copy[4] != '-' || copy[7] != '-' || copy[13] != ':' || copy[16] != ':') return std::nullopt;
    // Second 60 is accepted and rolls over: 23:59:60 becomes midnight of the next day.
    if (mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 60 || h < 0 || mi < 0 || s < 0) return std::nullopt;
    // A day past the month's end runs on into the next month: 31 April comes back as 1 May, and 1
    // differs from 31.
    const Civil check = civilFromDays(daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)));
    if (static_cast<int>(check.day) != d) return std::nullopt;  // 31 April and the like
    return fromCivil(y, mo, d, h, mi, s);
}

}  // namespace numeria
