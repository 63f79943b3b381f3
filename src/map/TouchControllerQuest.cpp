/*
 * Turns button taps into changes of one shared selection and into scene changes. A stage tap
 * resets the selection to level 1 and then goes through the "Easy" path, so stage, difficulty and
 * level taps all end by rerunning LevelSelect and redrawing the cost. The selected stage and level
 * live in stageInfoEngine, while the last accepted difficulty is also kept here for the story
 * check. toBattle reads that selection, and every exit ends in leaveFor.
 */
#include "map/TouchControllerQuest.h"

#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"
#include "engine/Settings.h"
#include "common/BattleHandover.h"
#include "map/MapRules.h"
#include "map/MapWidgets.h"
#include "map/StageInfoEngine.h"
#include "common/LoadGameInfo.h"
#include "save/SaveSystem.h"
#include "common/SceneChange.h"
#include "common/Transition.h"

namespace numeria {
namespace {

// Accepts null, so a scene built without some popup or tips element still works.
void setShown(Element* e, bool shown) {
    if (e) e->setShown(shown);
}

// Seconds a difficulty button keeps "isClicked" set.
constexpr float kClickReset = 0.1f;

}  // namespace

void TouchControllerQuest::Start() {
    Scene& s = scene();
    if (boxPopupQuest) boxPopupQuest->hide();
    loadGameInfo = s.findObjectOfType<LoadGameInfo>();
    transition = s.findObjectOfType<Transition>();
    difficulty = "Easy";
    // No stage has been picked yet, so this shows the plain energyCost; selectedCost takes over
    // with the first selection.
    if (costEnergy && stageInfoEngine) costEnergy->txt().value = std::to_string(stageInfoEngine->energyCost);
    // A story dialog that could no longer pay its battle sent the player back here.
    if (story_keys::kStoryEnergyShort.get() == 1) {
        // Cleared as it is read, so the offer appears once per return and not on later visits to
        // the map.
        story_keys::kStoryEnergyShort.set(0);
        setShown(PopupOffer, true);
    }
}

HandedParts TouchControllerQuest::handedParts() const {
    return HandedParts()
        .part("BoxPopupQuest", boxPopupQuest)
        .part("BackgroundStagePreview", backgroundStagePreview)
        .part("StageInfoEngine", stageInfoEngine)
        .part("LevelSelectionFlag", levelSelectionFlag)
        .part("PopupOffer", PopupOffer)
        .part("PopupWarningLimitSlot", PopupWarningLimitSlot)
        .part("buttonEasy", buttonClickEasyAnimate)
        .part("buttonNormal", buttonClickNormalAnimate)
        .part("buttonHard", buttonClickHardAnimate)
        .part("BackToCity", circleMapAnimate)
        .part("costEnergy", costEnergy)
        .part("tipsScreenBattle", tipsScreenBattle)
        .part("tipsScreenCity", tipsScreenCity)
        .part("tipsScreenShop", tipsScreenShop)
        .part("tipsScreenHome", tipsScreenHome);
}

void TouchControllerQuest::selectStage(const std::string& name) {
    if (isLeavingScene(*this) || !stageInfoEngine) return;
    stageInfoEngine->stage = name;
    if (backgroundStagePreview) {
        backgroundStagePreview->bg = name;
        backgroundStagePreview->setStage();
    }
    // The level must be set before LevelSelect, which works on the component's current selection.
    stageInfoEngine->level = 1;
    stageInfoEngine->LevelSelect();
    if (boxPopupQuest) boxPopupQuest->show();
    if (levelSelectionFlag) levelSelectionFlag->to(1);
    select_easy();
}

void TouchControllerQuest::select_easy() {
    selectDifficulty("Easy", buttonClickEasyAnimate);
    // Runs on every stage tap through selectStage, and also hides an earlier warning once a slot
    // is free. Normal and Hard leave the warning as it stands.
    if (stageInfoEngine) setShown(PopupWarningLimitSlot, !stageInfoEngine->isSlotFree());
    refreshCost();
}

void TouchControllerQuest::selectDifficulty(const std::string& d, Animator* animator) {
    if (isLeavingScene(*this) || !stageInfoEngine) return;
    // A refused difficulty leaves stage, level and cost as they were, though its button still
    // plays the click. An accepted one returns to level 1: going from level 5 on "Easy" to "Hard"
    // selects level 1 on "Hard".
    if (stageInfoEngine->checkAccessDifficulty(d)) {
        stageInfoEngine->setDifficulty(d);
        if (levelSelectionFlag) levelSelectionFlag->to(1);
        stageInfoEngine->level = 1;
        stageInfoEngine->LevelSelect();
        difficulty = d;
    }
    if (animator) animator->setBool("isClicked", true);
    startRoutine(waitClickDifficultyAnimate());
    refreshCost();
}

// Clears all three buttons, so it needs no record of which one was pressed.
Routine TouchControllerQuest::waitClickDifficultyAnimate() {
    co_await wait(kClickReset);
    for (Animator* animator : {buttonClickEasyAnimate, buttonClickNormalAnimate, buttonClickHardAnimate})
        if (animator) animator->setBool("isClicked", false);
}

void TouchControllerQuest::level(int n) {
    // The access check comes last because it needs the component; a refused level changes nothing.
    if (isLeavingScene(*this) || !stageInfoEngine || !stageInfoEngine->checkAccessLevel(n)) return;
    stageInfoEngine->level = n;
    stageInfoEngine->LevelSelect();
    if (levelSelectionFlag) levelSelectionFlag->to(n);
    refreshCost();
}

// Dereferences stageInfoEngine unchecked, so callers must test it first. The label and the charge
// both use this result, which keeps the price shown equal to the price paid.
int TouchControllerQuest::selectedCost() const {
    return levelEnergyCost(stageInfoEngine->stage, stageInfoEngine->level, stageInfoEngine->energyCost,
                           stageInfoEngine->energyCostBoss);
}

void TouchControllerQuest::refreshCost() {
    if (costEnergy && stageInfoEngine) costEnergy->txt().value = std::to_string(selectedCost());
}

void TouchControllerQuest::toBattle() {
    if (isLeavingScene(*this) || !stageInfoEngine) return;
    const int cost = selectedCost();
    // Energy equal to the cost is enough: with a cost of 5, a player holding 5 may start and one
    // holding 4 gets the offer.
    if (SaveSystem::LoadPlayer().energy < cost) {
        setShown(PopupOffer, true);
        return;
    }
    const auto story = storyRedirect(SaveSystem::LoadStageProgress(), stageInfoEngine->stage,
                                     stageInfoEngine->level, difficulty);
    // Must return before the charge below, since the dialog takes the energy itself; falling
    // through would make the player pay twice.
    if (story) {
        SaveSystem::ChangeGameProgress({.step = *story});
        leaveFor(tipsScreenBattle, SceneId::Dialog);
        return;
    }
    SaveSystem::PlayerStatusChanges({.energy = -cost});
    handover::kCurScene.set(handover::kSceneBattle);
    handover::kNextGrade.set("");
    leaveFor(tipsScreenBattle, SceneId::Battle);
}

void TouchControllerQuest::toCity() {
    if (isLeavingScene(*this)) return;
    if (circleMapAnimate) circleMapAnimate->setBool("isClicked", true);
    leaveFor(tipsScreenCity, SceneId::City);
}

void TouchControllerQuest::goToShop() { leaveFor(tipsScreenShop, SceneId::Shop); }
void TouchControllerQuest::goToHome() { leaveFor(tipsScreenHome, SceneId::Home); }

void TouchControllerQuest::leaveFor(Element* tips, SceneId target) {
    // goToShop and goToHome come here without a check of their own, so this guard is what stops
    // their repeated taps.
    if (isLeavingScene(*this)) return;
    setShown(tips, true);
    changeScene(*this, transition, target);
}

void TouchControllerQuest::closePopupOffer() {
    // One close action serves both popups, whichever is showing.
    setShown(PopupOffer, false);
    setShown(PopupWarningLimitSlot, false);
}

void TouchControllerQuest::stagePopupClose() {
    if (boxPopupQuest) boxPopupQuest->hide();
}

}  // namespace numeria
