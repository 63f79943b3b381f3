#include "city/EncyclopediaTable.h"

#include <array>

#include "city/CityEngine.h"

namespace numeria {
namespace {

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kBlack{0, 0, 0, 255};

// The skill's colours are mid-tones that read at 4.5:1 only on white (and the A grade's
// olive only on black), so the skill stands on a plate of that ground.
// grade  card frame                    skill name and description  its plate
constexpr std::array<EncyclopediaGrade, 5> kGrades = {{
    {"D", &CityEngine::cardTemplateD, { 81, 126, 107, 255},        kWhite},
    {"C", &CityEngine::cardTemplateC, { 49, 113, 163, 255},        kWhite},
    {"B", &CityEngine::cardTemplateB, {163,  26,  33, 255},        kWhite},
    {"A", &CityEngine::cardTemplateA, {134, 125,   6, 255},        kBlack},
    {"S", &CityEngine::cardTemplateS, {134,  74, 159, 255},        kWhite},
}};

struct HabitatRow {
    std::string_view habitat;
    CityPicture picture;
};

// habitat       picture
constexpr std::array<HabitatRow, 9> kHabitats = {{
    {"Grassland", &CityEngine::habitatGrassLand},
    {"Forest",    &CityEngine::habitatForest},
    {"River",     &CityEngine::habitatRiver},
    {"Desert",    &CityEngine::habitatDesert},
    {"Ruins",     &CityEngine::habitatRuins},
    {"Volcano",   &CityEngine::habitatVolcano},
    {"Castle",    &CityEngine::habitatCastle},
    {"Island",    &CityEngine::habitatIsland},
    {"Portal",    &CityEngine::habitatPortal},
}};

}  // namespace

const EncyclopediaGrade* encyclopediaGrade(std::string_view grade) {
    for (const EncyclopediaGrade& row : kGrades)
        if (row.grade == grade) return &row;
    return nullptr;
}

CityPicture encyclopediaHabitat(std::string_view habitat) {
    for (const HabitatRow& row : kHabitats)
        if (row.habitat == habitat) return row.picture;
    return &CityEngine::blank;
}

}  // namespace numeria
