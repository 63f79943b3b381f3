// EncyclopediaTable: how the encyclopedia's card looks for a grade and a habitat.
//
// A grade picks the card's frame and the colours of the skill's name and description
// and of the plate under them; a
// habitat picks the habitat picture. Both answer with the CityEngine field that holds
// the picture, so a scene that assigns other pictures to those fields is followed.
#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace numeria {

class CityEngine;

using CityPicture = std::string CityEngine::*;

struct EncyclopediaGrade {
    std::string_view grade;
    CityPicture cardFrame;
    Color skillColour;
    Color skillPlate;  // the ground under the skill, where its colour reads
};

// The row of a grade letter "D" to "S"; null for any other text.
const EncyclopediaGrade* encyclopediaGrade(std::string_view grade);

// The habitat picture of a stage name; `blank` for any other text (the catalogue's
// "UNKNOWN").
CityPicture encyclopediaHabitat(std::string_view habitat);

}  // namespace numeria
