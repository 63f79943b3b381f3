// The battle scene, in draw order: the backdrop; the battle's logic objects; the enemy
// slots and the guardian with its summon animations; the header band (question count, exit
// button, ability badges); the answer banner; the question band; the answer pad; the
// start screen; the tutorial panel, the exit popup and the result popup with its hub
// buttons; the sounds.
//
// Layout (720 x 1280): header band 1184-1280; enemies around y 820; the guardian at
// y 610; the question band at y 480; the pad's four rows between 46 and 434.
#include "battle/BattleScene.h"

#include <string>

#include "battle/BattleHud.h"
#include "battle/Calculate.h"
#include "battle/CounterTime.h"
#include "battle/MainEnemy.h"
#include "battle/MainEnemyTimer.h"
#include "battle/MainSummon.h"
#include "battle/MainSummonSp.h"
#include "battle/TouchController.h"
#include "engine/PictureHolder.h"
#include "engine/Scene.h"
#include "common/ScreenKit.h"
#include "common/GuardianMasterData.h"
#include "common/TransitionOverlay.h"
#include "battle/ShowMonsterEngine.h"

namespace numeria {
namespace {

using namespace ui;

using Ctrl = TouchController;

constexpr Color kMinusButton{70, 120, 200, 255};

Element& label(Element& parent, const std::string& name, Vec3 position, Vec2 size, const std::string& value,
               float fontSize = 28, Color colour = kDarkText) {
    Element& e = parent.addChild(name);
    e.position = position;
    e.size = size;
    e.txt().value = value;
    e.txt().fontSize = fontSize;
    e.txt().color = colour;
    return e;
}

// [SECTION] Field

// One enemy slot: the object the set-up moves, holding the object it scales, which holds
// the shadow (drawn first, at the feet) and the picture.
void addEnemySlot(Element& parent, int slot, float x) {
    const std::string n = std::to_string(slot);
    Element& object = parent.addChild("enemyObject" + n);
    object.position = {x, 820, 0};
    Element& size = object.addChild("sizeObject" + n);
    Element& shadow = size.addChild("ShowEnemyBattleShadow" + n);
    shadow.position = {0, -110, 0};
    shadow.size = {180, 40};
    shadow.img().sprite = "shadowXS";
    shadow.addComponent<PictureHolder>("ShowEnemyBattleShadow" + n);
    Element& picture = size.addChild("ShowEnemy" + n);
    picture.size = {220, 220};
    picture.img().sprite = "blankGuardian";
    picture.addComponent<PictureHolder>("ShowEnemy" + n);
}

// The guardian and the animations of its summon, back to front. The summon effects
// have no picture of their own yet: they are only their animation flags.
void addGuardian(Element& root) {
    Element& field = root.addChild("GuardianField");
    field.position = {360, 610, 0};
    const auto animated = [&field](const char* name, Vec3 at, Vec2 size) -> Element& {
        Element& e = field.addChild(name);
        e.position = at;
        e.size = size;
        e.anim();
        return e;
    };
    animated("SummonOperatorsBack", {0, 0, 0}, {220, 220});
    animated("SummonCircle", {0, -60, 0}, {240, 80});
    animated("SummonAura", {0, 0, 0}, {200, 200});
    animated("SummonShadow", {0, -80, 0}, {140, 30}).img().sprite = "shadowS";
    animated("SummonGuardian", {0, 0, 0}, {160, 160}).img().sprite = "blankGuardian";
    animated("SummonCardDrop", {0, 40, 0}, {100, 140});
    animated("SummonOperatorsFront", {0, 0, 0}, {220, 220});
    animated("SummonParticle", {0, 0, 0}, {240, 240});
}

// [SECTION] Header, banner and question band

void addHeader(Element& root, Ctrl& ctrl) {
    Element& band = panel(root, "HeaderBand", {360, 1232, 0}, {720, 96}, kDarkPanel);
    label(band, "TotalQuestionLabel", {-250, 0, 0}, {180, 48}, "Question", 22, kLightText);
    label(band, "TotalQuestion", {-130, 0, 0}, {80, 48}, "0", 36, kLightText).txt().bold = true;
    button(band, "ButtonExit", {290, 0, 0}, {88, 88}, "X", ctrl, "popupExitShow", &Ctrl::popupExitShow).anim();
    Element& badges = root.addChild("AbilityBadges");
    badges.position = {360, 1150, 0};
    for (int i = 0; i < 4; ++i) {
        label(badges, "Ability" + std::to_string(i + 1), {-255.0f + 170.0f * static_cast<float>(i), 0, 0}, {160, 36},
              "", 22, kLightText);
    }
}

void addAnswerBanner(Element& root) {
    // No panel of its own: until the first answer it shows nothing.
    Element& banner = root.addChild("AnswerResult");
    banner.position = {360, 1010, 0};
    banner.size = {440, 64};
    banner.anim();
    Element& text = label(banner, "AnswerResultText", {0, 0, 0}, {420, 56}, "", 36, kLightText);
    text.txt().bold = true;
}

void addQuestionBand(Element& root) {
    Element& band = panel(root, "QuestionBand", {360, 480, 0}, {672, 72}, kLightPanel);
    label(band, "Number1", {-250, 0, 0}, {140, 60}, "0", 36).addComponent<Number1>();
    label(band, "Operation", {-160, 0, 0}, {50, 60}, "", 36).addComponent<Operation>();
    label(band, "Number2", {-70, 0, 0}, {140, 60}, "0", 36).addComponent<Number2>();
    label(band, "Equals", {20, 0, 0}, {40, 60}, "=", 36);
    label(band, "Answer", {180, 0, 0}, {240, 60}, "", 36).addComponent<Answer>();
    for (const char* text : {"Number1", "Operation", "Number2", "Answer"}) band.find(text)->txt().bold = true;
}

// [SECTION] Answer pad: three columns of digits, the sign, delete and OK on the right.

void addPad(Element& root, Ctrl& ctrl) {
    Element& pad = root.addChild("AnswerPad");
    pad.position = {0, 0, 0};
    const Vec2 key{150, 88};
    const float rowY[] = {390, 290, 190, 90};
    const float columnX[] = {110, 270, 430};
    using Op = void (Ctrl::*)();
    const Op digits[] = {&Ctrl::Press1, &Ctrl::Press2, &Ctrl::Press3, &Ctrl::Press4, &Ctrl::Press5,
                         &Ctrl::Press6, &Ctrl::Press7, &Ctrl::Press8, &Ctrl::Press9};
    for (int i = 0; i < 9; ++i) {
        const std::string n = std::to_string(i + 1);
        button(pad, "Button" + n, {columnX[i % 3], rowY[i / 3], 0}, key, n, ctrl, "Press" + n, digits[i]).anim();
    }
    button(pad, "Button0", {columnX[1], rowY[3], 0}, key, "0", ctrl, "Press0", &Ctrl::Press0).anim();
    button(pad, "ButtonMinus", {columnX[0], rowY[3], 0}, key, "+/-", ctrl, "PressMinus", &Ctrl::PressMinus,
           kMinusButton).anim();
    button(pad, "ButtonDelete", {610, rowY[0], 0}, {180, 88}, "Delete", ctrl, "PressDelete", &Ctrl::PressDelete).anim();
    button(pad, "ButtonOK", {610, 190, 0}, {180, 188}, "OK", ctrl, "PressOK", &Ctrl::PressOK).anim();
}

// [SECTION] Start screen, tutorial panel, popups

void addStartScreen(Element& root, Ctrl& ctrl) {
    Element& screen = panel(root, "InitiateScreen", {360, 640, 0}, {720, 1280}, kDim);
    screen.anim();
    screen.bind("startScreenBackground", [] {});  // nothing behind it is tapped before the start
    button(screen, "ButtonStartSummon", {0, -340, 0}, {320, 120}, "Start", ctrl, "PressStartBattle",
           &Ctrl::PressStartBattle).anim();
}

// The tutorial battles' panel; its steps come with the tutorial. For now its button
// lets the fight begin, so a tutorial battle can still be played.
void addTutorialPanel(Element& root, Ctrl& ctrl) {
    Element& panelTutorial = panel(root, "ShowTutorial", {360, 1060, 0}, {600, 220}, kLightPanel);
    label(panelTutorial, "ShowTutorialText", {0, 45, 0}, {560, 80}, "Answer the questions to attack!", 28);
    button(panelTutorial, "ButtonTutorialStart", {0, -50, 0}, {240, 88}, "OK", ctrl, "startBattleAfterTutorial",
           &Ctrl::startBattleAfterTutorial);
    panelTutorial.setShown(false);
}

void addExitPopup(Element& root, Ctrl& ctrl) {
    Element& body = popup(root, "PopupExit", "Leave the battle?", 320);
    label(body, "PopupExitText", {0, 30, 0}, {560, 80}, "What you earned in this battle is lost.", 22);
    button(body, "ButtonExitNo", {-150, -100, 0}, {240, 88}, "No", ctrl, "popupExitCancel", &Ctrl::popupExitCancel);
    button(body, "ButtonExitYes", {150, -100, 0}, {240, 88}, "Yes", ctrl, "toCity", &Ctrl::toCity);
}

// The battle's end fills this popup; its button leads on by game progress, and the row
// of hub buttons above it straight to a hub (each shows "isClicked" as the scene closes).
void addResultPopup(Element& root, Ctrl& ctrl) {
    Element& body = popup(root, "PopupResult", "Battle over", 400);
    struct HubWay {
        const char* name;
        const char* text;
        const char* operation;
        void (Ctrl::*op)();
        Animator* Ctrl::*animator;  // the controller's handle on the button's animation
    };
    const HubWay ways[] = {
        {"CircleHome",    "Home",    "toHome",         &Ctrl::toHome,         &Ctrl::circleHomeAnimate},
        {"CircleSummon",  "Summon",  "toSummonCircle", &Ctrl::toSummonCircle, &Ctrl::circleSummonAnimate},
        {"CircleShop",    "Shop",    "toShop",         &Ctrl::toShop,         &Ctrl::circleShopAnimate},
        {"CircleAcademy", "Academy", "toAcademy",      &Ctrl::toAcademy,      &Ctrl::circleAcademyAnimate},
        {"CircleMap",     "Map",     "toQuest",        &Ctrl::toQuest,        &Ctrl::circleMapAnimate},
    };
    for (int i = 0; i < 5; ++i) {
        const HubWay& way = ways[i];
        Element& hub = button(body, way.name, {-224.0f + 112.0f * static_cast<float>(i), -10, 0}, {104, 104}, way.text,
                              ctrl, way.operation, way.op);
        hub.txt().fontSize = 20;
        ctrl.*way.animator = &hub.anim();
    }
    button(body, "ButtonResult", {0, -130, 0}, {280, 88}, "Continue", ctrl, "afterBatleRedirect",
           &Ctrl::afterBatleRedirect);
}

void addSounds(Element& root) {
    Element& sounds = root.addChild("Sounds");
    for (const char* name : {"DamageTRUE1", "DamageTRUE2", "DamageFALSE", "SummonCardSet", "SummonCircleEffect",
                             "SummonSoundD", "SummonSoundC", "SummonSoundB", "SummonSoundA", "SummonSoundS",
                             "ButtonClick"}) {
        Element& e = sounds.addChild(name);
        std::string clip = name;
        clip[0] = static_cast<char>(clip[0] - 'A' + 'a');
        e.snd().clip = clip;
    }
}

}  // namespace

void buildBattleScene(Scene& scene) {
    Element& root = scene.root();
    Element& backdrop = root.addChild("Backdrop");
    backdrop.position = {360, 640, 0};
    backdrop.size = {720, 1280};
    backdrop.img().sprite = "backdropBattle";

    // The battle's logic objects: the question loop runs before the HUD redraws.
    root.addChild("GuardianMasterData").addComponent<GuardianMasterData>();
    root.addChild("MainEnemy").addComponent<MainEnemy>();
    root.addChild("ShowMonsterEngine").addComponent<ShowMonsterEngine>();
    root.addChild("MainSummon").addComponent<MainSummon>();
    root.addChild("CounterTime").addComponent<CounterTime>();
    root.addChild("MainEnemyTimer").addComponent<MainEnemyTimer>();
    root.addChild("MainSummonSp").addComponent<MainSummonSp>();
    root.addChild("Calculate").addComponent<Calculate>();
    auto& ctrl = root.addChild("TouchController").addComponent<TouchController>();

    Element& enemies = root.addChild("Enemies");
    addEnemySlot(enemies, 1, 180);
    addEnemySlot(enemies, 2, 360);
    addEnemySlot(enemies, 3, 540);
    addGuardian(root);

    addHeader(root, ctrl);
    addAnswerBanner(root);
    addQuestionBand(root);
    addPad(root, ctrl);
    addStartScreen(root, ctrl);
    addTutorialPanel(root, ctrl);
    addExitPopup(root, ctrl);
    addResultPopup(root, ctrl);
    addSounds(root);
    ctrl.buttonClick = &scene.find("ButtonClick")->snd();

    // Operation (in the question band) opens the transition 1 s after the start.
    addTransitionOverlay(scene);
}

}  // namespace numeria
