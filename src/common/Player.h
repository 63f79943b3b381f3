// Player: the status tab of the home screen.
//
// Shows the player record: the academy grade with the player character's comment on
// it, battles won and lost, the best answer streak, right and wrong answers per
// operator, the guardian slot limit and the ability-reset tickets. It fills the panel
// once, when the home scene starts, and it is the home scene's opener: it opens the
// screen transition one second after the start.
//
// It only reads saved state. Three operations write the player record; nothing in the
// game's own flow calls them (they are there for a debug button): savePlayer rewrites
// the record unchanged, changePlayerStatus sets the grade back to "E", saveFirstTime
// writes first-run values only when there is no player file yet.
//
// The scene builder sets the text elements (see StatusPanel.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/Grade.h"
#include "engine/Component.h"

namespace numeria {

class Element;
class Transition;

class Player : public Component {
public:
    int totalWIN = 0;
    int totalLOSE = 0;
    std::optional<Grade> grade;  // none while the record holds a text that is no grade
    std::array<int, 4> answerTRUE{};   // right answers: 0 plus, 1 minus, 2 multiply, 3 divide
    std::array<int, 4> answerFALSE{};  // wrong answers, same indexing
    int streaksTRUE = 0;
    int gold = 0;
    int gem = 0;
    int energy = 0;
    int maxSlot = 0;
    Element* textGrade = nullptr;           // the grade letter
    Element* textGradeComment = nullptr;    // the character's comment on the grade
    Element* textWinLoseValue = nullptr;    // wins and losses, two rows
    Element* textTrueFalseValue = nullptr;  // best streak, then right and wrong answers, ten rows
    Element* textTotalReset = nullptr;      // ability-reset tickets
    Element* textTotalSlot = nullptr;       // the guardian slot limit
    Transition* transition = nullptr;       // the scene's, found at start

    void Start() override;

    // Fills the panel from the player record.
    void loadPlayer();
    // Opens the scene's transition one second from now.
    void waitAnimation();
    // Rewrites the player record with its own values, then refills the panel.
    void savePlayer();
    // Sets the player grade back to "E".
    void changePlayerStatus();
    // Writes first-run values (gold 1000, energy 20, 48 slots) when no player file exists.
    void saveFirstTime();
};

// The character's comment on a player grade, "E" to "S"; empty for any other text.
std::string_view gradeComment(std::string_view grade);

}  // namespace numeria
