#include "common/Player.h"

#include <vector>

#include "engine/Element.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "save/SaveSystem.h"
#include "common/SceneChange.h"
#include "common/Transition.h"

namespace numeria {
namespace {

void show(Element* element, const std::string& value) {
    if (element) element->txt().value = value;
}

// The record's four counters; a record holding another number of them (a file written
// by something else) shows the missing ones as 0 and ignores the extra ones.
std::array<int, 4> fourCounters(const std::vector<int>& stored, std::string_view what) {
    std::array<int, 4> counts{};
    if (stored.size() != counts.size()) {
        Log::line("STATUS: the player record holds " + std::to_string(stored.size()) + " " + std::string(what) +
                  " counters, not 4; the status tab shows the missing ones as 0");
    }
    for (std::size_t i = 0; i < counts.size() && i < stored.size(); ++i) counts[i] = stored[i];
    return counts;
}

std::vector<int> asVector(const std::array<int, 4>& counts) { return {counts.begin(), counts.end()}; }

}  // namespace

void Player::Start() {
    loadPlayer();
    show(textTotalReset, std::to_string(SaveSystem::LoadGameProgress().item1));
    transition = scene().findObjectOfType<Transition>();
    waitAnimation();
}

void Player::loadPlayer() {
    const PlayerData player = SaveSystem::LoadPlayer();
    totalWIN = player.totalWIN;
    totalLOSE = player.totalLOSE;
    grade = gradeOf(player.grade);
    answerTRUE = fourCounters(player.answerTRUE, "right-answer");
    answerFALSE = fourCounters(player.answerFALSE, "wrong-answer");
    streaksTRUE = player.streaksTRUE;
    gold = player.gold;
    gem = player.gem;
    energy = player.energy;
    maxSlot = player.maxSlot;

    show(textGrade, player.grade);  // as the record holds it, a text that is no grade too
    show(textWinLoseValue, ": " + std::to_string(totalWIN) + "\n: " + std::to_string(totalLOSE));
    // Ten rows beside their labels: best streak, right answers + - × ÷, an empty row,
    // wrong answers + - × ÷.
    std::string rows = ": " + std::to_string(streaksTRUE);
    for (const int right : answerTRUE) rows += "\n: " + std::to_string(right);
    rows += "\n";
    for (const int wrong : answerFALSE) rows += "\n: " + std::to_string(wrong);
    show(textTrueFalseValue, rows);
    show(textTotalSlot, std::to_string(maxSlot));
    // A grade outside "E" to "S" keeps whatever the layout shows.
    if (const std::string_view comment = gradeComment(gradeLetter(grade)); !comment.empty())
        show(textGradeComment, std::string(comment));
}

void Player::waitAnimation() { openTransitionAfter(*this, transition, kOpenDelay); }

void Player::savePlayer() {
    const PlayerData player = SaveSystem::LoadPlayer();
    totalWIN = player.totalWIN;
    totalLOSE = player.totalLOSE;
    grade = gradeOf(player.grade);
    streaksTRUE = player.streaksTRUE;
    gold = player.gold;
    gem = player.gem;
    energy = player.energy;
    maxSlot = player.maxSlot;
    // The record goes back exactly as read, so the file content does not change.
    SaveSystem::SavePlayer(player);
    loadPlayer();
}

void Player::changePlayerStatus() {
    SaveSystem::PlayerStatusChanges({.grade = std::string(gradeLetter(Grade::E))});
}

void Player::saveFirstTime() {
    totalWIN = 0;
    totalLOSE = 0;
    grade = Grade::E;
    streaksTRUE = 0;
    gold = 1000;
    gem = 0;
    energy = 20;
    maxSlot = 48;
    answerTRUE = {};
    answerFALSE = {};
    SaveSystem::checkingFirstSaveFile(totalWIN, totalLOSE, std::string(gradeLetter(grade)), asVector(answerTRUE), asVector(answerFALSE),
                                      streaksTRUE, gold, gem, energy, maxSlot);
}

}  // namespace numeria
