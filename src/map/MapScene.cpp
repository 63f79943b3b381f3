// Canvas 720 x 1280, y up. The header band takes 1184-1280; the exits sit in the bottom
// corners and the middle of the bottom edge; the stage popup (600 px wide) is centred
// over the map with its battle button and cost at the bottom.
#include "map/MapScene.h"

#include <string>

#include "common/ScreenKit.h"
#include "common/GuardianMasterData.h"
#include "map/MapWidgets.h"
#include "map/StagePanel.h"
#include "map/TouchControllerQuest.h"
#include "common/CurrencyHeader.h"
#include "common/TransitionOverlay.h"

namespace numeria {
namespace {

using namespace ui;

using Ctrl = TouchControllerQuest;

// The map places its parts by canvas point.
Element& panel(Element& parent, const std::string& name, Vec2 at, Vec2 size, Color colour) {
    return ui::panel(parent, name, {at.x, at.y, 0}, size, colour);
}

template <class F>
void bindTo(Scene& scene, const char* element, const char* operation, F call) {
    if (Element* e = scene.find(element)) e->bind(operation, call);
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
// text, and a close button.
void popup(Element& parent, Ctrl& ctrl, const std::string& name, const std::string& title, const std::string& text) {
    Element& dim = panel(parent, name, {360, 640}, {720, 1280}, kDim);
    dim.bind("popupBackground", [] {});
    Element& body = panel(dim, name + "Panel", {0, 0}, {600, 360}, kLightPanel);
    label(body, name + "Title", {0, 130}, {560, 48}, title, {.fontSize = 36, .bold = true});
    label(body, name + "Text", {0, 20}, {540, 120}, text);
    button(body, name + "Close", {0, -120}, {200, 88}, "Close")
        .bind("closePopupOffer", [&ctrl] { ctrl.closePopupOffer(); });
    dim.setShown(false);
}

void tips(Element& parent, const std::string& name, const std::string& text) {
    Element& t = panel(parent, name, {360, 640}, {720, 1280}, kDarkPanel);
    t.bind("tipsBackground", [] {});  // nothing beneath takes a tap while the map is left
    label(t, name + "Text", {0, 0}, {600, 200}, text, {.colour = kLightText});
    t.setShown(false);
}

void bindStageButtons(Scene& scene, Ctrl& c) {
    bindTo(scene, "flagStage1_grassland", "stage1_grassland", [&c] { c.stage1_grassland(); });
    bindTo(scene, "flagStage2_forest", "stage2_forest", [&c] { c.stage2_forest(); });
    bindTo(scene, "flagStage3_river", "stage3_river", [&c] { c.stage3_river(); });
    bindTo(scene, "flagStage4_desert", "stage4_desert", [&c] { c.stage4_desert(); });
    bindTo(scene, "flagStage5_ruins", "stage5_ruins", [&c] { c.stage5_ruins(); });
    bindTo(scene, "flagStage6_volcano", "stage6_volcano", [&c] { c.stage6_volcano(); });
    bindTo(scene, "flagStage7_castle", "stage7_castle", [&c] { c.stage7_castle(); });
    bindTo(scene, "flagStage0_island", "stage0_island", [&c] { c.stage0_island(); });
    bindTo(scene, "flagStage0_portal", "stage0_portal", [&c] { c.stage0_portal(); });
    bindTo(scene, "buttonStadium", "stage0_stadium", [&c] { c.stage0_stadium(); });
}

void bindPopupButtons(Scene& scene, Ctrl& c) {
    bindTo(scene, "buttonEasy", "select_easy", [&c] { c.select_easy(); });
    bindTo(scene, "buttonNormal", "select_normal", [&c] { c.select_normal(); });
    bindTo(scene, "buttonHard", "select_hard", [&c] { c.select_hard(); });
    for (int n = 1; n <= 8; ++n) {
        const std::string k = std::to_string(n);
        bindTo(scene, ("buttonLevel" + k).c_str(), ("level" + k).c_str(), [&c, n] { c.level(n); });
    }
    bindTo(scene, "buttonLevelPortal", "level1", [&c] { c.level(1); });
    bindTo(scene, "buttonBattle", "toBattle", [&c] { c.toBattle(); });
    bindTo(scene, "buttonClosePopup", "stagePopupClose", [&c] { c.stagePopupClose(); });
}

// The popup's own parts that the controller's widgets own: the box, the stage picture,
// the close button, the level marks and the cost label.
void buildPopupParts(Scene& scene) {
    Element* popupBox = scene.find("stagePopup");
    if (!popupBox) return;
    popupBox->addComponent<BoxPopupQuest>();
    Element& preview = popupBox->addChild("stagePreview");
    preview.position = {170, 470, 0};
    preview.size = {160, 56};
    preview.img().sprite = "grassland";
    preview.addComponent<BackgroundStagePreview>();
    button(*popupBox, "buttonClosePopup", {280, 470}, {72, 72}, "X");

    if (Element* levels = scene.find("levelStage")) {
        for (int i = 0; i < 8; ++i) {
            const std::string n = std::to_string(i + 1);
            const Vec2 at{-210.0f + 140.0f * static_cast<float>(i % 4), i < 4 ? 55.0f : -55.0f};
            Element& card = levels->addChild("selectFlagCard" + n);
            card.position = {at.x, at.y, 0};
            card.size = {108, 104};
            card.img().panel = true;
            card.img().color = {255, 200, 90, 110};  // a glow the level number shows through
            Element& flag = levels->addChild("selectFlag" + n);
            flag.position = {at.x, at.y + 56, 0};
            flag.size = {40, 40};
            flag.img().panel = true;
            flag.img().color = {200, 70, 70, 255};
        }
        levels->addComponent<LevelSelectionFlag>();
    }
    label(*popupBox, "costEnergyTitle", {160, -215}, {120, 36}, "Energy", {.fontSize = 22});
    label(*popupBox, "costEnergy", {240, -215}, {50, 36}, "2", {.bold = true});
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

    buildStagePanel(mapLayer, popupLayer);
    buildPopupParts(scene);
    button(mapLayer, "buttonStadium", {600, 250}, {160, 88}, "Stadium");  // the academy's stage has no flag
    button(bottom, "BackToCity", {84, 84}, {120, 120}, "City").bind("toCity", [&ctrl] { ctrl.toCity(); });
    button(bottom, "buttonToShop", {360, 84}, {120, 120}, "Shop").bind("goToShop", [&ctrl] { ctrl.goToShop(); });
    button(bottom, "buttonToHome", {636, 84}, {120, 120}, "Home").bind("goToHome", [&ctrl] { ctrl.goToHome(); });
    bindStageButtons(scene, ctrl);
    bindPopupButtons(scene, ctrl);

    Element& popups = root.addChild("Popups");
    popup(popups, ctrl, "PopupOffer", "Not Enough Energy",
          "You need more energy for this battle.\nIt comes back with time.");
    popup(popups, ctrl, "PopupWarningLimitSlot", "Slots Full",
          "Every guardian slot is taken.\nA guardian won in battle cannot be kept.");

    Element& tipsLayer = root.addChild("Tips");
    tips(tipsLayer, "tipsScreenBattle", "Tip: a right answer attacks. Watch the enemy timers!");
    tips(tipsLayer, "tipsScreenCity", "Tip: the encyclopedia pays gems for every new species.");
    tips(tipsLayer, "tipsScreenShop", "Tip: a higher academy grade opens more cards.");
    tips(tipsLayer, "tipsScreenHome", "Tip: equip the guardian strong against the stage's operator.");
    addTransitionOverlay(scene);
}

}  // namespace numeria
