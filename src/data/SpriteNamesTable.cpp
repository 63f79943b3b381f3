// The picture words of the 163 species, the part of every picture name that names the
// species (SpriteNames.h). Ids 0 to 16 and 161, 162 are single rows; ids 17 to 160 are
// 36 families of four, one per operator in the order Plus, Minus, Multi, Divide, so that
// species id = 17 + 4 x family position + operator position.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/SpriteNames.h"

namespace numeria {
namespace {

struct SingleWord {
    int id;
    std::string_view word;
};

// Note 12 to 15: the legend dragons run Plus, Divide, Multi, Minus.
constexpr SingleWord kSingles[] = {
    {0,   "PlusSlime"},
    {1,   "MinusSlime"},
    {2,   "MultiSlime"},
    {3,   "DivideSlime"},
    {4,   "PlusCalcu"},
    {5,   "MinusCalcu"},
    {6,   "MultiCalcu"},
    {7,   "DivideCalcu"},
    {8,   "SupremeCalcu"},
    {9,   "PlusCat"},
    {10,  "MinusCat"},
    {11,  "MultiNinja"},
    {12,  "PlusLegendDragon"},
    {13,  "DivideLegendDragon"},
    {14,  "MultiLegendDragon"},
    {15,  "MinusLegendDragon"},
    {16,  "PhiLegendDragon"},
    {161, "LegendBun"},
    {162, "LegendCross"},
};

struct FamilyWord {
    int firstId;
    std::string_view family;
};

constexpr FamilyWord kFamilies[] = {
    {17,  "Cyclop"},
    {21,  "Seed"},
    {25,  "Tadpole"},
    {29,  "Worm"},
    {33,  "Bat"},
    {37,  "Rock"},
    {41,  "Dog"},
    {45,  "Bison"},
    {49,  "Bee"},
    {53,  "Fungi"},
    {57,  "Fish"},
    {61,  "Mole"},
    {65,  "Robot"},
    {69,  "Bomb"},
    {73,  "Bird"},
    {77,  "Toad"},
    {81,  "Cactus"},
    {85,  "BigSlime"},
    {89,  "Ant"},
    {93,  "Spider"},
    {97,  "Crystal"},
    {101, "Snake"},
    {105, "Turtle"},
    {109, "Rhino"},
    {113, "Tree"},
    {117, "Crab"},
    {121, "Scorpion"},
    {125, "Tricera"},
    {129, "BigRobot"},
    {133, "Salamander"},
    {137, "BigRock"},
    {141, "Tyrano"},
    {145, "BigCrystal"},
    {149, "Mantis"},
    {153, "SeaDragon"},
    {157, "Plesioth"},
};

constexpr std::string_view kOperatorParts[] = {"Plus", "Minus", "Multi", "Divide"};

std::vector<std::string> buildWords() {
    std::vector<std::string> words(kPictureSpeciesCount);
    for (const SingleWord& row : kSingles) words[static_cast<std::size_t>(row.id)] = row.word;
    for (const FamilyWord& row : kFamilies) {
        for (int op = 0; op < 4; ++op) {
            std::string word(kOperatorParts[op]);
            word += row.family;
            words[static_cast<std::size_t>(row.firstId + op)] = std::move(word);
        }
    }
    return words;
}

}  // namespace

std::string_view guardianPictureWord(int speciesId) {
    static const std::vector<std::string> words = buildWords();
    if (speciesId < 0 || speciesId >= kPictureSpeciesCount) return {};
    return words[static_cast<std::size_t>(speciesId)];
}

}  // namespace numeria
