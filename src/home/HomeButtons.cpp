// The home controller's buttons of the detail panel (equip, sale), the ability
// sub-panel (slots, reset) and the enhancement tab (picks, drops, start).
#include "engine/Element.h"
#include "home/HomeCollection.h"
#include "common/ElementSetters.h"
#include "common/ShowPictures.h"
#include "home/TouchControllerHome.h"

namespace numeria {

// [SECTION] Equip and sale

void TouchControllerHome::openPopupDiscard() {
    HomeCollection* home = collection;
    // An empty slot holds nobody to sell: no popup, no animation.
    if (!home || !home->hasSelectedGuardian()) return;
    // An equipped guardian gets the restriction popup instead of the confirmation, so Yes is not
    // offered for it. The button animates in both cases.
    if (home->checkIsEquip("Sell")) {
        setText(restrictSelectEquip, kCannotSellEquipped);
        setShown(boxPopupRestrictEquip, true);
    } else {
        setShown(boxPopupConfirmation, true);
        setShown(buttonYesDiscard, true);
        home->setDiscardInfo();
    }
    clickAnimate(buttonClickSellAnimate);
}

void TouchControllerHome::yesDiscardPopup() {
    HomeCollection* home = collection;
    if (!home) return;
    // The confirmation closes whether or not the sale went through; the selection and arrows are
    // refreshed only after a sale, when the list has changed.
    const bool sold = home->deleteSelectedGuardian();
    setShown(boxPopupConfirmation, false);
    setShown(buttonYesDiscard, false);
    if (!sold) return;
    selectSlot(1);
    setArrowDisableEnable();
}

void TouchControllerHome::closePopup() {
    setShown(boxPopupConfirmation, false);
    setShown(boxPopupSelectEnhance, false);
    setShown(boxPopupRestrictEquip, false);
    setShown(boxPopupConfirmReset, false);
    // A popup closed without its Yes leaves nothing pending.
    if (HomeCollection* home = collection) {
        // All three requests are cleared whichever popup was open, so a later Yes cannot act on an
        // abandoned one.
        home->sale = {};
        home->reset = {};
        home->pendingPick = {};
    }
}

void TouchControllerHome::equipGuardian() {
    // The animation plays only when the collection reports that the guardian was equipped.
    if (collection && collection->setEquipGuardian()) clickAnimate(buttonClickEquipAnimate);
}

// [SECTION] Ability sub-panel

void TouchControllerHome::openEquipAbility() {
    // The label names what the next tap does: "List" while the sub-panel is open, "Ability" while
    // it is closed. The page arrows are blanked while it is open, and setArrowDisableEnable() sets
    // them again on closing.
    if (!isAbilityOpen) {
        setShown(boxEquipAbility, true);
        isAbilityOpen = true;
        setText(buttonAbility, "List");
        showPicture(arrowLeft, Blank);
        showPicture(arrowRight, Blank);
    } else {
        setShown(boxEquipAbility, false);
        isAbilityOpen = false;
        setText(buttonAbility, "Ability");
        setArrowDisableEnable();
    }
    clickAnimate(buttonClickDetailAnimate);
}

void TouchControllerHome::showAbility(int slot) {
    HomeCollection* home = collection;
    if (!home || slot < 1 || slot > 4) return;
    // Slots beyond the usable count ignore taps: with a count of 1, slot 1 passes (1 <= 0 is
    // false) and slot 2 stops (1 <= 1).
    if (home->selectedTotalAbility <= slot - 1 || !home->hasSelectedGuardian()) return;
    home->previewSelectedAbility(slot);
    clickAnimate(buttonClickAbilityAnimate[static_cast<std::size_t>(slot - 1)]);
}

void TouchControllerHome::showConfirmReset() {
    // prepareReset() must come first: it stores the target that resetAbility() later acts on, and
    // when it refuses, no popup opens.
    if (collection && collection->prepareReset()) setShown(boxPopupConfirmReset, true);
}

void TouchControllerHome::resetAbility() {
    if (!collection) return;
    // The confirmation closes on either outcome; the success popup needs a reset that really took
    // place.
    const bool done = collection->resetSelectedAbility();
    setShown(boxPopupConfirmReset, false);
    if (done) setShown(PopupResetSuccess, true);
}

// [SECTION] Enhancement

void TouchControllerHome::selectEnhanceSlot(int slot) {
    HomeCollection* home = collection;
    if (!home || slot < 1 || slot > 12) return;
    // Slots count from 1 on the buttons and from 0 in the selection. The selection moves before
    // the checks because they are given no slot, and it stays moved when a check refuses the pick.
    home->selection = HomeSelection::slotOnPage(slot - 1);
    if (home->checkIsEquip("Enhance")) {
        setText(restrictSelectEquip, kCannotOfferEquipped);
        setShown(boxPopupRestrictEquip, true);
        return;
    }
    if (!home->checkBeforeSelectEnhance()) return;
    home->setEnhanceSelectedTextConfirmation();
    setShown(boxPopupSelectEnhance, true);
}

void TouchControllerHome::yesSelectEnhancePopup() {
    unselectSlotAll();
    if (collection) collection->selectEnhanceGuardian();
    setShown(boxPopupSelectEnhance, false);
}

void TouchControllerHome::dropEnhanceBaseGuardian() {
    if (collection) collection->dropSelectedEnhance("base");
}
void TouchControllerHome::dropEnhanceOffer1Guardian() {
    if (collection) collection->dropSelectedEnhance("offer1");
}
void TouchControllerHome::dropEnhanceOffer2Guardian() {
    if (collection) collection->dropSelectedEnhance("offer2");
}

void TouchControllerHome::startEnhanceGuardian() {
    HomeCollection* home = collection;
    // Enhancement needs all three places filled: the base and two offers.
    if (!home || home->totalSelectEnhance < 3) return;
    // Too little gold opens the offer popup. If the gold suffices but the process fails, no popup
    // opens; the button animates either way.
    if (home->checkGoldBeforeEnhance()) {
        if (home->enhanceGuardianProcess()) {
            setArrowDisableEnable();
            setShown(PopupSuccess, true);
        }
    } else {
        setShown(PopupOffer, true);
    }
    clickAnimate(buttonClickEnhanceAnimate);
}

}  // namespace numeria
