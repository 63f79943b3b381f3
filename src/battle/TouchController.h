// TouchController: the controller of the battle scene.
//
// In TouchControllerBattle.cpp: the start button sets the enemies up,
// loads the guardian, asks the first question and plays the summon; 3.2 s later the
// fight begins (the three battle clocks run and answers can be sent), or at game
// progress 0 and 1 the tutorial panel shows and the fight waits for the tutorial. The
// answer pad stores its key for Calculate to act on in the next frame step. The exit
// popup pauses the clocks and resumes them. Every battle button shows "isClicked" for
// 0.1 s.
//
// Every way out closes the transition and loads through changeScene
// (common/SceneChange.h); the result button picks the way by game progress
// (TouchControllerExits.cpp). Once a way out has begun, the others are ignored: a
// second tap on the result button would otherwise run the next tutorial's hand-over
// too (progress and the owned guardians) before the scene is gone.
//
// In TouchControllerRewards.cpp: the result popup's video button (a "BattleReward" video
// after a win, a "BattleRevive" video after a loss, through the scene's AdMobEngine; the
// ads-not-ready popup when none is ready), the revive that the service calls back
// (reSummonActive: the guardian loaded again, the summon played again, and 3.2 s later
// the fight goes on against the enemies as they stood), and the buttons that close the
// level-up box and the ads-not-ready popup.
#pragma once

#include <array>

#include "common/AdMobEngine.h"
#include "engine/Component.h"

namespace numeria {

class Animator;
class Calculate;
class CounterTime;
class Element;
class MainEnemy;
class MainEnemyTimer;
class MainSummon;
class MainSummonSp;
class ShowMonsterEngine;
class SoundSource;
class Transition;

class TouchController : public Component, public BattleReviveReward {
public:
    SoundSource* buttonClick = nullptr;  // set in the scene
    Transition* transition = nullptr;    // found at start

    // [SECTION] Battle partners, found at start
    bool isBattleClicked = false;
    bool isFightBegun = false;  // the clocks were first started (summon's end or tutorial)
    Calculate* calculate = nullptr;
    ShowMonsterEngine* showMonsterEngine = nullptr;
    MainEnemy* mainEnemy = nullptr;
    CounterTime* counterTime = nullptr;
    MainSummonSp* mainSummonSp = nullptr;
    MainEnemyTimer* mainEnemyTimer = nullptr;
    MainSummon* mainSummon = nullptr;
    Element* PopupExit = nullptr;
    Element* showTutorial = nullptr;
    Element* exitButton = nullptr;
    Element* initiateScreen = nullptr;
    AdMobEngine* adMobEngine = nullptr;
    Element* BoxLevelup = nullptr;
    Element* PopupAdsNotReady = nullptr;
    // The eight animations of the summon: card, circle, aura, guardian, its shadow, the
    // operator signs in front and behind, particles.
    std::array<Animator*, 8> summonAnimators{};
    Animator* summonGuardian = nullptr;
    Animator* summonShadow = nullptr;
    SoundSource* summonCardSet = nullptr;
    SoundSource* summonCircleEffect = nullptr;
    SoundSource* summonSoundD = nullptr;
    SoundSource* summonSoundC = nullptr;
    SoundSource* summonSoundB = nullptr;
    SoundSource* summonSoundA = nullptr;
    SoundSource* summonSoundS = nullptr;
    // The result popup's hub buttons, handed over by the scene's builder.
    Animator* circleHomeAnimate = nullptr;
    Animator* circleSummonAnimate = nullptr;
    Animator* circleShopAnimate = nullptr;
    Animator* circleAcademyAnimate = nullptr;
    Animator* circleMapAnimate = nullptr;
    // The pad: 1..9, 0, minus, delete, OK, in that order.
    std::array<Animator*, 13> padAnimate{};
    Animator* initiateScreenAnimate = nullptr;
    Animator* buttonStartSummonAnimate = nullptr;
    Animator* buttonExitAnimate = nullptr;

    void Start() override;

    // [SECTION] Battle start, pad and exit popup
    void PressStartBattle();
    void startBattleAfterTutorial();
    void Press1();
    void Press2();
    void Press3();
    void Press4();
    void Press5();
    void Press6();
    void Press7();
    void Press8();
    void Press9();
    void Press0();
    void PressMinus();
    void PressDelete();
    void PressOK();
    // The skill button, shown while the gauge is full: fires the guardian's skill. In the
    // skill tutorial it fills the gauge first and lets the fight begin. Once the battle
    // is over it does nothing.
    void UseBattleSkill();
    void popupExitShow();
    void popupExitCancel();
    void WildCard() {}
    Routine waitClickedBattleButtonAnimate();

    // [SECTION] Result popup: video button, revive, level-up box (TouchControllerRewards.cpp)
    void clickAdRewardRevive();
    // The "BattleRevive" reward: revives the guardian and lets the fight go on.
    void reSummonActive() override;
    Routine reCallingAnimationSummon();
    void closePopupLevelUp();
    void closePopupAdsNotReady();

    // [SECTION] Ways out
    // Closes the transition and loads "CityScene" after 0.2 s + 1.8 s.
    void toCity();
    // Closes the transition and loads "DialogScene" after 1 s + 1 s.
    void toDialog();
    void toHome();
    void toAcademy();
    void toSummonCircle();
    void toShop();
    void toQuest();
    void toBattle();
    // The result button: on by game progress.
    void afterBatleRedirect();

private:
    void findBattlePartners();
    void pressPad(int index, const char* key);
    void startClocks(bool sp);
    // The summon's arrival sound for the guardian's grade (none for no grade).
    void playArrivalSound();
    Routine callingAnimationSummon();
};

}  // namespace numeria
