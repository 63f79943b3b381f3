// LoadGameInfo: the gold, gem and energy header of the six hub scenes.
//
// It shows the player's gold, gems and energy ("N/20") and the time to the next energy
// point (or "(Full)"), gives energy back over time (EnergyRegen.h: one point every 180 s
// up to 20, also for the time the game was closed) and, once a day, resets the daily
// counters of rewarded videos. Between scenes its clock lives in two stored date-times.
//
// When its scene starts it fills the texts, starts the regeneration routine (which runs
// once a frame while energy is below the cap and ends at the cap; only the next hub
// scene starts it again) and does the daily reset. Other components of the scene find
// it by type and call loadGameInfoData() after they spent or earned gold or gems.
//
// The scene builder sets the four text elements (see CurrencyHeader.h); a header
// without them still regenerates.
#pragma once

#include <string_view>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "data/SettingKeys.h"

namespace numeria {

class Element;

class LoadGameInfo : public Component {
public:
    Element* textGold = nullptr;    // gold amount
    Element* textGem = nullptr;     // gem amount
    Element* textEnergy = nullptr;  // energy as "N/20"
    Element* textTimer = nullptr;   // "MM:SS" to the next point, or "(Full)"
    int maxEnergy = 20;             // the cap; set to 20 when the scene starts
    int totalEnergy = 0;            // the header's own count of the player's energy
    DateTime nextEnergyTime;        // when the next point is due
    DateTime lastAddedTime;         // when points were last added
    int restoreDuration = 180;      // seconds per point

    void Start() override;

    // Refresh: reloads the player record, shows gold and gems, reloads the energy clock
    // and shows the energy. Does not restart a regeneration that has ended.
    void loadGameInfoData();

    // True while the regeneration routine runs.
    bool isRestoring() const { return isRunning(restore_); }

private:
    void Load();
    void Save();
    void UpdateEnergy();
    void UpdateTimer();
    DateTime StringToDate(const TextKey& key);
    void restoreStep();
    Routine RestoreRoutine();
    static void dailyReset();

    RoutineHandle restore_;
    bool reportedBadDate_ = false;  // an unreadable stored time is logged once a scene
};

}  // namespace numeria
