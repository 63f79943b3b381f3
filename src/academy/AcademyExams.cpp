/*
 * Answers questions about exams, matches and trainings without keeping any state. The two lookups
 * scan the tables of AcademyExamTable.cpp; a panel row found this way is then handed to isExamOpen
 * and examRecordText, which both switch on its requirement. The other functions build titles and
 * popup texts or do the small sums behind the gem roll and the training shares.
 */
#include "academy/AcademyExams.h"

#include <algorithm>
#include <numeric>

namespace numeria::academy {

const ExamPanel* examPanelForGrade(std::string_view grade) {
    for (const ExamPanel& row : examPanels())
        if (row.grade == grade) return &row;
    return nullptr;
}

// Grade "S" has a panel row but no battle row, so a caller can hold a panel and still get null
// here.
const ExamBattle* examBattleForGrade(std::string_view grade) {
    for (const ExamBattle& row : examBattles())
        if (row.grade == grade) return &row;
    return nullptr;
}

bool isExamOpen(const ExamPanel& row, int wins, const std::array<int, 4>& rightAnswers) {
    switch (row.requirement) {
        case Requirement::Wins: return wins >= row.threshold;
        case Requirement::RightAnswers:
            // The weakest operator decides: at a threshold of 500, counters of 900, 700, 600 and
            // 499 keep the exam closed.
            return std::all_of(rightAnswers.begin(), rightAnswers.end(), [&row](int n) { return n >= row.threshold; });
        case Requirement::Never: return false;
    }
    return false;
}

std::string examRecordText(const ExamPanel& row, int wins, const std::array<int, 4>& rightAnswers) {
    switch (row.requirement) {
        case Requirement::Wins: return "Your WIN record: " + std::to_string(wins);
        case Requirement::RightAnswers:
            return "Your record: \n(+):" + std::to_string(rightAnswers[0]) + " (-):" + std::to_string(rightAnswers[1]) +
                   " (×):" + std::to_string(rightAnswers[2]) + " (÷):" + std::to_string(rightAnswers[3]);
        case Requirement::Never: return "-";
    }
    return "-";
}

std::string examTitleText(std::string_view grade) { return "Your Current Grade: " + std::string(grade); }

std::string examQuestion(std::string_view examGrade) {
    // The cost is fixed text here while the charge uses kExamEnergy, so both have to change
    // together.
    return "Start " + std::string(examGrade) + " Grade\nExam Battle ?\n( Cost 10 Energy )";
}

std::string matchQuestion(std::string_view difficulty) {
    return "Start Match Battle ?\n Difficulty: " + std::string(difficulty) + " ";
}

std::string trainingQuestion(std::string_view difficulty, const std::array<int, 4>& r) {
    return "Start Training Battle ?\n Difficulty: " + std::string(difficulty) + " \n(+):" + std::to_string(r[0]) +
           "%, (-):" + std::to_string(r[1]) + "%,\n(×):" + std::to_string(r[2]) + "%, (÷):" +
           std::to_string(r[3]) + "%";
}

int matchGemsForRoll(int r) { return r >= 1 && r <= 5 ? r : 0; }

int ratioTotal(const std::array<int, 4>& ratios) { return std::accumulate(ratios.begin(), ratios.end(), 0); }

bool ratiosAddUp(const std::array<int, 4>& ratios) { return ratioTotal(ratios) == 100; }

}  // namespace numeria::academy
