/*
 * Runs the question loop of a battle: it finds the partners at scene start, gathers key presses
 * each frame, judges the answer and draws the next question. A right answer leaves checkAnswer
 * through scoreRight for damage(), and the lock isAttack then stays closed until
 * nextQuestionAfterHit is called. A wrong one starts waitSetAttackFalse, which opens the lock by
 * itself after a pause. Both ways pass through randomQuestion, which also empties the typed
 * answer.
 */
#include "battle/Calculate.h"

#include <optional>
#include <string>

#include "battle/BackgroundBattle.h"
#include "battle/BattleHud.h"
#include "battle/BattlePopups.h"
#include "battle/EnemyParts.h"
#include "battle/GuardianParts.h"
#include "battle/CounterTime.h"
#include "battle/DropCardGuardian.h"
#include "battle/HitClass.h"
#include "battle/MainEnemy.h"
#include "battle/MainEnemyTimer.h"
#include "battle/MainSummon.h"
#include "battle/MainSummonSp.h"
#include "battle/Question.h"
#include "engine/Element.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PictureHolder.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"
#include "engine/Settings.h"
#include "data/SettingKeys.h"

namespace numeria {
namespace {

bool validOperator(int op) { return op >= kOpPlus && op <= kOpDivide; }

// The pad's digit keys in the order they are looked at: at most one is taken a frame.
constexpr const char* kDigitKeys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};

}  // namespace

void Calculate::Start() {
    Scene& s = scene();
    // A part the scene lacks does not stop the battle here; later steps test the pointer first.
    // Without a MainEnemy, for instance, inputStep returns at once.
    mainSummon = s.findObjectOfType<MainSummon>();
    mainEnemy = s.findObjectOfType<MainEnemy>();
    counterTime = s.findObjectOfType<CounterTime>();
    mainEnemyTimer = s.findObjectOfType<MainEnemyTimer>();
    mainSummonSp = s.findObjectOfType<MainSummonSp>();
    operation = s.findObjectOfType<Operation>();
    textTotalQuestion = s.find("TotalQuestion");
    // The scene names count from 1 and the array from 0, so ability[0] holds "Ability1" and
    // ability[3] holds "Ability4".
    for (int i = 0; i < 4; ++i) ability[i] = s.find("Ability" + std::to_string(i + 1));
    damageTRUE1 = soundOf(s, "DamageTRUE1");
    damageTRUE2 = soundOf(s, "DamageTRUE2");
    damageFALSE = soundOf(s, "DamageFALSE");
    summonGuardian = animatorOf(s, "SummonGuardian");
    summonShadow = animatorOf(s, "SummonShadow");
    answerResult = animatorOf(s, "AnswerResult");
    anserResultText = s.find("AnswerResultText");
    damageReceivedBox = s.findObjectOfType<DamageReceivedBox>();
    damageReceivedBoxSp = s.findObjectOfType<DamageReceivedBoxSp>();
    boxPopup = s.findObjectOfType<BoxPopup>();
    boxPopupQuestComplete = s.findObjectOfType<BoxPopupQuestComplete>();
    backgroundBattle = s.findObjectOfType<BackgroundBattle>();
    healBoxGuardian = s.findObjectOfType<HealBoxGuardian>();
    damageReceived = s.find("DamageReceived");
    damageReceivedSP = s.find("DamageReceivedSP");
    damageReceived1 = soundOf(s, "DamageReceived1");
    damageBLOCKED = soundOf(s, "DamageBLOCKED");
    summonDieSound = soundOf(s, "SummonDie");
    textLevelEnd = s.find("TextLevelEnd");
    textLocation = s.find("TextLocation");
    textLevel = s.find("TextLevel");
    textDifficulty = s.find("TextDifficulty");
    textTime = s.find("TextTime");
    textReward = s.find("TextReward");
    textPhiQuotes = s.find("TextPhiQuotes");
    findHitParts(s);
    textRewardOrRevive = s.find("TextRewardOrRevive");
    showPhiResult = PictureHolder::find(s, "ShowPhiResult");
    showButtonRewardRevive = PictureHolder::find(s, "ShowButtonRewardRevive");
    dropCardGuardian = s.findObjectOfType<DropCardGuardian>();
    BoxLevelup = s.find("BoxLevelup");
    LevelCurrent = s.find("LevelCurrent");
    LevelPrevious = s.find("LevelPrevious");
    LevelPrevStat = s.find("LevelPrevStat");
    LevelAddStat = s.find("LevelAddStat");
    battleOver = false;
    // Assigning through the base reference resets only the BattleRecord part; the pointers found
    // above keep their values.
    static_cast<BattleRecord&>(*this) = {};
    isWIN = false;
    isEligibleButton = false;
    pendingVideo.clear();

    ratePlus = handover::kRatePlus.get();
    rateMinus = handover::kRateMinus.get();
    rateMulti = handover::kRateMultiply.get();
    rateDivide = handover::kRateDivide.get();
    const OperatorRates rates{ratePlus, rateMinus, rateMulti, rateDivide};
    // A wrong sum is only logged and the battle goes on. With shares adding up to 90, rolls 91 to
    // 100 pick no operator.
    if (rates.sum() != 100) {
        // Rolls above the sum pick no operator and repeat the last question.
        Log::line("BATTLE: the operator shares sum to " + std::to_string(rates.sum()) + ", not 100");
    }

    totalQuestion = totalWIN = totalLOSE = maxSlot = goldSet = gemSet = expSet = 0;
    streaksTRUE = maxStreaksTRUE = gold = gem = energy = 0;
    grade.clear();
    // The sign does not count towards this limit, only digits do.
    limitDigit = 4;
    isEligibleButton = false;
    trueChain = 20;

    selectedDifficulty = handover::kDifficulty.get();
    isAttack = true;
    isWIN = isRevive = false;
    for (Element* badge : ability)
        if (badge) badge->txt().value.clear();

    // An unknown name yields no bounds, and the four ranges keep what they held, which is 0 on a
    // fresh component.
    if (const auto bounds = boundsForDifficulty(selectedDifficulty)) {
        rangeToNumberPlus = bounds->plus;
        rangeToNumberMinus = bounds->minus;
        rangeToNumberMulti = bounds->multi;
        rangeToNumberDivide = bounds->divide;
    } else {
        Log::line("BATTLE: unknown difficulty \"" + selectedDifficulty + "\"; the question bounds stay as they are");
    }
}

