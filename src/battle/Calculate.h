// Calculate: the battle's rules component; here, its question loop.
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
// "w" answers the current question right as a critical hit (a debugging aid).
#pragma once

#include <array>
#include <string>

#include "battle/TypedAnswer.h"
#include "engine/Component.h"

namespace numeria {

class Animator;
class CounterTime;
class Element;
class MainEnemy;
class MainEnemyTimer;
class MainSummon;
class MainSummonSp;
class Operation;
class SoundSource;

class Calculate : public Component, public TypedAnswer {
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
    int damageCounter = 0;       // base damage of the last answer; 0 for a wrong one
    int damageCounterSp = 0, damageReceivedCounter = 0;
    bool imune = false;

    // [SECTION] This battle's record
    std::array<int, 4> answerTRUE{}, answerFALSE{};  // per operator, index = code - 1
    int streaksTRUE = 0, maxStreaksTRUE = 0;
    int totalWIN = 0, totalLOSE = 0;
    std::string grade;
    int gold = 0, gem = 0, energy = 0, maxSlot = 0, goldSet = 0, gemSet = 0, expSet = 0;
    int trueChain = 20;
    bool isWIN = false, isRevive = false, isEligibleButton = false;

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

    void Start() override;
    void Update() override;

    // Makes the next question (and counts it).
    void randomQuestion();
    // Judges the typed answer; the input step calls it on an accepted OK.
    void checkAnswer();
    // The right answer's damage; see CalculateDamage.cpp.
    void damage();
    // What the hit box does when it closes after a right answer: frees the lock and asks.
    void hitBoxClosed();

    void animateAttack();
    void animateIddle();
    Routine waitSetAttackFalse();

private:
    void inputStep();
    void scoreRight(const std::string& category, int baseDamage, bool critical);
    Routine closeHitBoxAfter(float seconds);
};

}  // namespace numeria
