// SummonColours: the summoning pictures of each grade colour.
//
// A guardian's grade letter picks its grade colour ("D" green, "C" blue, "B" red,
// "A" yellow, "S" purple), and each colour has five pictures: the aura, the circle, the
// operator symbols (drawn behind and in front of the guardian), the particles and the
// colour picture that fills the start panel. Another letter has no colour, and the
// pictures stay as they were. The table is SummonColourTable.cpp.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "data/Grade.h"

namespace numeria {

struct SummonColour {
    Grade grade;
    std::string_view colour;     // the grade colour's name
    std::string_view aura;
    std::string_view circle;
    std::string_view operators;  // behind and in front of the guardian alike
    std::string_view particles;
    std::string_view colourPicture;
};

std::span<const SummonColour> summonColourTable();

// The row of a grade; null for E and for no grade.
const SummonColour* summonColourFor(std::optional<Grade> grade);

}  // namespace numeria
