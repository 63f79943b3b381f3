// The academy screen, from back to front: backdrop; the screen's logic and the video
// service; the exam panel (grade, next grade's card, requirement, record, reward, start
// button); the free match panel (difficulty buttons, energy and video starts); the
// training panel; the bottom bar; the currency header; the popups (training settings,
// not enough energy, video not ready, the confirmation last so it shows over the
// training settings); the tips screens; the transition.
//
// Canvas 720 x 1280, y up. Header 1184-1280; the exam panel around 945, the match panel
// around 585, the training panel around 335, the bottom bar around 84.
#include "academy/AcademyScene.h"

#include <array>
#include <string>

#include "engine/PictureHolder.h"
#include "engine/Scene.h"
#include "data/SpriteNames.h"
#include "common/AdMobEngine.h"
#include "common/CurrencyHeader.h"
#include "common/ElementSetters.h"
#include "common/SceneChange.h"
#include "common/ScreenKit.h"
#include "common/TransitionOverlay.h"
#include "academy/AcademyMenu.h"
#include "academy/TouchControllerAcademy.h"

namespace numeria {
namespace {

using namespace ui;

using Ctrl = TouchControllerAcademy;

constexpr std::array<const char*, 3> kDifficulties = {"Easy", "Normal", "Hard"};
constexpr std::array<const char*, 4> kOperators = {"Plus", "Minus", "Multi", "Divide"};
constexpr std::array<const char*, 4> kOperatorSigns = {"+", "-", "×", "÷"};
constexpr std::array<int, 5> kRatios = {0, 25, 50, 75, 100};

// A button whose face is a picture the logic changes (enabled, chosen, disabled): its
// holder has the role `role`; the press animation's flag starts off.
Element& faceButton(Element& parent, const std::string& name, const std::string& role, Vec3 position, Vec2 size,
                    const std::string& text, const std::string& operation, std::function<void()> onTap) {
    Element& e = picture(parent, name, position, size, sprite::kButtonEnable);
    e.addComponent<PictureHolder>(role);
    e.txt().value = text;
    e.txt().color = kDarkText;
    e.txt().bold = true;
    e.anim().setBool("isClicked", false);
    e.bind(operation, std::move(onTap));
    return e;
}

// [SECTION] Exam, match and training panels

void buildExamPanel(Element& root, Ctrl& ctrl) {
    // The texts on the right stand one under the other, each tall enough for its longest
    // (three lines of requirement, two of record, three of reward), and all of them clear
    // of the start button under them.
    Element& exam = panel(root, "ExamPanel", {360, 945, 0}, {680, 440}, kLightPanel);
    label(exam, "ExamTitle", {0, 180, 0}, {640, 44}, "", {.fontSize = 32, .bold = true});
    Element& card = picture(exam, "ShowAcademyNextGrade", {-240, 30, 0}, {130, 180}, "cardGradeD");
    card.addComponent<PictureHolder>("ShowAcademyNextGrade");
    label(exam, "ExamReqDesc", {80, 100, 0}, {460, 84}, "", {.fontSize = 22, .align = TextAlign::Left});
    label(exam, "ExamCurrent", {80, 24, 0}, {460, 60}, "", {.fontSize = 22, .align = TextAlign::Left});
    label(exam, "ExamReward", {80, -72, 0}, {460, 84}, "", {.fontSize = 22, .align = TextAlign::Left});
    Element& start = faceButton(exam, "buttonStartExam", "ShowButtonStartExam", {0, -172, 0}, {300, 66}, "Start Exam",
                                "startGradeExam", [&ctrl] { ctrl.startGradeExam(); });
    start.img().sprite = sprite::kButtonDisable;  // until the panel says the exam is open
}

void buildMatchPanel(Element& root, Ctrl& ctrl) {
    Element& match = panel(root, "MatchPanel", {360, 585, 0}, {680, 260}, kLightPanel);
    label(match, "labelMatchTitle", {0, 95, 0}, {640, 40}, "Free Match", {.fontSize = 30, .bold = true});
    label(match, "MatchDifficulty", {0, 55, 0}, {640, 34}, "", {.fontSize = 24});
    using Op = void (Ctrl::*)();
    constexpr std::array<Op, 3> ops = {&Ctrl::difficultyEasyFreeMatch, &Ctrl::difficultyNormalFreeMatch,
                                       &Ctrl::difficultyHardFreeMatch};
    constexpr std::array<const char*, 3> names = {"difficultyEasyFreeMatch", "difficultyNormalFreeMatch",
                                                  "difficultyHardFreeMatch"};
    for (std::size_t i = 0; i < kDifficulties.size(); ++i) {
        const std::string d = kDifficulties[i];
        faceButton(match, "buttonMatch" + d, "ShowMatch" + d, {-210.0f + 210.0f * static_cast<float>(i), 0, 0},
                   {190, 60}, d, names[i], [&ctrl, op = ops[i]] { (ctrl.*op)(); });
    }
    button(match, "buttonStartMatch", {-160, -85, 0}, {300, 60}, "Start (3 Energy)", ctrl, "startFreeMatch",
           &Ctrl::startFreeMatch);
    button(match, "buttonStartMatchAds", {160, -85, 0}, {300, 60}, "Start (Video)", ctrl, "startFreeMatchAds",
           &Ctrl::startFreeMatchAds);
}

void buildTrainingPanel(Element& root, Ctrl& ctrl) {
    Element& training = panel(root, "TrainingPanel", {360, 335, 0}, {680, 190}, kLightPanel);
    label(training, "labelTrainingTitle", {0, 55, 0}, {640, 40}, "Custom Training", {.fontSize = 30, .bold = true});
    label(training, "labelTrainingText", {0, 15, 0}, {640, 34}, "Practice with the operators you choose. Free.",
          {.fontSize = 22});
    button(training, "buttonCustomTraining", {0, -50, 0}, {300, 60}, "Set Up", ctrl, "showCustomTrainingConfig",
           &Ctrl::showCustomTrainingConfig);
}

void buildBottomBar(Element& root, Ctrl& ctrl) {
    Element& bottom = root.addChild("BottomBar");
    // Back to the city: bound here, the controller has no operation of its own for it.
    Element& city = panel(bottom, "BackToCity", {84, 84, 0}, {120, 120}, kButton);
    city.txt().value = "City";
    city.txt().color = kDarkText;
    city.txt().bold = true;
    city.bind("goToCity", [&ctrl] {
        if (isLeavingScene(ctrl)) return;
        setShown(ctrl.tipsScreenCity, true);
        changeScene(ctrl, ctrl.transition, SceneId::City);
    });
    withIcon(city, "iconCity");
    withIcon(button(bottom, "ButtonShop", {636, 84, 0}, {120, 120}, "Shop", ctrl, "goToShop", &Ctrl::goToShop), "iconShop");
}

// [SECTION] Popups

void buildTrainingPopup(Element& layer, Ctrl& ctrl) {
    Element& body = popup(layer, "PopupCustomTraining", "Custom Training", 900);
    label(body, "TrainingDifficulty", {0, 340, 0}, {560, 36}, "", {.fontSize = 26});
    using Op = void (Ctrl::*)();
    constexpr std::array<Op, 3> ops = {&Ctrl::difficultyEasyTraining, &Ctrl::difficultyNormalTraining,
                                       &Ctrl::difficultyHardTraining};
    constexpr std::array<const char*, 3> names = {"difficultyEasyTraining", "difficultyNormalTraining",
                                                  "difficultyHardTraining"};
    for (std::size_t i = 0; i < kDifficulties.size(); ++i) {
        const std::string d = kDifficulties[i];
        faceButton(body, "buttonTraining" + d, "ShowTraining" + d, {-190.0f + 190.0f * static_cast<float>(i), 280, 0},
                   {170, 60}, d, names[i], [&ctrl, op = ops[i]] { (ctrl.*op)(); });
    }
    for (std::size_t op = 0; op < kOperators.size(); ++op) {
        const std::string word = kOperators[op];
        const float y = 180.0f - 120.0f * static_cast<float>(op);
        label(body, "labelRatio" + word, {-250, y + 30, 0}, {60, 40}, kOperatorSigns[op], {.fontSize = 32, .bold = true});
        label(body, "RatioSelected" + word, {220, y + 30, 0}, {120, 34}, "25%", {.fontSize = 24, .bold = true});
        for (std::size_t r = 0; r < kRatios.size(); ++r) {
            const int ratio = kRatios[r];
            const std::string tail = word + std::to_string(ratio);
            faceButton(body, "button" + tail, "ShowRatio" + tail, {-220.0f + 110.0f * static_cast<float>(r), y - 20, 0},
                       {100, 50}, std::to_string(ratio), "ratioTraining" + tail,
                       [&ctrl, w = kOperators[op], ratio] { ctrl.ratioTraining(w, ratio); });
        }
    }
    label(body, "labelTotalRatio", {-100, -330, 0}, {200, 36}, "Total:", {.fontSize = 26});
    label(body, "TrainingTotalRatio", {60, -330, 0}, {160, 36}, "100%", {.fontSize = 26, .bold = true});
    faceButton(body, "buttonStartTraining", "ShowButtonStartTraining", {-130, -400, 0}, {240, 70}, "Start",
               "startEndless", [&ctrl] { ctrl.startEndless(); });
    button(body, "ButtonCloseTraining", {150, -400, 0}, {200, 70}, "Close", ctrl, "closePopupOffer",
           &Ctrl::closePopupOffer);
}

void buildPopups(Element& root, Ctrl& ctrl) {
    Element& layer = root.addChild("Popups");
    buildTrainingPopup(layer, ctrl);

    Element& offer = popup(layer, "PopupOffer", "Not Enough Energy", 340);
    label(offer, "textOffer", {0, 10, 0}, {540, 100}, "You don't have enough energy.\nWait for it to come back.");
    button(offer, "ButtonCloseOffer", {0, -110, 0}, {200, 88}, "Close", ctrl, "closePopupOffer",
           &Ctrl::closePopupOffer);

    Element& ads = popup(layer, "PopupAdsNotReady", "Video Not Ready", 340);
    label(ads, "AdsNotReadyDesc", {0, 10, 0}, {540, 100}, "");
    button(ads, "ButtonCloseAdsNotReady", {0, -110, 0}, {200, 88}, "Close", ctrl, "closePopupOffer",
           &Ctrl::closePopupOffer);

    Element& confirm = popup(layer, "confirmationPopup", "Confirmation", 420);
    label(confirm, "PopupDesc", {0, 30, 0}, {540, 200}, "");
    button(confirm, "ButtonYes", {-140, -140, 0}, {220, 88}, "Yes", ctrl, "popupYES", &Ctrl::popupYES);
    button(confirm, "ButtonNo", {140, -140, 0}, {220, 88}, "No", ctrl, "popupNO", &Ctrl::popupNO);
}

struct Tips {
    const char* name;
    const char* title;
    const char* tip;
};

constexpr std::array<Tips, 3> kTips = {{
    {"tipsScreenBattle", "Battle",    "Answer fast: a right answer is your guardian's attack,\nand the clock keeps running."},
    {"tipsScreenShop",   "Card Shop", "A higher player grade\nopens rarer cards in the shop."},
    {"tipsScreenCity",   "City",      "The city leads everywhere:\nhome, academy, summon, shop and the quest map."},
}};

void buildTips(Element& root) {
    for (const Tips& tips : kTips) {
        Element& screen = panel(root, tips.name, {360, 640, 0}, {720, 1280}, kDarkPanel);
        screen.bind("tipsBackground", [] {});  // nothing under a tips screen takes a tap while the academy is left
        label(screen, std::string(tips.name) + "Title", {0, 120, 0}, {640, 60}, tips.title,
              {.fontSize = 36, .colour = kLightText, .bold = true});
        label(screen, std::string(tips.name) + "Text", {0, 0, 0}, {660, 120}, tips.tip,
              {.fontSize = 26, .colour = kLightText});
        screen.setShown(false);
    }
}

}  // namespace

void buildAcademyScene(Scene& scene) {
    Element& root = scene.root();
    picture(root, "Backdrop", {360, 640, 0}, {720, 1280}, "backdropStoryAcademy");

    root.addChild("AcademyMenu").addComponent<AcademyMenu>();
    root.addChild("AdMobEngine").addComponent<AdMobEngine>();
    Ctrl& ctrl = root.addChild("TouchControllerAcademy").addComponent<Ctrl>();

    buildExamPanel(root, ctrl);
    buildMatchPanel(root, ctrl);
    buildTrainingPanel(root, ctrl);
    buildBottomBar(root, ctrl);
    buildCurrencyHeader(root);
    buildPopups(root, ctrl);
    buildTips(root);
    addTransitionOverlay(scene);
}

}  // namespace numeria
