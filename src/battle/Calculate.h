// Calculate: the battle's rules component: the question loop, the damage hand-offs and
// the battle's one end.
//
// It makes the arithmetic questions from the handed-over operator shares and
// difficulty (settings "sel_rateplus", "sel_rateminus", "sel_ratemultiply",
// "sel_ratedivide", "sel_difficulty", read once at scene start), takes the answer typed
// on the pad (TouchController stores the pressed key in inputKey) or on the keyboard,
// and judges it on OK. A right answer sets its hit class and base damage and hands on to
// damage(); a wrong one shows "Answer Incorrect!!", costs 0.4 s, then asks the next.
//
// Gates: nothing is typed while the enemy side is not running (MainEnemy::startCounter);
// OK is refused while an answer is being resolved (isAttack, the answer lock: true from
// scene start until the fight begins) and while the battle clock stands (the exit popup,
// the battle's end), as such an answer could never be resolved.
//
// Keyboard: Space = OK, Backspace = delete, "-" or "+" = sign, the main-row digits;
// "w" answers the current question right as a critical hit (a debugging aid). Keys
// count in the frame they are released, like a tap on the pad.
//
// The battle is over once the last enemy falls, the guardian falls or time runs out:
// one mark (isBattleOver) set by whichever comes first and cleared only by a revive.
// While it is set no hit lands on either side, no second end runs, and the exit popup
// neither opens nor restarts a clock, so a battle never ends twice. BattleEnd() is the
// one place where a battle ends (CalculateBattleEnd.cpp); the win hand-over and the
// guardian's fall call it, then fill the result popup.
//
// The battle's record (BattleRecord: the won and lost counts, answers, copies and paid
// marks) is part of this component. BattleEnd pays it through the reward rules
// (BattleRewards.h), shows the level-up box when the level rose and runs the drop award
// (DropCardGuardian). The result popup's video button offers, once, half the rewards
// again after a win (AddRewardAfterAds, called by the rewarded-video service) or a
// revive after a loss (the controller's reSummonActive, then ReviveAfterAds). A reward
// is taken only for the video the button asked for, while the result popup is open
// and the scene is not being left: a late or repeated reward changes nothing.
//
// Hits (CalculateDamage.cpp): a right answer's damage goes to the enemy through a hit
// picture and the hit box, an enemy's blow through the received-hit rule, the return
// share and damage over time through the enemy-HP hand-over; the numbers come from the
// damage rules (DamageRules.h). Either side's HP changes only while the battle clock runs.
//
// The guardian's skill (CalculateSkills.cpp): the skill button fires the equipped
// species' skill from the skill tables (GuardianSkills.h): heals, shields, delayed hits
// and the default laser here, the effect skills through the SP gauge (MainSummonSp).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "battle/BattleTotals.h"
#include "battle/GuardianSkills.h"
#include "battle/TypedAnswer.h"
#include "common/AdMobEngine.h"
#include "engine/Component.h"

namespace numeria {

class Animator;
class AttackGuardianCritical;
class AttackGuardianNormal;
class AttackGuardianSpecial;
class BackgroundBattle;
class BoxPopup;
class BoxPopupQuestComplete;
class CounterTime;
class DamageAttackBox;
class DamageReceivedBox;
class DamageReceivedBoxSp;
class DropCardGuardian;
class HealBoxGuardian;
class Element;
class MainEnemy;
class MainEnemyTimer;
class MainSummon;
class MainSummonSp;
class Operation;
class PictureHolder;
class Scene;
class SoundSource;
struct EquippedStats;
struct ResultPopupTexts;

class Calculate : public Component, public TypedAnswer, public BattleRecord, public BattleVideoReward {
public:
    // [SECTION] The question
    int questionNumber1 = 0, questionNumber2 = 0;
    int ratePlus = 0, rateMinus = 0, rateMulti = 0, rateDivide = 0;
    int operators = 0;  // 1 "+", 2 "-", 3 "×", 4 "÷"; 0 until a question picked one
    int totalQuestion = 0;
    std::string selectedDifficulty;
    int rangeToNumberPlus = 0, rangeToNumberMinus = 0, rangeToNumberMulti = 0, rangeToNumberDivide = 0;

