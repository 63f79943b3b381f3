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
// The fragment screen (SummonFragmentControls.cpp) lies over the menu while `box` is
// Box::Fragment: slots select an entry, arrows and left/right swipes turn pages, and the
// merge button tests for a free guardian slot before anything is spent.
//
// Besides the draws: the draw-detail popup with its rare and normal pages, the draw
// stage's reveal and back buttons, the refusal popups, and the ways to the shop and
// home, always through the transition.
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "common/HandedParts.h"

namespace numeria {

class AdMobEngine;
class Animator;
class Element;
class GenerateSummon;
class LoadGameInfo;
class PictureHolder;
class TouchSwap;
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
    enum class Box { MainMenu, Fragment };
    Box box = Box::MainMenu;  // Fragment while the fragment screen is in front
    Animator* buttonArrowRightDrawAnimate = nullptr;
    Animator* buttonArrowLeftDrawAnimate = nullptr;
    Animator* popupDrawNormalAnimate = nullptr;
    Animator* popupDrawRareAnimate = nullptr;
    Element* popupDrawNormal = nullptr;  // the draw chances' two pages
    Element* popupDrawRare = nullptr;

    // The fragment screen.
    Element* ScreenFragmentSummon = nullptr;
    Element* PopupFragmentResult = nullptr;  // the merge popup
    std::string SlotItem = "SlotItem";
    std::string SlotItemSelected = "SlotItemSelected";
    std::string SlotNavigationEnabled = "SlotNavigationEnabled";
    std::string SlotNavigationDisabled = "SlotNavigationDisabled";
    Animator* buttonArrowLeftAnimate = nullptr;
    Animator* buttonArrowRightAnimate = nullptr;
    std::array<PictureHolder*, 12> showFragmentSelect{};
    PictureHolder* arrowFragmentLeft = nullptr;
    PictureHolder* arrowFragmentRight = nullptr;
    TouchSwap* touchSwap = nullptr;

    // The partners (draw logic, header, transition, video service) are found by type;
    // every element and the swipe come from the builder.
    void Start() override;
    HandedParts handedParts() const;
    void Update() override;  // swipe paging while the fragment screen is in front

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

    // [SECTION] Fragment screen (SummonFragmentControls.cpp)
    void openFragmentsSummon();
    void backtoMenuSummon();
    void selectSlot(int slot);  // the twelve slot buttons, 1 to 12
    void unselectSlotAll();
    void setArrowDisableEnable();
    void nextPageGuardianSlot();
    void previousPageGuardianSlot();
    void summonFragment();
    void closeFragmentPopup();

    // [SECTION] Popups and ways out
    void closePopupOffer();
    void goToShop();
    void goToHome();

private:
    void initiate(bool rare);
    void refuse(Element* popup, const char* text);
    void showDetailPage(bool normal);
    void turnPage(int step, Animator* arrow);
    Routine waitArrowClickedAnimate(float seconds);
};

}  // namespace numeria
