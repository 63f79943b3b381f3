// The battle side of TouchController: start button, summon, pad, exit popup, release.
#include <string>

#include "battle/Calculate.h"
#include "battle/CounterTime.h"
#include "battle/MainEnemy.h"
#include "battle/MainEnemyTimer.h"
#include "battle/MainSummon.h"
#include "battle/MainSummonSp.h"
#include "battle/TouchController.h"
#include "battle/TutorialBattle.h"
#include "engine/Element.h"
#include "engine/Scene.h"
#include "data/StoryStep.h"
#include "engine/SceneParts.h"
#include "save/SaveSystem.h"
#include "battle/ShowMonsterEngine.h"

namespace numeria {
namespace {

// The pad's buttons by element name, in the order of padAnimate.
constexpr const char* kPadButtons[] = {
    "Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7",
    "Button8", "Button9", "Button0", "ButtonMinus", "ButtonDelete", "ButtonOK",
};

constexpr const char* kSummonAnimators[] = {
    "SummonCardDrop", "SummonCircle", "SummonAura", "SummonGuardian",
    "SummonShadow", "SummonOperatorsFront", "SummonOperatorsBack", "SummonParticle",
};

}  // namespace

void TouchController::findBattlePartners() {
    Scene& s = scene();
    showMonsterEngine = s.findObjectOfType<ShowMonsterEngine>();
    mainEnemy = s.findObjectOfType<MainEnemy>();
    counterTime = s.findObjectOfType<CounterTime>();
    mainEnemyTimer = s.findObjectOfType<MainEnemyTimer>();
    mainSummonSp = s.findObjectOfType<MainSummonSp>();
    mainSummon = s.findObjectOfType<MainSummon>();
    PopupExit = s.find("PopupExit");
    showTutorial = s.find("ShowTutorial");
    exitButton = s.find("ButtonExit");
    initiateScreen = s.find("InitiateScreen");
    adMobEngine = s.findObjectOfType<AdMobEngine>();
    BoxLevelup = s.find("BoxLevelup");
    PopupAdsNotReady = s.find("PopupAdsNotReady");
    for (std::size_t i = 0; i < summonAnimators.size(); ++i) summonAnimators[i] = animatorOf(s, kSummonAnimators[i]);
    summonGuardian = animatorOf(s, "SummonGuardian");
    summonShadow = animatorOf(s, "SummonShadow");
    summonCardSet = soundOf(s, "SummonCardSet");
    summonCircleEffect = soundOf(s, "SummonCircleEffect");
    summonSoundD = soundOf(s, "SummonSoundD");
    summonSoundC = soundOf(s, "SummonSoundC");
    summonSoundB = soundOf(s, "SummonSoundB");
    summonSoundA = soundOf(s, "SummonSoundA");
    summonSoundS = soundOf(s, "SummonSoundS");
    for (std::size_t i = 0; i < padAnimate.size(); ++i) padAnimate[i] = animatorOf(s, kPadButtons[i]);
    initiateScreenAnimate = animatorOf(s, "InitiateScreen");
    buttonStartSummonAnimate = animatorOf(s, "ButtonStartSummon");
    buttonExitAnimate = animatorOf(s, "ButtonExit");
    isBattleClicked = false;
    isFightBegun = false;
}

// [SECTION] Start and summon

void TouchController::PressStartBattle() {
    if (isBattleClicked || !calculate) return;
    isBattleClicked = true;
    setFlag(initiateScreenAnimate, "isClicked", true);
    setFlag(buttonStartSummonAnimate, "isClicked", true);
    startRoutine(waitClickedBattleButtonAnimate());
    // The start screen has done its work; it must not stand over the field and the pad.
    if (initiateScreen) initiateScreen->setShown(false);

    // The roster writes the slot settings that the enemy side reads below, in this frame.
    if (showMonsterEngine) showMonsterEngine->setMonster();
    if (mainSummon) mainSummon->setSummonBaseStat();
    if (counterTime && mainSummon) counterTime->refill(mainSummon->time);
    calculate->randomQuestion();
    for (Animator* animator : summonAnimators) setFlag(animator, "startSummon", true);
    if (mainEnemy) mainEnemy->setInitialStat();
    startRoutine(callingAnimationSummon());

    const int progress = SaveSystem::LoadGameProgress().progress;
    if (isTutorialStep(progress)) {
        // The tutorial battles are played to the end: no way out of them.
        if (exitButton) exitButton->position = {99999, 99999, 0};
        if (progress == StoryStep::BeginingAfterTutor && mainSummonSp) mainSummonSp->showSPFull();
    }
}

Routine TouchController::callingAnimationSummon() {
    co_await wait(1.0f);
    play(summonCardSet);
    co_await wait(0.2f);
    play(summonCircleEffect);
    co_await wait(2.0f);

    playArrivalSound();
    if (mainSummon) mainSummon->setSummonSizeMovement();
    for (Animator* animator : summonAnimators) setFlag(animator, "startSummon", false);
    const bool frontBack = mainSummon && mainSummon->movement == "frontback";
    for (Animator* unit : {summonGuardian, summonShadow}) {
        setFlag(unit, "startIddleFB", frontBack);
        setFlag(unit, "startIddle", !frontBack);
    }

    const int progress = SaveSystem::LoadGameProgress().progress;
    if (progress >= StoryStep::BeginingAfterSummonPhi) {
        startClocks(true);
        calculate->unlockAnswer();
        if (mainEnemyTimer) mainEnemyTimer->initiate();
    } else {
        // The tutorial lets the fight begin (startBattleAfterTutorial).
        if (showTutorial) showTutorial->setShown(true);
    }
}

void TouchController::playArrivalSound() {
    switch (mainSummon && mainSummon->grade ? *mainSummon->grade : Grade::E) {
        case Grade::D: play(summonSoundD); break;
        case Grade::C: play(summonSoundC); break;
        case Grade::B: play(summonSoundB); break;
        case Grade::A: play(summonSoundA); break;
        case Grade::S: play(summonSoundS); break;
        case Grade::E: break;  // no guardian, or none of the five: no arrival sound
    }
}

void TouchController::startBattleAfterTutorial() {
    if (showTutorial) showTutorial->setShown(false);
    startClocks(true);
    if (calculate) calculate->unlockAnswer();
    if (mainEnemyTimer) mainEnemyTimer->initiate();
}

void TouchController::startClocks(bool sp) {
    isFightBegun = true;
    if (counterTime) counterTime->setRunning(true);
    if (mainSummonSp && sp) mainSummonSp->setCharging(true);
    if (mainEnemyTimer) mainEnemyTimer->setRunning(true);
}

// [SECTION] Answer pad: the key waits in Calculate for its next input step.

void TouchController::pressPad(int index, const char* key) {
    setFlag(padAnimate[static_cast<std::size_t>(index)], "isClicked", true);
    startRoutine(waitClickedBattleButtonAnimate());
    if (calculate) calculate->pressKey(key);
}

void TouchController::Press1() { pressPad(0, "1"); }
void TouchController::Press2() { pressPad(1, "2"); }
void TouchController::Press3() { pressPad(2, "3"); }
void TouchController::Press4() { pressPad(3, "4"); }
void TouchController::Press5() { pressPad(4, "5"); }
void TouchController::Press6() { pressPad(5, "6"); }
void TouchController::Press7() { pressPad(6, "7"); }
void TouchController::Press8() { pressPad(7, "8"); }
void TouchController::Press9() { pressPad(8, "9"); }
void TouchController::Press0() { pressPad(9, "0"); }
void TouchController::PressMinus() { pressPad(10, "minus"); }
void TouchController::PressDelete() { pressPad(11, "delete"); }
void TouchController::PressOK() { pressPad(12, "ok"); }

// [SECTION] Skill button

void TouchController::UseBattleSkill() {
    if (!calculate || calculate->isBattleOver()) return;
    if (SaveSystem::LoadGameProgress().progress == StoryStep::BeginingAfterTutor && mainSummonSp && mainSummon) {
        // The skill tutorial: the button stands from the start but acts only once the
        // guide has reached its last line; a press fills the gauge and begins the fight,
        // whose gauge then waits for the skill's end.
        if (const auto* guide = scene().findObjectOfType<ShowTutorialBattleEvent>(); guide && !guide->isSkillAllowed())
            return;
        mainSummonSp->fillAtOnce();
        if (!isFightBegun) startBattleAfterTutorial();
        mainSummonSp->setCharging(false);
    }
    calculate->GuardianSkillActivated();
}

// [SECTION] Exit popup and button release

void TouchController::popupExitShow() {
    // Once the battle is over the result popup leads on; pausing stands for nothing.
    if (calculate && calculate->isBattleOver()) return;
    setFlag(buttonExitAnimate, "isClicked", true);
    startRoutine(waitClickedBattleButtonAnimate());
    if (counterTime) counterTime->setRunning(false);
    if (mainEnemyTimer) mainEnemyTimer->setRunning(false);
    if (mainSummonSp) mainSummonSp->setCharging(false);
    if (PopupExit) PopupExit->setShown(true);
}

void TouchController::popupExitCancel() {
    if (PopupExit) PopupExit->setShown(false);
    // A battle that ended behind the popup (a hit in flight took the last enemy) keeps
    // its clocks stopped.
    if (calculate && calculate->isBattleOver()) return;
    // Closed during the summon, the popup leaves the clocks to the summon's end: started
    // here, the battle time and the enemy's countdown would run before the guardian is on.
    if (!isFightBegun) return;
    // A full gauge waits for its skill, and a draining one stops and starts itself.
    const bool full = mainSummon && mainSummon->isSpFull();
    const bool draining = mainSummonSp && mainSummonSp->isEffectActive();
    startClocks(!full && !draining);
}

Routine TouchController::waitClickedBattleButtonAnimate() {
    co_await wait(0.1f);
    for (Animator* pad : padAnimate) setFlag(pad, "isClicked", false);
    setFlag(buttonExitAnimate, "isClicked", false);
    setFlag(buttonStartSummonAnimate, "isClicked", false);
}

}  // namespace numeria
