/*
 * Turns the current time and a due time into the free-draw verdict and its countdown line. The
 * verdict is taken on milliseconds; the wait is cut to seconds afterwards, for display.
 */
#include "summon/FreeDrawRule.h"

#include <algorithm>
#include <cstdio>

#include "summon/SummonDraws.h"

namespace numeria {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

// Pads to two digits but does not cut: 100 hours print as 100.
std::string twoDigits(std::int64_t value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

}  // namespace

const TextKey& freeDrawKey(FreeDrawKind kind) {
    return kind == FreeDrawKind::Normal ? summon_keys::kNextNormal : summon_keys::kNextRare;
}

int freeDrawPeriodDays(FreeDrawKind kind) { return kind == FreeDrawKind::Normal ? 1 : 7; }

DateTime nextFreeDrawAfter(FreeDrawKind kind, DateTime now) { return Clock::addDays(now, freeDrawPeriodDays(kind)); }

std::string normalCountdown(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

std::string rareCountdown(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, shown as "1 Days, 01:01:01".
    return std::to_string(seconds / kDay) + " Days, " + twoDigits(seconds / 3600 % 24) + ":" +
           twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

FreeDrawState freeDrawState(FreeDrawKind kind, DateTime now, DateTime due) {
    const std::int64_t waitMillis = Clock::millisBetween(now, due);
    // With half a second left the draw is not yet free, and the line reads 00:00:00.
    if (waitMillis <= 0) return {true, "1 Free Summon!", false};
    // Whole seconds, cut toward zero: 23:59:59.98 left shows 23:59:59.
    const std::int64_t wait = waitMillis / 1000;
    const std::string countdown = kind == FreeDrawKind::Normal ? normalCountdown(wait) : rareCountdown(wait);
    // The comparison is strict, so a draw taken this instant, exactly one period away, is not
    // flagged.
    return {false, "Free: " + countdown, waitMillis > freeDrawPeriodDays(kind) * kDay * 1000};
}

}  // namespace numeria
