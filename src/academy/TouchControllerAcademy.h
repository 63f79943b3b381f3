// TouchControllerAcademy: the academy screen's controller, whose operations its buttons
// call.
//
// Before a battle is set up it tests what the button needs: the exam open and 10
// energy; 3 energy for a match paid with energy; for a match paid with a video the
// daily quota (ten videos, the counter the gold, gem and energy header resets each day)
// and a loaded video. Refusals show the not-enough-energy popup or the ads-not-ready
// popup with its message. It opens the training settings, plays the press animation of
// the six difficulty and twenty ratio buttons, shows each operator's chosen ratio, and
// leaves for the shop. The set-ups, the confirmation and the choices themselves are
// AcademyMenu's.
//
// The ratio buttons are one operation each, ratioTrainingPlus0 to ratioTrainingDivide100:
// ratioTraining(operator, ratio) below with the button's operator and ratio.
#pragma once

#include <array>
#include <string_view>

#include "engine/Component.h"

namespace numeria {

class AcademyMenu;
class Animator;
class Element;
class Transition;

class TouchControllerAcademy : public Component {
public:
    AcademyMenu* academyMenu = nullptr;
    Element* PopupOffer = nullptr;           // not enough energy
    Element* PopupAdsNotReady = nullptr;     // quota used up, or no video loaded
    Element* PopupCustomTraining = nullptr;  // the training's difficulty and ratios
    Transition* transition = nullptr;
    Element* AdsNotReadyDesc = nullptr;
    std::array<Element*, 4> RatioSelected{};  // Plus, Minus, Multi, Divide
    std::array<Animator*, 3> buttonMatch{};     // Easy, Normal, Hard
    std::array<Animator*, 3> buttonTraining{};  // Easy, Normal, Hard
    std::array<std::array<Animator*, 5>, 4> buttonRatio{};  // by operator, then 0 .. 100
    Element* tipsScreenBattle = nullptr;
    Element* tipsScreenShop = nullptr;
    Element* tipsScreenCity = nullptr;

    void Start() override;

    // [SECTION] Battles
    void startGradeExam();
    void startFreeMatch();
    void startFreeMatchAds();
    void startEndless();
    void popupYES();
    void popupNO();

    // [SECTION] Training settings and choices
    void showCustomTrainingConfig();
    void difficultyEasyFreeMatch();
    void difficultyNormalFreeMatch();
    void difficultyHardFreeMatch();
    void difficultyEasyTraining();
    void difficultyNormalTraining();
    void difficultyHardTraining();
    // One ratio button: selOper "Plus", "Minus", "Multi" or "Divide"; selRatio 0 .. 100.
    void ratioTraining(std::string_view selOper, int selRatio);

    // [SECTION] Popups and ways out
    void closePopupOffer();
    void goToShop();

private:
    void pressed(Animator* button);
    void refuseVideo(std::string_view message);
    Routine waitClickAnimate();
};

}  // namespace numeria
