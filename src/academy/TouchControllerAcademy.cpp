/*
 * Turns the taps on the academy screen into checks, popups and calls on AcademyMenu, which does
 * the actual setting up. Start gathers the elements and animators by name, so the names built in
 * AcademyScene.cpp and the words in the tables below have to agree. A battle button tests its
 * conditions and then either hands over to the menu or shows a popup; the choice buttons pass
 * their value on and play a press animation that a routine ends. Ways out ask isLeavingScene
 * first, so a second tap during a scene change does nothing.
 */
#include "academy/TouchControllerAcademy.h"

#include <string>

#include "engine/Scene.h"
#include "engine/SceneParts.h"
#include "data/SettingKeys.h"
#include "save/SaveSystem.h"
#include "common/ElementSetters.h"
#include "common/SceneChange.h"
#include "common/Transition.h"
#include "academy/AcademyExams.h"
#include "academy/AcademyMenu.h"

namespace numeria {
namespace {

// The position in these tables is also the index into the pointer arrays, and the words are the
// tails of element names, so reordering or renaming affects both.
constexpr std::array<std::string_view, 3> kDifficulties = {"Easy", "Normal", "Hard"};
constexpr std::array<std::string_view, 4> kOperators = {"Plus", "Minus", "Multi", "Divide"};
constexpr std::array<int, 5> kRatios = {0, 25, 50, 75, 100};

constexpr float kClickSeconds = 0.1f;

}  // namespace

void TouchControllerAcademy::Start() {
    Scene& s = scene();
    academyMenu = s.findObjectOfType<AcademyMenu>();
    transition = s.findObjectOfType<Transition>();
    PopupOffer = s.find("PopupOffer");
    PopupAdsNotReady = s.find("PopupAdsNotReady");
    PopupCustomTraining = s.find("PopupCustomTraining");
    AdsNotReadyDesc = s.find("AdsNotReadyDesc");
    for (std::size_t op = 0; op < kOperators.size(); ++op) {
        // For op 3 and r 4 the name is "buttonDivide100", kept in buttonRatio[3][4].
        const std::string word(kOperators[op]);
        RatioSelected[op] = s.find("RatioSelected" + word);
        for (std::size_t r = 0; r < kRatios.size(); ++r)
            buttonRatio[op][r] = animatorOf(s, "button" + word + std::to_string(kRatios[r]));
    }
    for (std::size_t i = 0; i < kDifficulties.size(); ++i) {
        buttonMatch[i] = animatorOf(s, "buttonMatch" + std::string(kDifficulties[i]));
        buttonTraining[i] = animatorOf(s, "buttonTraining" + std::string(kDifficulties[i]));
    }
    tipsScreenBattle = s.find("tipsScreenBattle");
    tipsScreenShop = s.find("tipsScreenShop");
    tipsScreenCity = s.find("tipsScreenCity");
}

// [SECTION] Battles

void TouchControllerAcademy::startGradeExam() {
    // A closed exam is refused without a popup; only missing energy is explained to the player.
    if (!academyMenu || !academyMenu->eligibleExam) return;
    if (SaveSystem::LoadPlayer().energy >= academy::kExamEnergy) academyMenu->setExamBattleData();
    else setShown(PopupOffer, true);
}

void TouchControllerAcademy::startFreeMatch() {
    if (!academyMenu) return;
    // The energy is read from the save at each tap, not kept here. Exactly 3 is enough, 2 brings
    // up the popup.
    if (SaveSystem::LoadPlayer().energy < academy::kMatchEnergy) {
        setShown(PopupOffer, true);
        return;
    }
    // The category goes in before the set-up runs, so that the set-up finds the kind of match this
    // tap asked for.
    academyMenu->matchCategory = "matchEnergy";
    academyMenu->setMatchBattleData();
    // Clears away a refusal left from an earlier video attempt.
    setShown(PopupAdsNotReady, false);
}

void TouchControllerAcademy::startFreeMatchAds() {
    if (!academyMenu) return;
    // The quota first: the category is set only for a match that may be asked for.
    if (header_keys::kCountMatch.get() >= academy::kMatchVideosADay)
        return refuseVideo("You have used all free Match Video quota today.");
    academyMenu->matchCategory = "matchAds";
    // A false return is taken as no video being ready, hence the request to try again. The daily
    // counter is only read here, not raised.
    if (!academyMenu->setMatchBattleData()) refuseVideo("Please wait a second and try to click again..");
}

void TouchControllerAcademy::refuseVideo(std::string_view message) {
    setShown(PopupAdsNotReady, true);
    setText(AdsNotReadyDesc, message);
}

void TouchControllerAcademy::startEndless() {
    if (academyMenu) academyMenu->setTrainingBattleData();
}

void TouchControllerAcademy::popupYES() {
    if (isLeavingScene(*this)) return;  // the tips are already up; the Yes itself refuses too
    // The tips go up before the Yes is carried out, and isLeavingScene afterwards tells whether it
    // really started a scene change. Without a menu nothing starts, so the tips come down again.
    setShown(tipsScreenBattle, true);
    setShown(tipsScreenCity, false);
    if (academyMenu) academyMenu->confirmedYESPopup();
    if (!isLeavingScene(*this)) setShown(tipsScreenBattle, false);  // the Yes was refused: the academy stays
}

void TouchControllerAcademy::popupNO() {
    if (academyMenu) academyMenu->confirmedNOPopup();
}

// [SECTION] Training settings and choices

void TouchControllerAcademy::showCustomTrainingConfig() { setShown(PopupCustomTraining, true); }

// The six difficulty operations take no arguments because the scene binds them through member
// pointers. Their fixed indexes follow the order of kDifficulties.
void TouchControllerAcademy::difficultyEasyFreeMatch() {
    if (academyMenu) academyMenu->setDifficultyMatch("Easy");
    pressed(buttonMatch[0]);
}
void TouchControllerAcademy::difficultyNormalFreeMatch() {
    if (academyMenu) academyMenu->setDifficultyMatch("Normal");
    pressed(buttonMatch[1]);
}
void TouchControllerAcademy::difficultyHardFreeMatch() {
    if (academyMenu) academyMenu->setDifficultyMatch("Hard");
    pressed(buttonMatch[2]);
}
void TouchControllerAcademy::difficultyEasyTraining() {
    if (academyMenu) academyMenu->setDifficultyTraining("Easy");
    pressed(buttonTraining[0]);
}
void TouchControllerAcademy::difficultyNormalTraining() {
    if (academyMenu) academyMenu->setDifficultyTraining("Normal");
    pressed(buttonTraining[1]);
}
void TouchControllerAcademy::difficultyHardTraining() {
    if (academyMenu) academyMenu->setDifficultyTraining("Hard");
    pressed(buttonTraining[2]);
}

// "Multi" with 75 reaches op 2 and r 3, animates buttonRatio[2][3] and writes "75%". An unknown
// operator still reaches the menu but changes nothing on the screen here.
void TouchControllerAcademy::ratioTraining(std::string_view selOper, int selRatio) {
    if (academyMenu) academyMenu->setRatioTraining(selOper, selRatio);
    for (std::size_t op = 0; op < kOperators.size(); ++op) {
        if (kOperators[op] != selOper) continue;
        for (std::size_t r = 0; r < kRatios.size(); ++r)
            if (kRatios[r] == selRatio) pressed(buttonRatio[op][r]);
        setText(RatioSelected[op], std::to_string(selRatio) + "%");
    }
}

void TouchControllerAcademy::pressed(Animator* button) {
    setFlag(button, "isClicked", true);
    startRoutine(waitClickAnimate());
}

// Every press starts its own reset; the earliest one clears all 26 flags, which only
// shortens the animation of a button pressed meanwhile.
Routine TouchControllerAcademy::waitClickAnimate() {
    // With presses at 0.00 s and 0.06 s, the first reset at 0.10 s clears both buttons, so the
    // second shows its press for 0.04 s.
    co_await wait(kClickSeconds);
    for (auto* group : {&buttonMatch, &buttonTraining})
        for (Animator* a : *group) setFlag(a, "isClicked", false);
    for (auto& buttons : buttonRatio)
        for (Animator* a : buttons) setFlag(a, "isClicked", false);
}

// [SECTION] Popups and ways out

void TouchControllerAcademy::closePopupOffer() {
    // The training, energy and video popups share this one close operation, so it hides all three
    // whichever is open.
    setShown(PopupOffer, false);
    setShown(PopupAdsNotReady, false);
    setShown(PopupCustomTraining, false);
}

void TouchControllerAcademy::goToShop() {
    if (isLeavingScene(*this)) return;
    setShown(tipsScreenShop, true);
    // Both tips screens cover the whole canvas, so the other one is hidden to keep it from showing
    // over the shop's.
    setShown(tipsScreenCity, false);
    changeScene(*this, transition, SceneId::Shop);
}

}  // namespace numeria
