// The fragment screen's look by grade: one row per grade letter.
#include <array>

#include "summon/FragmentRules.h"

namespace numeria {
namespace {

constexpr std::array<FragmentGradeLook, 5> kLooks = {{
    // grade  slot frame          circle          light          background   result sound
    {"D",     "slotGradeGreen",   "circleGreen",  "lightGreen",  "bgSummonD", "drawSummonResultD"},
    {"C",     "slotGradeBlue",    "circleBlue",   "lightBlue",   "bgSummonC", "drawSummonResultC"},
    {"B",     "slotGradeRed",     "circleRed",    "lightRed",    "bgSummonB", "drawSummonResultB"},
    {"A",     "slotGradeYellow",  "circleYellow", "lightYellow", "bgSummonA", "drawSummonResultA"},
    {"S",     "slotGradePurple",  "circlePurple", "lightPurple", "bgSummonS", "drawSummonResultS"},
}};

}  // namespace

const FragmentGradeLook* fragmentGradeLook(std::string_view grade) {
    for (const FragmentGradeLook& look : kLooks)
        if (look.grade == grade) return &look;
    return nullptr;
}

}  // namespace numeria
