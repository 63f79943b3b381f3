// The home controller's buttons of the detail panel (equip, sale), the ability
// sub-panel (slots, reset) and the enhancement tab (picks, drops, start).
#include "engine/Element.h"
#include "common/GuardianMasterData.h"
#include "home/HomeElements.h"
#include "common/ShowPictures.h"
#include "home/TouchControllerHome.h"

namespace numeria {

// [SECTION] Equip and sale

void TouchControllerHome::openPopupDiscard() {
    GuardianMasterData* gm = guardianMasterData;
    // An empty slot holds nobody to sell: no popup, no animation.
    if (!gm || !gm->hasSelectedGuardian()) return;
    if (gm->checkIsEquip("Sell")) {
        setText(restrictSelectEquip, kCannotSellEquipped);
        setShown(boxPopupRestrictEquip, true);
    } else {
        setShown(boxPopupConfirmation, true);
        setShown(buttonYesDiscard, true);
        gm->setDiscardInfo();
    }
    clickAnimate(buttonClickSellAnimate);
}

void TouchControllerHome::yesDiscardPopup() {
    GuardianMasterData* gm = guardianMasterData;
    if (!gm) return;
    const bool sold = gm->deleteSelectedGuardian();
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
    if (GuardianMasterData* gm = guardianMasterData) {
        gm->sale = {};
        gm->reset = {};
        gm->pendingPick = {};
    }
}

void TouchControllerHome::equipGuardian() {
    if (guardianMasterData && guardianMasterData->setEquipGuardian()) clickAnimate(buttonClickEquipAnimate);
}

// [SECTION] Ability sub-panel

void TouchControllerHome::openEquipAbility() {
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
    GuardianMasterData* gm = guardianMasterData;
    if (!gm || slot < 1 || slot > 4) return;
    if (gm->selectedTotalAbility <= slot - 1 || !gm->hasSelectedGuardian()) return;
    gm->previewSelectedAbility(slot);
    clickAnimate(buttonClickAbilityAnimate[static_cast<std::size_t>(slot - 1)]);
}

void TouchControllerHome::showConfirmReset() {
    if (guardianMasterData && guardianMasterData->prepareReset()) setShown(boxPopupConfirmReset, true);
}

void TouchControllerHome::resetAbility() {
    if (!guardianMasterData) return;
    const bool done = guardianMasterData->resetSelectedAbility();
    setShown(boxPopupConfirmReset, false);
    if (done) setShown(PopupResetSuccess, true);
}

// [SECTION] Enhancement

void TouchControllerHome::selectEnhanceSlot(int slot) {
    GuardianMasterData* gm = guardianMasterData;
    if (!gm || slot < 1 || slot > 12) return;
    gm->selectedIndex = slot - 1;
    if (gm->checkIsEquip("Enhance")) {
        setText(restrictSelectEquip, kCannotOfferEquipped);
        setShown(boxPopupRestrictEquip, true);
        return;
    }
    if (!gm->checkBeforeSelectEnhance()) return;
    gm->setEnhanceSelectedTextConfirmation();
    setShown(boxPopupSelectEnhance, true);
}

void TouchControllerHome::yesSelectEnhancePopup() {
    unselectSlotAll();
    if (guardianMasterData) guardianMasterData->selectEnhanceGuardian();
    setShown(boxPopupSelectEnhance, false);
}

void TouchControllerHome::dropEnhanceBaseGuardian() {
    if (guardianMasterData) guardianMasterData->dropSelectedEnhance("base");
}
void TouchControllerHome::dropEnhanceOffer1Guardian() {
    if (guardianMasterData) guardianMasterData->dropSelectedEnhance("offer1");
}
void TouchControllerHome::dropEnhanceOffer2Guardian() {
    if (guardianMasterData) guardianMasterData->dropSelectedEnhance("offer2");
}

void TouchControllerHome::startEnhanceGuardian() {
    GuardianMasterData* gm = guardianMasterData;
    if (!gm || gm->totalSelectEnhance < 3) return;
    if (gm->checkGoldBeforeEnhance()) {
        if (gm->enhanceGuardianProcess()) {
            setArrowDisableEnable();
            setShown(PopupSuccess, true);
        }
    } else {
        setShown(PopupOffer, true);
    }
    clickAnimate(buttonClickEnhanceAnimate);
}

}  // namespace numeria
