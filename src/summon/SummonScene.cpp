// The summon screen, from back to front: backdrop; the screen's logic and sounds; the
// summon menu (circle, the two draw buttons with their prices and free-draw lines, the
// draw details, the way to the fragments); the bottom bar; the currency header; the
// draw stage, the result panel and the fragment screen, each over the whole menu; the
// popups (the merge popup first, so the slot popup shows over it); the transition.
//
// The builder hands every part it makes to the logic that fills or animates it (the
// free-draw timers, the draw logic's views and the controller), so no one looks a part
// up again by name.
//
// Canvas 720 x 1280, y up. Bands: header 1184-1280, the circle around 820, the draw
// buttons around 420, the bottom bar around 84.
#include "summon/SummonScene.h"

#include <string>

#include "engine/PictureHolder.h"
#include "engine/Scene.h"
#include "common/ScreenKit.h"
#include "common/GuardianMasterData.h"
#include "common/SwipeDetector.h"
#include "summon/FreeDrawTimers.h"
#include "summon/GenerateSummon.h"
#include "summon/TouchControllerSummon.h"
#include "common/CurrencyHeader.h"
#include "common/HandedParts.h"
#include "common/SceneChange.h"
#include "common/TransitionOverlay.h"
#include "common/AdMobEngine.h"

