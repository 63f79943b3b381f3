// EnergyRegen: the pure rule by which energy comes back over time.
//
// One point is due every 180 seconds after the last due time, up to the cap of 20, and
// the time the game was closed counts too: the clock lives in two stored date-times,
// when the next point is due and when points were last added. A step looks at the
// header's count, the energy in the player file, the "lastEnergy" setting and the two
// times, and says how many points have come due by now. Nothing here touches the
// platform; the header (LoadGameInfo) reads the inputs and writes the results.
//
// Two things the step guards against, both of which only a clock set backwards (the
// player moving the device date back) can bring about:
//   - a due time more than one interval ahead of now: with a clock that only runs
//     forwards, a due time is never set further ahead than that, so the stored times
//     come from a later clock. Left alone, no point would come until the device clock
//     caught up again (a day, a year), while the countdown, which shows only minutes and
//     seconds, would keep running down and wrapping without giving anything;
//   - a last-added time later than now, which the due rule would carry forward into a
//     due time just as far ahead.
// The step pulls such times back to now (the next point is then due one interval from
// now) and gives no energy for the moved clock. The countdown never reads below 00:00.
#pragma once

#include <string>

#include "engine/Clock.h"

namespace numeria {

inline constexpr int kEnergyCap = 20;             // the energy shown as "/20"
inline constexpr int kEnergyRestoreSeconds = 180;  // one point per this many seconds

// The two stored times of the energy clock.
struct EnergyClock {
    DateTime nextEnergyTime;  // when the next point is due
    DateTime lastAddedTime;   // when points were last added
};

struct EnergyStepInput {
    int totalEnergy = 0;  // the header's own count
    int maxEnergy = kEnergyCap;
    int fileEnergy = 0;   // the energy in the player file now
    int lastEnergy = 0;   // the "lastEnergy" setting: the file's energy before its latest change
    EnergyClock clock;
    DateTime now;
    int restoreSeconds = kEnergyRestoreSeconds;  // seconds per point; 0 or less reads as 180
};

struct EnergyStep {
    int totalEnergy = 0;  // the header's count after the step
    EnergyClock clock;    // the times to keep
    bool added = false;   // due times passed and points were counted: write the file
    int pointsDue = 0;    // due times counted (before the one taken back for "lastEnergy" 20)
    bool clockBehind = false;  // the stored times were ahead of now and were pulled back
};

// One regeneration step.
//   - Nothing comes due while the header's count is at the cap, or while the file holds
//     20 or more.
//   - Otherwise each due time that now has passed gives one point, up to the cap; the
//     first due time is first moved up to the last-added time if that is later.
//   - When points came due and "lastEnergy" reads 20, one point is taken back: the
//     latest change of the file was a spend from a full bar, whose first point was due at
//     once (the header marks the bar's due time "now" whenever it finds it full).
EnergyStep regenerateEnergy(const EnergyStepInput& in);

// Whole seconds until the next point, never below 0.
int secondsToNextPoint(DateTime nextEnergyTime, DateTime now);

// The header's timer text: "(Full)" at the cap, otherwise the wait as "MM:SS".
std::string energyTimerText(int totalEnergy, int maxEnergy, DateTime nextEnergyTime, DateTime now);

// The header's energy text: the count followed by "/20".
std::string energyCountText(int totalEnergy);

}  // namespace numeria
