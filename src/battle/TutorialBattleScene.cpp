// Layout (see the battle scene's): the header band 1184-1280, the enemy field and band
// between 720 and 1184, the guardian's panels and field 520-710 with the skill button at
// its right foot (524-558), the question band around 480, the pad below 434. The upper overlay
// dims from 520 up, the lower one below; the speaker's panel stands over the enemies.
#include "battle/TutorialBattleScene.h"

#include "battle/TutorialBattle.h"
#include "common/ScreenKit.h"
#include "engine/Element.h"

namespace numeria {
namespace {

using namespace ui;

struct DimArea {
    const char* name;
    Vec3 centre;
    Vec2 size;
    const char* flag;
};

// Upper overlay ("TutorialBlack"): "isShowBar", "isShowController", "isShowSkill".
constexpr DimArea kUpper[] = {
    // piece                centre              size         lifted by
    {"DimHeader",           {360, 1232, 0},     {720, 96},   "isShowBar"},
    {"DimEnemies",          {360, 947, 0},      {720, 474},  ""},
    {"DimGuardianInfo",     {112, 615, 0},      {224, 190},  "isShowBar"},
    {"DimGuardianField",    {360, 615, 0},      {272, 190},  "isShowController"},
    {"DimGuardianBars",     {608, 635, 0},      {224, 150},  "isShowBar"},
    {"DimSkill",            {608, 540, 0},      {224, 40},   "isShowSkill"},
};

// Lower overlay ("TutorialBlackDown"): "isShowQuestion", "isShowSkill".
constexpr DimArea kLower[] = {
    {"DimQuestion",         {360, 480, 0},      {720, 80},   "isShowQuestion"},
    {"DimSkillFoot",        {608, 510, 0},      {224, 20},   "isShowSkill"},
    {"DimPad",              {360, 220, 0},      {720, 440},  ""},
};

struct ArrowAt {
    const char* name;
    Vec3 at;
};

constexpr ArrowAt kArrows[] = {
    {"ArrowStrongWeak", {112, 740, 0}},
    {"ArrowHP",         {608, 740, 0}},
    {"ArrowSP",         {470, 610, 0}},
    {"ArrowTime",       {100, 1140, 0}},
    {"ArrowQuestion",   {360, 550, 0}},
    {"ArrowSkill",      {450, 522, 0}},
};

template <std::size_t N>
void addOverlay(Element& layer, const char* name, const DimArea (&areas)[N]) {
    Element& overlay = layer.addChild(name);
    overlay.anim();
    auto& dimming = overlay.addComponent<TutorialDimming>();
    for (const DimArea& area : areas) {
        // Pieces stand in canvas coordinates: the overlay sits at the origin.
        Element& dim = panel(overlay, area.name, area.centre, area.size, kDim);
        dimming.pieces.push_back({&dim, area.flag});
    }
}

}  // namespace

void TutorialDimming::Update() {
    Animator& animator = element().anim();
    for (const Piece& piece : pieces)
        piece.dim->setShown(piece.flag.empty() || !animator.getBool(piece.flag));
}

void addTutorialLayer(Element& root) {
    Element& layer = root.addChild("ShowTutorial");
    auto& tutorial = layer.addComponent<ShowTutorialBattleEvent>();
    addOverlay(layer, "TutorialBlack", kUpper);
    addOverlay(layer, "TutorialBlackDown", kLower);
    for (const ArrowAt& arrow : kArrows) picture(layer, arrow.name, arrow.at, {64, 64}, "iconTutorialArrow");

    Element& speech = panel(layer, "TutorialPanel", {360, 950, 0}, {640, 260}, kLightPanel);
    speech.bind("changeChat", [&tutorial] { tutorial.changeChat(); });
    label(speech, "TutorialCharName", {-150, 100, 0}, {300, 40}, "", {.bold = true});
    label(speech, "TutorialCharText", {0, -20, 0}, {600, 190}, "", {.fontSize = 24});
    layer.addChild("SoundTyping").snd().clip = "soundTyping";
    layer.setShown(false);
}

}  // namespace numeria
