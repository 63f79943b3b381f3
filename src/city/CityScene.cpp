// The city, from back to front: backdrop; the screen's logic; the hub buttons and the
// encyclopedia button; the currency header; the encyclopedia popup and the receive-gem
// popup; the tips screens shown while leaving; the transition overlay.
//
// The builder hands every part it makes to the logic that fills or animates it (the
// encyclopedia engine and the controller), so no one looks a part up again by name.
//
// Canvas 720 x 1280, y up. Header 1184-1280; the hub between 220 and 1000. The popup's
// panel spans 76-1156: the card and its information on top, the skill and the claim
// button in the middle, the row of five slots with their gem badges and arrows below.
#include "city/CityScene.h"

#include <array>
#include <string>

#include "engine/Scene.h"
#include "common/ScreenKit.h"
#include "common/GuardianMasterData.h"
#include "common/ShowPictures.h"
#include "common/SwipeDetector.h"
#include "city/CityEngine.h"
#include "city/EncyclopediaPictures.h"
#include "city/TouchControllerCity.h"
#include "common/CurrencyHeader.h"
#include "common/HandedParts.h"
#include "common/TransitionOverlay.h"

namespace numeria {
namespace {

using namespace ui;

using Ctrl = TouchControllerCity;


// A popup: a dim layer over the whole canvas that takes the taps missing the popup, and
// a light panel with a title. Hidden until its controller shows it.
Element& popup(Element& parent, const std::string& name, const std::string& title, Vec2 size, float y = 0) {
    Element& dim = panel(parent, name, {360, 640, 0}, {720, 1280}, kDim);
    dim.bind("popupBackground", [] {});
    Element& body = panel(dim, name + "Panel", {0, y, 0}, size, kLightPanel);
    label(body, name + "Title", {0, size.y / 2 - 50, 0}, {560, 48}, title, {.fontSize = 36, .bold = true});
    dim.setShown(false);
    return body;
}

// [SECTION] The hub

struct HubWay {
    const char* button;     // element
    const char* operation;  // controller operation
    void (Ctrl::*op)();
    Animator* Ctrl::*animate;  // where the controller keeps the button's animator
    const char* label;
    const char* icon;       // the picture above the label
    Vec3 position;
    Vec2 size;
};

//                        button       operation         op                     animate                      label        icon           position         size
const std::array<HubWay, 5> kHubWays = {{
    {"ToMap",     "toQuest",        &Ctrl::toQuest,        &Ctrl::circleMapAnimate,     "Quest Map", "iconQuest",   {360, 900, 0}, {260, 160}},
    {"ToHome",    "toHome",         &Ctrl::toHome,         &Ctrl::circleHomeAnimate,    "Home",      "iconHome",    {170, 700, 0}, {240, 140}},
    {"ToAcademy", "toAcademy",      &Ctrl::toAcademy,      &Ctrl::circleAcademyAnimate, "Academy",   "iconAcademy", {550, 700, 0}, {240, 140}},
    {"ToSummon",  "toSummonCircle", &Ctrl::toSummonCircle, &Ctrl::circleSummonAnimate,  "Summon",    "iconSummon",  {170, 500, 0}, {240, 140}},
    {"ToShop",    "toShop",         &Ctrl::toShop,         &Ctrl::circleShopAnimate,    "Shop",      "iconShop",    {550, 500, 0}, {240, 140}},
}};

void buildHub(Element& root, Ctrl& ctrl) {
    label(root, "CityTitle", {360, 1100, 0}, {672, 60}, "Numeria City",
          {.fontSize = 36, .colour = kLightText, .bold = true});
    for (const HubWay& way : kHubWays)
        ctrl.*way.animate =
            &withIcon(button(root, way.button, way.position, way.size, way.label, ctrl, way.operation, way.op), way.icon)
                 .anim();
    withIcon(button(root, "ButtonEncyclopedia", {360, 300, 0}, {360, 120}, "Encyclopedia", ctrl, "encyclopediaPopupOpen",
                    &Ctrl::encyclopediaPopupOpen),
             "iconEncyclopedia");
}

// [SECTION] Encyclopedia popup

void buildCard(Element& body, CityEngine& engine) {
    Element& card = body.addChild("EncyclopediaCard");
    card.position = {-170, 240, 0};
    handTo(engine.showEncyclopediaCardBase,
           picture(card, "ShowEncyclopediaCardBase", {0, 0, 0}, {260, 360}, engine.cardTemplateD)
               .addComponent<ShowEncyclopediaCardBase>());
    handTo(engine.showEncyclopediaGuardian, picture(card, "ShowEncyclopediaGuardian", {0, 20, 0}, {220, 220}, engine.blank)
                                                .addComponent<ShowEncyclopediaGuardian>());
    handTo(engine.cardGuardianType,
           label(card, "cardGuardianType", {-86, 140, 0}, {52, 52}, "", {.fontSize = 36, .bold = true}));  // clear of the frame's corner
    handTo(engine.cardGuardianName,
           label(card, "cardGuardianName", {0, -104, 0}, {236, 50}, "", {.fontSize = 20, .bold = true}));  // two lines for the longest
    handTo(engine.cardGuardianStrong, label(card, "cardGuardianStrong", {-60, -148, 0}, {90, 30}, "", {.fontSize = 24}));
    handTo(engine.cardGuardianWeak, label(card, "cardGuardianWeak", {60, -148, 0}, {90, 30}, "", {.fontSize = 24}));
}

void buildInformation(Element& body, CityEngine& engine) {
    const TextStyle line{.fontSize = 22, .align = TextAlign::Left};
    handTo(engine.infoGuardianName,
           label(body, "infoGuardianName", {175, 390, 0}, {330, 40}, "",
                 {.fontSize = 24, .align = TextAlign::Left, .bold = true}));  // the longest name on one line
    handTo(engine.infoGuardianGrade, label(body, "infoGuardianGrade", {170, 340, 0}, {320, 32}, "", line));
    handTo(engine.infoGuardianType, label(body, "infoGuardianType", {170, 300, 0}, {320, 32}, "", line));
    handTo(engine.infoGuardianStrong, label(body, "infoGuardianStrong", {170, 260, 0}, {320, 32}, "", line));
    handTo(engine.infoGuardianWeak, label(body, "infoGuardianWeak", {170, 220, 0}, {320, 32}, "", line));
    handTo(engine.infoGuardianHabitat, label(body, "infoGuardianHabitat", {170, 180, 0}, {320, 32}, "", line));
    handTo(engine.showEncyclopediaHabitat, picture(body, "ShowEncyclopediaHabitat", {170, 100, 0}, {200, 110}, engine.blank)
                                               .addComponent<ShowEncyclopediaHabitat>());
    handTo(engine.skillPlate, panel(body, "skillPlate", {0, -14, 0}, {664, 100}, kLightPanel));
    handTo(engine.infoGuardianSkillName, label(body, "infoGuardianSkillName", {0, 12, 0}, {640, 34}, "",
                                               {.fontSize = 24, .align = TextAlign::Left, .bold = true}));
    handTo(engine.infoGuardianSkillDesc, label(body, "infoGuardianSkillDesc", {0, -36, 0}, {640, 56}, "", line));
    handTo(engine.infoGuardianDsc, label(body, "infoGuardianDsc", {0, -120, 0}, {640, 90}, "",
                                         {.fontSize = 20, .align = TextAlign::Left}));
}

constexpr float kSlotRowY = -330;
constexpr float kSlotStep = 116;
constexpr float kSlotSize = 104;
float slotX(int slot) { return kSlotStep * static_cast<float>(slot - 3); }

void buildSlots(Element& body, Ctrl& ctrl, CityEngine& engine) {
    for (int n = 1; n <= 5; ++n) {
        const std::string k = std::to_string(n);
        const auto i = static_cast<std::size_t>(n - 1);
        Element& slot = picture(body, "ShowEncyclopediaSlot" + k, {slotX(n), kSlotRowY, 0}, {kSlotSize, kSlotSize},
                                ctrl.SlotItem);
        handTo(ctrl.showEncyclopediaSlot[i], slot.addComponent<ShowEncyclopediaSlot>(slot.name()));
        slot.bind("selectSlot" + k, [&ctrl, n] { ctrl.selectSlot(n); });
        Element& icon = picture(slot, "ShowEncyclopediaSlotGuardian" + k, {0, 0, 0}, {88, 88}, engine.blank);
        handTo(engine.showEncyclopediaSlotGuardian[i], icon.addComponent<ShowEncyclopediaSlotGuardian>(icon.name()));
        handTo(engine.gemReady[i], picture(slot, "gemReady" + k, {40, 40, 0}, {28, 28}, "gemReadyMarker"))
            .setShown(false);

        // The gem badge under the slot: its picture and its text.
        Element& badge =
            handTo(engine.gemSlot[i], panel(body, "gemSlot" + k, {slotX(n), kSlotRowY - 80, 0}, {108, 36}, kDarkPanel));
        Element& gemPicture = picture(badge, "ShowEncyclopediaSlotGem" + k, {-40, 0, 0}, {24, 24}, engine.gem);
        handTo(engine.showEncyclopediaSlotGem[i], gemPicture.addComponent<ShowEncyclopediaSlotGem>(gemPicture.name()));
        handTo(engine.gemSlotText[i],
               label(badge, "gemSlotText" + k, {12, 0, 0}, {84, 30}, "", {.fontSize = 16, .colour = kLightText}));
        badge.setShown(false);
    }
    Element& left = button(body, "ArrowLeft", {-318, kSlotRowY, 0}, {56, 120}, "", ctrl, "previousPageGuardianSlot",
                           &Ctrl::previousPageGuardianSlot);
    left.img().sprite = ctrl.SlotNavigationDisabled;
    left.img().color = kUntinted;
    handTo(ctrl.arrowLeft, left.addComponent<ArrowLeft>());
    ctrl.buttonArrowLeftAnimate = &left.anim();
    Element& right = button(body, "ArrowRight", {318, kSlotRowY, 0}, {56, 120}, "", ctrl, "nextPageGuardianSlot",
                            &Ctrl::nextPageGuardianSlot);
    right.img().sprite = ctrl.SlotNavigationDisabled;
    right.img().color = kUntinted;
    handTo(ctrl.arrowRight, right.addComponent<ArrowRight>());
    ctrl.buttonArrowRightAnimate = &right.anim();
    handTo(engine.textEncyclopediaPage,
           label(body, "textEncyclopediaPage", {0, -475, 0}, {200, 34}, "", {.fontSize = 24}));
}

void buildEncyclopedia(Element& root, Ctrl& ctrl, CityEngine& engine) {
    Element& body = popup(root, "popUpEncyclopedia", "Encyclopedia", {700, 1080}, -24);
    ctrl.popUpEncyclopedia = body.parent();
    button(body, "ButtonCloseEncyclopedia", {290, 490, 0}, {88, 88}, "X", ctrl, "encyclopediaPopupClose",
           &Ctrl::encyclopediaPopupClose);
    buildCard(body, engine);
    buildInformation(body, engine);
    Element& claim = picture(body, "ShowEncyclopediaGemButton", {0, -210, 0}, {260, 88}, engine.buttonDisabled);
    handTo(engine.showEncyclopediaGemButton, claim.addComponent<ShowEncyclopediaGemButton>());
    claim.txt().value = "Get 20 Gems";
    claim.txt().bold = true;
    claim.bind("getGemEncyclopedia", [&ctrl] { ctrl.getGemEncyclopedia(); });
    buildSlots(body, ctrl, engine);
}

void buildReceiveGem(Element& root, Ctrl& ctrl) {
    Element& body = popup(root, "popupReceiveGem", "Encyclopedia Bonus", {600, 340});
    ctrl.popupReceiveGem = body.parent();
    label(body, "textReceiveGem", {0, 10, 0}, {540, 80}, "You received 20 gems!", {.fontSize = 30, .bold = true});
    button(body, "ButtonCloseReceiveGem", {0, -110, 0}, {200, 88}, "Close", ctrl, "closePopupReceiveGem",
           &Ctrl::closePopupReceiveGem);
}

// [SECTION] Tips screens, one per way out

struct Tips {
    const char* name;
    Element* Ctrl::*screen;  // where the controller keeps it
    const char* title;
    const char* tip;
};

//                  element              screen                    title            tip
const std::array<Tips, 5> kTips = {{
    {"tipsScreenHome",    &Ctrl::tipsScreenHome,    "Home",          "Equip your strongest guardian before a battle,\nand enhance it with the ones you do not need."},
    {"tipsScreenAcademy", &Ctrl::tipsScreenAcademy, "Academy",       "Pass the grade exams to raise your grade:\neach grade lets you keep more guardians."},
    {"tipsScreenSummon",  &Ctrl::tipsScreenSummon,  "Summon Circle", "Fragments found on your quests\nmerge into new guardians."},
    {"tipsScreenShop",    &Ctrl::tipsScreenShop,    "Card Shop",     "A higher player grade\nopens rarer cards in the shop."},
    {"tipsScreenMap",     &Ctrl::tipsScreenMap,     "Quest Map",     "Every guardian is strong against one operator\nand weak against another."},
}};

void buildTips(Element& root, Ctrl& ctrl) {
    for (const Tips& tips : kTips) {
        Element& screen = handTo(ctrl.*tips.screen, panel(root, tips.name, {360, 640, 0}, {720, 1280}, kDarkPanel));
        screen.bind("tipsBackground", [] {});  // nothing under a tips screen takes a tap while the city is left
        label(screen, std::string(tips.name) + "Title", {0, 120, 0}, {640, 60}, tips.title,
              {.fontSize = 36, .colour = kLightText, .bold = true});
        label(screen, std::string(tips.name) + "Text", {0, 0, 0}, {660, 120}, tips.tip,
              {.fontSize = 26, .colour = kLightText});
        label(screen, std::string(tips.name) + "Loading", {0, -520, 0}, {640, 40}, "Loading...",
              {.fontSize = 22, .colour = kLightText});
        screen.setShown(false);
    }
}

}  // namespace

void buildCityScene(Scene& scene) {
    Element& root = scene.root();
    picture(root, "Backdrop", {360, 640, 0}, {720, 1280}, "cityBackdrop");

    // The screen's logic. The swipe detector comes first, so the controller reads this
    // frame's swipe.
    TouchSwap& swipe = root.addChild("TouchSwap").addComponent<TouchSwap>();
    root.addChild("GuardianMasterData").addComponent<GuardianMasterData>();
    CityEngine& engine = root.addChild("CityEngine").addComponent<CityEngine>();
    Ctrl& ctrl = root.addChild("TouchControllerCity").addComponent<Ctrl>();
    ctrl.touchSwap = &swipe;
    ctrl.cityEngine = &engine;
    Element& getGemSound = handTo(engine.getGem, root.addChild("getGemSound"));
    getGemSound.snd().clip = "getGem";

    buildHub(root, ctrl);
    buildCurrencyHeader(root);
    buildEncyclopedia(root, ctrl, engine);
    buildReceiveGem(root, ctrl);
    buildTips(root, ctrl);
    addTransitionOverlay(scene);
    checkHanded(scene, engine.handedParts());
    checkHanded(scene, ctrl.handedParts());
}

}  // namespace numeria
