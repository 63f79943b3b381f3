// The grade colours of the summoning, one grade letter a row.
#include <array>

#include "battle/guardian/SummonColours.h"

namespace numeria {
namespace {

constexpr std::array<SummonColour, 5> kSummonColours{{
    // grade   colour    aura          circle          operators          particles          colour picture
    {Grade::D, "green",  "auraGreen",  "circleGreen",  "operatorsGreen",  "particleGreen",  "colorGreen"},
    {Grade::C, "blue",   "auraBlue",   "circleBlue",   "operatorsBlue",   "particleBlue",   "colorBlue"},
    {Grade::B, "red",    "auraRed",    "circleRed",    "operatorsRed",    "particleRed",    "colorRed"},
    {Grade::A, "yellow", "auraYellow", "circleYellow", "operatorsYellow", "particleYellow", "colorYellow"},
    {Grade::S, "purple", "auraPurple", "circlePurple", "operatorsPurple", "particlePurple", "colorPurple"},
}};

}  // namespace

std::span<const SummonColour> summonColourTable() { return kSummonColours; }

const SummonColour* summonColourFor(std::optional<Grade> grade) {
    for (const SummonColour& row : kSummonColours)
        if (row.grade == grade) return &row;
    return nullptr;
}

}  // namespace numeria