    // [SECTION] The answer
    std::string inputKey;  // the pad key pressed since the last frame: "ok", "delete", "minus", "0".."9"
    bool isAttack = true;  // the answer lock
    std::string damageCategory;  // "CRITICAL!!!", "HIT!", "BARELY HIT" or "WRONG!"
    int damageCounter = 0;       // the last answer's damage: its base, then what it dealt; 0 if wrong
    int damageCounterSp = 0;     // the last special, return or continuous hit on the enemy
    int damageReceivedCounter = 0;  // the last enemy blow on the guardian; 0 when blocked
    bool imune = false;

    // [SECTION] This battle's record (the counts, answers and paid marks: BattleRecord)
    int streaksTRUE = 0;  // the running streak of right answers
    int trueChain = 20;
    bool isWIN = false;             // the result popup shows a win
    bool isEligibleButton = false;  // the video button acts when pressed
    std::string pendingVideo;       // the video category the button asked for, "" for none

    // [SECTION] Partners and scene objects, found at scene start
    MainSummon* mainSummon = nullptr;
    MainEnemy* mainEnemy = nullptr;
    CounterTime* counterTime = nullptr;
    MainEnemyTimer* mainEnemyTimer = nullptr;
    MainSummonSp* mainSummonSp = nullptr;
    Operation* operation = nullptr;
    Element* textTotalQuestion = nullptr;
    std::array<Element*, 4> ability{};  // the four ability badges
    SoundSource* damageTRUE1 = nullptr;  // critical hit
    SoundSource* damageTRUE2 = nullptr;  // hit and barely hit
    SoundSource* damageFALSE = nullptr;  // wrong answer
    Animator* summonGuardian = nullptr;
    Animator* summonShadow = nullptr;
    Animator* answerResult = nullptr;  // the answer-result banner
    Element* anserResultText = nullptr;
    DamageReceivedBox* damageReceivedBox = nullptr;
    DamageReceivedBoxSp* damageReceivedBoxSp = nullptr;
    BoxPopup* boxPopup = nullptr;
    BoxPopupQuestComplete* boxPopupQuestComplete = nullptr;
    BackgroundBattle* backgroundBattle = nullptr;
    HealBoxGuardian* healBoxGuardian = nullptr;
    Element* damageReceived = nullptr;    // the number of a normal enemy hit
    Element* damageReceivedSP = nullptr;  // the number of a special enemy hit
    SoundSource* damageReceived1 = nullptr;
    SoundSource* damageBLOCKED = nullptr;
    SoundSource* summonDieSound = nullptr;  // "SummonDie": the guardian's fall by a hit
    SoundSource* enemyDie = nullptr;        // a hit that fells the enemy, when it is dealt
    DamageAttackBox* damageAttackBox = nullptr;
    AttackGuardianNormal* attackGuardianNormal = nullptr;
    AttackGuardianCritical* attackGuardianCritical = nullptr;
    AttackGuardianSpecial* attackGuardianSpecial = nullptr;  // the enemy-HP hand-over
    // The result popup's texts.
    Element* textLevelEnd = nullptr;  // the title: "BATTLE WIN!", "BATTLE LOSE..", "TIME UP.."
    Element* textLocation = nullptr;  // the stage
    Element* textLevel = nullptr;
    Element* textDifficulty = nullptr;
    Element* textTime = nullptr;
    Element* textReward = nullptr;
    Element* textPhiQuotes = nullptr;
    Element* textRewardOrRevive = nullptr;  // the video button's label
    PictureHolder* showPhiResult = nullptr;
    PictureHolder* showButtonRewardRevive = nullptr;
    DropCardGuardian* dropCardGuardian = nullptr;
    std::string phiWIN = "iconPhiWin", phiLOSE = "iconPhiLose";
    std::string buttonEnable = "buttonVideoEnable", buttonDisable = "buttonVideoDisable";
    // The level-up box.
    Element* BoxLevelup = nullptr;
    Element* LevelCurrent = nullptr;
    Element* LevelPrevious = nullptr;
    Element* LevelPrevStat = nullptr;
    Element* LevelAddStat = nullptr;

    void Start() override;
    void Update() override;

