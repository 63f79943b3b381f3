#include "common/CurrencyHeader.h"

#include <string>

#include "engine/Element.h"
#include "common/LoadGameInfo.h"

namespace numeria {
namespace {

constexpr float kCanvasWidth = 720;
constexpr float kCanvasHeight = 1280;
constexpr float kBandHeight = 96;
constexpr float kIconSize = 56;
constexpr Color kBandColour{40, 40, 55, 255};
constexpr Color kLightText{255, 255, 255, 255};

// One cell of the band: where its centre stands (from the band's centre) and how wide it is.
struct Cell {
    const char* name;
    float x;
    float width;
};

// Gold and gems get room for seven digits (a player far into the game has that much)
// at their 26 px; the cells stand 6 px apart inside the 24 px margins.
//                         name          x      width
constexpr Cell kGoldIcon   {"iconGold",   -308,  kIconSize};
constexpr Cell kGold       {"textGold",   -208,  132};
constexpr Cell kGemIcon    {"iconGem",    -108,  kIconSize};
constexpr Cell kGem        {"textGem",      -8,  132};
constexpr Cell kEnergyIcon {"iconEnergy",   90,  kIconSize};
constexpr Cell kEnergy     {"textEnergy",  170,  96};
constexpr Cell kTimer      {"textTimer",   280,  112};

void addIcon(Element& band, const Cell& cell, const char* sprite) {
    Element& icon = band.addChild(cell.name);
    icon.position = {cell.x, 0, 0};
    icon.size = {cell.width, kIconSize};
    icon.img().sprite = sprite;
}

Element& addText(Element& band, const Cell& cell, float fontSize, TextAlign align) {
    Element& text = band.addChild(cell.name);
    text.position = {cell.x, 0, 0};
    text.size = {cell.width, kBandHeight - 24};
    text.txt().color = kLightText;
    text.txt().fontSize = fontSize;
    text.txt().align = align;
    text.txt().bold = true;
    return text;
}

}  // namespace

Element& buildCurrencyHeader(Element& parent) {
    Element& band = parent.addChild("CurrencyHeader");
    band.position = {kCanvasWidth / 2, kCanvasHeight - kBandHeight / 2, 0};
    band.size = {kCanvasWidth, kBandHeight};
    band.img().panel = true;
    band.img().color = kBandColour;

    addIcon(band, kGoldIcon, "iconGold");
    Element& gold = addText(band, kGold, 26, TextAlign::Left);
    addIcon(band, kGemIcon, "iconGem");
    Element& gem = addText(band, kGem, 26, TextAlign::Left);
    addIcon(band, kEnergyIcon, "iconEnergy");
    Element& energy = addText(band, kEnergy, 28, TextAlign::Left);
    Element& timer = addText(band, kTimer, 22, TextAlign::Center);

    LoadGameInfo& info = band.addComponent<LoadGameInfo>();
    info.textGold = &gold;
    info.textGem = &gem;
    info.textEnergy = &energy;
    info.textTimer = &timer;
    return band;
}

}  // namespace numeria