void Calculate::Update() { inputStep(); }

// Handles OK first, then delete, sign and digit, so a digit released in the same frame as OK is
// not part of the judged answer. Delete, sign and digits do not look at the lock: what is typed
// while an answer is being resolved is wiped when the next question clears the answer.
void Calculate::inputStep() {
    // Nothing is typed until the enemy side runs; a pad key pressed before waits for it.
    if (!mainEnemy || !mainEnemy->startCounter) return;

    // While the battle clock stands (exit popup open, battle over) no answer is sent: a
    // right one would start no hit, so nothing would ever free the lock again and the
    // battle would take no answer after the popup closes.
    const bool clockRuns = counterTime && counterTime->startCounter;
    if ((inputKey == "ok" || Input::getKeyUp("space")) && !isAttack && clockRuns) {
        // Closed before judging, not after, so that whatever checkAnswer starts has the last word
        // on the lock.
        isAttack = true;
        checkAnswer();
    }
    // With no digit typed, delete does nothing, so a lone sign stays.
    if ((inputKey == "delete" || Input::getKeyUp("backspace")) && currentDigit > 0) typeDelete();
    if (inputKey == "minus" || Input::getKeyUp("-") || Input::getKeyUp("+")) typeMinus();
    if (currentDigit < limitDigit) {
        for (const char* key : kDigitKeys) {
            // Pad and keyboard share one pass and the first match in table order wins: with "7"
            // from the pad and "2" from the keyboard in one frame, only "2" is typed.
            if (inputKey == key || Input::getKeyUp(key)) {
                typeDigit(key[0]);
                break;
            }
        }
    }
    if (Input::getKeyUp("w") && !isAttack && clockRuns) {
        // Debugging aid: the right answer, scored as a critical hit.
        if (const auto right = rightResult(operators, {questionNumber1, questionNumber2})) {
            isAttack = true;
            answerText = std::to_string(*right);
            isMinus = *right < 0;
            // Digits only, without the sign: a result of -12 gives the text "-12" of size 3 and a
            // count of 2.
            currentDigit = static_cast<int>(answerText.size()) - (isMinus ? 1 : 0);
            scoreRight("CRITICAL!!!", mainSummon ? 2 * mainSummon->atk : 0, true);
        }
    }
    // A pad key counts for one frame only; left in place, it would be typed again on each later
    // frame.
    inputKey.clear();
}

