/*
 * Keeps a working copy of the energy count and its two times, and carries it between the player
 * file, the stored settings and the header texts. Start loads the copy and launches the routine,
 * which on each pass runs a regeneration step, redraws the texts and stores the times. Points that
 * came due go to the player file as a difference. A refresh from another component replaces the
 * same copy while the routine may still be running.
 */
#include "common/LoadGameInfo.h"

#include <string>
#include <vector>

#include "engine/Element.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "common/EnergyRegen.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

// Skipping a null element here lets the callers update texts without checking which ones the
// builder set.
void show(Element* element, std::string value) {
    if (element) element->txt().value = std::move(value);
}

}  // namespace

void LoadGameInfo::Start() {
    show(textEnergy, "");
    show(textTimer, "");
    // Has to be set before the first load, which compares the energy with it to decide whether the
    // bar is full.
    maxEnergy = 20;
    loadGameInfoData();
    Load();
    restore_ = startRoutine(RestoreRoutine());
    dailyReset();
}

void LoadGameInfo::loadGameInfoData() {
    const PlayerData player = SaveSystem::LoadPlayer();
    show(textGold, std::to_string(player.gold));
    show(textGem, std::to_string(player.gem));
    Load();
    UpdateEnergy();
}

void LoadGameInfo::Load() {
    totalEnergy = SaveSystem::LoadPlayer().energy;
    // A full bar has nothing due: the first point after a spend from full counts from
    // the last time a hub scene saw the bar full.
    if (totalEnergy >= maxEnergy) header_keys::kNextEnergyTime.set(Clock::toText(Clock::now()));
    // Read after the mark above, so a full bar takes the time just written as its due time.
    nextEnergyTime = StringToDate(header_keys::kNextEnergyTime);
    lastAddedTime = StringToDate(header_keys::kLastAddedTime);
}

void LoadGameInfo::Save() {
    header_keys::kNextEnergyTime.set(Clock::toText(nextEnergyTime));
    header_keys::kLastAddedTime.set(Clock::toText(lastAddedTime));
}

void LoadGameInfo::UpdateEnergy() { show(textEnergy, energyCountText(totalEnergy)); }

void LoadGameInfo::UpdateTimer() {
    show(textTimer, energyTimerText(totalEnergy, maxEnergy, nextEnergyTime, Clock::now()));
}

// Missing or unreadable text counts as now, so it brings no points for past time. The log flag is
// shared by both keys: once one has been reported, the other is read as now silently.
DateTime LoadGameInfo::StringToDate(const TextKey& key) {
    const std::string text = key.get();
    if (text.empty()) return Clock::now();
    if (const auto date = Clock::parse(text)) return *date;
    if (reportedBadDate_) return Clock::now();
    reportedBadDate_ = true;
    Log::line("ENERGY: stored " + std::string(key.text) + " \"" + text + "\" is not a date-time; read as now");
    return Clock::now();
}

void LoadGameInfo::restoreStep() {
    const DateTime now = Clock::now();
    EnergyStepInput in;
    in.totalEnergy = totalEnergy;
    in.maxEnergy = maxEnergy;
    in.fileEnergy = SaveSystem::LoadPlayer().energy;
    in.lastEnergy = header_keys::kLastEnergy.get();
    in.clock = {nextEnergyTime, lastAddedTime};
    in.now = now;
    in.restoreSeconds = restoreDuration;
    const EnergyStep step = regenerateEnergy(in);

    // Logged before the members are overwritten, so the line can show the old times beside the
    // corrected one.
    if (step.clockBehind) {
        Log::line("ENERGY: the clock (" + Clock::toText(now) + ") is behind the stored energy times (next point " +
                  Clock::toText(nextEnergyTime) + ", last added " + Clock::toText(lastAddedTime) +
                  "); no energy for it, the next point is due at " + Clock::toText(step.clock.nextEnergyTime));
    }
    totalEnergy = step.totalEnergy;
    nextEnergyTime = step.clock.nextEnergyTime;
    lastAddedTime = step.clock.lastAddedTime;
    if (step.added) {
        // The file is read again just before the write: the delta is the header's count
        // minus what the file holds now.
        const int stored = SaveSystem::LoadPlayer().energy;
        // Brings the file to the header's count: with 5 in both and two points due, the count is 7
        // and the change is +2.
        SaveSystem::PlayerStatusChanges({.energy = totalEnergy - stored});
    }
}

// The texts are drawn once before the loop because a full bar never enters it and still has to
// show "(Full)".
Routine LoadGameInfo::RestoreRoutine() {
    UpdateTimer();
    UpdateEnergy();
    // The count is tested again each frame, as a refresh may have changed it. The pass that
    // reaches the cap still redraws and saves before the loop ends.
    while (totalEnergy < maxEnergy) {
        restoreStep();
        UpdateTimer();
        UpdateEnergy();
        Save();
        co_await nextFrame();
    }
}

void LoadGameInfo::dailyReset() {
    // Only the day of the month is compared, as the stored "NowDay" holds nothing else.
    const int today = Clock::dayOfMonth(Clock::now());
    // With 14 stored and today the 15th, the counters are cleared and 15 is stored, so later
    // starts that day return here.
    if (today == header_keys::kNowDay.get()) return;
    header_keys::kCountRevive.set(0);
    header_keys::kCountReward.set(0);
    header_keys::kCountMatch.set(0);
    header_keys::kNowDay.set(today);
}

}  // namespace numeria
