// Canvas 720 x 1280, y up. The header band takes 1184-1280; the exits sit in the bottom
// corners and the middle of the bottom edge; the stage popup (600 px wide) is centred
// over the map with its battle button and cost at the bottom.
//
// The builder hands every part it makes to the logic that fills or animates it (the
// stage engine through the stage panel, the popup's widgets and the controller), and
// binds the buttons it was handed back, so no one looks a part up again by name.
#include "map/MapScene.h"

#include <array>
#include <string>

#include "engine/PictureHolder.h"
#include "common/ScreenKit.h"
#include "common/GuardianMasterData.h"
#include "map/MapWidgets.h"
#include "map/StageInfoEngine.h"
#include "map/StagePanel.h"
#include "map/TouchControllerQuest.h"
#include "common/CurrencyHeader.h"
#include "common/HandedParts.h"
#include "common/TransitionOverlay.h"

namespace numeria {
namespace {

using namespace ui;

using Ctrl = TouchControllerQuest;

// The map places its parts by canvas point.
Element& panel(Element& parent, const std::string& name, Vec2 at, Vec2 size, Color colour) {
    return ui::panel(parent, name, {at.x, at.y, 0}, size, colour);
}


Element& button(Element& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text) {
    Element& e = panel(parent, name, at, size, kButton);
    e.txt().value = text;
    e.txt().color = kDarkText;
    e.txt().bold = true;
    e.anim();
    return e;
}

// A popup: a dim layer that takes the taps missing it, a light panel with a title and a
// text, and a close button. The dim layer goes to `shown`.
void popup(Element*& shown, Element& parent, Ctrl& ctrl, const std::string& name, const std::string& title,
           const std::string& text) {
    Element& dim = handTo(shown, panel(parent, name, {360, 640}, {720, 1280}, kDim));
    dim.bind("popupBackground", [] {});
    Element& body = panel(dim, name + "Panel", {0, 0}, {600, 360}, kLightPanel);
    label(body, name + "Title", {0, 130}, {560, 48}, title, {.fontSize = 36, .bold = true});
    label(body, name + "Text", {0, 20}, {540, 120}, text);
    button(body, name + "Close", {0, -120}, {200, 88}, "Close")
        .bind("closePopupOffer", [&ctrl] { ctrl.closePopupOffer(); });
    dim.setShown(false);
}

void tips(Element*& shown, Element& parent, const std::string& name, const std::string& text) {
    Element& t = handTo(shown, panel(parent, name, {360, 640}, {720, 1280}, kDarkPanel));
    t.bind("tipsBackground", [] {});  // nothing beneath takes a tap while the map is left
    label(t, name + "Text", {0, 0}, {600, 200}, text, {.colour = kLightText});
    t.setShown(false);
}

// The stage flags in the stage panel's order, with the operation each is bound to.
struct FlagWay {
    const char* operation;
    void (Ctrl::*op)();
};
//                                   operation           op
constexpr std::array<FlagWay, 9> kFlagWays = {{
    {"stage1_grassland", &Ctrl::stage1_grassland},
    {"stage2_forest",    &Ctrl::stage2_forest},
    {"stage3_river",     &Ctrl::stage3_river},
    {"stage4_desert",    &Ctrl::stage4_desert},
    {"stage5_ruins",     &Ctrl::stage5_ruins},
    {"stage6_volcano",   &Ctrl::stage6_volcano},
    {"stage7_castle",    &Ctrl::stage7_castle},
    {"stage0_island",    &Ctrl::stage0_island},
    {"stage0_portal",    &Ctrl::stage0_portal},
}};

void bindStageButtons(const StageInfoEngine& engine, Ctrl& c) {
    for (std::size_t i = 0; i < kFlagWays.size(); ++i) {
        const FlagWay way = kFlagWays[i];
        if (Element* flag = engine.flag[i]) flag->bind(way.operation, [&c, way] { (c.*way.op)(); });
    }
}

// The difficulty, level and battle buttons: bound to the controller, their animators
// handed to it.
void bindPopupButtons(const StagePanelParts& parts, Ctrl& c) {
    struct Difficulty {
        const char* operation;
        void (Ctrl::*op)();
        Animator* Ctrl::*animate;
    };
    constexpr std::array<Difficulty, 3> kDifficulties = {{
        {"select_easy",   &Ctrl::select_easy,   &Ctrl::buttonClickEasyAnimate},
        {"select_normal", &Ctrl::select_normal, &Ctrl::buttonClickNormalAnimate},
        {"select_hard",   &Ctrl::select_hard,   &Ctrl::buttonClickHardAnimate},
    }};
    for (std::size_t i = 0; i < kDifficulties.size(); ++i) {
        const Difficulty d = kDifficulties[i];
        PictureHolder* holder = parts.engine.showEnable[i];
        if (!holder) continue;
        holder->element().bind(d.operation, [&c, d] { (c.*d.op)(); });
        c.*d.animate = &holder->element().anim();
    }
    for (std::size_t i = 0; i < parts.levelButtons.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        if (Element* b = parts.levelButtons[i]) b->bind("level" + std::to_string(n), [&c, n] { c.level(n); });
    }
    if (parts.portalButton) parts.portalButton->bind("level1", [&c] { c.level(1); });
    if (parts.battleButton) parts.battleButton->bind("toBattle", [&c] { c.toBattle(); });
}

// The popup's own parts that the controller's widgets own: the box, the stage picture,
// the close button, the level marks and the cost label.
void buildPopupParts(const StagePanelParts& parts, Ctrl& ctrl) {
    Element& popupBox = parts.popup;
    ctrl.stageInfoEngine = &parts.engine;
    handTo(ctrl.boxPopupQuest, popupBox.addComponent<BoxPopupQuest>());
    Element& preview = popupBox.addChild("stagePreview");
    preview.position = {150, 470, 0};  // clear of the close button beside it
    preview.size = {160, 56};
    preview.img().sprite = "grassland";
    handTo(ctrl.backgroundStagePreview, preview.addComponent<BackgroundStagePreview>());
    button(popupBox, "buttonClosePopup", {280, 470}, {72, 72}, "X")
        .bind("stagePopupClose", [&ctrl] { ctrl.stagePopupClose(); });

    Element& levels = parts.levelStage;
    LevelSelectionFlag& marks = handTo(ctrl.levelSelectionFlag, levels.addComponent<LevelSelectionFlag>());
    for (std::size_t i = 0; i < 8; ++i) {
        const std::string n = std::to_string(i + 1);
        const Vec2 at{-210.0f + 140.0f * static_cast<float>(i % 4), i < 4 ? 55.0f : -55.0f};
        handTo(marks.selectFlagCard[i], *parts.levelCards[i]);
        // A little flag in the picked level's top left corner, clear of its number (and of
        // the boss level's skull on the right) and of the row above.
        Element& flag = handTo(marks.selectFlag[i], levels.addChild("selectFlag" + n));
        flag.position = {at.x - 38, at.y + 36, 0};
        flag.size = {34, 34};
        flag.img().sprite = "levelMarker";
    }
    label(popupBox, "costEnergyTitle", {160, -215}, {120, 36}, "Energy", {.fontSize = 22});
    handTo(ctrl.costEnergy, label(popupBox, "costEnergy", {240, -215}, {50, 36}, "2", {.bold = true}));
}

}  // namespace

void buildMapScene(Scene& scene) {
    Element& root = scene.root();
    root.addChild("GuardianMasterData").addComponent<GuardianMasterData>();
    Ctrl& ctrl = root.addChild("TouchControllerQuest").addComponent<Ctrl>();

    // The layers are made in draw order first and filled afterwards: the map, the exits,
    // the header, then the stage popup over all three.
    Element& mapLayer = root.addChild("Map");
    Element& bottom = root.addChild("BottomBar");
    buildCurrencyHeader(root);
    Element& popupLayer = root.addChild("StagePopupLayer");

    const StagePanelParts parts = buildStagePanel(mapLayer, popupLayer);
    buildPopupParts(parts, ctrl);
    // The academy's stage has no flag.
    withIcon(button(mapLayer, "buttonStadium", {600, 270}, {160, 130}, "Stadium"), "iconStadium")
        .bind("stage0_stadium", [&ctrl] { ctrl.stage0_stadium(); });
    Element& city = withIcon(button(bottom, "BackToCity", {84, 84}, {120, 120}, "City"), "iconCity");
    city.bind("toCity", [&ctrl] { ctrl.toCity(); });
    ctrl.circleMapAnimate = &city.anim();
    withIcon(button(bottom, "buttonToShop", {360, 84}, {120, 120}, "Shop"), "iconShop")
        .bind("goToShop", [&ctrl] { ctrl.goToShop(); });
    withIcon(button(bottom, "buttonToHome", {636, 84}, {120, 120}, "Home"), "iconHome")
        .bind("goToHome", [&ctrl] { ctrl.goToHome(); });
    bindStageButtons(parts.engine, ctrl);
    bindPopupButtons(parts, ctrl);

    Element& popups = root.addChild("Popups");
    popup(ctrl.PopupOffer, popups, ctrl, "PopupOffer", "Not Enough Energy",
          "You need more energy for this battle.\nIt comes back with time.");
    popup(ctrl.PopupWarningLimitSlot, popups, ctrl, "PopupWarningLimitSlot", "Slots Full",
          "Every guardian slot is taken.\nA guardian won in battle cannot be kept.");

    Element& tipsLayer = root.addChild("Tips");
    tips(ctrl.tipsScreenBattle, tipsLayer, "tipsScreenBattle", "Tip: a right answer attacks. Watch the enemy timers!");
    tips(ctrl.tipsScreenCity, tipsLayer, "tipsScreenCity", "Tip: the encyclopedia pays gems for every new species.");
    tips(ctrl.tipsScreenShop, tipsLayer, "tipsScreenShop", "Tip: a higher academy grade opens more cards.");
    tips(ctrl.tipsScreenHome, tipsLayer, "tipsScreenHome",
         "Tip: equip the guardian strong against the stage's operator.");
    addTransitionOverlay(scene);
    checkHanded(scene, parts.engine.handedParts());
    checkHanded(scene, HandedParts().family("selectFlag", ctrl.levelSelectionFlag->selectFlag)
                           .family("selectFlagCard", ctrl.levelSelectionFlag->selectFlagCard));
    checkHanded(scene, ctrl.handedParts());
}

}  // namespace numeria
