// The player status and game progress rules: the only changes of the player and game
// progress records once they exist. Each loads the whole record, changes it and saves
// it back; nothing is kept between calls.
#include <cstddef>

#include "engine/Settings.h"
#include "persistence/SaveSystem.h"

namespace numeria {

void SaveSystem::PlayerStatusChanges(int addedWIN, int addedLOSE, const std::string& addedGrade,
                                     const std::vector<int>& addedTRUE, const std::vector<int>& addedFALSE,
                                     int addedStreaksTRUE, int addedGold, int addedGem, int addedEnergy,
                                     int addedMaxSlot) {
    PlayerData p = LoadPlayer();
    Settings::setInt("lastEnergy", p.energy);
    p.totalWIN += addedWIN;
    p.totalLOSE += addedLOSE;
    if (!addedGrade.empty()) p.grade = addedGrade;
    // Element by element over the stored counters; a shorter delta array adds nothing
    // past its end.
    for (std::size_t i = 0; i < p.answerTRUE.size() && i < addedTRUE.size(); ++i) p.answerTRUE[i] += addedTRUE[i];
    for (std::size_t i = 0; i < p.answerFALSE.size() && i < addedFALSE.size(); ++i) p.answerFALSE[i] += addedFALSE[i];
    if (addedStreaksTRUE > p.streaksTRUE) p.streaksTRUE = addedStreaksTRUE;
    p.gold += addedGold;
    p.gem += addedGem;
    p.energy += addedEnergy;
    p.maxSlot += addedMaxSlot;
    SavePlayer(p.totalWIN, p.totalLOSE, p.grade, p.answerTRUE, p.answerFALSE, p.streaksTRUE, p.gold, p.gem, p.energy,
               p.maxSlot);
}

void SaveSystem::ChangeGameProgress(int dProgress, int dItem1, int dItem2, int dItem3, int dItem4, int dItem5,
                                    int dItem6, int dItem7, int dItem8, int dItem9) {
    GameData g = LoadGameProgress();
    g.progress = dProgress;
    g.item1 += dItem1;
    g.item2 += dItem2;
    g.item3 += dItem3;
    g.item4 += dItem4;
    g.item5 += dItem5;
    g.item6 += dItem6;
    g.item7 += dItem7;
    g.item8 += dItem8;
    g.item9 += dItem9;
    SaveGameProgress(g.progress, g.item1, g.item2, g.item3, g.item4, g.item5, g.item6, g.item7, g.item8, g.item9);
}

}  // namespace numeria
