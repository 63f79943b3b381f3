// The city controller: hub buttons, the encyclopedia popup's slots, pages and claim.
#include "city/TouchControllerCity.h"

#include "engine/Element.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"
#include "common/ElementSetters.h"
#include "common/ShowPictures.h"
#include "common/SwipeDetector.h"
#include "city/CityEngine.h"
#include "city/EncyclopediaPictures.h"
#include "city/EncyclopediaRules.h"
#include "common/LoadGameInfo.h"
#include "common/SceneChange.h"
#include "common/Transition.h"

namespace numeria {

// Looks up the two parts the builder does not hand over, then sets pagePopup to match the hidden
// popup; Update goes by pagePopup, not by the element.
void TouchControllerCity::Start() {
    // The screen's parts come from the builder; the header and transition are the kit's.
    Scene& s = scene();
    transition = s.findObjectOfType<Transition>();
    loadGameInfo = s.findObjectOfType<LoadGameInfo>();

    setShown(popUpEncyclopedia, false);
    pagePopup = Page::Main;
}

// Names each pointer the builder fills, for checkHanded to go through once the scene is built.
// transition and loadGameInfo are left out because Start looks them up itself.
HandedParts TouchControllerCity::handedParts() const {
    return HandedParts()
        .part("CityEngine", cityEngine)
        .part("ArrowLeft", arrowLeft)
        .part("ArrowRight", arrowRight)
        .family("ShowEncyclopediaSlot", showEncyclopediaSlot)
        .part("ToHome", circleHomeAnimate)
        .part("ToSummon", circleSummonAnimate)
        .part("ToShop", circleShopAnimate)
        .part("ToAcademy", circleAcademyAnimate)
        .part("ToMap", circleMapAnimate)
        .part("ArrowRight animator", buttonArrowRightAnimate)
        .part("ArrowLeft animator", buttonArrowLeftAnimate)
        .part("popUpEncyclopedia", popUpEncyclopedia)
        .part("popupReceiveGem", popupReceiveGem)
        .part("tipsScreenHome", tipsScreenHome)
        .part("tipsScreenSummon", tipsScreenSummon)
        .part("tipsScreenShop", tipsScreenShop)
        .part("tipsScreenAcademy", tipsScreenAcademy)
        .part("tipsScreenMap", tipsScreenMap)
        .part("TouchSwap", touchSwap);
}

// Swipes call the same methods as the arrow buttons, so they meet the same page limits and click
// animation.
void TouchControllerCity::Update() {
    if (pagePopup != Page::Encyclopedia || !touchSwap) return;
    if (touchSwap->swipeDirection == Swipe::Left) previousPageGuardianSlot();
    else if (touchSwap->swipeDirection == Swipe::Right) nextPageGuardianSlot();
}

// [SECTION] Hub buttons

void TouchControllerCity::toHome() { leaveFor(tipsScreenHome, circleHomeAnimate, SceneId::Home); }
void TouchControllerCity::toAcademy() { leaveFor(tipsScreenAcademy, circleAcademyAnimate, SceneId::Academy); }
void TouchControllerCity::toSummonCircle() { leaveFor(tipsScreenSummon, circleSummonAnimate, SceneId::Summon); }
void TouchControllerCity::toShop() { leaveFor(tipsScreenShop, circleShopAnimate, SceneId::Shop); }
void TouchControllerCity::toQuest() { leaveFor(tipsScreenMap, circleMapAnimate, SceneId::Map); }

// Shared way out for the five hub buttons. The first tap wins: once the scene is being left, later
// taps return before showing another tips screen.
void TouchControllerCity::leaveFor(Element* tipsScreen, Animator* clickAnimate, SceneId target) {
    if (isLeavingScene(*this)) return;
    setShown(tipsScreen, true);
    setFlag(clickAnimate, "isClicked", true);  // the button leaves with the scene: never cleared
    changeScene(*this, transition, target, SceneWait::shortThenLong());
}

// [SECTION] Encyclopedia popup

void TouchControllerCity::encyclopediaPopupOpen() {
    if (!cityEngine) return;
    // Loading precedes the arrows and the preview, which work from the engine's state. page is not
    // reset here, while the selection goes back to the first slot.
    cityEngine->loadEncyclopedia();
    cityEngine->selectedIndex = 0;
    setArrowDisableEnable();
    selectSlot(1);
    setShown(popUpEncyclopedia, true);
    pagePopup = Page::Encyclopedia;
}

void TouchControllerCity::encyclopediaPopupClose() {
    setShown(popUpEncyclopedia, false);
    pagePopup = Page::Main;
}

// Slots count from 1 here but from 0 in the engine and the frame array: slot 5 lights frame 4 and
// sets selectedIndex to 4. selectedIndex must be set before the preview, which takes no argument.
void TouchControllerCity::selectSlot(int slot) {
    if (!cityEngine || slot < 1 || slot > kEncyclopediaPageSize) return;
    unselectSlotAll();
    showPicture(showEncyclopediaSlot[static_cast<std::size_t>(slot - 1)], SlotItemSelected);
    cityEngine->selectedIndex = slot - 1;
    cityEngine->previewSelectedGuardian();
}

void TouchControllerCity::unselectSlotAll() {
    for (ShowEncyclopediaSlot* frame : showEncyclopediaSlot) showPicture(frame, SlotItem);
}

// [SECTION] Paging

void TouchControllerCity::setArrowDisableEnable() {
    if (!cityEngine) return;
    // With one page or none both arrows are off; on page 1 of 33 only the right one is on. One
    // result drives picture and flag, so they agree.
    const EncyclopediaArrows arrows = encyclopediaArrows(cityEngine->page, cityEngine->pageMax);
    showPicture(arrowLeft, arrows.left ? SlotNavigationEnabled : SlotNavigationDisabled);
    showPicture(arrowRight, arrows.right ? SlotNavigationEnabled : SlotNavigationDisabled);
    setFlag(buttonArrowLeftAnimate, "isIddle", arrows.left);
    setFlag(buttonArrowRightAnimate, "isIddle", arrows.right);
}

void TouchControllerCity::nextPageGuardianSlot() {
    CityEngine* engine = cityEngine;
    // The arrow stays bound even when it looks disabled, so the limit is enforced here: page 33 of
    // 33 returns, as does a pageMax of 0 or 1.
    if (!engine || engine->pageMax < 2 || engine->page >= engine->pageMax) return;
    engine->page += 1;
    engine->selectedIndex = 0;
    engine->loadEncyclopedia();
    setArrowDisableEnable();
    selectSlot(1);
    setFlag(buttonArrowRightAnimate, "isClicked", true);
    startRoutine(waitArrowClickedAnimate());
}

void TouchControllerCity::previousPageGuardianSlot() {
    CityEngine* engine = cityEngine;
    // No pageMax test is needed going back: page 1 is the lower limit however many pages there
    // are.
    if (!engine || engine->page <= 1) return;
    engine->page -= 1;
    engine->selectedIndex = 0;
    engine->loadEncyclopedia();
    setArrowDisableEnable();
    selectSlot(1);
    setFlag(buttonArrowLeftAnimate, "isClicked", true);
    startRoutine(waitArrowClickedAnimate());
}

Routine TouchControllerCity::waitArrowClickedAnimate() {
    co_await wait(0.1f);
    setFlag(buttonArrowLeftAnimate, "isClicked", false);
    setFlag(buttonArrowRightAnimate, "isClicked", false);
}

// [SECTION] Gem bonus

void TouchControllerCity::getGemEncyclopedia() {
    // The claim button keeps its binding whatever its picture shows, so this test turns away taps
    // while the claim is off.
    if (!cityEngine || !cityEngine->isEnableGem) return;
    // The engine has the last word: on false, neither the bonus popup nor the reload happens.
    if (!cityEngine->getGemEncyclopediaWithCheck()) return;
    setShown(popupReceiveGem, true);
    if (loadGameInfo) loadGameInfo->loadGameInfoData();
}

void TouchControllerCity::closePopupReceiveGem() { setShown(popupReceiveGem, false); }

}  // namespace numeria
