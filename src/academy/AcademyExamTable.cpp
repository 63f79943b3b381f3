// The grade exams, one row a player grade: the panel (what the next exam asks and
// pays, and when it opens), then the exam battle itself. "S" has no exam left; its
// panel row only says so. The texts are the game's own, "question correctly" included.
#include "academy/AcademyExams.h"

namespace numeria::academy {

using enum Requirement;

namespace {

constexpr std::array<ExamPanel, 6> kPanels = {{
    // grade next card     requirement   at    requirement text                                                                                       reward text
    {"E",    "cardGradeD", Wins,         10,   "WIN at least 10 Map Battle to participate on D Grade Exam.",                                          "Reward:\n- Guardian Slot +12\n- 200 Gem"},
    {"D",    "cardGradeC", Wins,         50,   "WIN at least 50 Map Battle to participate on C Grade Exam.",                                          "Reward:\n- Guardian Slot +12\n- 300 Gem"},
    {"C",    "cardGradeB", Wins,         200,  "WIN at least 200 Map Battle to participate on B Grade Exam.",                                         "Reward:\n- Guardian Slot +12\n- 400 Gem"},
    {"B",    "cardGradeA", RightAnswers, 500,  "Answer at least 500 question correctly on Map Battle for each operator to participate on Exam.",    "Reward:\n- Guardian Slot +12\n- 600 Gem"},
    {"A",    "cardGradeS", RightAnswers, 2000, "Answer at least 2000 question correctly on Map Battle for each operator to participate on Exam.",   "Reward:\n- Guardian Slot +12\n- 1000 Gem"},
    {"S",    "cardGradeS", Never,        0,    "No Exam Requirement.",                                                                                "No reward"},
}};

constexpr std::array<ExamBattle, 5> kBattles = {{
    // grade exam  boss             difficulty  + - × ÷ %           exp    gold    gems
    {"E",    "D",  "divideTadpole", "Easy",     {50, 50, 0, 0},     1000,  10000,  200},
    {"D",    "C",  "plusMole",      "Easy",     {30, 30, 40, 0},    3000,  20000,  300},
    {"C",    "B",  "plusAnt",       "Normal",   {20, 20, 20, 40},   7000,  30000,  400},
    {"B",    "A",  "minusTyrano",   "Normal",   {25, 25, 25, 25},   10000, 50000,  600},
    {"A",    "S",  "legendBun",     "Normal",   {25, 25, 25, 25},   20000, 100000, 1000},
}};

}  // namespace

const std::array<ExamPanel, 6>& examPanels() { return kPanels; }
const std::array<ExamBattle, 5>& examBattles() { return kBattles; }

}  // namespace numeria::academy
