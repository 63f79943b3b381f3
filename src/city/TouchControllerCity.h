// TouchControllerCity: the city's controller, whose operations its buttons call.
//
// The city is the game's hub. Five hub buttons lead to the home, academy, summon, shop
// and map scenes: each shows its tips screen, plays its click animation ("isClicked")
// and leaves through the screen transition (0.2 s and 1.8 s). The encyclopedia button
// opens the encyclopedia popup, whose logic is CityEngine: the controller picks a slot,
// turns pages by arrow and by swipe (only while the popup is open), and asks for the
// gem bonus, after which it shows the receive-gem popup and refreshes the header.
//
// Page arrows show whether they can turn a page: `SlotNavigationEnabled` with "isIddle"
// true, else `SlotNavigationDisabled` with "isIddle" false. Their picture does not block
// a tap; the page turns themselves refuse a turn past the first or last page. A turn
// sets "isClicked" on its arrow for 0.1 s.
//
// Once a hub button has begun a scene change, further hub taps are ignored: the first
// change is the one that loads, and the screen stays with its own tips screen.
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "data/SpriteNames.h"
#include "common/HandedParts.h"
#include "common/SceneId.h"

namespace numeria {

class Animator;
class ArrowLeft;
class ArrowRight;
class CityEngine;
class Element;
class LoadGameInfo;
class ShowEncyclopediaSlot;
class TouchSwap;
class Transition;

class TouchControllerCity : public Component {
public:
    // [SECTION] Partners, found when the scene starts
    Transition* transition = nullptr;
    LoadGameInfo* loadGameInfo = nullptr;

    // [SECTION] Parts, handed over by the builder
    CityEngine* cityEngine = nullptr;
    ArrowLeft* arrowLeft = nullptr;
    ArrowRight* arrowRight = nullptr;
    std::array<ShowEncyclopediaSlot*, 5> showEncyclopediaSlot{};
    Animator* circleHomeAnimate = nullptr;  // the hub buttons' click animations
    Animator* circleSummonAnimate = nullptr;
    Animator* circleShopAnimate = nullptr;
    Animator* circleAcademyAnimate = nullptr;
    Animator* circleMapAnimate = nullptr;
    Animator* buttonArrowRightAnimate = nullptr;
    Animator* buttonArrowLeftAnimate = nullptr;
    Element* popUpEncyclopedia = nullptr;
    Element* popupReceiveGem = nullptr;
    Element* tipsScreenHome = nullptr;  // shown while leaving for each hub
    Element* tipsScreenSummon = nullptr;
    Element* tipsScreenShop = nullptr;
    Element* tipsScreenAcademy = nullptr;
    Element* tipsScreenMap = nullptr;
    TouchSwap* touchSwap = nullptr;  // the scene's swipe detector
    std::string SlotItem = sprite::kSlotItem;  // slot frame, plain and chosen
    std::string SlotItemSelected = sprite::kSlotItemSelected;
    std::string SlotNavigationEnabled = sprite::kSlotNavigationEnabled;  // page arrow usable or not
    std::string SlotNavigationDisabled = sprite::kSlotNavigationDisabled;
    enum class Page { Main, Encyclopedia };
    Page pagePopup = Page::Main;  // Encyclopedia while the popup is open

    void Start() override;
    // The parts the builder is to hand over.
    HandedParts handedParts() const;
    // Turns the encyclopedia's pages by swipe while the popup is open.
    void Update() override;

    // [SECTION] Hub buttons
    void toHome();
    void toAcademy();
    void toSummonCircle();
    void toShop();
    void toQuest();

    // [SECTION] Encyclopedia popup
    void encyclopediaPopupOpen();   // on the page last shown, slot 1 chosen
    void encyclopediaPopupClose();
    void selectSlot(int slot);      // selectSlot1 to selectSlot5
    void nextPageGuardianSlot();
    void previousPageGuardianSlot();
    void getGemEncyclopedia();
    void closePopupReceiveGem();

    void setArrowDisableEnable();
    void unselectSlotAll();

private:
    void leaveFor(Element* tipsScreen, Animator* clickAnimate, SceneId scene);
    Routine waitArrowClickedAnimate();

};

}  // namespace numeria
