// FreeDrawRule: when a free summon is due, and the countdown line shown until it is.
//
// One normal draw a day and one rare draw a week are free. The next due time of each is
// kept as a date text in the stored settings ("nextN", "nextR"); a free draw stores now
// plus the period. The rule is pure: given now and the due time it says whether the draw
// is free (at the due second itself it is) and what the line under the button reads.
//
// A clock set back after a free draw leaves the due time further away than one period.
// The rule never turns that into a free draw nor into a negative countdown: it keeps the
// stored time and counts down the whole, longer wait (30:05:07 for a normal draw), and
// flags the case so the caller can log it. Rewriting the due time to "now + period" would
// let a player win a draw by setting the clock back and then forward again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Clock.h"
#include "data/SettingKeys.h"

namespace numeria {

enum class FreeDrawKind { Normal, Rare };

struct FreeDrawState {
    bool isFree = false;
    std::string line;             // "1 Free Summon!" or "Free: " + countdown
    bool beyondPeriod = false;    // due later than one period from now: the clock went back
};

// The stored-setting key of each kind's next due time.
const TextKey& freeDrawKey(FreeDrawKind kind);
// The wait after a free draw: one day for a normal draw, seven for a rare one.
int freeDrawPeriodDays(FreeDrawKind kind);
// The due time a free draw taken now stores.
DateTime nextFreeDrawAfter(FreeDrawKind kind, DateTime now);

// "HH:MM:SS" with the hours counted in total (30 hours show as 30, not a day and 6).
std::string normalCountdown(std::int64_t seconds);
// "D Days, HH:MM:SS".
std::string rareCountdown(std::int64_t seconds);

FreeDrawState freeDrawState(FreeDrawKind kind, DateTime now, DateTime due);

}  // namespace numeria
