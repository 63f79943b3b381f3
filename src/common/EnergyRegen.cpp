#include "common/EnergyRegen.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace numeria {

EnergyStep regenerateEnergy(const EnergyStepInput& in) {
    EnergyStep out;
    out.totalEnergy = in.totalEnergy;
    out.clock = in.clock;

    // A clock set backwards: no stored time may stand later than a forward-running clock
    // could have put it.
    const int interval = in.restoreSeconds > 0 ? in.restoreSeconds : kEnergyRestoreSeconds;
    const DateTime latestDue = DateTime{in.now.seconds + interval};
    if (out.clock.lastAddedTime > in.now) {
        out.clock.lastAddedTime = in.now;
        out.clockBehind = true;
    }
    if (out.clock.nextEnergyTime > latestDue) {
        out.clock.nextEnergyTime = latestDue;
        out.clockBehind = true;
    }

    const DateTime due = out.clock.nextEnergyTime;
    if (!(in.now > due)) return out;
    if (in.totalEnergy >= in.maxEnergy || in.fileEnergy >= kEnergyCap) return out;

    // Due times are base + 180 k for k = 1, 2, ...; the first point needs only now past
    // `due`, each further one now past the due time before it.
    const DateTime base = std::max(due, out.clock.lastAddedTime);
    // In thousandths: now has the running second's fraction, the stored times do not.
    const std::int64_t gap = Clock::millisBetween(base, in.now);  // >= 0: lastAddedTime <= now
    const std::int64_t intervalMillis = std::int64_t{interval} * 1000;
    const std::int64_t byTime = 1 + (gap > 0 ? (gap - 1) / intervalMillis : 0);
    const std::int64_t byCap = static_cast<std::int64_t>(in.maxEnergy) - in.totalEnergy;
    const std::int64_t points = std::min(byTime, byCap);

    out.pointsDue = static_cast<int>(points);
    out.totalEnergy = in.totalEnergy + out.pointsDue;
    if (in.lastEnergy == kEnergyCap) out.totalEnergy -= 1;
    out.clock.nextEnergyTime = DateTime{base.seconds + points * interval};
    out.clock.lastAddedTime = in.now;
    out.added = true;
    return out;
}

int secondsToNextPoint(DateTime nextEnergyTime, DateTime now) {
    // Whole seconds cut toward zero: 179.5 s left reads 02:59.
    const std::int64_t left = Clock::millisBetween(now, nextEnergyTime) / 1000;
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, INT32_MAX));
}

std::string energyTimerText(int totalEnergy, int maxEnergy, DateTime nextEnergyTime, DateTime now) {
    if (totalEnergy >= maxEnergy) return "(Full)";
    // Minutes and seconds only: the wait is never more than one interval.
    const int left = secondsToNextPoint(nextEnergyTime, now);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", left / 60 % 60, left % 60);
    return buffer;
}

std::string energyCountText(int totalEnergy) { return std::to_string(totalEnergy) + "/20"; }

}  // namespace numeria
