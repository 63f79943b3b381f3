// TouchControllerShop: the shop scene's controller, whose operations its buttons call.
//
// The scene opens on its main menu (Page::MainMenu); the card-store button opens the
// card store (Page::CardStore), which pages its offers five at a time by the two arrows or by a swipe
// (left: the previous page, right: the next; never wrapping) and sells a tapped offer:
//
//   tap a slot -> no free guardian slot: the slot-limit popup (whatever the money)
//              -> select the offer -> can pay: the confirmation popup ("Buy card ...")
//                                  -> cannot:  PopupOffer, "You doesn't have enough golds."
//                                              or "... gems."
//   Yes        -> charge, refresh the header, store the guardian (ShopCard)
//
// Yes tests the slot and the money once more before it charges, so a purchase can never
// leave a negative balance or pass the slot limit; in play nothing changes between the
// tap and the Yes, and both tests then pass as they did at the tap. While a popup is up
// the offers do not page (a swipe under the popup would move the page under it). A
// page arrow shows "isClicked" for 0.1 s after a turn; "isIddle" marks an arrow that can
// be used.
//
// The ways out: the home button to "HomeScene", the back button to "CityScene", each
// through the screen transition (common/SceneChange.h); once one has begun, further
// taps on either are ignored.
#pragma once

#include <string>

#include "engine/Component.h"
#include "data/SpriteNames.h"
#include "common/HandedParts.h"
#include "common/SceneId.h"

namespace numeria {

class Animator;
class Element;
class ShopArrowLeft;
class ShopArrowRight;
class ShopCard;
class TouchSwap;
class Transition;

class TouchControllerShop : public Component {
public:
    Element* showMainMenu = nullptr;    // the main menu
    Element* showCardStore = nullptr;   // the card-store page
    ShopCard* shopCard = nullptr;
    ShopArrowLeft* arrowLeft = nullptr;
    ShopArrowRight* arrowRight = nullptr;
    Transition* transition = nullptr;
    std::string SlotNavigationEnabled = sprite::kSlotNavigationEnabled;  // arrow usable or not
    std::string SlotNavigationDisabled = sprite::kSlotNavigationDisabled;
    Element* boxPopupConfirmation = nullptr;  // the purchase question, Yes and No
    Element* PopupOffer = nullptr;            // not enough gold or gems
    Element* ConfirmationOffer = nullptr;     // its text
    Element* PopupLimitSlot = nullptr;        // every guardian slot taken
    Animator* buttonArrowRightAnimate = nullptr;
    Animator* buttonArrowLeftAnimate = nullptr;
    enum class Page { MainMenu, CardStore };
    Page pagePosition = Page::MainMenu;
    TouchSwap* touchSwap = nullptr;           // the scene's swipe detector

    // Every part but the transition (found at start) is handed over by the builder.
    void Start() override;
    HandedParts handedParts() const;
    // Pages by swipe while the card store is on show and no popup is up.
    void Update() override;

    void toCardStore();
    void toMainMenu();
    void previousShopCardSlot();
    void nextShopCardSlot();
    void selectSlot(int slot);  // selectSlot1 to selectSlot5
    void checkBeforeConfirmBuy();
    void yesBuyPopup();
    void closePopup();
    void closeOfferPopup();
    void goToHome();
    void goToCity();
    void setArrowDisableEnable();
    bool anyPopupShown() const;

private:
    Routine waitArrowClickedAnimate();
    void leaveFor(SceneId scene);
};

}  // namespace numeria
