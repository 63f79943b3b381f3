// The player status and game progress rules: the only changes of the player and game
// progress records once they exist. Each loads the whole record, changes it and saves
// it back; nothing is kept between calls.
//
// No value is clamped to a game range: a delta may take gold or energy below 0 or
// energy above its cap of 20, as the callers decide. A sum past the range of a 32-bit
// int stays at the range's end rather than wrapping around.
#include <climits>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "data/SettingKeys.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

void add(int& total, int delta) {
    if (__builtin_add_overflow(total, delta, &total)) total = delta > 0 ? INT_MAX : INT_MIN;
}

// The record keeps one answer counter per operator. A file written by something else
// may hold fewer (a null array reads as none); the battle's answers would then be
// dropped at every call, so the missing counters start at 0 and the save stores all
// four. Extra counters are kept as they are.
constexpr std::size_t kOperators = 4;

void widen(std::vector<int>& counters, std::string_view what) {
    if (counters.size() >= kOperators) return;
    Log::line("SAVE: [player.ksv] holds " + std::to_string(counters.size()) + " " + std::string(what) +
              " counters, not 4; the missing ones start at 0");
    counters.resize(kOperators, 0);
}

}  // namespace

void SaveSystem::PlayerStatusChanges(int addedWIN, int addedLOSE, const std::string& addedGrade,
                                     const std::vector<int>& addedTRUE, const std::vector<int>& addedFALSE,
                                     int addedStreaksTRUE, int addedGold, int addedGem, int addedEnergy,
                                     int addedMaxSlot) {
    PlayerData p = LoadPlayer();
    header_keys::kLastEnergy.set(p.energy);
    add(p.totalWIN, addedWIN);
    add(p.totalLOSE, addedLOSE);
    if (!addedGrade.empty()) p.grade = addedGrade;
    widen(p.answerTRUE, "right-answer");
    widen(p.answerFALSE, "wrong-answer");
    // Element by element over the stored counters; a shorter delta array adds nothing
    // past its end.
    for (std::size_t i = 0; i < p.answerTRUE.size() && i < addedTRUE.size(); ++i) add(p.answerTRUE[i], addedTRUE[i]);
    for (std::size_t i = 0; i < p.answerFALSE.size() && i < addedFALSE.size(); ++i) add(p.answerFALSE[i], addedFALSE[i]);
    if (addedStreaksTRUE > p.streaksTRUE) p.streaksTRUE = addedStreaksTRUE;
    add(p.gold, addedGold);
    add(p.gem, addedGem);
    add(p.energy, addedEnergy);
    add(p.maxSlot, addedMaxSlot);
    SavePlayer(p);
}

void SaveSystem::ChangeGameProgress(int dProgress, int dItem1, int dItem2, int dItem3, int dItem4, int dItem5,
                                    int dItem6, int dItem7, int dItem8, int dItem9) {
    GameData g = LoadGameProgress();
    g.progress = dProgress;
    add(g.item1, dItem1);
    add(g.item2, dItem2);
    add(g.item3, dItem3);
    add(g.item4, dItem4);
    add(g.item5, dItem5);
    add(g.item6, dItem6);
    add(g.item7, dItem7);
    add(g.item8, dItem8);
    add(g.item9, dItem9);
    SaveGameProgress(g);
}

void SaveSystem::PlayerStatusChanges(const PlayerStatusChange& c) {
    const std::vector<int> right(c.rightAnswers.begin(), c.rightAnswers.end());
    const std::vector<int> wrong(c.wrongAnswers.begin(), c.wrongAnswers.end());
    PlayerStatusChanges(c.wins, c.losses, c.grade, right, wrong, c.streak, c.gold, c.gems, c.energy, c.guardianSlots);
}

void SaveSystem::ChangeGameProgress(const GameProgressChange& c) {
    const int progress = c.step ? stepValue(*c.step) : LoadGameProgress().progress;
    ChangeGameProgress(progress, c.resetTickets, 0, 0, 0, 0, 0, 0, 0, 0);
}

}  // namespace numeria
