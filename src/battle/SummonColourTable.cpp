// The grade colours of the summoning, one grade letter a row.
#include <array>

#include "battle/SummonColours.h"

namespace numeria {
namespace {

constexpr std::array<SummonColour, 5> kSummonColours{{
    // grade  colour    aura          circle          operators          particles          colour picture
    {"D",     "green",  "auraGreen",  "circleGreen",  "operatorsGreen",  "particleGreen",  "colorGreen"},
    {"C",     "blue",   "auraBlue",   "circleBlue",   "operatorsBlue",   "particleBlue",   "colorBlue"},
    {"B",     "red",    "auraRed",    "circleRed",    "operatorsRed",    "particleRed",    "colorRed"},
    {"A",     "yellow", "auraYellow", "circleYellow", "operatorsYellow", "particleYellow", "colorYellow"},
    {"S",     "purple", "auraPurple", "circlePurple", "operatorsPurple", "particlePurple", "colorPurple"},
}};

}  // namespace

std::span<const SummonColour> summonColourTable() { return kSummonColours; }

const SummonColour* summonColourFor(std::string_view grade) {
    for (const SummonColour& row : kSummonColours)
        if (row.grade == grade) return &row;
    return nullptr;
}

}  // namespace numeria
