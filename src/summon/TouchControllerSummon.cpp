/*
 * Turns button taps on the summon screen into draws, popups, page flips and scene changes. Start
 * finds the partner objects by their type, while the elements and animators are bound by name
 * through handedParts. Both draw buttons meet in initiate, which either hands the draw to
 * generateSummon or ends in refuse with a popup. Partners and elements may be null, so they are
 * tested before use and a missing one makes its step do nothing.
 */
#include "summon/TouchControllerSummon.h"

#include "engine/Element.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"
#include "summon/GenerateSummon.h"
#include "common/LoadGameInfo.h"
#include "save/SaveSystem.h"
#include "common/SceneChange.h"
#include "common/Transition.h"
#include "common/AdMobEngine.h"

namespace numeria {
namespace {

// Accepts null, so callers can pass a part that was not bound without testing it first.
void show(Element* e, bool shown) {
    if (e) e->setShown(shown);
}

}  // namespace

// Leaves a pointer null when the scene has no object of that type; the draw methods test for this.
void TouchControllerSummon::Start() {
    Scene& s = scene();
    generateSummon = s.findObjectOfType<GenerateSummon>();
    loadGameInfo = s.findObjectOfType<LoadGameInfo>();
    adMobEngine = s.findObjectOfType<AdMobEngine>();
    transition = s.findObjectOfType<Transition>();
    box = Box::MainMenu;
}

// The names are the keys and need not match the members: "fragmentPopup" binds
// PopupFragmentResult. An entry labelled "animator" sits beside the plain element of the same
// name, so the two must stay distinct.
HandedParts TouchControllerSummon::handedParts() const {
    return HandedParts()
        .part("PopupOffer", PopupOffer)
        .part("PopupLimitSlot", PopupLimitSlot)
        .part("PopupAdsNotReady", PopupAdsNotReady)
        .part("PopupDrawDetail", PopupDrawDetail)
        .part("ConfirmationOffer", ConfirmationOffer)
        .part("buttonArrowRightDraw", buttonArrowRightDrawAnimate)
        .part("buttonArrowLeftDraw", buttonArrowLeftDrawAnimate)
        .part("popupDrawNormal", popupDrawNormal)
        .part("popupDrawRare", popupDrawRare)
        .part("popupDrawNormal animator", popupDrawNormalAnimate)
        .part("popupDrawRare animator", popupDrawRareAnimate)
        .part("ScreenFragmentSummon", ScreenFragmentSummon)
        .part("fragmentPopup", PopupFragmentResult)
        .family("ShowFragmentSelect", showFragmentSelect)
        .part("ArrowFragmentLeft", arrowFragmentLeft)
        .part("ArrowFragmentRight", arrowFragmentRight)
        .part("ArrowFragmentLeft animator", buttonArrowLeftAnimate)
        .part("ArrowFragmentRight animator", buttonArrowRightAnimate)
        .part("TouchSwap", touchSwap);
}

// [SECTION] Draws

void TouchControllerSummon::initiateNormalSummon() { initiate(false); }

void TouchControllerSummon::initiateRareSummon() { initiate(true); }

// A due free draw takes its own branch, which returns on every path, so the balance is never
// compared for it.
void TouchControllerSummon::initiate(bool rare) {
    if (!generateSummon) {
        Log::line("SUMMON: the scene has no draw logic; the draw button does nothing");
        return;
    }
    const char* type = rare ? "rare" : "normal";
    // Loaded anew on each tap, so the price test sees the balance as saved at that moment.
    const PlayerData player = SaveSystem::LoadPlayer();
    if (rare ? generateSummon->isFreeRareDraw : generateSummon->isFreeNormalDraw) {
        if (!generateSummon->isSlotFree()) return refuse(PopupLimitSlot, nullptr);
        // With a video shown, the draw comes with its reward.
        if (adMobEngine && adMobEngine->ShowVideoRewardAd(rare ? "SummonRare" : "SummonNormal")) return;
        generateSummon->drawSummon(type);
        return;
    }
    // The comparison is strict, so an exact balance is enough: at a price of 200, 200 gems pass
    // and 199 are refused. Being tested before the slot, a lack of money decides which popup shows
    // when both tests would fail.
    if (rare ? player.gem < generateSummon->costGemRare : player.gold < generateSummon->costGoldNormal)
        return refuse(PopupOffer, rare ? "You doesn't have enough gems." : "You doesn't have enough golds.");
    if (!generateSummon->isSlotFree()) return refuse(PopupLimitSlot, nullptr);
    generateSummon->drawSummon(type);
}

// A null text leaves ConfirmationOffer as it was, which suits the slot popup because that text
// belongs to PopupOffer. The text is set before the popup appears.
void TouchControllerSummon::refuse(Element* popup, const char* text) {
    if (text && ConfirmationOffer) ConfirmationOffer->txt().value = text;
    show(popup, true);
}

void TouchControllerSummon::initiateNormalSummonAdsNotReady() {
    if (generateSummon) generateSummon->drawSummon("normal");
    show(PopupAdsNotReady, false);
}

void TouchControllerSummon::initiateRareSummonAdsNotReady() {
    if (generateSummon) generateSummon->drawSummon("rare");
    show(PopupAdsNotReady, false);
}

// Reveals the result through showSummonedGuardian; the draw itself is requested in initiate.
void TouchControllerSummon::drawSummon() {
    if (generateSummon) generateSummon->showSummonedGuardian();
}

void TouchControllerSummon::backStartPage() {
    if (generateSummon) generateSummon->hideAllBackground();
}

// [SECTION] Draw details

void TouchControllerSummon::openDrawDetailList() { show(PopupDrawDetail, true); }

void TouchControllerSummon::closeDrawDetailList() {
    show(PopupDrawDetail, false);
    showDetailPage(false);  // the next opening starts on the rare page
}

void TouchControllerSummon::nextArrowToNormalSummonDetail() { showDetailPage(true); }

void TouchControllerSummon::prevArrowToRareSummonDetail() { showDetailPage(false); }

// Sets both pages and both arrows to opposite states from one flag, so the result does not depend
// on the page shown before. With normal true, the right arrow gets isClicked true and the left one
// false.
void TouchControllerSummon::showDetailPage(bool normal) {
    if (buttonArrowRightDrawAnimate) buttonArrowRightDrawAnimate->setBool("isClicked", normal);
    if (buttonArrowLeftDrawAnimate) buttonArrowLeftDrawAnimate->setBool("isClicked", !normal);
    if (popupDrawNormalAnimate) popupDrawNormalAnimate->setBool("isShow", normal);
    if (popupDrawRareAnimate) popupDrawRareAnimate->setBool("isShow", !normal);
    // The pages also show and hide, so the page in front is the only one drawn and tapped.
    show(popupDrawNormal, normal);
    show(popupDrawRare, !normal);
}

// [SECTION] Popups and ways out

void TouchControllerSummon::closePopupOffer() {
    // One close action serves all three popups, so it need not know which is open.
    show(PopupOffer, false);
    show(PopupLimitSlot, false);
    show(PopupAdsNotReady, false);
}

void TouchControllerSummon::goToShop() { changeScene(*this, transition, SceneId::Shop); }

void TouchControllerSummon::goToHome() { changeScene(*this, transition, SceneId::Home); }

}  // namespace numeria
