// The home controller's tabs, grids and paging, and its ways out of the scene.
#include "home/TouchControllerHome.h"

#include "engine/Element.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"
#include "home/HomeCollection.h"
#include "common/ElementSetters.h"
#include "common/ShowPictures.h"
#include "common/SwipeDetector.h"
#include "save/SaveSystem.h"
#include "common/SceneChange.h"
#include "common/Transition.h"

namespace numeria {

void TouchControllerHome::Start() {
    // The screen's parts come from the builder; the logic and the swipe are found by type.
    Scene& s = scene();
    collection = s.findObjectOfType<HomeCollection>();
    touchSwap = s.findObjectOfType<TouchSwap>();
    transition = s.findObjectOfType<Transition>();

    // box is still empty here, so openStatus() does not return early, and the routine it starts is
    // given no tab to clear.
    openStatus();
    isAbilityOpen = false;
    setShown(boxPopupConfirmation, false);
    setShown(buttonYesDiscard, false);
    box = Tab::Status;
}

// Pairs each pointer with a name as it stands at the time of the call, so the list is only useful
// once the builder has filled the fields. collection, touchSwap and transition are left out
// because Start() finds them itself.
HandedParts TouchControllerHome::handedParts() const {
    return HandedParts()
        .part("boxStatus", boxStatus)
        .part("boxEquip", boxEquip)
        .part("boxEquipAbility", boxEquipAbility)
        .part("boxEnhance", boxEnhance)
        .part("boxPopupConfirmation", boxPopupConfirmation)
        .part("boxPopupConfirmReset", boxPopupConfirmReset)
        .part("buttonYesDiscard", buttonYesDiscard)
        .family("SlotSelect", slotSelect)
        .part("ArrowLeft", arrowLeft)
        .part("ArrowRight", arrowRight)
        .part("ArrowEnhanceLeft", arrowEnhanceLeft)
        .part("ArrowEnhanceRight", arrowEnhanceRight)
        .part("PopupOffer", PopupOffer)
        .part("PopupSuccess", PopupSuccess)
        .part("PopupResetSuccess", PopupResetSuccess)
        .part("boxPopupSelectEnhance", boxPopupSelectEnhance)
        .part("boxPopupRestrictEquip", boxPopupRestrictEquip)
        .part("buttonAbility", buttonAbility)
        .part("restrictSelectEquip", restrictSelectEquip)
        .part("ArrowRight animator", buttonArrowRightAnimate)
        .part("ArrowLeft animator", buttonArrowLeftAnimate)
        .part("ArrowEnhanceRight animator", buttonArrowRightEnhanceAnimate)
        .part("ArrowEnhanceLeft animator", buttonArrowLeftEnhanceAnimate)
        .part("ButtonEquip animator", buttonClickEquipAnimate)
        .part("ButtonDetail animator", buttonClickDetailAnimate)
        .part("ButtonSell animator", buttonClickSellAnimate)
        .family("ShowAbility animator ", buttonClickAbilityAnimate)
        .part("ShowEnhanceButton animator", buttonClickEnhanceAnimate)
        .part("MenuStatus animator", menuStatusAnimate)
        .part("MenuEquip animator", menuEquipAnimate)
        .part("MenuEnhance animator", menuEnhanceAnimate);
}

void TouchControllerHome::Update() {
    // The Status tab has no grid to page. Popups and page limits are not tested here because the
    // two page methods do that themselves, for arrows and swipes alike.
    if (box == Tab::Status || !touchSwap) return;
    if (touchSwap->swipeDirection == Swipe::Left) previousPageGuardianSlot();
    else if (touchSwap->swipeDirection == Swipe::Right) nextPageGuardianSlot();
}

// [SECTION] Tabs

void TouchControllerHome::openStatus() {
    // Opening the open tab again must do nothing: the routine below would be given that same tab
    // and clear its "isActive" 0.1 s later, leaving the open tab unmarked.
    if (box == Tab::Status) return;
    setFlag(menuStatusAnimate, "isActive", true);
    // Started before box changes, since it needs the tab being left, not the one being opened.
    startRoutine(waitMainMenuAnimate(box));
    box = Tab::Status;
    setShown(boxStatus, true);
    setShown(boxEquip, false);
    setShown(boxEnhance, false);
}

void TouchControllerHome::openEquip() {
    if (box == Tab::Equip || !collection) return;
    collection->keepOwned(SaveSystem::SortGuardianDefault());
    setFlag(menuEquipAnimate, "isActive", true);
    startRoutine(waitMainMenuAnimate(box));
    box = Tab::Equip;
    // The page is set before loadGuardianPlayer(), so the grid is loaded for page 1 and not for
    // the page last viewed on either tab.
    collection->page = 1;
    setShown(boxStatus, false);
    setShown(boxEquip, true);
    setShown(boxEquipAbility, false);
    setShown(boxEnhance, false);
    collection->loadGuardianPlayer();
    selectSlot(1);
    // Has to follow selectSlot(1), which stores slotOnPage(0) and would overwrite this list
    // position. The frame and the preview it set stay in place.
    collection->selection = HomeSelection::inList(0);
    setArrowDisableEnable();
    // The ability sub-panel was hidden above, so the flag and the toggle's label go back to their
    // closed state with it.
    isAbilityOpen = false;
    setText(buttonAbility, "Ability");
}

// Runs like openEquip() but picks no slot frame. The enhance screen is reset before the page is
// loaded, and the enhance flags are set after it, in the same order as when a page turns.
void TouchControllerHome::openEnhance() {
    if (box == Tab::Enhance || !collection) return;
    collection->keepOwned(SaveSystem::SortGuardianDefault());
    setFlag(menuEnhanceAnimate, "isActive", true);
    startRoutine(waitMainMenuAnimate(box));
    box = Tab::Enhance;
    setShown(boxStatus, false);
    setShown(boxEquip, false);
    setShown(boxEnhance, true);
    collection->selection = HomeSelection::inList(0);
    collection->page = 1;
    collection->resetAllEnhanceScreen();
    collection->loadGuardianPlayer();
    collection->setSelectedEnhanceFlag();
    setArrowDisableEnable();
}

// The tab is taken by value, so the routine still knows which one was left after box has moved on.
// An empty value, as on the first opening, matches no branch.
Routine TouchControllerHome::waitMainMenuAnimate(std::optional<Tab> revertInactive) {
    co_await wait(0.1f);
    if (revertInactive == Tab::Status) setFlag(menuStatusAnimate, "isActive", false);
    else if (revertInactive == Tab::Equip) setFlag(menuEquipAnimate, "isActive", false);
    else if (revertInactive == Tab::Enhance) setFlag(menuEnhanceAnimate, "isActive", false);
}

// [SECTION] Equip grid slots

void TouchControllerHome::selectSlot(int slot) {
    if (slot < 1 || slot > 12 || !collection) return;
    unselectSlotAll();
    showPicture(slotSelect[static_cast<std::size_t>(slot - 1)], SlotItemSelected);
    collection->selection = HomeSelection::slotOnPage(slot - 1);
    // Comes last because the preview is drawn for the selection stored just above.
    collection->previewSelectedGuardian();
}

void TouchControllerHome::unselectSlotAll() {
    for (SlotSelect* frame : slotSelect) showPicture(frame, SlotItem);
}

// [SECTION] Paging

void TouchControllerHome::setArrowDisableEnable() {
    if (!collection) return;
    const ArrowLook look = arrowLook(collection->page, collection->pageMax);
    // Without a change the arrows keep their present pictures and flags.
    if (!look.change) return;
    const std::string& left = look.left ? SlotNavigationEnabled : SlotNavigationDisabled;
    const std::string& right = look.right ? SlotNavigationEnabled : SlotNavigationDisabled;
    // Both grids share one page number, so the equip and enhance arrows get the same look,
    // whichever tab is open.
    showPicture(arrowLeft, left);
    showPicture(arrowEnhanceLeft, left);
    showPicture(arrowRight, right);
    showPicture(arrowEnhanceRight, right);
    setFlag(buttonArrowLeftAnimate, "isIddle", look.left);
    setFlag(buttonArrowLeftEnhanceAnimate, "isIddle", look.left);
    setFlag(buttonArrowRightAnimate, "isIddle", look.right);
    setFlag(buttonArrowRightEnhanceAnimate, "isIddle", look.right);
}

// Both page methods rely on this list, so a new popup that should stop paging has to be added
// here.
bool TouchControllerHome::anyPopupShown() const {
    for (const Element* popup : {boxPopupConfirmation, boxPopupConfirmReset, boxPopupSelectEnhance,
                                 boxPopupRestrictEquip, PopupOffer, PopupSuccess, PopupResetSuccess}) {
        if (isShown(popup)) return true;
    }
    return false;
}

void TouchControllerHome::nextPageGuardianSlot() {
    HomeCollection* home = collection;
    if (!home || anyPopupShown()) return;
    // On page 2 of 3 this passes and page 3 opens; the next call stops here. A pageMax of 0 or 1
    // never turns.
    if (home->pageMax < 2 || home->page >= home->pageMax) return;
    home->page += 1;
    // selectSlot(1) stores this again further down; setting it now keeps the calls in between from
    // running with the slot chosen on the old page.
    home->selection = HomeSelection::slotOnPage(0);
    home->loadGuardianPlayer();
    home->setSelectedEnhanceFlag();
    setArrowDisableEnable();
    // Moves the lit frame and the preview to the new page's first slot. This also happens when
    // paging on the enhance tab, as the tab is not tested.
    selectSlot(1);
    setFlag(buttonArrowRightAnimate, "isClicked", true);
    setFlag(buttonArrowRightEnhanceAnimate, "isClicked", true);
    startRoutine(waitArrowClickedAnimate());
}

void TouchControllerHome::previousPageGuardianSlot() {
    HomeCollection* home = collection;
    if (!home || anyPopupShown()) return;
    // Page 1 is the lower bound, so pageMax is not needed here. The steps after it keep the order
    // of nextPageGuardianSlot().
    if (home->page <= 1) return;
    home->page -= 1;
    home->selection = HomeSelection::slotOnPage(0);
    home->loadGuardianPlayer();
    home->setSelectedEnhanceFlag();
    setArrowDisableEnable();
    selectSlot(1);
    setFlag(buttonArrowLeftAnimate, "isClicked", true);
    setFlag(buttonArrowLeftEnhanceAnimate, "isClicked", true);
    startRoutine(waitArrowClickedAnimate());
}

Routine TouchControllerHome::waitArrowClickedAnimate() {
    co_await wait(0.1f);
    // Clears all four arrows, so one routine serves both directions and both grids.
    for (Animator* arrow : {buttonArrowRightAnimate, buttonArrowLeftAnimate, buttonArrowRightEnhanceAnimate,
                            buttonArrowLeftEnhanceAnimate})
        setFlag(arrow, "isClicked", false);
}

// [SECTION] Popups and ways out

void TouchControllerHome::closeOfferPopup() {
    // Closes whichever of the three notices is up; the confirmation popups are not touched.
    setShown(PopupOffer, false);
    setShown(PopupSuccess, false);
    setShown(PopupResetSuccess, false);
}

void TouchControllerHome::goToShop() { changeScene(*this, transition, SceneId::Shop); }
void TouchControllerHome::goToCity() { changeScene(*this, transition, SceneId::City); }

void TouchControllerHome::clickAnimate(Animator* animator) {
    // The null test belongs here, as waitClickAnimate() uses the pointer unchecked after its wait.
    if (!animator) return;
    animator->setBool("isClicked", true);
    startRoutine(waitClickAnimate(animator));
}

Routine TouchControllerHome::waitClickAnimate(Animator* animator) {
    co_await wait(0.1f);
    animator->setBool("isClicked", false);
}

}  // namespace numeria
