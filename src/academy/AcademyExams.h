// AcademyExams: the rules of the academy's three battle kinds, as pure functions.
//
// One grade exam a player grade: the panel that tells what the next exam asks and pays,
// and the boss battle that the exam is (AcademyExamTable.cpp, one row a grade). The
// exams are asked of map and story battles only, which the academy's own battles never
// add to, so the requirement texts speak of "Map Battle". Besides the exams: the free
// match's gem roll and the custom training's ratio check, and the texts of the
// confirmation popup for each kind.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace numeria::academy {

// What an exam asks of the player before it opens.
enum class Requirement {
    Wins,          // won map battles >= threshold
    RightAnswers,  // right answers of each of the four operators >= threshold
    Never,         // no exam is left
};

// The exam panel of a player grade.
struct ExamPanel {
    std::string_view grade;     // the player's grade the row is for
    std::string_view nextCard;  // the card of the grade the next exam gives
    Requirement requirement;
    int threshold;
    std::string_view reqDesc;   // the requirement text
    std::string_view reward;    // the reward text
};

// The exam battle a player of `grade` fights.
struct ExamBattle {
    std::string_view grade;       // the player's grade
    std::string_view examGrade;   // the grade examined, stored in "sel_nextGrade"
    std::string_view boss;        // enemy key of the slot-3 boss
    std::string_view difficulty;
    std::array<int, 4> rates;     // % of + - × ÷ questions
    int exp, gold, gems;
};

// The rows of a player grade; null for a grade without one (no panel beyond "E" to
// "S", no exam beyond "E" to "A").
const ExamPanel* examPanelForGrade(std::string_view grade);
const ExamBattle* examBattleForGrade(std::string_view grade);
// The tables themselves, in grade order (for their own check).
const std::array<ExamPanel, 6>& examPanels();
const std::array<ExamBattle, 5>& examBattles();

// Whether the player meets the row's requirement (the four counters + - × ÷).
bool isExamOpen(const ExamPanel& row, int wins, const std::array<int, 4>& rightAnswers);

// The panel's record line: the wins, the four counters, or "-" when no exam is left.
std::string examRecordText(const ExamPanel& row, int wins, const std::array<int, 4>& rightAnswers);

// "Your Current Grade: " and the grade.
std::string examTitleText(std::string_view grade);

// The confirmation popup's questions.
std::string examQuestion(std::string_view examGrade);
std::string matchQuestion(std::string_view difficulty);
std::string trainingQuestion(std::string_view difficulty, const std::array<int, 4>& ratios);

// The free match's gem roll r, 1 to 10: r gems for 1 to 5, none for 6 to 10.
int matchGemsForRoll(int r);

// A training is allowed only when its four shares make exactly 100%.
int ratioTotal(const std::array<int, 4>& ratios);
bool ratiosAddUp(const std::array<int, 4>& ratios);

// The costs in energy, and the daily quota of match videos.
inline constexpr int kExamEnergy = 10;
inline constexpr int kMatchEnergy = 3;
inline constexpr int kMatchVideosADay = 10;

}  // namespace numeria::academy