// The question is counted even when the roll picks no operator; operator and numbers then stay as
// they were, but the typed answer is still cleared and the display refreshed.
void Calculate::randomQuestion() {
    ++totalQuestion;
    if (textTotalQuestion) textTotalQuestion->txt().value = std::to_string(totalQuestion);

    const RangeDraw draw = [](int min, int max) { return Random::range(min, max); };
    const int roll = Random::range(1, 101);
    const int op = pickOperator({ratePlus, rateMinus, rateMulti, rateDivide}, roll);
    if (op != kOpNone) {
        const NumberBounds bounds{rangeToNumberPlus, rangeToNumberMinus, rangeToNumberMulti, rangeToNumberDivide};
        QuestionNumbers numbers = drawNumbers(op, bounds, selectedDifficulty == "Easy", draw);
        operators = op;
        // While this mode is active its numbers replace the pair just drawn; the operator stays
        // the one rolled.
        if (mainSummonSp && mainSummonSp->BinaryTeritoryActive) numbers = drawBinaryNumbers(op, draw);
        questionNumber1 = numbers.first;
        questionNumber2 = numbers.second;
    }
    clearAnswer();
    if (operation) operation->setOperationQuestion();
}

void Calculate::checkAnswer() {
    const std::optional<int> typed = typedValue();
    const std::optional<int> right = rightResult(operators, {questionNumber1, questionNumber2});
    // An empty entry, or a question without a result, fails this test and is judged wrong like a
    // false number.
    if (typed && right && *typed == *right) {
        const HitClass hit = mainSummon ? hitClassFor(operators, mainSummon->strong, mainSummon->weak, mainSummon->atk)
                                        : hitClassFor(operators, 0, 0, 0);
        scoreRight(hit.category, hit.baseDamage, hit.critical);
        return;
    }
    if (anserResultText) anserResultText->txt().value = "Answer Incorrect!!";
    // The banner uses the same flag for right and wrong answers; only the text written before it
    // tells them apart.
    setFlag(answerResult, "isAttack", true);
    startRoutine(waitSetAttackFalse());
    streaksTRUE = 0;
    damageCounter = 0;
    damageCategory = "WRONG!";
    play(damageFALSE);
    // Before any operator was picked there is no counter for the answer to land in.
    if (validOperator(operators)) ++answerFALSE[operators - 1];
}

// damage() takes no arguments, so category, base damage and critical mark must be stored in the
// fields before it is called.
void Calculate::scoreRight(const std::string& category, int baseDamage, bool critical) {
    damageCategory = category;
    damageCounter = baseDamage;
    criticalHit = critical;
    play(critical ? damageTRUE1 : damageTRUE2);
    damage();
}

Routine Calculate::waitSetAttackFalse() {
    co_await wait(0.4f);
    setFlag(answerResult, "isAttack", false);
    // The new question is in place before the lock opens, so no OK is judged against the old one.
    randomQuestion();
    isMinus = false;
    isAttack = false;
}

void Calculate::nextQuestionAfterHit() {
    isAttack = false;
    animateIddle();
    randomQuestion();
    isMinus = false;
}

void Calculate::animateAttack() {
    if (anserResultText) anserResultText->txt().value = "Answer Correct!!";
    setFlag(summonGuardian, "startAttack", true);
    setFlag(summonShadow, "startAttack", true);
    setFlag(answerResult, "isAttack", true);
}

// Also lowers startDamaged, which animateAttack never raises, so the guardian and its shadow
// return to idle from a blow as well as from an attack.
void Calculate::animateIddle() {
    setFlag(summonGuardian, "startAttack", false);
    setFlag(summonShadow, "startAttack", false);
    setFlag(answerResult, "isAttack", false);
    setFlag(summonGuardian, "startDamaged", false);
    setFlag(summonShadow, "startDamaged", false);
}

}  // namespace numeria
