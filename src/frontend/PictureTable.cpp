// The pictures of the game's sprite names (PictureTable.h).
//
// [SECTION] Creatures: one a species family
// [SECTION] Scenes: the stages' landscapes and the hubs' backdrops
// [SECTION] Icons: currencies, hub buttons, map marks, the summon's pieces
#include "frontend/PictureTable.h"

#include <algorithm>
#include <cctype>

namespace numeria {
namespace {

bool containsWord(std::string_view name, std::string_view word) {
    if (word.empty() || word.size() > name.size()) return false;
    const auto lowered = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    const auto it = std::search(name.begin(), name.end(), word.begin(), word.end(),
                                [&](char a, char b) { return lowered(a) == lowered(b); });
    return it != name.end();
}

// [SECTION] Creatures. Families of the picture words (SpriteNamesTable.cpp): the single
// species first, then the 36 families of four.
constexpr CreaturePicture kCreatures[] = {
    // family           glyph
    {"SupremeCalcu",    "📟"},
    {"PhiLegendDragon", "🐲"},
    {"LegendDragon",    "🐉"},
    {"LegendBun",       "🐰"},
    {"LegendCross",     "⚔️"},
    {"BigSlime",        "🪼"},
    {"Slime",           "🦠"},
    {"Calcu",           "🧮"},
    {"Cat",             "🐱"},
    {"Ninja",           "🥷"},
    {"Cyclop",          "👹"},
    {"Seed",            "🌱"},
    {"Tadpole",         "🐡"},
    {"Worm",            "🪱"},
    {"Bat",             "🦇"},
    {"BigRock",         "⛰️"},
    {"Rock",            "🪨"},
    {"Dog",             "🐶"},
    {"Bison",           "🦬"},
    {"Bee",             "🐝"},
    {"Fungi",           "🍄"},
    {"Fish",            "🐟"},
    {"Mole",            "🐹"},
    {"BigRobot",        "🦾"},
    {"Robot",           "🤖"},
    {"Bomb",            "💣"},
    {"Bird",            "🐦"},
    {"Toad",            "🐸"},
    {"Cactus",          "🌵"},
    {"Ant",             "🐜"},
    {"Spider",          "🕷️"},
    {"BigCrystal",      "🧊"},
    {"Crystal",         "💠"},
    {"Snake",           "🐍"},
    {"Turtle",          "🐢"},
    {"Rhino",           "🦏"},
    {"Tree",            "🌳"},
    {"Crab",            "🦀"},
    {"Scorpion",        "🦂"},
    {"Tricera",         "🦕"},
    {"Salamander",      "🦎"},
    {"Tyrano",          "🦖"},
    {"Mantis",          "🦗"},
    {"SeaDragon",       "🐊"},
    {"Plesioth",        "🐋"},
};

// [SECTION] Scenes. A word of the backdrop's name; the stages' own words first. The hubs
// (city, home, shop, summon, academy, the story) stand behind panels and texts, so they
// keep to sky and ground: nothing there to be hidden, or to sit under a text. So does the
// quest map, whose trees its screen plants itself, clear of its stages and buttons.
constexpr ScenePicture kScenes[] = {
    // word       sky top               horizon               ground                landmark scatter  in the sky
    {"grassland", {120, 190, 245, 255}, {200, 235, 250, 255}, {95, 170, 80, 255},   "🌳",    "🌼", false},
    {"grass",     {120, 190, 245, 255}, {200, 235, 250, 255}, {95, 170, 80, 255},   "🌳",    "🌼", false},
    {"forest",    {90, 150, 200, 255},  {180, 215, 200, 255}, {40, 110, 60, 255},   "🌲",    "🍄", false},
    {"river",     {110, 180, 240, 255}, {210, 235, 250, 255}, {60, 140, 200, 255},  "🌉",    "🌊", false},
    {"desert",    {240, 180, 100, 255}, {250, 225, 170, 255}, {215, 170, 95, 255},  "🏜️",    "🌵", false},
    {"ruins",     {150, 150, 170, 255}, {215, 205, 190, 255}, {140, 125, 100, 255}, "🏛️",    "🪨", false},
    {"volcano",   {70, 30, 40, 255},    {220, 110, 60, 255},  {80, 45, 40, 255},    "🌋",    "🔥", false},
    {"castle",    {70, 70, 120, 255},   {170, 160, 200, 255}, {90, 110, 80, 255},   "🏰",    "🚩", false},
    {"island",    {90, 190, 240, 255},  {200, 240, 250, 255}, {40, 160, 200, 255},  "🏝️",    "🐚", false},
    {"portal",    {40, 20, 80, 255},    {150, 90, 210, 255},  {50, 35, 80, 255},    "🌀",    "✨", false},
    {"stadium",   {100, 160, 230, 255}, {240, 210, 160, 255}, {90, 150, 70, 255},   "🏟️",    "🚩", false},
    {"academy",   {110, 170, 230, 255}, {230, 225, 210, 255}, {170, 200, 140, 255}, "",      "", false},
    {"summon",    {30, 15, 60, 255},    {110, 70, 180, 255},  {45, 30, 80, 255},    "",      "", false},
    {"battle",    {110, 180, 240, 255}, {210, 235, 250, 255}, {95, 160, 80, 255},   "⛰️",    "🌿", false},
    {"map",       {150, 205, 240, 255}, {220, 240, 230, 255}, {140, 190, 110, 255}, "",      "", false},
    {"city",      {40, 70, 140, 255},   {150, 170, 215, 255}, {190, 185, 200, 255}, "",      "", false},
    {"home",      {250, 200, 150, 255}, {255, 235, 200, 255}, {225, 200, 165, 255}, "",      "", false},
    {"shop",      {90, 130, 200, 255},  {230, 210, 240, 255}, {215, 190, 175, 255}, "",      "", false},
    {"cover",     {20, 30, 80, 255},    {100, 80, 170, 255},  {30, 40, 70, 255},    "",      "⭐", true },
    {"story",     {30, 30, 70, 255},    {90, 70, 120, 255},   {50, 50, 80, 255},    "",      "", false},
    {"dialog",    {30, 30, 70, 255},    {90, 70, 120, 255},   {50, 50, 80, 255},    "",      "", false},
    {"chat",      {250, 225, 190, 255}, {255, 240, 220, 255}, {190, 150, 120, 255}, "",      "", false},
    {"sea",       {110, 180, 240, 255}, {210, 235, 250, 255}, {20, 80, 150, 255},   "⛵",    "🐟", false},
};

// [SECTION] Portraits. The dialog scene's characters, and the faces of their expressions.
constexpr PortraitPicture kPortraits[] = {
    // character  body                  emblem
    {"Phi",       {200, 70, 60, 255},   "🐉"},
    {"Beth",      {235, 120, 170, 255}, "🎀"},
    {"Prof",      {110, 80, 160, 255},  "🎓"},
    {"Vector",    {50, 50, 70, 255},    "⚡"},
    {"Student",   {70, 110, 190, 255},  "📘"},
};

struct FacePicture {
    std::string_view expression;
    std::string_view glyph;
};
constexpr FacePicture kFaces[] = {
    {"Normal",  "🙂"},
    {"Smile",   "😄"},
    {"Sad",     "😢"},
    {"Shock",   "😲"},
    {"Shy",     "😳"},
    {"Focus",   "🤔"},
    {"Angry",   "😠"},
    {"Serious", "😐"},
    {"Wounded", "🤕"},
};

// [SECTION] Icons. Words of icon and mark names; longer or rarer words first.
constexpr IconPicture kIcons[] = {
    // word          glyph
    {"equiped",      "🛡️"},
    {"levelmarker",  "🚩"},
    {"gold",         "🪙"},
    {"coin",         "🪙"},
    {"gem",          "💎"},
    {"energy",       "⚡"},
    {"locked",       "🔒"},
    {"boss",         "💀"},
    {"blank",        "❔"},
    {"logo",         "🐉"},
    {"circle",       "🔮"},
    {"light",        "✨"},
    {"spread",       "💫"},
    {"cactus",       "🌵"},
    {"stone",        "🪨"},
    {"ready",        "❗"},
    {"summon",       "🔮"},
    {"city",         "🏙️"},
    {"home",         "🏠"},
    {"shop",         "🛒"},
    {"quest",        "🗺️"},
    {"academy",      "🏫"},
    {"stadium",      "🏟️"},
    {"encyclopedia", "📖"},
    {"card",         "🃏"},
    {"aura",         "🌟"},
    {"operators",    "➗"},
    {"particle",     "✨"},
    {"color",        "🌀"},
    {"attack",       "💥"},
    {"fragment",     "🧩"},
    {"phi",          "🦉"},
    {"arrow",        "👇"},
    {"back",         "↩️"},
    {"rates",        "📊"},
    {"tree",         "🌲"},
};

template <class Row, std::size_t N>
const Row* firstContained(const Row (&rows)[N], std::string_view name, std::string_view Row::*key) {
    for (const Row& row : rows)
        if (containsWord(name, row.*key)) return &row;
    return nullptr;
}

}  // namespace

const CreaturePicture* creatureFor(std::string_view family) {
    for (const CreaturePicture& row : kCreatures)
        if (row.family == family) return &row;
    return nullptr;
}

const ScenePicture* sceneFor(std::string_view name) { return firstContained(kScenes, name, &ScenePicture::word); }

const PortraitPicture* portraitFor(std::string_view character) {
    for (const PortraitPicture& row : kPortraits)
        if (row.character == character) return &row;
    return nullptr;
}

std::string_view faceFor(std::string_view expression) {
    for (const FacePicture& row : kFaces)
        if (row.expression == expression) return row.glyph;
    return kFaces[0].glyph;
}

const IconPicture* iconFor(std::string_view name) { return firstContained(kIcons, name, &IconPicture::word); }

std::string_view operatorSign(std::string_view op) {
    if (op == "+") return "+";
    if (op == "-") return "−";
    if (op == "×") return "×";
    if (op == "÷") return "÷";
    return "±";
}

}  // namespace numeria
