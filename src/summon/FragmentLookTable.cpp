// The fragment screen's look by grade: one row per grade letter.
#include <array>

#include "summon/FragmentRules.h"

namespace numeria {
namespace {

constexpr std::array<FragmentGradeLook, 5> kLooks = {{
    // grade    slot frame          circle          light          background   result sound
    {Grade::D,  "slotGradeGreen",   "circleGreen",  "lightGreen",  "bgSummonD", "drawSummonResultD"},
    {Grade::C,  "slotGradeBlue",    "circleBlue",   "lightBlue",   "bgSummonC", "drawSummonResultC"},
    {Grade::B,  "slotGradeRed",     "circleRed",    "lightRed",    "bgSummonB", "drawSummonResultB"},
    {Grade::A,  "slotGradeYellow",  "circleYellow", "lightYellow", "bgSummonA", "drawSummonResultA"},
    {Grade::S,  "slotGradePurple",  "circlePurple", "lightPurple", "bgSummonS", "drawSummonResultS"},
}};

}  // namespace

const FragmentGradeLook* fragmentGradeLook(std::optional<Grade> grade) {
    for (const FragmentGradeLook& look : kLooks)
        if (look.grade == grade) return &look;
    return nullptr;
}

}  // namespace numeria
