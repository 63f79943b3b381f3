// The shop controller: the card store's pages, slot taps, popups and ways out (see
// TouchControllerShop.h).
#include "shop/TouchControllerShop.h"

#include "engine/Element.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"
#include "common/ElementSetters.h"
#include "common/Paging.h"
#include "common/ShowPictures.h"
#include "common/SwipeDetector.h"
#include "shop/ShopCard.h"
#include "shop/ShopPictures.h"
#include "common/SceneChange.h"
#include "common/Transition.h"

namespace numeria {

// Only the transition is looked up here, and leaveFor() needs it for both ways out.
void TouchControllerShop::Start() {
    // The screen's parts come from the builder; the transition is the kit's.
    transition = scene().findObjectOfType<Transition>();
    pagePosition = Page::MainMenu;
}

// The builder passes this list to checkHanded() once the scene is built, so a new pointer that the
// builder must fill needs its own entry here to be covered by that check.
HandedParts TouchControllerShop::handedParts() const {
    return HandedParts()
        .part("ShopCard", shopCard)
        .part("ShopArrowLeft", arrowLeft)
        .part("ShopArrowRight", arrowRight)
        .part("TouchSwap", touchSwap)
        .part("showMainMenu", showMainMenu)
        .part("showCardStore", showCardStore)
        .part("boxPopupConfirmation", boxPopupConfirmation)
        .part("PopupOffer", PopupOffer)
        .part("ConfirmationOffer", ConfirmationOffer)
        .part("PopupLimitSlot", PopupLimitSlot)
        .part("ShopArrowRight animator", buttonArrowRightAnimate)
        .part("ShopArrowLeft animator", buttonArrowLeftAnimate);
}

// A swipe goes through the same two methods as the arrows, so it obeys the same page limits and
// plays the same click animation. The builder adds the swipe detector before this component so
// that swipeDirection already holds this frame's swipe.
void TouchControllerShop::Update() {
    if (pagePosition != Page::CardStore || !touchSwap || anyPopupShown()) return;
    if (touchSwap->swipeDirection == Swipe::Left) previousShopCardSlot();
    else if (touchSwap->swipeDirection == Swipe::Right) nextShopCardSlot();
}

// [SECTION] Pages

void TouchControllerShop::toCardStore() {
    if (!shopCard) return;
    setShown(showMainMenu, false);
    setShown(showCardStore, true);
    shopCard->setLoadGuardianStoreCard();
    // Comes after the load, so the arrows are judged by the page and pageMax that the load leaves
    // behind.
    setArrowDisableEnable();
    pagePosition = Page::CardStore;
}

// Besides swapping the two panels, this puts the store back on page 1 with the first slot
// selected, so the next toCardStore() opens at the start of the list.
void TouchControllerShop::toMainMenu() {
    setShown(showMainMenu, true);
    setShown(showCardStore, false);
    if (shopCard) {
        shopCard->page = 1;
        shopCard->selectedIndex = 0;
    }
    pagePosition = Page::MainMenu;
}

// arrowLook() decides from page and pageMax which arrows can be used. Picture and "isIddle" flag
// are set from the same answer so that they agree; when it reports no change, both arrows keep
// their present look.
void TouchControllerShop::setArrowDisableEnable() {
    if (!shopCard) return;
    const ArrowLook look = arrowLook(shopCard->page, shopCard->pageMax);
    if (!look.change) return;
    showPicture(arrowLeft, look.left ? SlotNavigationEnabled : SlotNavigationDisabled);
    showPicture(arrowRight, look.right ? SlotNavigationEnabled : SlotNavigationDisabled);
    setFlag(buttonArrowLeftAnimate, "isIddle", look.left);
    setFlag(buttonArrowRightAnimate, "isIddle", look.right);
}

// Turns one page forward and stops at the last. With the ten offers of grade "E", five to a page,
// page 1 moves to 2 and a further call returns early. The selection goes back to index 0 because
// it counts within the page shown.
void TouchControllerShop::nextShopCardSlot() {
    ShopCard* card = shopCard;
    if (!card || anyPopupShown()) return;
    if (card->pageMax < 2 || card->page >= card->pageMax) return;
    card->page += 1;
    card->selectedIndex = 0;
    card->setLoadGuardianStoreCard();
    setArrowDisableEnable();
    setFlag(buttonArrowRightAnimate, "isClicked", true);
    startRoutine(waitArrowClickedAnimate());
}

void TouchControllerShop::previousShopCardSlot() {
    ShopCard* card = shopCard;
    if (!card || anyPopupShown()) return;
    if (card->page <= 1) return;
    card->page -= 1;
    card->selectedIndex = 0;
    card->setLoadGuardianStoreCard();
    setArrowDisableEnable();
    setFlag(buttonArrowLeftAnimate, "isClicked", true);
    startRoutine(waitArrowClickedAnimate());
}

// Clears both click flags, so one routine serves either arrow without being told which was
// pressed.
Routine TouchControllerShop::waitArrowClickedAnimate() {
    co_await wait(0.1f);
    setFlag(buttonArrowRightAnimate, "isClicked", false);
    setFlag(buttonArrowLeftAnimate, "isClicked", false);
}

// [SECTION] Slots and purchase

void TouchControllerShop::selectSlot(int slot) {
    ShopCard* card = shopCard;
    if (!card || slot < 1 || slot > kShopSlots) return;
    // The slot limit is tested before anything is selected, so a full collection leaves
    // selectedIndex untouched.
    if (!card->isSlotFree()) {
        setShown(PopupLimitSlot, true);
        return;
    }
    const int previous = card->selectedIndex;
    // Slots count from 1 and the index from 0, so slot 3 becomes index 2. It is set before
    // setPopupStoreCard() and put back if that returns false.
    card->selectedIndex = slot - 1;
    if (!card->setPopupStoreCard()) {
        card->selectedIndex = previous;  // a blank slot: nothing to sell
        return;
    }
    checkBeforeConfirmBuy();
}

// Runs after selectSlot() has settled the selection. checkBeforeBuy() picks the popup, and
// selCardCostType picks the wording when the player is short of gold or gems.
void TouchControllerShop::checkBeforeConfirmBuy() {
    if (!shopCard) return;
    if (shopCard->checkBeforeBuy()) {
        setShown(boxPopupConfirmation, true);
    } else {
        setText(ConfirmationOffer, shopShortText(shopCard->selCardCostType));
        setShown(PopupOffer, true);
    }
}

// The question is hidden first, so each refusal below shows its own popup without the question
// beside it. Both refusals return before executeBuyCard(), the only call here that makes the
// purchase.
void TouchControllerShop::yesBuyPopup() {
    setShown(boxPopupConfirmation, false);
    if (!shopCard) return;
    if (!shopCard->isSlotFree()) {
        setShown(PopupLimitSlot, true);
        return;
    }
    if (!shopCard->checkBeforeBuy()) {
        setText(ConfirmationOffer, shopShortText(shopCard->selCardCostType));
        setShown(PopupOffer, true);
        return;
    }
    shopCard->executeBuyCard();
}

void TouchControllerShop::closePopup() { setShown(boxPopupConfirmation, false); }

// The close buttons of both notices call this, so it hides the two together; hiding the one that
// is not up changes nothing.
void TouchControllerShop::closeOfferPopup() {
    setShown(PopupOffer, false);
    setShown(PopupLimitSlot, false);
}

// Update() and both page turns ask this first, which keeps the offers still while a popup is up.
bool TouchControllerShop::anyPopupShown() const {
    return isShown(boxPopupConfirmation) || isShown(PopupOffer) || isShown(PopupLimitSlot);
}

// [SECTION] Ways out

void TouchControllerShop::goToHome() { leaveFor(SceneId::Home); }
void TouchControllerShop::goToCity() { leaveFor(SceneId::City); }

void TouchControllerShop::leaveFor(SceneId scene) { changeScene(*this, transition, scene); }

}  // namespace numeria
