// TouchControllerSummon: the summon screen's controller, whose operations its buttons call.
//
// The draw buttons test in a fixed order before anything is spent. A paid draw: the
// price first (the gold popup, or the gem popup against the base rare price of 200,
// whatever lower price the button shows), then a free guardian slot (the slot popup).
// A free draw: only the slot test; then, when a rewarded video is loaded, the video
// plays and the draw comes with its reward (AdMobEngine, category "SummonNormal" or
// "SummonRare"); without one the free draw is given at once. Refused draws charge
// nothing and keep a due free draw due.
//
// Besides the draws: the draw-detail popup with its rare and normal pages, the draw
// stage's reveal and back buttons, the refusal popups, and the ways to the shop and
// home, always through the transition.
#pragma once

#include <string>

#include "engine/Component.h"

namespace numeria {

class AdMobEngine;
class Animator;
class Element;
class GenerateSummon;
class LoadGameInfo;
class Transition;

class TouchControllerSummon : public Component {
public:
    GenerateSummon* generateSummon = nullptr;
    Element* PopupOffer = nullptr;         // not enough gold or gems
    Element* PopupLimitSlot = nullptr;     // every guardian slot taken
    Element* PopupAdsNotReady = nullptr;   // this screen only ever hides it
    Element* PopupDrawDetail = nullptr;    // the draw chances, a rare and a normal page
    Element* ConfirmationOffer = nullptr;  // PopupOffer's text
    LoadGameInfo* loadGameInfo = nullptr;
    Transition* transition = nullptr;
    AdMobEngine* adMobEngine = nullptr;
    std::string box;  // "mainmenu", or "fragment" while the fragment screen is in front
    Animator* buttonArrowRightDrawAnimate = nullptr;
    Animator* buttonArrowLeftDrawAnimate = nullptr;
    Animator* popupDrawNormalAnimate = nullptr;
    Animator* popupDrawRareAnimate = nullptr;

    void Start() override;

    // [SECTION] Draws
    void initiateNormalSummon();
    void initiateRareSummon();
    void initiateNormalSummonAdsNotReady();
    void initiateRareSummonAdsNotReady();
    void drawSummon();     // the reveal, from the draw stage
    void backStartPage();  // back to the summon menu

    // [SECTION] Draw details
    void openDrawDetailList();
    void closeDrawDetailList();
    void nextArrowToNormalSummonDetail();
    void prevArrowToRareSummonDetail();

    // [SECTION] Popups and ways out
    void closePopupOffer();
    void goToShop();
    void goToHome();

private:
    void initiate(bool rare);
    void refuse(Element* popup, const char* text);
    void showDetailPage(bool normal);
};

}  // namespace numeria
