#include "city/EncyclopediaTable.h"

#include <array>

#include "city/CityEngine.h"

namespace numeria {
namespace {

// grade  card frame                    skill name and description
constexpr std::array<EncyclopediaGrade, 5> kGrades = {{
    {"D", &CityEngine::cardTemplateD, { 81, 126, 107, 255}},
    {"C", &CityEngine::cardTemplateC, { 49, 113, 163, 255}},
    {"B", &CityEngine::cardTemplateB, {163,  26,  33, 255}},
    {"A", &CityEngine::cardTemplateA, {134, 125,   6, 255}},
    {"S", &CityEngine::cardTemplateS, {134,  74, 159, 255}},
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
