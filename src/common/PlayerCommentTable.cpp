// The player character's comment on each academy grade, shown on the home status tab.
// The first line is the grade in quotation marks; the rest follow, one per line.
#include <array>
#include <string_view>

#include "common/Player.h"

namespace numeria {
namespace {

struct GradeComment {
    std::string_view grade;
    std::string_view comment;
};

constexpr std::array<GradeComment, 6> kGradeComments = {{
    {"E", "\"Grade E.\"\nLowest Grade on Academy.\nI have to get stronger..\nLet's have a grade exam on academy to raise my grade."},
    {"D", "\"Grade D.\"\nThis Grade is not good enough,\nI'll pass next Grade Exam to prove my power.\nLet's have a grade exam on academy to raise my grade."},
    {"C", "\"Grade C.\"\nI know I can do better.\nI need to try harder.\nLet's have a grade exam on academy to raise my grade."},
    {"B", "\"Grade B.\"\nI've became stronger.\nBut this's not enough yet..\nLet's have a grade exam on academy to raise my grade."},
    {"A", "\"Grade A.\"\nNext grade exam will be last ultimate exam.\nLet's have a grade exam on academy to raise my grade."},
    {"S", "\"Grade S.\"\nThis Grade only entitled to legendary warior of Numeria.\nThis's maybe the Ultimate Grade, but I'll never stop to study."},
}};

}  // namespace

std::string_view gradeComment(std::string_view grade) {
    for (const GradeComment& row : kGradeComments)
        if (row.grade == grade) return row.comment;
    return {};
}

}  // namespace numeria
