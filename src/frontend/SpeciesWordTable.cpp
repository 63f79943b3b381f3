// The family words that species picture names are made of. A picture name is an
// optional "icon", an operator word (Plus, Minus, Multi, Divide), one of these families,
// and an optional "Fit" or "Sp"; four species have no operator word at all.
#include <algorithm>
#include <array>
#include <string_view>

#include "frontend/SpriteArt.h"

namespace numeria {
namespace {

using namespace std::string_view_literals;

constexpr std::array kFamilies = {
    "Slime"sv,    "Calcu"sv,     "Cat"sv,       "Ninja"sv,    "LegendDragon"sv,
    "Cyclop"sv,   "Seed"sv,      "Tadpole"sv,   "Worm"sv,     "Bat"sv,
    "Rock"sv,     "Dog"sv,       "Bison"sv,     "Bee"sv,      "Fungi"sv,
    "Fish"sv,     "Mole"sv,      "Robot"sv,     "Bomb"sv,     "Bird"sv,
    "Toad"sv,     "Cactus"sv,    "BigSlime"sv,  "Ant"sv,      "Spider"sv,
    "Crystal"sv,  "Snake"sv,     "Turtle"sv,    "Rhino"sv,    "Tree"sv,
    "Crab"sv,     "Scorpion"sv,  "Tricera"sv,   "BigRobot"sv, "Salamander"sv,
    "BigRock"sv,  "Tyrano"sv,    "BigCrystal"sv,"Mantis"sv,   "SeaDragon"sv,
    "Plesioth"sv,
};

// Species of every operator: their whole picture word stands alone.
constexpr std::array kOperatorFree = {
    "SupremeCalcu"sv, "PhiLegendDragon"sv, "LegendBun"sv, "LegendCross"sv,
};

}  // namespace

bool isSpeciesFamily(std::string_view family) {
    return std::find(kFamilies.begin(), kFamilies.end(), family) != kFamilies.end();
}

bool isOperatorFreeSpecies(std::string_view word) {
    return std::find(kOperatorFree.begin(), kOperatorFree.end(), word) != kOperatorFree.end();
}

}  // namespace numeria
