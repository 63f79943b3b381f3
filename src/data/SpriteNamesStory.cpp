// The dialog scene's pictures: the fourteen backdrops in the order the backdrop
// component holds them, and the twenty-seven portrait pictures, one per expression of
// each character and one per look of the exam student.
#include <array>

#include "data/SpriteNames.h"

namespace numeria {
namespace {

// The place is the search key of storyBackdropSprite and occurs once. The six story stages are
// spelled here exactly as in kStageNames (StoryStepTable.cpp), so a stage name also finds its
// backdrop.
constexpr std::array<StoryBackdropSprite, 14> kBackdrops = {{
    {"Home",      "backdropStoryHome"},
    {"City",      "backdropStoryCity"},
    {"Academy",   "backdropStoryAcademy"},
    {"Quest",     "backdropStoryQuest"},
    {"Grassland", "backdropStoryGrassland"},
    {"Forest",    "backdropStoryForest"},
    {"River",     "backdropStoryRiver"},
    {"Desert",    "backdropStoryDesert"},
    {"Ruins",     "backdropStoryRuins"},
    {"Volcano",   "backdropStoryVolcano"},
    {"Castle",    "backdropStoryCastle"},
    {"Portal",    "backdropStoryPortal"},
    {"Island",    "backdropStoryIsland"},
    {"Stadium",   "backdropStoryStadium"},
}};

// Only character and expression together identify a row: "Normal" stands under four characters,
// and the Student rows hold a letter in the expression column. The characters do not share one set
// of expressions; "Shy" exists for Beth alone.
constexpr std::array<PortraitSprite, 27> kPortraits = {{
    {"Phi",     "Normal",  "phiNormal"},
    {"Phi",     "Angry",   "phiAngry"},
    {"Phi",     "Serious", "phiSerious"},
    {"Phi",     "Smile",   "phiSmile"},
    {"Phi",     "Shock",   "phiShock"},
    {"Phi",     "Focus",   "phiFocus"},
    {"Phi",     "Wounded", "phiWounded"},
    {"Beth",    "Normal",  "bethNormal"},
    {"Beth",    "Smile",   "bethSmile"},
    {"Beth",    "Shock",   "bethShock"},
    {"Beth",    "Shy",     "bethShy"},
    {"Beth",    "Focus",   "bethFocus"},
    {"Beth",    "Sad",     "bethSad"},
    {"Prof",    "Normal",  "profNormal"},
    {"Prof",    "Serious", "profSerious"},
    {"Prof",    "Shock",   "profShock"},
    {"Prof",    "Smile",   "profSmile"},
    {"Prof",    "Focus",   "profFocus"},
    {"Vector",  "Normal",  "vectorNormal"},
    {"Vector",  "Angry",   "vectorAngry"},
    {"Vector",  "Shock",   "vectorShock"},
    {"Vector",  "Focus",   "vectorFocus"},
    {"Student", "E",       "studentE"},
    {"Student", "D",       "studentD"},
    {"Student", "C",       "studentC"},
    {"Student", "B",       "studentB"},
    {"Student", "A",       "studentA"},
}};

}  // namespace

std::span<const StoryBackdropSprite> storyBackdropSprites() { return kBackdrops; }
std::span<const PortraitSprite> portraitSprites() { return kPortraits; }

// Linear search with an exact, case-sensitive match: "Forest" gives "backdropStoryForest",
// "forest" gives an empty view.
std::string_view storyBackdropSprite(std::string_view place) {
    for (const StoryBackdropSprite& b : kBackdrops)
        if (b.place == place) return b.sprite;
    return {};
}

std::string_view portraitSprite(std::string_view character, std::string_view expression) {
    // Both columns have to match in the same row, so ("Phi", "Shy") runs through the whole table
    // and finds nothing.
    for (const PortraitSprite& p : kPortraits)
        if (p.character == character && p.expression == expression) return p.sprite;
    // An unknown pair is reported as an empty view, with no fallback to the character's "Normal"
    // picture.
    return {};
}

}  // namespace numeria
