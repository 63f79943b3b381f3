// The home screen, from back to front: backdrop; the screen's logic; the tab buttons;
// the three tab panels (status, equip with its detail panel, grid and ability
// sub-panel, enhance with its picks and grid); the way back to the city and to the
// shop; the currency header; the popups; the transition overlay.
//
// The builder hands every part it makes to the logic that fills or animates it (the
// home collection's views, the controller, the equipped markers), so no one looks a
// part up again by name.
//
// Canvas 720 x 1280, y up. Bands: header 1184-1280, tabs around 1125, the tabs'
// content 150-1075 (a panel on top, a grid of 4 x 3 slots below it), the bottom bar.
#include "home/HomeScene.h"

#include <string>

#include "engine/Scene.h"
#include "common/ScreenKit.h"
#include "common/GuardianMasterData.h"
#include "home/HomeCollection.h"
#include "home/ShowEquipedSlot.h"
#include "common/ShowPictures.h"
#include "common/SwipeDetector.h"
#include "home/TouchControllerHome.h"
#include "common/CurrencyHeader.h"
#include "common/HandedParts.h"
#include "common/StatusPanel.h"
#include "common/TransitionOverlay.h"

namespace numeria {
namespace {

using namespace ui;

using Ctrl = TouchControllerHome;

// Grid slots: 4 columns x 3 rows, slot 1 top left, around the grid's centre.
constexpr float kGridY = 470;
// With slots 136 wide these steps leave 4 between columns and 14 between rows. The columns then
// span x 82 to 638, just clear of the page arrows, whose inner edges are at 80 and 640; a wider
// step or a larger slot would run into them.
constexpr float kSlotStep = 140;
constexpr float kRowStep = 150;
constexpr float kSlotSize = 136;
// Slots count from 1, so 1 is taken off before the division, and y falls with each row because the
// canvas has y up. Slot 6 is column 1, row 1, at {290, 470}; slot 12 is column 3, row 2, at {570,
// 320}. Both grids take their places from here.
Vec3 slotPosition(int slot) {
    const int column = (slot - 1) % 4;
    const int row = (slot - 1) / 4;
    return {150 + kSlotStep * static_cast<float>(column), kGridY + kRowStep - kRowStep * static_cast<float>(row), 0};
}


// A numbered holder takes its element's name as its role ("ShowSlot1").
template <class Holder>
Holder& holdPicture(Element& e) {
    return e.addComponent<Holder>(e.name());
}


// What the builders fill in: the screen's logic.
struct Logic {
    // These refer to components that sit on scene elements, while the Logic itself is a local of
    // buildHomeScene. A bound operation runs long after that local is gone, so it has to capture
    // the component, such as ctrl, and never the Logic.
    const GuardianMasterData& gm;
    HomeCollection& home;
    Ctrl& ctrl;
    ShowEquipedSlot& markers;
};

// [SECTION] Tabs

void buildTabs(Element& root, Ctrl& ctrl) {
    // The buttons are placed relative to this element: centres at x 132, 360 and 588, each 216
    // wide, which leaves gaps of 12 and a margin of 24 at both sides of the canvas.
    Element& tabs = root.addChild("Tabs");
    tabs.position = {360, 1125, 0};
    // Each handler is given twice, as a string and as a member function. The compiler checks the
    // member function alone, so renaming a handler leaves the string behind without any error.
    ctrl.menuStatusAnimate =
        &button(tabs, "MenuStatus", {-228, 0, 0}, {216, 88}, "Status", ctrl, "openStatus", &Ctrl::openStatus).anim();
    ctrl.menuEquipAnimate =
        &button(tabs, "MenuEquip", {0, 0, 0}, {216, 88}, "Equip", ctrl, "openEquip", &Ctrl::openEquip).anim();
    ctrl.menuEnhanceAnimate =
        &button(tabs, "MenuEnhance", {228, 0, 0}, {216, 88}, "Enhance", ctrl, "openEnhance", &Ctrl::openEnhance).anim();
}

// [SECTION] Equip tab

void buildDetailPanel(Element& box, const Logic& logic) {
    const GuardianMasterData& gm = logic.gm;
    HomeDetailView& view = logic.home.detail;
    Ctrl& ctrl = logic.ctrl;
    // The equip box is given no position, so this is in canvas coordinates: the panel spans y 699
    // to 1075, from the top of the content band down to just above the slots, whose top row ends
    // at 688.
    Element& detail = panel(box, "DetailPanel", {360, 887, 0}, {672, 376}, kLightPanel);

    // The card: frame by grade, the "fit" picture, badge, operator and name.
    Element& card = detail.addChild("DetailCard");
    card.position = {-186, 16, 0};
    // Order of building is order of depth: the frame comes first so that the picture, the badge
    // and the texts lie over it.
    handTo(view.showCardTemplate,
           picture(card, "ShowCardTemplate", {0, 0, 0}, {240, 330}, gm.cardTemplateD).addComponent<ShowCardTemplate>());
    handTo(view.showSelectedGuardian, picture(card, "ShowSelectedGuardian", {0, 20, 0}, {200, 200}, gm.iconBlankGuardian)
                                          .addComponent<ShowSelectedGuardian>());
    handTo(view.showCardGrade,
           picture(card, "ShowCardGrade", {-88, 135, 0}, {52, 52}, gm.cardGradeD).addComponent<ShowCardGrade>());
    handTo(view.selectedCardGuardianSymbol, label(card, "selectedCardGuardianSymbol", {84, 126, 0}, {52, 52}, "",
                                                  {.fontSize = 36, .bold = true}));
    handTo(view.selectedCardGuardianName, label(card, "selectedCardGuardianName", {0, -100, 0}, {224, 34}, "",
                                                {.fontSize = 18}));  // the longest name on one line
    // The strong and weak operators stand twice on this panel, here at the card's foot and again
    // beside their captions on the right. Each place has its own handle, so new values must be
    // written to both pairs.
    handTo(view.selectedGuardianStrongCard, label(card, "selectedGuardianStrongCard", {-60, -138, 0}, {90, 30}, "",
                                                  {.fontSize = 22}));
    handTo(view.selectedGuardianWeakCard, label(card, "selectedGuardianWeakCard", {60, -138, 0}, {90, 30}, "",
                                                {.fontSize = 22}));

    // What the guardian is: name, level and exp, stats with bonuses, operators, and the
    // skill, whose description has room for three lines above the buttons.
    handTo(view.selectedGuardianName, label(detail, "selectedGuardianName", {138, 166, 0}, {380, 40}, "",
                                            {.fontSize = 26, .bold = true}));  // the longest name on one line
    handTo(view.selectedGuardianLevel, label(detail, "selectedGuardianLevel", {20, 130, 0}, {140, 28}, "",
                                             {.fontSize = 24}));
    // Three columns are read across as rows: these captions, the values and the additions. They
    // line up because they share the centre y 62, the height 96 and the font size 20, and they
    // hold their lines in the same order; changing one column alone shifts its figures against the
    // captions.
    label(detail, "labelGuardianStatus", {-10, 62, 0}, {80, 96}, "HP\nSP\nTime\nATK",
          {.fontSize = 20, .align = TextAlign::Left});
    handTo(view.selectedGuardianStatus,
           label(detail, "selectedGuardianStatus", {80, 62, 0}, {110, 96}, "",
                 {.fontSize = 20, .align = TextAlign::Left}));
    handTo(view.selectedGuardianStatusAdditional,
           label(detail, "selectedGuardianStatusAdditional", {220, 62, 0}, {170, 96}, "",
                 {.fontSize = 20, .align = TextAlign::Left}));
    label(detail, "labelGuardianStrong", {10, -2, 0}, {110, 26}, "Strong", {.fontSize = 22});
    handTo(view.selectedGuardianStrong, label(detail, "selectedGuardianStrong", {80, -2, 0}, {40, 34}, "",
                                              {.fontSize = 26}));
    label(detail, "labelGuardianWeak", {170, -2, 0}, {100, 26}, "Weak", {.fontSize = 22});
    handTo(view.selectedGuardianWeak, label(detail, "selectedGuardianWeak", {240, -2, 0}, {40, 34}, "",
                                            {.fontSize = 26}));
    handTo(view.selectedGuardianExp, label(detail, "selectedGuardianExp", {215, 130, 0}, {226, 28}, "",
                                           {.fontSize = 22}));
    handTo(view.textSkillTitle, label(detail, "textSkillTitle", {138, -30, 0}, {380, 26}, "",
                                      {.fontSize = 20, .bold = true}));
    handTo(view.textSkillDescription, label(detail, "textSkillDescription", {138, -71, 0}, {380, 56}, "",
                                            {.fontSize = 15}));

    // Equip, Sell and the Ability/List toggle.
    Element& equip = button(detail, "ButtonEquip", {10, -142, 0}, {120, 88}, "Equip", ctrl, "equipGuardian",
                            &Ctrl::equipGuardian);
    // The face is set after button() has made the element, and replaces whatever look button()
    // gave it. The sprite name is read from HomeCollection, which therefore has to exist before
    // this panel is built.
    equip.img().sprite = logic.home.equipEnabled;
    equip.img().color = {255, 255, 255, 255};  // the face's own colours, not tinted by the panel's
    handTo(view.buttonEquip, equip.addComponent<ButtonEquip>());
    ctrl.buttonClickEquipAnimate = &equip.anim();
    ctrl.buttonClickSellAnimate = &button(detail, "ButtonSell", {140, -142, 0}, {120, 88}, "Sell", ctrl,
                                          "openPopupDiscard", &Ctrl::openPopupDiscard)
                                       .anim();
    Element& toggle = button(detail, "ButtonDetail", {270, -142, 0}, {120, 88}, "", ctrl, "openEquipAbility",
                             &Ctrl::openEquipAbility);
    ctrl.buttonClickDetailAnimate = &toggle.anim();
    // The toggle's own text is empty and its caption is a child label, because the controller
    // holds the caption by handle as buttonAbility. It starts as "Ability", which fits the
    // sub-panel being hidden at the start.
    handTo(ctrl.buttonAbility, label(toggle, "buttonAbility", {0, 0, 0}, {110, 40}, "Ability", {.bold = true}));
}

// Two counts run side by side: n from 1 to 12 names the elements and is what a tap reports, while
// i = n - 1 indexes the handle arrays. The fifth slot is SlotSelect5, is stored at index 4 and
// calls selectSlot(5). Mixing the two would fill a neighbour's slot.
void buildEquipGrid(Element& box, const Logic& logic) {
    const GuardianMasterData& gm = logic.gm;
    HomeGridView& view = logic.home.grid;
    Ctrl& ctrl = logic.ctrl;
    Element& gridPanel = box.addChild("EquipGrid");
    for (int n = 1; n <= 12; ++n) {
        const std::string k = std::to_string(n);
        const auto i = static_cast<std::size_t>(n - 1);
        Element& slot =
            picture(gridPanel, "SlotSelect" + k, slotPosition(n), {kSlotSize, kSlotSize}, sprite::kSlotItem);
        handTo(ctrl.slotSelect[i], holdPicture<SlotSelect>(slot));
        // n is captured by value because the loop variable is gone when the tap comes; by
        // reference, the slots would read a dead variable. ctrl may be captured by reference, as
        // it names the component itself.
        slot.bind("selectSlot" + k, [&ctrl, n] { ctrl.selectSlot(n); });
        // Frame, icon, badge, marker, in this order from back to front. The badge covers y -66 to
        // -38 of the slot and the icon reaches down to -46, so a badge built before the icon would
        // be partly hidden by it.
        handTo(view.showSlotGrade[i],
               holdPicture<ShowSlotGrade>(picture(slot, "ShowSlotGrade" + k, {0, 0, 0}, {128, 128}, gm.iconBlankGuardian)));
        handTo(view.showSlot[i],
               holdPicture<ShowSlot>(picture(slot, "ShowSlot" + k, {0, 6, 0}, {104, 104}, gm.iconBlankGuardian)));
        Element& badge = handTo(view.showLevel[i], panel(slot, "showLevel" + k, {0, -52, 0}, {80, 28}, kDarkPanel));
        handTo(view.textLevel[i],
               label(badge, "textLevel" + k, {0, 0, 0}, {76, 26}, "Lv.1", {.fontSize = 20, .colour = kLightText}));
        // "Lv.1" is a filler that stays unseen: loadGuardianPlayer writes the real level first and
        // then shows the badge, for occupied slots alone.
        badge.setShown(false);
        // The marker is a child of the slot but its handle goes to ShowEquipedSlot, not to the
        // grid's view. The fill hides the markers through that component and then shows the one
        // for the equipped guardian, if it is on the page.
        handTo(logic.markers.equipedSlot[i],
               picture(slot, "equipedSlot" + k, {48, 48, 0}, {32, 32}, sprite::kEquipedMarker))
            .setShown(false);
    }
    Element& left = button(gridPanel, "ArrowLeft", {52, kGridY, 0}, {56, 120}, "", ctrl, "previousPageGuardianSlot",
                           &Ctrl::previousPageGuardianSlot);
    left.img().sprite = sprite::kSlotNavigationDisabled;
    left.img().color = kUntinted;
    handTo(ctrl.arrowLeft, left.addComponent<ArrowLeft>());
    ctrl.buttonArrowLeftAnimate = &left.anim();
    Element& right = button(gridPanel, "ArrowRight", {668, kGridY, 0}, {56, 120}, "", ctrl, "nextPageGuardianSlot",
                            &Ctrl::nextPageGuardianSlot);
    right.img().sprite = sprite::kSlotNavigationDisabled;
    right.img().color = kUntinted;
    handTo(ctrl.arrowRight, right.addComponent<ArrowRight>());
    ctrl.buttonArrowRightAnimate = &right.anim();
    // Both texts start empty and get their content in loadGuardianPlayer, which writes the enhance
    // grid's pair in the same pass.
    handTo(view.selectedPage, label(gridPanel, "selectedPage", {220, 190, 0}, {260, 34}, "", {.fontSize = 24}));
    handTo(view.selectedMaxSlot, label(gridPanel, "selectedMaxSlot", {500, 190, 0}, {260, 34}, "", {.fontSize = 24}));
}

// Shares the equip box with the grid and must be built after it to lie on top. Around kGridY it
// spans x 60 to 660 and y 235 to 705, which covers the slots completely (x 82 to 638, y 252 to
// 688) but just part of each arrow, so covering alone would leave the arrows' outer edges in view.
void buildAbilityPanel(Element& box, const Logic& logic) {
    HomeAbilityView& view = logic.home.ability;
    Ctrl& ctrl = logic.ctrl;
    // Over the grid while open; the grid's arrows then show blank.
    Element& abilities =
        handTo(ctrl.boxEquipAbility, panel(box, "boxEquipAbility", {360, kGridY, 0}, {600, 470}, kLightPanel));
    abilities.bind("abilityPanelBackground", [] {});  // shields the grid slots beneath it
    for (int n = 1; n <= 4; ++n) {
        const std::string k = std::to_string(n);
        const auto i = static_cast<std::size_t>(n - 1);
        // The rows stand at y 190, 118, 46 and -26, each 64 high with 8 between them. A fifth row
        // would fall at -98, on top of the description and the ticket count.
        const float y = 190 - 72 * static_cast<float>(n - 1);
        handTo(view.showAbilityBackground[i],
               holdPicture<ShowAbilityBackground>(picture(abilities, "ShowAbilityBackground" + k, {-40, y, 0}, {500, 64},
                                                          logic.home.transparentBox)));
        handTo(view.textAbilityTitle[i],
               label(abilities, "textAbilityTitle" + k, {-60, y, 0}, {440, 40}, "-",
                     {.fontSize = 24, .align = TextAlign::Left, .ground = kLightPanel}));
        // Made from picture() and bind() rather than button(), since showAbility needs the row's
        // number and the member functions passed to button() take no argument.
        Element& pick = picture(abilities, "ShowAbility" + k, {250, y, 0}, {88, 64}, logic.home.equipDisabled);
        handTo(view.showAbility[i], holdPicture<ShowAbility>(pick));
        ctrl.buttonClickAbilityAnimate[i] = &pick.anim();
        pick.txt().value = "View";
        pick.txt().fontSize = 20;
        pick.bind("showAbility" + k, [&ctrl, n] { ctrl.showAbility(n); });
    }
    handTo(view.textAbilityDescription,
           label(abilities, "textAbilityDescription", {-80, -110, 0}, {420, 110}, "",
                 {.fontSize = 22, .align = TextAlign::Left}));
    label(abilities, "labelTotalReset", {200, -80, 0}, {160, 30}, "Tickets", {.fontSize = 22});
    // The status tab has a ticket count of its own with the same name; this one is the
    // sub-panel's.
    handTo(view.textTotalReset, label(abilities, "textTotalReset", {200, -110, 0}, {160, 30}, "",
                                      {.fontSize = 26, .bold = true}));
    Element& resetButton =
        picture(abilities, "ShowResetButton", {200, -180, 0}, {160, 88}, logic.home.equipDisabled);
    handTo(view.showResetButton, resetButton.addComponent<ShowResetButton>());
    resetButton.txt().value = "Reset";
    resetButton.txt().bold = true;
    // The tap leads to the question, not to the reset: resetAbility is bound to the Yes button of
    // boxPopupConfirmReset in buildPopups, so spending a ticket takes a second tap.
    resetButton.bind("showConfirmReset", [&ctrl] { ctrl.showConfirmReset(); });
    abilities.setShown(false);
}

// [SECTION] Enhance tab

void buildEnhancePicks(Element& box, const Logic& logic) {
    const GuardianMasterData& gm = logic.gm;
    HomeEnhanceView& view = logic.home.enhance;
    Ctrl& ctrl = logic.ctrl;
    Element& picks = panel(box, "EnhancePanel", {360, 887, 0}, {672, 376}, kLightPanel);
    handTo(view.showEnhancePreviewBase,
           picture(picks, "ShowEnhancePreviewBase", {-210, 20, 0}, {220, 300}, gm.iconBlankGuardian)
               .addComponent<ShowEnhancePreviewBase>());

    // What differs between the three picks, so that one loop can build them. dropHandle is a
    // reference to the view's own pointer: handTo in the loop fills HomeEnhanceView through it. As
    // a plain pointer it would fill this table alone, and the view's handles would stay null.
    struct PickSlot {
        const char* holder;
        const char* caption;
        const char* drop;
        Element*& dropHandle;
        const char* dropOperation;
        void (Ctrl::*dropOp)();
        float x;
    };
    const PickSlot slots[] = {
        {"ShowEnhanceBase", "Base", "dropGuardianBase", view.dropGuardianBase, "dropEnhanceBaseGuardian",
         &Ctrl::dropEnhanceBaseGuardian, -10},
        {"ShowEnhanceOffer1", "Offer 1", "dropGuardianOffer1", view.dropGuardianOffer1, "dropEnhanceOffer1Guardian",
         &Ctrl::dropEnhanceOffer1Guardian, 120},
        {"ShowEnhanceOffer2", "Offer 2", "dropGuardianOffer2", view.dropGuardianOffer2, "dropEnhanceOffer2Guardian",
         &Ctrl::dropEnhanceOffer2Guardian, 250},
    };
    // Each pick's drop button sits off its frame's top right corner, in the gap before
    // the next frame, so that it covers none of the frame.
    constexpr float kPickSide = 90, kDropSide = 36;
    // Kept beyond the loop because each frame gets a component of a different type, which the
    // table cannot carry; the three addComponent calls after the loop put them on.
    Element* icons[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const PickSlot& s = slots[i];
        Element& icon = picture(picks, s.holder, {s.x, 112, 0}, {kPickSide, kPickSide}, gm.iconBlankGuardian);
        icons[i] = &icon;
        label(picks, std::string(s.holder) + "Caption", {s.x, 52, 0}, {120, 28}, s.caption, {.fontSize = 20});
        // Half of both sides is (90 + 36) / 2 = 63, which sets the button corner to corner with
        // the frame. Across, it covers 45 to 81 from the frame's centre, and the next frame begins
        // at 130 - 45 = 85. Upward the 5 is taken off to stay on the panel: 112 + 58 + 18 = 188 is
        // exactly its upper edge.
        const Vec3 dropAt{(kPickSide + kDropSide) / 2, (kPickSide + kDropSide) / 2 - 5, 0};
        handTo(s.dropHandle, button(icon, s.drop, dropAt, {kDropSide, kDropSide}, "x", ctrl, s.dropOperation, s.dropOp))
            .setShown(false);
    }
    handTo(view.showEnhanceBase, icons[0]->addComponent<ShowEnhanceBase>());
    handTo(view.showEnhanceOffer1, icons[1]->addComponent<ShowEnhanceOffer1>());
    handTo(view.showEnhanceOffer2, icons[2]->addComponent<ShowEnhanceOffer2>());

    // The status, its description and the cost start with the shared rest texts instead of empty
    // ones, as the tab can be opened before anything has been picked.
    handTo(view.textEnhanceStatus, label(picks, "textEnhanceStatus", {120, 22, 0}, {400, 32}, kEnhanceRestStatus,
                                         {.fontSize = 26, .bold = true}));
    handTo(view.textEnhanceStatusDesc,
           label(picks, "textEnhanceStatusDesc", {120, -26, 0}, {400, 64}, kEnhanceRestDesc, {.fontSize = 20}));
    handTo(view.textEnhanceCost, label(picks, "textEnhanceCost", {120, -76, 0}, {400, 30}, kEnhanceRestCost,
                                       {.fontSize = 22}));
    // Under the cost, clear of it and of the panel's edge.
    Element& start = picture(picks, "ShowEnhanceButton", {120, -140, 0}, {200, 72}, logic.home.equipDisabled);
    // At 72 high the button covers y -176 to -104, between the cost's lower edge at -91 and the
    // panel's at -188. The usual 88 would leave just 5 under the cost and 4 at the edge.
    handTo(view.showEnhanceButton, start.addComponent<ShowEnhanceButton>());
    ctrl.buttonClickEnhanceAnimate = &start.anim();
    start.txt().value = "Enhance";
    start.txt().bold = true;
    start.bind("startEnhanceGuardian", [&ctrl] { ctrl.startEnhanceGuardian(); });
}

// Repeats the equip grid's layout slot for slot, since both show the same page and
// loadGuardianPlayer fills them together; a change to the slot's parts usually belongs in both
// builders. What differs is the tap, which goes to selectEnhanceSlot, the separate set of equipped
// markers, and the pick marker.
void buildEnhanceGrid(Element& box, const Logic& logic) {
    const GuardianMasterData& gm = logic.gm;
    HomeGridView& grid = logic.home.grid;
    Ctrl& ctrl = logic.ctrl;
    Element& gridPanel = box.addChild("EnhanceGrid");
    for (int n = 1; n <= 12; ++n) {
        const std::string k = std::to_string(n);
        const auto i = static_cast<std::size_t>(n - 1);
        Element& slot =
            picture(gridPanel, "EnhanceSlot" + k, slotPosition(n), {kSlotSize, kSlotSize}, sprite::kSlotItem);
        slot.bind("selectEnhanceSlot" + k, [&ctrl, n] { ctrl.selectEnhanceSlot(n); });
        handTo(grid.showEnhanceSlotGrade[i], holdPicture<ShowEnhanceSlotGrade>(picture(
                                                 slot, "ShowEnhanceSlotGrade" + k, {0, 0, 0}, {128, 128}, gm.iconBlankGuardian)));
        handTo(grid.showEnhanceSlot[i], holdPicture<ShowEnhanceSlot>(
                                            picture(slot, "ShowEnhanceSlot" + k, {0, 6, 0}, {104, 104}, gm.iconBlankGuardian)));
        Element& badge =
            handTo(grid.showLevelEnhance[i], panel(slot, "showLevelEnhance" + k, {0, -52, 0}, {80, 28}, kDarkPanel));
        handTo(grid.textLevelEnhance[i],
               label(badge, "textLevelEnhance" + k, {0, 0, 0}, {76, 26}, "Lv.1",
                     {.fontSize = 20, .colour = kLightText}));
        badge.setShown(false);
        // Sits in the top right corner and the pick marker in the top left, because one slot can
        // need both: the equipped guardian may be picked as the base.
        handTo(logic.markers.equipedEnhanceSlot[i],
               picture(slot, "equipedEnhanceSlot" + k, {48, 48, 0}, {32, 32}, sprite::kEquipedMarker))
            .setShown(false);
        // The pick marker: free, or taken as base or offer.
        handTo(logic.home.enhance.showEnhanceSelect[i],
               holdPicture<ShowEnhanceSelect>(picture(slot, "ShowEnhanceSelect" + k, {-48, 48, 0}, {36, 36},
                                                      logic.home.enhanceSlotEnable)));
    }
    // These arrows call the same operations as the equip grid's, because there is one page number
    // for both grids. They still need handles and animations of their own, since they are separate
    // elements in another box.
    Element& left = button(gridPanel, "ArrowEnhanceLeft", {52, kGridY, 0}, {56, 120}, "", ctrl,
                           "previousPageGuardianSlot", &Ctrl::previousPageGuardianSlot);
    left.img().sprite = sprite::kSlotNavigationDisabled;
    left.img().color = kUntinted;
    handTo(ctrl.arrowEnhanceLeft, left.addComponent<ArrowEnhanceLeft>());
    ctrl.buttonArrowLeftEnhanceAnimate = &left.anim();
    Element& right = button(gridPanel, "ArrowEnhanceRight", {668, kGridY, 0}, {56, 120}, "", ctrl,
                            "nextPageGuardianSlot", &Ctrl::nextPageGuardianSlot);
    right.img().sprite = sprite::kSlotNavigationDisabled;
    right.img().color = kUntinted;
    handTo(ctrl.arrowEnhanceRight, right.addComponent<ArrowEnhanceRight>());
    ctrl.buttonArrowRightEnhanceAnimate = &right.anim();
    // The counterparts of selectedPage and selectedMaxSlot; loadGuardianPlayer gives each pair the
    // same text, so the two tabs agree on page and slot count.
    handTo(grid.textEnhancePage, label(gridPanel, "textEnhancePage", {220, 190, 0}, {260, 34}, "", {.fontSize = 24}));
    handTo(grid.textEnhanceMaxSlot, label(gridPanel, "textEnhanceMaxSlot", {500, 190, 0}, {260, 34}, "",
                                          {.fontSize = 24}));
}

// [SECTION] Popups


void buildPopups(Element& root, const Logic& logic) {
    const GuardianMasterData& gm = logic.gm;
    HomeCollection& home = logic.home;
    Ctrl& ctrl = logic.ctrl;
    // One layer holds the popups, and it is added after the tabs, the bottom bar and the header so
    // that an open popup lies over them.
    Element& layer = root.addChild("Popups");

    // The parts are laid out around the popup's centre for a height of 420: the buttons reach down
    // to -150 - 44 = -194, inside the lower edge at -210. A lower popup needs its buttons moved up
    // with it, as in the 340 high ones, where they stand at -110.
    Element& sale = popupFor(ctrl.boxPopupConfirmation, layer, "boxPopupConfirmation", "Sell Guardian", 420);
    handTo(home.detail.popupConfirmationText, label(sale, "popupConfirmationText", {0, 20, 0}, {540, 170}, ""));
    button(sale, "ButtonNoDiscard", {-150, -150, 0}, {200, 88}, "No", ctrl, "closePopup", &Ctrl::closePopup);
    // This Yes button is handed to the controller, unlike those of the other two questions, so the
    // controller can reach it after the scene is built.
    handTo(ctrl.buttonYesDiscard, button(sale, "buttonYesDiscard", {150, -150, 0}, {200, 88}, "Yes", ctrl,
                                         "yesDiscardPopup", &Ctrl::yesDiscardPopup));

    Element& restrict = popupFor(ctrl.boxPopupRestrictEquip, layer, "boxPopupRestrictEquip", "Not Allowed", 340);
    handTo(ctrl.restrictSelectEquip, label(restrict, "restrictSelectEquip", {0, 10, 0}, {540, 120}, ""));
    button(restrict, "ButtonCloseRestrict", {0, -110, 0}, {200, 88}, "Close", ctrl, "closePopup", &Ctrl::closePopup);

    // One popup serves the base and both offers. Its text is therefore empty here and handed to
    // the enhance view, to be written for the guardian in question each time.
    Element& pick = popupFor(ctrl.boxPopupSelectEnhance, layer, "boxPopupSelectEnhance", "Enhancement", 420);
    handTo(home.enhance.popupSelectedEnhanceText,
           label(pick, "popupSelectedEnhanceText", {0, 20, 0}, {540, 170}, ""));
    button(pick, "ButtonNoSelectEnhance", {-150, -150, 0}, {200, 88}, "No", ctrl, "closePopup", &Ctrl::closePopup);
    button(pick, "ButtonYesSelectEnhance", {150, -150, 0}, {200, 88}, "Yes", ctrl, "yesSelectEnhancePopup",
           &Ctrl::yesSelectEnhancePopup);

    Element& confirmReset = popupFor(ctrl.boxPopupConfirmReset, layer, "boxPopupConfirmReset", "Reset Ability", 420);
    label(confirmReset, "labelConfirmReset", {0, 90, 0}, {540, 40}, "Use 1 ticket to reset this ability?",
          {.fontSize = 24});
    // The question above is fixed; this line is the part that varies and is filled through the
    // ability view's handle.
    handTo(home.ability.textResetAbilityConfirmation,
           label(confirmReset, "textResetAbilityConfirmation", {0, 20, 0}, {540, 60}, "",
                 {.bold = true, .ground = kLightPanel}));
    button(confirmReset, "ButtonNoReset", {-150, -150, 0}, {200, 88}, "No", ctrl, "closePopup", &Ctrl::closePopup);
    button(confirmReset, "ButtonYesReset", {150, -150, 0}, {200, 88}, "Yes", ctrl, "resetAbility",
           &Ctrl::resetAbility);

    Element& resetDone = popupFor(ctrl.PopupResetSuccess, layer, "PopupResetSuccess", "New Ability", 340);
    handTo(home.ability.textResetAbilityResult,
           label(resetDone, "textResetAbilityResult", {0, 10, 0}, {540, 80}, "",
                 {.fontSize = 30, .bold = true, .ground = kLightPanel}));
    // There are two closing operations. The questions and the refusal (the boxPopup ones) use
    // closePopup, while the outcome popups PopupResetSuccess, PopupOffer and PopupSuccess use
    // closeOfferPopup. A new popup has to be wired to the one that matches its group.
    button(resetDone, "ButtonCloseResetSuccess", {0, -110, 0}, {200, 88}, "Close", ctrl, "closeOfferPopup",
           &Ctrl::closeOfferPopup);

    Element& noGold = popupFor(ctrl.PopupOffer, layer, "PopupOffer", "Not Enough Gold", 340);
    label(noGold, "textPopupOffer", {0, 10, 0}, {540, 100}, "You don't have enough gold\nfor this enhancement.");
    button(noGold, "ButtonCloseOffer", {0, -110, 0}, {200, 88}, "Close", ctrl, "closeOfferPopup",
           &Ctrl::closeOfferPopup);

    HomeEnhanceView& enhance = home.enhance;
    // Filled by enhanceGuardianProcess in two steps: the level and stats on the left before the
    // exp is given, the new level and the gains after it. The handles must be in place before the
    // first enhancement runs.
    Element& result = popupFor(ctrl.PopupSuccess, layer, "PopupSuccess", "Enhancement Success", 680);
    handTo(enhance.showLevelupGuardian,
           picture(result, "ShowLevelupGuardian", {-170, 150, 0}, {200, 240}, gm.iconBlankGuardian)
               .addComponent<ShowLevelupGuardian>());
    label(result, "labelLevel", {40, 240, 0}, {100, 34}, "Level", {.fontSize = 26});
    handTo(enhance.LevelPrevious, label(result, "LevelPrevious", {120, 240, 0}, {70, 34}, "", {.bold = true}));
    label(result, "labelLevelArrow", {170, 240, 0}, {30, 34}, ">");
    handTo(enhance.LevelCurrent, label(result, "LevelCurrent", {220, 240, 0}, {70, 34}, "", {.bold = true}));
    // The order HP, SP, Time, ATK is also the order in which enhanceGuardianProcess joins its
    // figures with line breaks. Reordering these captions alone would put the figures beside the
    // wrong names.
    label(result, "labelLevelStat", {20, 120, 0}, {90, 150}, "HP\nSP\nTime\nATK",
          {.fontSize = 24, .align = TextAlign::Left});
    handTo(enhance.LevelPrevStat, label(result, "LevelPrevStat", {120, 120, 0}, {100, 150}, "",
                                        {.fontSize = 24, .align = TextAlign::Left}));
    // Shows what was gained, not the new value: an HP going from 120 to 135 reads 120 in the
    // column before and +15 here.
    handTo(enhance.LevelAddStat, label(result, "LevelAddStat", {220, 120, 0}, {100, 150}, "",
                                       {.fontSize = 24, .align = TextAlign::Left}));
    // The exp of both offers together: two offers worth 25000 each read "- 50000 Exp".
    handTo(enhance.enhanceRewardExp,
           label(result, "enhanceRewardExp", {0, -60, 0}, {540, 34}, "", {.fontSize = 26, .align = TextAlign::Left}));
    // Reads "- No Ability learned." after each enhancement that taught nothing, a "Perfect" one
    // included; otherwise it names the grade and the ability, in the grade's colour if it has one.
    handTo(enhance.enhanceNewAbility,
           label(result, "enhanceNewAbility", {0, -110, 0}, {540, 34}, "",
                 {.fontSize = 26, .align = TextAlign::Left, .ground = kLightPanel}));
    button(result, "ButtonCloseSuccess", {0, -270, 0}, {200, 88}, "Close", ctrl, "closeOfferPopup",
           &Ctrl::closeOfferPopup);
}

}  // namespace

// Works in three stages whose order matters: the logic components first, because the builders
// write handles into them; then the visible parts from back to front; last the checks on the
// handles.
void buildHomeScene(Scene& scene) {
    Element& root = scene.root();
    picture(root, "Backdrop", {360, 640, 0}, {720, 1280}, "homeBackdrop");

    // The screen's logic. The swipe detector comes first, so the controller reads this
    // frame's swipe.
    root.addChild("TouchSwap").addComponent<TouchSwap>();
    GuardianMasterData& gm = root.addChild("GuardianMasterData").addComponent<GuardianMasterData>();
    // Takes gm in its constructor, so gm comes first. The builders below read sprite names from
    // both, such as iconBlankGuardian and equipDisabled, and so need them set by construction, not
    // on a later frame.
    HomeCollection& home = root.addChild("HomeCollection").addComponent<HomeCollection>(gm);
    // One component with two users: loadGuardianPlayer reaches it through home.grid, and the grid
    // builders put the marker handles into it through Logic.
    ShowEquipedSlot& markers = handTo(home.grid.showEquipedSlot,
                                      root.addChild("ShowEquipedSlot").addComponent<ShowEquipedSlot>());
    Ctrl& ctrl = root.addChild("TouchControllerHome").addComponent<Ctrl>();
    const Logic logic{gm, home, ctrl, markers};
    Element& coin = handTo(home.detail.getCoinSound, root.addChild("getCoinSound"));
    coin.snd().clip = "getCoin";
    // Held in the ability view but not used by that panel alone: enhanceGuardianProcess plays it
    // too when an enhancement succeeds.
    Element& reward = handTo(home.ability.getRewardSound, root.addChild("getRewardSound"));
    reward.snd().clip = "getReward";

    buildTabs(root, ctrl);

    Element& status = handTo(ctrl.boxStatus, root.addChild("boxStatus"));
    // This box gets a position, so the status panel is laid out around {360, 610}. The equip and
    // enhance boxes get none, and their contents use canvas coordinates.
    status.position = {360, 610, 0};
    buildStatusPanel(status);

    Element& equip = handTo(ctrl.boxEquip, root.addChild("boxEquip"));
    buildDetailPanel(equip, logic);
    buildEquipGrid(equip, logic);
    buildAbilityPanel(equip, logic);
    // Hidden once its contents are complete, as is the enhance box, which leaves the status tab as
    // the one shown at the start.
    equip.setShown(false);

    Element& enhanceBox = handTo(ctrl.boxEnhance, root.addChild("boxEnhance"));
    buildEnhancePicks(enhanceBox, logic);
    buildEnhanceGrid(enhanceBox, logic);
    enhanceBox.setShown(false);

    // The two buttons cover y 24 to 144, just under the tabs' content, which begins at 150. They
    // stand outside the three tab boxes, so switching tabs does not hide them.
    Element& bottom = root.addChild("BottomBar");
    withIcon(button(bottom, "BackToCity", {84, 84, 0}, {120, 120}, "City", ctrl, "goToCity", &Ctrl::goToCity), "iconCity");
    withIcon(button(bottom, "ButtonShop", {636, 84, 0}, {120, 120}, "Shop", ctrl, "goToShop", &Ctrl::goToShop), "iconShop");

    buildCurrencyHeader(root);
    buildPopups(root, logic);
    // Added after the popups so that a transition covers them as well.
    addTransitionOverlay(scene);
    // The checks come after the last builder, since buildPopups still fills handles of home and
    // ctrl. A new handle has to be listed by its owner to be covered: in handedParts() for home
    // and ctrl, and in the list here for the equipped markers, each family standing for the twelve
    // slots of one grid.
    checkHanded(scene, home.handedParts());
    checkHanded(scene, HandedParts()
                           .family("equipedSlot", markers.equipedSlot)
                           .family("equipedEnhanceSlot", markers.equipedEnhanceSlot));
    checkHanded(scene, ctrl.handedParts());
}

}  // namespace numeria
