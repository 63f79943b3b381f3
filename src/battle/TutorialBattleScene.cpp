// Layout (see the battle scene's): the header band 1184-1280, the enemy field and band
// between 710 and 1184, the guardian's two panels (12-212 and 508-708) and the field
// between them over 524-710, the skill button at the right panel's foot (518-698 over
// 524-558), the question band 24-696 over 444-516, the pad below. The speaker's panel
// stands over the enemies.
#include "battle/TutorialBattleScene.h"

#include "battle/TutorialBattle.h"
#include "common/ScreenKit.h"
#include "engine/Element.h"

namespace numeria {
namespace {

using namespace ui;

// A dim piece by its edges in canvas pixels, and the flags that lift it (either one).
// Each piece lifted by a flag covers exactly what that flag shows, so the lit area is
// the panel itself: the margins and gaps around the panels are pieces that always dim.
struct DimArea {
    const char* name;
    float left, bottom, right, top;
    const char* liftedBy[2];
};

// Upper overlay ("TutorialBlack"): "isShowBar", "isShowController", "isShowSkill".
constexpr DimArea kUpper[] = {
    // piece                left  bottom right  top     lifted by
    {"DimHeader",           0,    1184,  720,   1280,   {"isShowBar"}},
    {"DimEnemies",          0,    710,   720,   1184,   {}},
    {"DimLeftMargin",       0,    524,   12,    710,    {}},
    {"DimGuardianInfo",     12,   524,   212,   710,    {"isShowBar"}},
    {"DimGuardianField",    212,  524,   508,   710,    {"isShowController"}},
    {"DimGuardianBars",     508,  558,   708,   710,    {"isShowBar"}},
    {"DimBarsLeftOfSkill",  508,  524,   518,   558,    {"isShowBar"}},
    {"DimSkill",            518,  524,   698,   558,    {"isShowBar", "isShowSkill"}},
    {"DimBarsRightOfSkill", 698,  524,   708,   558,    {"isShowBar"}},
    {"DimRightMargin",      708,  524,   720,   710,    {}},
};

// Lower overlay ("TutorialBlackDown"): "isShowQuestion", "isShowSkill" (the skill
// button stands in the upper one's area, so this flag lifts nothing here).
constexpr DimArea kLower[] = {
    {"DimPanelsFoot",       0,    516,   720,   524,    {}},
    {"DimQuestionLeft",     0,    444,   24,    516,    {}},
    {"DimQuestion",         24,   444,   696,   516,    {"isShowQuestion"}},
    {"DimQuestionRight",    696,  444,   720,   516,    {}},
    {"DimPad",              0,    0,     720,   444,    {}},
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
        const Vec3 centre{(area.left + area.right) / 2, (area.bottom + area.top) / 2, 0};
        const Vec2 size{area.right - area.left, area.top - area.bottom};
        Element& dim = panel(overlay, area.name, centre, size, kDim);
        TutorialDimming::Piece piece{&dim, {}};
        for (const char* flag : area.liftedBy)
            if (flag) piece.liftedBy.emplace_back(flag);
        dimming.pieces.push_back(std::move(piece));
    }
}

}  // namespace

void TutorialDimming::Update() {
    Animator& animator = element().anim();
    for (const Piece& piece : pieces) {
        bool lifted = false;
        for (const std::string& flag : piece.liftedBy) lifted = lifted || animator.getBool(flag);
        piece.dim->setShown(!lifted);
    }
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