    // Makes the next question (and counts it).
    void randomQuestion();
    // Judges the typed answer; the input step calls it on an accepted OK.
    void checkAnswer();
    // The right answer's damage; see CalculateDamage.cpp.
    void damage();
    // B plus the equipped guardian's ability bonuses on this answer; also adds their
    // seconds to the clock, heals the guardian and fills the badges.
    int calculateAdditionalDamage(int currentDamage);
    // Writes a name into the first free badge; nothing when all four hold one.
    void setAbilityActivated(const std::string& abilityActivated);

    void animateAttack();
    void animateIddle();
    Routine waitSetAttackFalse();

    // [SECTION] What the partners ask of it
    // The pad key pressed (the controller's pad buttons), for the next input step.
    void pressKey(std::string key) { inputKey = std::move(key); }
    // The fight begins: the answer lock opens.
    void unlockAnswer() { isAttack = false; }
    // A right answer's hit box has closed: the guardian idles, the next question comes
    // and the lock opens.
    void nextQuestionAfterHit();
    // The shield's end: the guardian's immunity falls.
    void endImmunity() { imune = false; }
    // The enemy's countdown re-armed: no blow of it is counted yet.
    void clearReceivedDamage() { damageReceivedCounter = 0; }
    // The guardian's fall, once the battle-over mark is set: the loss counted, the
    // battle's end, the lose popup.
    void endInDefeat();
    // The win hand-over after the last enemy's fall: the win and the last enemy's gold
    // and exp counted into the enemy side's `takings`, the battle's end, the win popup.
    void endInVictory(BattleEarnings& takings, int lastGold, int lastExp);
    // The video the button asked the network for; its reward is taken once.
    void awaitVideo(std::string category) { pendingVideo = std::move(category); }

    // [SECTION] Enemy hits (CalculateDamage.cpp)
    // An enemy's blow of `enemyDamage` of kind "normal" or "skill" on the guardian.
    void calculateReceiveDamage(int enemyDamage, const std::string& type);
    // One tick of damage over time on the enemy: the guardian's attack times `multiplier`.
    void ContinousTimeDamage(float multiplier);

    // [SECTION] The guardian's skill (CalculateSkills.cpp)
    // Fires the skill of the equipped guardian's species (GuardianSkills.h); the skill
    // button calls it while the gauge is full.
    void GuardianSkillActivated();
    // The finishing hit of an effect skill: the attack times `multiplier`, rounded up,
    // at once through the enemy-HP hand-over, past the enemy's immunity and damage factor.
    void GuardianSkillDamage(float multiplier);

    // [SECTION] The battle's end (CalculateBattleEnd.cpp)
    bool isBattleOver() const { return battleOver; }
    // Sets the mark; false when it was set already (the battle has ended).
    bool markBattleOver();
    // Clears the mark: only a revive gives the battle a second life.
    void clearBattleOver() { battleOver = false; }
    void BattleEnd();
    void setBattleWINPopup();
    void setBattleLOSEPopup();
    int battleEndCount = 0;  // battle ends run in this scene

    // [SECTION] Videos (CalculateBattleEnd.cpp)
    // Half the rewards again, after a watched "BattleReward" video.
    void AddRewardAfterAds() override;
    // The revive's part of the rules: popup closed, clock refilled, music again, the
    // revive counted, the record cleared of what must not be paid twice.
    void ReviveAfterAds();
    // Whether a reward of `category` is one the video button asked for while the result
    // popup is open; taking it clears the request, so it is granted once.
    bool takeVideoReward(const std::string& category);

private:
    bool battleOver = false;
    bool criticalHit = false;  // the last right answer's hit class is "CRITICAL!!!"

    void inputStep();
    void scoreRight(const std::string& category, int baseDamage, bool critical);
    void fillResultTexts(const ResultPopupTexts& texts);
    void setVideoButton(bool active);
    void showLevelUpIfRaised(const EquippedStats& before);
    void findHitParts(Scene& s);
    // A hit reaches an HP: the battle clock runs and the battle is not over.
    bool hitsLand() const;
    void playSkillSound(std::string_view name);
    void fireInstantSkill(const InstantSkill& skill);
    void fireEffectSkill(const EffectSkill& skill);
    void fireDefaultSkill();
    // The delayed hit of an instant skill: damageCounterSp as it stands when it lands.
    Routine SPWaitDamage(float delay);
};

}  // namespace numeria
