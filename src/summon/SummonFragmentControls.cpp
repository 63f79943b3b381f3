// TouchControllerSummon, fragment screen: opening and closing it, slot selection,
// paging by arrow and swipe, and the merge button.
#include <string>

#include "engine/Element.h"
#include "engine/PictureHolder.h"
#include "engine/Scene.h"
#include "common/SwipeDetector.h"
#include "summon/FragmentRules.h"
#include "summon/GenerateSummon.h"
#include "summon/TouchControllerSummon.h"

namespace numeria {

// Swipes count only while the fragment screen is the open box. A left swipe does what the left
// arrow does, and the page methods hold the limits.
void TouchControllerSummon::Update() {
    if (box != Box::Fragment || !touchSwap) return;
    if (touchSwap->swipeDirection == Swipe::Left) previousPageGuardianSlot();
    else if (touchSwap->swipeDirection == Swipe::Right) nextPageGuardianSlot();
}

// The page is set before the load, which fills the current page, and the panels are filled before
// the screen is shown.
void TouchControllerSummon::openFragmentsSummon() {
    if (!generateSummon) return;
    generateSummon->selectedIndex = 0;
    generateSummon->page = 1;
    generateSummon->setLoadFragmentData();
    selectSlot(1);
    setArrowDisableEnable();
    if (ScreenFragmentSummon) ScreenFragmentSummon->setShown(true);
    box = Box::Fragment;
}

void TouchControllerSummon::backtoMenuSummon() {
    if (ScreenFragmentSummon) ScreenFragmentSummon->setShown(false);
    box = Box::MainMenu;
}

void TouchControllerSummon::unselectSlotAll() {
    for (PictureHolder* frame : showFragmentSelect)
        if (frame) frame->setSprite(SlotItem);
}

// Slots count from 1, the index from 0: slot 3 stores 2. previewSelectedGuardian then adds the
// page to selectedIndex, so the index has to be written afresh before each preview or the page
// would be added twice.
void TouchControllerSummon::selectSlot(int slot) {
    if (!generateSummon || slot < 1 || slot > 12) return;
    unselectSlotAll();
    if (PictureHolder* frame = showFragmentSelect[static_cast<size_t>(slot - 1)]) frame->setSprite(SlotItemSelected);
    generateSummon->selectedIndex = slot - 1;
    generateSummon->previewSelectedGuardian();
}

// Run this after page or pageMax changes. Picture and idle animation follow the same verdict, so
// an arrow that cannot turn the page also stops idling.
void TouchControllerSummon::setArrowDisableEnable() {
    if (!generateSummon) return;
    const FragmentArrows arrows = fragmentArrows(generateSummon->page, generateSummon->pageMax);
    const bool left = arrows.left, right = arrows.right;
    if (arrowFragmentLeft) arrowFragmentLeft->setSprite(left ? SlotNavigationEnabled : SlotNavigationDisabled);
    if (arrowFragmentRight) arrowFragmentRight->setSprite(right ? SlotNavigationEnabled : SlotNavigationDisabled);
    if (buttonArrowLeftAnimate) buttonArrowLeftAnimate->setBool("isIddle", left);
    if (buttonArrowRightAnimate) buttonArrowRightAnimate->setBool("isIddle", right);
}

void TouchControllerSummon::nextPageGuardianSlot() {
    // Also covers the empty list, whose pageMax is 0.
    if (!generateSummon || generateSummon->pageMax < 2 || generateSummon->page >= generateSummon->pageMax) return;
    turnPage(+1, buttonArrowRightAnimate);
}

void TouchControllerSummon::previousPageGuardianSlot() {
    if (!generateSummon || generateSummon->page <= 1) return;
    turnPage(-1, buttonArrowLeftAnimate);
}

// Tests neither the limits nor generateSummon; both callers do that first. The new page is loaded
// before slot 1 is selected, so the preview reads the new entries.
void TouchControllerSummon::turnPage(int step, Animator* arrow) {
    generateSummon->page += step;
    generateSummon->selectedIndex = 0;
    generateSummon->setLoadFragmentData();
    setArrowDisableEnable();
    selectSlot(1);
    if (arrow) arrow->setBool("isClicked", true);
    startRoutine(waitArrowClickedAnimate(0.1f));
}

// Clears both arrows, so it need not know which one was clicked.
Routine TouchControllerSummon::waitArrowClickedAnimate(float seconds) {
    co_await wait(seconds);
    if (buttonArrowLeftAnimate) buttonArrowLeftAnimate->setBool("isClicked", false);
    if (buttonArrowRightAnimate) buttonArrowRightAnimate->setBool("isClicked", false);
}

void TouchControllerSummon::summonFragment() {
    if (!generateSummon) return;
    // fragmentSummon leaves the slot test to its caller, so it must come first here.
    if (!generateSummon->isSlotFree()) {
        if (PopupLimitSlot) PopupLimitSlot->setShown(true);
        return;
    }
    generateSummon->fragmentSummon();
}

void TouchControllerSummon::closeFragmentPopup() {
    if (PopupFragmentResult) PopupFragmentResult->setShown(false);
}

}  // namespace numeria