namespace numeria {
namespace {

using namespace ui;

using Ctrl = TouchControllerSummon;

// Fully opaque, so the menu does not show through the full-screen panels that use it.
constexpr Color kStage{20, 20, 35, 255};

// A picture whose holder takes the element's name as its role ("ShowSummonDraw").
PictureHolder& heldPicture(Element& parent, const std::string& name, Vec3 position, Vec2 size,
                           const std::string& sprite) {
    // Returns the holder, not the element, because the logic swaps sprites through it; a caller
    // that needs the element goes through element(), as the merge button does.
    return picture(parent, name, position, size, sprite).addComponent<PictureHolder>(name);
}


// What the builders fill in: the screen's logic.
struct Logic {
    // Read here for iconBlankGuardian, the picture that guardian holders show until the logic sets
    // a real one.
    const GuardianMasterData& gm;
    SummonFreeDraw& timers;
    GenerateSummon& summon;
    Ctrl& ctrl;
};

// A sound source named after its clip, handed to the draw logic under that name.
void sound(GenerateSummon& summon, Element& parent, const std::string& clip, float length, bool loop = false) {
    SoundSource& s = parent.addChild(clip).snd();
    s.clip = clip;
    s.length = length;
    s.loop = loop;
    // The draw logic finds sounds by this key, so a result clip must be spelled as in the grade
    // table: "drawSummonResult" plus the letter. The map holds a plain pointer; the source belongs
    // to its element.
    summon.views.sounds[clip] = &s;
}

// [SECTION] Summon menu

void buildMenu(Element& root, const Logic& logic) {
    Ctrl& ctrl = logic.ctrl;
    GenerateSummon::DrawViews& views = logic.summon.views;
    // The group gets no position, so its direct children use canvas coordinates. Children of a
    // button count from that button's centre instead.
    Element& menu = root.addChild("SummonMenu");
    label(menu, "labelSummonTitle", {360, 1120, 0}, {600, 48}, "Summoning Circle",
          {.fontSize = 36, .colour = kLightText, .bold = true});
    picture(menu, "summonCircle", {360, 800, 0}, {460, 460}, "circlePurple");

    // The caption is empty because the text, icon and price are separate children. The price label
    // at {30, -30} therefore lands at canvas 220, 410.
    Element& normal = button(menu, "buttonNormalSummon", {190, 440, 0}, {300, 150}, "", ctrl,
                             "initiateNormalSummon", &Ctrl::initiateNormalSummon);
    label(normal, "labelNormalSummon", {0, 34, 0}, {280, 40}, "Normal Summon", {.fontSize = 30, .bold = true});
    picture(normal, "iconCostGold", {-50, -30, 0}, {40, 40}, "iconGold");
    // handTo stores the part's pointer in the given field and passes the part on. The text starts
    // empty; the logic that holds the pointer fills it.
    handTo(views.costGoldNormal,
           label(normal, "textCostGoldNormal", {30, -30, 0}, {160, 40}, "", {.fontSize = 30, .bold = true}));
    // A child of the menu, not of the button, so these are canvas coordinates. The button's lower
    // edge is at 440 - 75 = 365 and this label's upper edge at 335 + 17 = 352, which keeps them
    // apart.
    handTo(logic.timers.textGoldDrawTimer,
           label(menu, "textGoldDrawTimer", {190, 335, 0}, {320, 34}, "", {.fontSize = 24, .colour = kLightText}));

    // Mirrors the normal button about the canvas centre: 720 - 190 = 530.
    Element& rare = button(menu, "buttonRareSummon", {530, 440, 0}, {300, 150}, "", ctrl, "initiateRareSummon",
                           &Ctrl::initiateRareSummon);
    label(rare, "labelRareSummon", {0, 34, 0}, {280, 40}, "Rare Summon", {.fontSize = 30, .bold = true});
    picture(rare, "iconCostGem", {-50, -30, 0}, {40, 40}, "iconGem");
    handTo(views.costGemRare,
           label(rare, "textCostGemRare", {30, -30, 0}, {160, 40}, "", {.fontSize = 30, .bold = true}));
    handTo(logic.timers.textGemDrawTimer,
           label(menu, "textGemDrawTimer", {530, 335, 0}, {320, 34}, "", {.fontSize = 24, .colour = kLightText}));

    // The two lower buttons span 60 to 340 and 380 to 660, leaving 40 between them.
    withIcon(button(menu, "buttonDrawDetail", {200, 226, 0}, {280, 104}, "Draw Rates", ctrl, "openDrawDetailList",
                    &Ctrl::openDrawDetailList),
             "iconDrawRates");
    withIcon(button(menu, "buttonFragments", {520, 226, 0}, {280, 104}, "Fragments", ctrl, "openFragmentsSummon",
                    &Ctrl::openFragmentsSummon),
             "iconFragments");
}

void buildBottomBar(Element& root, Ctrl& ctrl) {
    Element& bottom = root.addChild("BottomBar");
    // Back to the city: bound here, the controller has no operation of its own for it.
    Element& city = panel(bottom, "BackToCity", {84, 84, 0}, {120, 120}, kButton);
    city.txt().value = "City";
    city.txt().color = kDarkText;
    city.txt().bold = true;
    // The handler outlives this function, so it captures the controller, a component of the scene,
    // and no local. The transition is read at the tap, not copied while building.
    city.bind("goToCity", [&ctrl] { changeScene(ctrl, ctrl.transition, SceneId::City); });
    withIcon(city, "iconCity");
    // Home ends at 560 and Shop starts at 576; a wider button here would overlap its neighbour.
    withIcon(button(bottom, "ButtonHome", {500, 84, 0}, {120, 120}, "Home", ctrl, "goToHome", &Ctrl::goToHome), "iconHome");
    withIcon(button(bottom, "ButtonShop", {636, 84, 0}, {120, 120}, "Shop", ctrl, "goToShop", &Ctrl::goToShop), "iconShop");
}

// [SECTION] Draw stage and result panel

void buildDrawStage(Element& root, const Logic& logic) {
    Ctrl& ctrl = logic.ctrl;
    GenerateSummon::DrawViews& views = logic.summon.views;
    // Centred on the canvas at full size. Children count from the centre, so y 500 inside the
    // stage is canvas y 1140.
    Element& stage = handTo(views.stage, panel(root, "bgSummonProcess", {360, 640, 0}, {720, 1280}, kStage));
    stage.bind("drawStageBackground", [] {});  // the menu's buttons stay out of reach
    picture(stage, "drawStageBackdrop", {0, 0, 0}, {720, 1280}, "bgSummonProcess");
    // The screen's own gold and gem figures, as the draw left them, each by its coin or gem.
    const TextStyle figure{.fontSize = 26, .colour = kLightText, .align = TextAlign::Left, .bold = true};
    // The stage is built after the currency header and covers its band too, so the player needs
    // these figures to see the balance during a draw.
    picture(stage, "labelCurrentGold", {-230, 500, 0}, {48, 48}, "iconGold");
    handTo(views.currentGold, label(stage, "textCurrentGold", {-110, 500, 0}, {180, 34}, "", figure));
    picture(stage, "labelCurrentGem", {60, 500, 0}, {48, 48}, "iconGem");
    handTo(views.currentGem, label(stage, "textCurrentGem", {180, 500, 0}, {180, 34}, "", figure));
    // The animator sits on this parent and the holder on its child, so the circle's sprite can
    // change with the grade without touching the spin.
    Element& rotate = handTo(views.circleRotate, stage.addChild("drawCircleRotate"));
    rotate.position = {0, 140, 0};
    rotate.anim().setBool("isSummon", false);
    handTo(views.circle, heldPicture(rotate, "ShowDrawSummonCircle", {0, 0, 0}, {520, 520}, "circleGreen"));
    // Shares the circle's centre at {0, 140}. The group lets one setShown switch all three
    // spreads.
    Element& spread = handTo(views.spreadEffect, stage.addChild("OperationSpreadEffect"));
    spread.position = {0, 140, 0};
    // Index 0 is the big spread, 1 the medium and 2 the small, the order that DrawViews names. The
    // green sprites are starting pictures; the grade's art names the real ones.
    handTo(views.spreads[0], heldPicture(spread, "ShowDrawSummonSpreadBig", {0, 0, 0}, {640, 640}, "spreadGreen"));
    handTo(views.spreads[1], heldPicture(spread, "ShowDrawSummonSpreadMedium", {0, 0, 0}, {440, 440}, "spreadGreen"));
    handTo(views.spreads[2], heldPicture(spread, "ShowDrawSummonSpreadSmall", {0, 0, 0}, {240, 240}, "spreadGreen"));
    spread.setShown(false);
    // Added after the circle and spreads at the same centre, so the card lies over them.
    Element& card = handTo(views.cardFlip, stage.addChild("drawCardFlip"));
    card.position = {0, 140, 0};
    card.anim().setBool("isFlip", false);
    // This holder is not handed over: the draw logic gets the cardFlip parent, and the card keeps
    // its blank face.
    heldPicture(card, "ShowSummonProcess", {0, 0, 0}, {200, 280}, logic.gm.iconBlankGuardian);
    handTo(views.drawButton, button(stage, "drawSummonButton", {0, -330, 0}, {300, 100}, "Summon!", ctrl,
                                    "drawSummon", &Ctrl::drawSummon));
    // Offset -276, -556 from the centre is canvas 84, 84, the place of the City button on the
    // menu.
    withIcon(button(stage, "buttonBackProcess", {-276, -556, 0}, {120, 120}, "Back", ctrl, "backStartPage",
                    &Ctrl::backStartPage),
             "iconBack");
}

void buildResultPanel(Element& root, const Logic& logic) {
    Ctrl& ctrl = logic.ctrl;
    GenerateSummon::DrawViews& views = logic.summon.views;
    // Same place and size as the draw stage but added later, so it covers the stage while shown.
    Element& result = handTo(views.resultPanel, panel(root, "bgSummonGrade", {360, 640, 0}, {720, 1280}, kStage));
    // An empty handler makes the panel take taps itself, so they do not reach the stage's buttons
    // beneath it.
    result.bind("resultBackground", [] {});
    // Comes first in the panel so that the picture, grade and texts lie over it. The grade D
    // sprite is a starting picture.
    handTo(views.summonedBackground,
           heldPicture(result, "ShowSummonedBackground", {0, 0, 0}, {720, 1280}, "bgSummonD"));
    handTo(views.summonDraw, heldPicture(result, "ShowSummonDraw", {0, 270, 0}, {420, 420}, logic.gm.iconBlankGuardian));
    handTo(views.summonedGrade, heldPicture(result, "ShowSummonedGrade", {-250, 450, 0}, {110, 110}, "gradeD"));
    handTo(views.resultGrade, label(result, "drawGuardianGrade", {0, 530, 0}, {640, 48}, "",
                                    {.fontSize = 36, .colour = kLightText, .bold = true}));
    handTo(views.resultName, label(result, "drawGuardianName", {0, 30, 0}, {640, 44}, "",
                                   {.fontSize = 34, .colour = kLightText, .bold = true}));

    // The stats panel ends above the draw-again buttons, clear of them.
    Element& info = panel(result, "drawInfoPanel", {0, -170, 0}, {640, 320}, kDarkPanel);
    // Captions and values are two labels that line up by their line breaks alone. The breaks here
    // must match drawBaseStat in summonResultTexts, down to the two blank lines at the top.
    label(info, "labelBaseStat", {-200, 10, 0}, {160, 280}, "\n\nHP\nSP\nTime\n\nATK\nStrong\nWeak",
          {.fontSize = 22, .colour = kLightText, .align = TextAlign::Left});
    // Same y, height and font size as the captions; changing one of them alone would shift the
    // rows against each other.
    handTo(views.baseStat, label(info, "drawBaseStat", {-90, 10, 0}, {120, 280}, "",
                                 {.fontSize = 22, .colour = kLightText, .align = TextAlign::Left}));
    handTo(views.skillTitle, label(info, "drawSkillTitle", {150, 110, 0}, {300, 34}, "",
                                   {.fontSize = 24, .colour = kLightText, .bold = true}));
    handTo(views.skillDescription,
           label(info, "drawSkillDescription", {150, 10, 0}, {300, 150}, "", {.fontSize = 20, .colour = kLightText}));

    // Draw again: shown from a draw of its type on.
    Element& again = result.addChild("DrawAgain");
    // The group's centre is the middle of the row, so the two buttons sit at -170 and 170 with a
    // gap of 40 between them.
    again.position = {0, -400, 0};
    handTo(views.againNormal, button(again, "reSummonNormalButton", {-170, 0, 0}, {300, 96}, "Normal Again", ctrl,
                                     "initiateNormalSummon", &Ctrl::initiateNormalSummon));
    // The caption is empty because text, icon and price share the button as children.
    Element& rare = handTo(views.againRare, button(again, "reSummonRareButton", {170, 0, 0}, {300, 96}, "", ctrl,
                                                   "initiateRareSummon", &Ctrl::initiateRareSummon));
    label(rare, "labelRareAgain", {-50, 0, 0}, {190, 40}, "Rare Again", {.fontSize = 26, .bold = true});
    picture(rare, "iconCostGemRareRedraw", {52, 0, 0}, {30, 30}, "iconGem");  // what the number is of
    // The box runs from 68 to 144, between the gem icon, which ends at 67, and the button's edge
    // at 150. A longer price text has little room to grow.
    handTo(views.costGemRareRedraw,
           label(rare, "textCostGemRareRedraw", {106, 0, 0}, {76, 40}, "", {.fontSize = 26, .bold = true}));
    withIcon(button(result, "buttonBackResult", {-276, -556, 0}, {120, 120}, "Back", ctrl, "backStartPage",
                    &Ctrl::backStartPage),
             "iconBack");
}

// [SECTION] Fragment screen

// Fragment slots: 4 columns x 3 rows, slot 1 top left, around the grid's centre.
constexpr float kGridY = 430;
// Slot 7 gives column 2 and row 1, so x = 150 + 280 = 430 and y = 430 + 150 - 150 = 430. Columns
// are 140 apart for slots 136 wide; a larger slot would overlap its neighbour.
Vec3 slotPosition(int slot) {
    const int column = (slot - 1) % 4;
    const int row = (slot - 1) / 4;
    return {150 + 140 * static_cast<float>(column), kGridY + 150 - 150 * static_cast<float>(row), 0};
}

void buildFragmentScreen(Element& root, const Logic& logic) {
    Ctrl& ctrl = logic.ctrl;
    const GuardianMasterData& gm = logic.gm;
    GenerateSummon::FragmentViews& views = logic.summon.fragments;
    // Over the menu below the header; it takes the taps meant for the menu beneath it.
    Element& screen =
        handTo(ctrl.ScreenFragmentSummon, panel(root, "ScreenFragmentSummon", {360, 592, 0}, {720, 1184}, kStage));
    // The panel is 1184 high around y 592, so it spans 0 to 1184 and leaves the currency header in
    // view above it.
    screen.bind("fragmentScreenBackground", [] {});

    // Positions here count from the screen's centre, not the canvas: y 300 is canvas 892, and the
    // panel spans 692 to 1092.
    Element& detail = panel(screen, "FragmentDetail", {0, 300, 0}, {672, 400}, kLightPanel);
    // Light, circle and guardian share one centre and are added back to front; another order would
    // hide the smaller pictures.
    handTo(views.light, heldPicture(detail, "ShowFragmentLight", {-190, 10, 0}, {300, 300}, "lightGreen"));
    handTo(views.circle, heldPicture(detail, "ShowFragmentCircle", {-190, 10, 0}, {260, 260}, "circleGreen"));
    handTo(views.view, heldPicture(detail, "ShowFragmentView", {-190, 10, 0}, {200, 260}, gm.iconBlankGuardian));
    // Room for a long name's two lines.
    handTo(views.name,
           label(detail, "FragmentGuardianName", {140, 160, 0}, {360, 72}, "", {.fontSize = 26, .bold = true}));
    label(detail, "labelFragmentGrade", {60, 104, 0}, {120, 36}, "Grade", {.fontSize = 24});
    handTo(views.grade, label(detail, "FragmentGuardianGrade", {160, 104, 0}, {80, 36}, "", {.bold = true}));
    // Starts with one blank line where the result panel's captions have two. The values written to
    // FragmentGuardianInfo have to follow these breaks, not those of the result panel.
    label(detail, "labelFragmentInfo", {40, -10, 0}, {120, 200}, "\nHP\nSP\nTime\n\nATK\nStrong\nWeak",
          {.fontSize = 20, .colour = kDarkText, .align = TextAlign::Left});
    handTo(views.info, label(detail, "FragmentGuardianInfo", {150, -10, 0}, {120, 200}, "",
                             {.fontSize = 20, .colour = kDarkText, .align = TextAlign::Left}));
    // A held picture in place of a button(), so that the logic can swap the sprite by name. It
    // starts with the disabled one.
    PictureHolder& mergeHolder =
        handTo(views.mergeButton, heldPicture(detail, "ShowButtonSummonFragment", {230, -150, 0}, {180, 88},
                                              "buttonDisabled"));
    Element& merge = mergeHolder.element();
    merge.txt().value = "Merge 8";
    merge.txt().bold = true;
    // Sprite and handler are set separately, so swapping the picture does not unbind the tap. The
    // controller tests the slot limit before it merges.
    merge.bind("summonFragment", [&ctrl] { ctrl.summonFragment(); });

    Element& grid = screen.addChild("FragmentGrid");
    // The screen's centre is at 360, 592, so this offset brings the grid's origin to canvas 0, 0.
    // If the screen moves, these numbers must move with it.
    grid.position = {-360, -592, 0};  // canvas coordinates inside the grid
    for (int n = 1; n <= 12; ++n) {
        const std::string k = std::to_string(n);
        // The slot is its selection frame and its button; a blank slot is hidden, so
        // it can be neither seen nor tapped.
        const auto i = static_cast<std::size_t>(n - 1);
        // The same index n - 1 serves the slot, its selection holder, frame, icon and count, so
        // entry i of each array belongs to one slot.
        Element& slot =
            handTo(views.slot[i], picture(grid, "fragmentSlot" + k, slotPosition(n), {136, 136}, "SlotItem"));
        // The holder goes on the slot element itself, not on a child: the selection changes the
        // slot's own picture between SlotItem and SlotItemSelected.
        handTo(ctrl.showFragmentSelect[i], slot.addComponent<PictureHolder>("ShowFragmentSelect" + k));
        // `n` is captured by value because the loop variable is gone when the tap comes. It stays
        // 1 to 12, the range selectSlot takes.
        slot.bind("selectSlot" + k, [&ctrl, n] { ctrl.selectSlot(n); });
        // The grade frame is added before the icon, so the smaller icon lies on top of it.
        handTo(views.frame[i], heldPicture(slot, "ShowFragmentGrade" + k, {0, 0, 0}, {128, 128}, gm.iconBlankGuardian));
        handTo(views.icon[i], heldPicture(slot, "ShowFragmentSlot" + k, {0, 6, 0}, {104, 104}, gm.iconBlankGuardian));
        // Spans y -66 to -38, inside the slot's lower edge at -68, and is added after the icon so
        // the count stays readable over it.
        Element& badge = panel(slot, "fragmentCountBadge" + k, {0, -52, 0}, {80, 28}, kDarkPanel);
        handTo(views.count[i], label(badge, "textFragmentCount" + k, {0, 0, 0}, {76, 26}, "",
                                     {.fontSize = 20, .colour = kLightText}));
    }
    // Both arrows stand beside the middle row with 2 to spare: this one ends at 80 where the first
    // column starts at 82, and the right one starts at 640 where the last column ends at 638.
    Element& left = picture(grid, "ArrowFragmentLeft", {52, kGridY, 0}, {56, 120}, "SlotNavigationDisabled");
    handTo(ctrl.arrowFragmentLeft, left.addComponent<PictureHolder>("ArrowFragmentLeft"));
    // The controller needs the animator besides the holder: setArrowDisableEnable switches both,
    // and turnPage starts the click animation on it.
    ctrl.buttonArrowLeftAnimate = &left.anim();
    left.bind("previousPageGuardianSlot", [&ctrl] { ctrl.previousPageGuardianSlot(); });
    left.txt().value = "<";
    Element& right = picture(grid, "ArrowFragmentRight", {668, kGridY, 0}, {56, 120}, "SlotNavigationDisabled");
    handTo(ctrl.arrowFragmentRight, right.addComponent<PictureHolder>("ArrowFragmentRight"));
    ctrl.buttonArrowRightAnimate = &right.anim();
    right.bind("nextPageGuardianSlot", [&ctrl] { ctrl.nextPageGuardianSlot(); });
    right.txt().value = ">";
    // The bottom row ends at 280 - 68 = 212 and this label's upper edge is at 207, so the page
    // text stays clear of the slots.
    handTo(views.selectedPage,
           label(grid, "selectedPage", {360, 190, 0}, {300, 34}, "", {.fontSize = 24, .colour = kLightText}));

    // The y offset differs from the other Back buttons because this screen's centre is lower: 592
    // - 508 = 84 gives the same canvas place.
    withIcon(button(screen, "buttonBackFragment", {-276, -508, 0}, {120, 120}, "Back", ctrl, "backtoMenuSummon",
                    &Ctrl::backtoMenuSummon),
             "iconBack");
    // Stays hidden until openFragmentsSummon has filled the first page and shows it.
    screen.setShown(false);
}

void buildMergePopup(Element& layer, const Logic& logic) {
    Ctrl& ctrl = logic.ctrl;
    GenerateSummon::FragmentViews& views = logic.summon.fragments;
    Element& dim = handTo(views.popup, panel(layer, "fragmentPopup", {360, 640, 0}, {720, 1280}, kDim));
    // The draw logic and the controller hold the same element; the controller's pointer is the one
    // closeFragmentPopup hides.
    ctrl.PopupFragmentResult = &dim;
    dim.bind("popupBackground", [] {});
    Element& body = panel(dim, "fragmentPopupPanel", {0, 0, 0}, {600, 820}, kDarkPanel);
    label(body, "fragmentPopupTitle", {0, 370, 0}, {560, 48}, "Fragment Summon",
          {.fontSize = 36, .colour = kLightText, .bold = true});

    // The merge animation and its outcome are two groups in the same panel. This one is left shown
    // and the result group is hidden below, so the popup starts out on the animation.
    Element& process = handTo(views.process, body.addChild("fragmentProcess"));
    // Light before circle, so the circle lies over its glow.
    handTo(views.lightSmall, heldPicture(process, "ShowFragmentLightSmall", {0, 60, 0}, {420, 420}, "lightGreen"));
    handTo(views.circleResult,
           heldPicture(process, "ShowFragmentCircleResult", {0, 60, 0}, {360, 360}, "circleGreen"));

    Element& result = handTo(views.resultPart, body.addChild("fragmentResult"));
    // As large as the popup's panel and added after the title, so it covers the title while the
    // result is shown. The texts that follow must be added after it.
    handTo(views.resultBackground,
           heldPicture(result, "ShowFragmentResultBackground", {0, 0, 0}, {600, 820}, "bgSummonD"));
    handTo(views.result,
           heldPicture(result, "ShowFragmentResult", {0, 130, 0}, {300, 380}, logic.gm.iconBlankGuardian));
    handTo(views.resultName, label(result, "FragmentResultName", {0, -100, 0}, {560, 44}, "",
                                   {.fontSize = 34, .colour = kLightText, .bold = true}));
    handTo(views.resultSkill, label(result, "FragmentResultSkill", {0, -160, 0}, {560, 34}, "",
                                    {.fontSize = 26, .colour = kLightText, .bold = true}));
    handTo(views.resultSkillDesc, label(result, "FragmentResultSkillDesc", {0, -230, 0}, {560, 90}, "",
                                        {.fontSize = 22, .colour = kLightText}));
    result.setShown(false);

    // Added to the body after both groups, so it stays above the result's full-size background and
    // serves either part.
    button(body, "ButtonCloseFragmentPopup", {0, -350, 0}, {200, 88}, "Close", ctrl, "closeFragmentPopup",
           &Ctrl::closeFragmentPopup);
    dim.setShown(false);
}

// [SECTION] Popups


void buildPopups(Element& root, const Logic& logic) {
    Ctrl& ctrl = logic.ctrl;
    // The layer is added to the root after the stage, result and fragment screens, so popups show
    // over all three.
    Element& layer = root.addChild("Popups");

    buildMergePopup(layer, logic);

    // popupFor stores the popup in the controller's field and returns the element that takes its
    // contents.
    Element& offer = popupFor(ctrl.PopupOffer, layer, "PopupOffer", "Not Enough", 340);
    // Starts empty, unlike the fixed texts of the other popups; the controller holds the label so
    // that it can write the message.
    handTo(ctrl.ConfirmationOffer, label(offer, "ConfirmationOffer", {0, 10, 0}, {540, 100}, ""));
    button(offer, "ButtonCloseOffer", {0, -110, 0}, {200, 88}, "Close", ctrl, "closePopupOffer",
           &Ctrl::closePopupOffer);

    Element& slots = popupFor(ctrl.PopupLimitSlot, layer, "PopupLimitSlot", "No Free Slot", 340);
    label(slots, "textLimitSlot", {0, 10, 0}, {540, 100}, "Your guardian slots are full.\nSell or merge some first.");
    // Shares closePopupOffer with the offer and video popups, so a change to that method affects
    // all three.
    button(slots, "ButtonCloseLimitSlot", {0, -110, 0}, {200, 88}, "Close", ctrl, "closePopupOffer",
           &Ctrl::closePopupOffer);

    Element& ads = popupFor(ctrl.PopupAdsNotReady, layer, "PopupAdsNotReady", "Video Not Ready", 400);
    label(ads, "textAdsNotReady", {0, 50, 0}, {540, 80}, "No video right now.\nTake the free draw anyway?");
    // The popup offers both draw types, with a button for each, because it is not built for one
    // type alone.
    button(ads, "ButtonNormalAdsNotReady", {-150, -80, 0}, {260, 88}, "Normal", ctrl,
           "initiateNormalSummonAdsNotReady", &Ctrl::initiateNormalSummonAdsNotReady);
    button(ads, "ButtonRareAdsNotReady", {150, -80, 0}, {260, 88}, "Rare", ctrl, "initiateRareSummonAdsNotReady",
           &Ctrl::initiateRareSummonAdsNotReady);
    button(ads, "ButtonCloseAdsNotReady", {0, -170, 0}, {200, 60}, "Close", ctrl, "closePopupOffer",
           &Ctrl::closePopupOffer);

    // The two rate pages lie in the same spot of one popup. The rare page comes first: it starts
    // shown with isShow true, the normal page hidden with isShow false.
    Element& detail = popupFor(ctrl.PopupDrawDetail, layer, "PopupDrawDetail", "Draw Rates", 560);
    Element& rarePage = handTo(ctrl.popupDrawRare, detail.addChild("popupDrawRare"));
    ctrl.popupDrawRareAnimate = &rarePage.anim();
    rarePage.anim().setBool("isShow", true);
    label(rarePage, "labelDrawRare", {0, 150, 0}, {500, 40}, "Rare Summon", {.fontSize = 30, .bold = true});
    // Typed by hand, so it must follow the roll table. Rare B is rolls 42 to 81 and 82 to 90, 40 +
    // 9 = 49; rare C is roll 41 and 91 to 100, 1 + 10 = 11.
    label(rarePage, "textDrawRare", {0, 20, 0}, {500, 200}, "Grade S   5%\nGrade A  35%\nGrade B  49%\nGrade C  11%");
    Element& normalPage = handTo(ctrl.popupDrawNormal, detail.addChild("popupDrawNormal"));
    ctrl.popupDrawNormalAnimate = &normalPage.anim();
    normalPage.anim().setBool("isShow", false);
    label(normalPage, "labelDrawNormal", {0, 150, 0}, {500, 40}, "Normal Summon", {.fontSize = 30, .bold = true});
    // Follows the table's normal column: D is rolls 11, 41, 82 to 90 and 91 to 100, 1 + 1 + 9 + 10
    // = 21.
    label(normalPage, "textDrawNormal", {0, 20, 0}, {500, 200}, "Grade A  10%\nGrade B  29%\nGrade C  40%\nGrade D  21%");
    normalPage.setShown(false);
    ctrl.buttonArrowLeftDrawAnimate = &button(detail, "buttonArrowLeftDraw", {-250, 20, 0}, {60, 120}, "<", ctrl,
                                              "prevArrowToRareSummonDetail", &Ctrl::prevArrowToRareSummonDetail)
                                           .anim();
    // The left arrow leads to the rare page, which is already open, so it starts as clicked and
    // the right arrow does not. These flags have to agree with the page shown first.
    ctrl.buttonArrowLeftDrawAnimate->setBool("isClicked", true);
    ctrl.buttonArrowRightDrawAnimate = &button(detail, "buttonArrowRightDraw", {250, 20, 0}, {60, 120}, ">", ctrl,
                                               "nextArrowToNormalSummonDetail", &Ctrl::nextArrowToNormalSummonDetail)
                                            .anim();
    ctrl.buttonArrowRightDrawAnimate->setBool("isClicked", false);
    button(detail, "ButtonCloseDrawDetail", {0, -200, 0}, {200, 88}, "Close", ctrl, "closeDrawDetailList",
           &Ctrl::closeDrawDetailList);
}

}  // namespace

// Builds in a fixed order: logic components first, because the builders bind handlers to them and
// store parts in their fields, then the visible parts from back to front. Moving a build call
// changes what covers what.
void buildSummonScene(Scene& scene) {
    Element& root = scene.root();
    picture(root, "Backdrop", {360, 640, 0}, {720, 1280}, "summonBackdrop");

    // The screen's logic: the timers before the draw logic, so a draw sees this frame's
    // free-draw verdict; the video service and the controller last.
    TouchSwap& swipe = root.addChild("TouchSwap").addComponent<TouchSwap>();
    const GuardianMasterData& gm = root.addChild("GuardianMasterData").addComponent<GuardianMasterData>();
    SummonFreeDraw& timers = root.addChild("SummonFreeDraw").addComponent<SummonFreeDraw>();
    GenerateSummon& summon = root.addChild("GenerateSummon").addComponent<GenerateSummon>();
    root.addChild("AdMobEngine").addComponent<AdMobEngine>();
    Ctrl& ctrl = root.addChild("TouchControllerSummon").addComponent<Ctrl>();
    // The controller's Update does nothing without this pointer, so page swipes depend on it.
    ctrl.touchSwap = &swipe;
    const Logic logic{gm, timers, summon, ctrl};

    Element& sounds = root.addChild("Sounds");
    // The one looping sound here; the others play through once.
    sound(summon, sounds, "drawSummonStandby", 2.0f, true);
    sound(summon, sounds, "drawSummonEffect", 2.0f);
    // One clip for each grade in the art table. E has no row there and so no sound.
    for (const char* grade : {"D", "C", "B", "A", "S"})
        sound(summon, sounds, std::string("drawSummonResult") + grade, 2.0f);

    buildMenu(root, logic);
    buildBottomBar(root, ctrl);
    buildCurrencyHeader(root);
    buildDrawStage(root, logic);
    buildResultPanel(root, logic);
    buildFragmentScreen(root, logic);
    buildPopups(root, logic);
    // Added after the popups, so a scene change covers them as well.
    addTransitionOverlay(scene);
    // The checks come last because the builders above fill the fields they look at. The timers'
    // two labels are listed here, while the draw logic and the controller list their own parts.
    checkHanded(scene, HandedParts()
                           .part("textGoldDrawTimer", timers.textGoldDrawTimer)
                           .part("textGemDrawTimer", timers.textGemDrawTimer));
    checkHanded(scene, summon.handedParts());
    checkHanded(scene, ctrl.handedParts());
}

}  // namespace numeria
