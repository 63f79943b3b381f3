// The battle's question loop on the scene: questions by the handed-over shares and
// difficulty, typing on the pad and the keyboard, the answer lock, judging, and the
// 0.4 s pause after a wrong answer.
#include <array>

#include "BattleFixture.h"

namespace numeria {
namespace {

using BattleQuestions = BattleFixture;

TEST_F(BattleQuestions, TheFirstQuestionIsAskedAtTheStartButtonByTheShares) {
    handOver(0, 100, 0, 0, "Normal");
    progress(2);
    open();
    // The draws are used in order: 70 picks the operator, then 3 and 57 become the numbers. With
    // the whole share on minus, any roll up to 100 picks it.
    start({70, 3, 57});
    EXPECT_EQ(d.test().random().pending(), 0u) << "one roll and two numbers";
    EXPECT_EQ(d.text("Number1"), "3");
    EXPECT_EQ(d.text("Operation"), "-");
    EXPECT_EQ(d.text("Number2"), "57") << "on Normal the difference may be negative";
    EXPECT_EQ(d.text("TotalQuestion"), "1");
    EXPECT_FALSE(d.shown("ButtonStartSummon"));
}

TEST_F(BattleQuestions, EachOperatorShowsItsSymbolAndItsNumbers) {
    struct Case {
        std::array<int, 4> rates;
        std::vector<int> draws;
        const char* symbol;
        const char* first;
        const char* second;
    };
    // A division is built backwards so that it comes out whole: the draws 8 and 7 show 56 and 7,
    // and the answer is 8. In the minus row the drawn 5 exceeds the first number, 0, so Easy
    // brings it down to 0.
    const Case cases[] = {
        {{100, 0, 0, 0}, {1, 19, 19}, "+", "19", "19"},
        {{0, 100, 0, 0}, {1, 0, 5}, "-", "0", "0"},  // on Easy the second stays below the first
        {{0, 0, 100, 0}, {1, 8, 8}, "\u00D7", "8", "8"},
        {{0, 0, 0, 100}, {1, 8, 7}, "\u00F7", "56", "7"},
    };
    progress(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        handOver(c.rates[0], c.rates[1], c.rates[2], c.rates[3], "Easy");
        open();  // a fresh battle scene reads the shares again
        start(c.draws);
        EXPECT_EQ(d.text("Operation"), c.symbol);
        EXPECT_EQ(d.text("Number1"), c.first);
        EXPECT_EQ(d.text("Number2"), c.second);
        EXPECT_EQ(d.test().random().pending(), 0u);
    }
}

TEST_F(BattleQuestions, AnswersCanBeTypedDuringTheSummonButSentOnlyWhenTheFightBegins) {
    handOver(100, 0, 0, 0, "Normal");
    progress(2);
    open();
    pad("7");
    EXPECT_EQ(d.text("Answer"), "") << "nothing is typed before the enemy side runs";
    start({1, 3, 4});
    EXPECT_EQ(calc->answerText, "7") << "a key pressed before the start waits for the enemy side";
    // On the pad string, < deletes the last character and = is OK.
    pad("<7=");
    EXPECT_EQ(d.text("Answer"), "7");
    EXPECT_EQ(calc->damageCategory, "") << "OK is refused during the summon";
    // The three pad keys took a frame each, and one more is held back, so the single step below is
    // the very frame in which the summon ends.
    d.runFrames(kSummonFrames - 4);
    EXPECT_TRUE(calc->isAttack);
    EXPECT_FALSE(clock->startCounter);
    d.step();
    EXPECT_FALSE(calc->isAttack) << "3.2 s after the start button the fight begins";
    EXPECT_TRUE(clock->startCounter && enemyTimer->startCounter && sp->startCounter);
    EXPECT_EQ(enemyTimer->initiateCount, 1);
    EXPECT_FLOAT_EQ(clock->timeLeft, summon->time);
    EXPECT_GT(summon->time, 0.0f) << "the clock is set from the equipped guardian";
}

TEST_F(BattleQuestions, ARightAnswerHitsAndTheNextQuestionFollowsTheHitBox) {
    handOver(0, 100, 0, 0, "Normal");
    fightFrom({70, 3, 57});
    // The sign may be typed last and still goes to the front; it is not counted as a digit.
    pad("54-");
    EXPECT_EQ(d.text("Answer"), "-54");
    EXPECT_EQ(calc->currentDigit, 2);
    // The draws for the following question are queued before OK is pressed, because that question
    // is rolled once the hit is over.
    next({70, 10, 2});
    pad("=");
    EXPECT_NE(calc->damageCategory, "WRONG!");
    // The expected word comes from the guardian's own values, so the check does not depend on
    // which guardian is equipped.
    EXPECT_EQ(calc->damageCategory, hitClassFor(2, summon->strong, summon->weak, summon->atk).category);
    // The counters are kept by operator in the order of the shares: plus, minus, times, divide.
    EXPECT_EQ(calc->answerTRUE[1], 1);
    EXPECT_EQ(calc->streaksTRUE, 1);
    EXPECT_EQ(d.text("AnswerResultText"), "Answer Correct!!");
    EXPECT_TRUE(d.flag("SummonGuardian", "startAttack"));
    EXPECT_TRUE(calc->isAttack);
    pad("=");  // refused while the hit resolves
    d.runFrames(kHitFrames);
    EXPECT_FALSE(calc->isAttack);
    EXPECT_FALSE(d.flag("SummonGuardian", "startAttack"));
    EXPECT_EQ(d.text("TotalQuestion"), "2");
    EXPECT_EQ(d.text("Number1"), "10");
    EXPECT_EQ(d.text("Answer"), "");
    EXPECT_EQ(calc->answerTRUE[1], 1) << "the OK pressed during the hit counted nothing";
}

TEST_F(BattleQuestions, AWrongAnswerCostsFourTenthsOfASecond) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    // A streak is put in by hand so that its reset to 0 can be seen.
    calc->streaksTRUE = 3;
    pad("8");
    next({1, 20, 30});
    pad("=");
    EXPECT_EQ(calc->damageCategory, "WRONG!");
    EXPECT_EQ(calc->damageCounter, 0);
    EXPECT_EQ(calc->answerFALSE[0], 1);
    EXPECT_EQ(calc->streaksTRUE, 0);
    EXPECT_EQ(d.text("AnswerResultText"), "Answer Incorrect!!");
    EXPECT_TRUE(d.find("DamageFALSE")->snd().isPlaying());
    EXPECT_TRUE(d.flag("AnswerResult", "isAttack"));
    pad("7=");  // typing goes on, OK does not
    EXPECT_EQ(calc->answerFALSE[0], 1);
    // The pause is 24 frames. The two keys above used two of them, and one is left for the step
    // that ends it.
    d.runFrames(24 - 3);
    EXPECT_EQ(d.text("Number1"), "3") << "the wrong answer stays on screen during the pause";
    EXPECT_TRUE(calc->isAttack);
    d.step();
    // The new question is in the calculator a frame before the screen shows it, so the field is
    // read here and the texts only after another step.
    EXPECT_EQ(calc->questionNumber1, 20) << "0.4 s after the wrong answer";
    EXPECT_FALSE(calc->isAttack);
    d.step();
    EXPECT_EQ(d.text("Number1"), "20");
    EXPECT_EQ(d.text("Answer"), "") << "the next question wipes what was typed in the pause";
    EXPECT_FALSE(calc->isAttack);
    EXPECT_FALSE(d.flag("AnswerResult", "isAttack"));
}

TEST_F(BattleQuestions, EmptyOrSignOnlyAnswersAreWrong) {
    handOver(0, 100, 0, 0, "Easy");
    fightFrom({1, 0, 0});  // 0 - 0
    next({1, 5, 2});
    pad("-=");
    EXPECT_EQ(calc->damageCategory, "WRONG!") << "a lone sign is no answer, even to 0";
    d.runFor(0.4);
    // These draws are for the question after this one: on screen now is 5 - 2, so the answer below
    // is 3. Its four digits fill the limit, and < must free a place before the 3 can be typed
    // again.
    next({1, 4, 0});
    pad("0003<3=");
    EXPECT_NE(calc->damageCategory, "WRONG!") << "leading zeros count: 0003 is 3";
}

TEST_F(BattleQuestions, TheKeyboardTypesLikeThePad) {
    handOver(0, 100, 0, 0, "Normal");
    fightFrom({1, 3, 57});
    for (const char* key : {"5", "4", "9", "1", "2"}) d.key(key);
    EXPECT_EQ(d.text("Answer"), "5491") << "a fifth digit is ignored";
    d.key("backspace");
    d.key("backspace");
    d.key("-");
    EXPECT_EQ(d.text("Answer"), "-54");
    d.key("+");
    d.key("+");
    d.key("keypad 1");
    EXPECT_EQ(d.text("Answer"), "-54") << "the sign toggles both ways; keypad digits are not the main row";
    next({1, 1, 1});
    // The space bar is the keyboard's OK. The question is 3 - 57, so the -54 left in the field is
    // right.
    d.key("space");
    EXPECT_NE(calc->damageCategory, "WRONG!");
    EXPECT_EQ(calc->answerTRUE[1], 1);
}

TEST_F(BattleQuestions, WAnswersRightAsACriticalHit) {
    handOver(0, 0, 0, 100, "Hard");
    fightFrom({1, 98, 98});
    // The draws 98 and 98 ask 9604 / 98. W fills in the answer itself, which is why 98 appears
    // without being typed.
    next({1, 2, 2});
    d.key("w");
    EXPECT_EQ(calc->damageCategory, "CRITICAL!!!");
    EXPECT_EQ(calc->damageCounter, 2 * summon->atk);
    // Without this, an attack of 0 would let the doubled damage above pass as 0 = 0.
    EXPECT_GT(summon->atk, 0);
    EXPECT_TRUE(d.find("DamageTRUE1")->snd().isPlaying());
    EXPECT_FALSE(d.find("DamageTRUE2")->snd().isPlaying());
    EXPECT_EQ(calc->answerTRUE[3], 1);
    EXPECT_EQ(d.text("Answer"), "98");
}

TEST_F(BattleQuestions, ARollAboveTheSharesKeepsTheQuestionButCountsAndClears) {
    handOver(40, 20, 20, 10, "Normal");
    fightFrom({1, 12, 30});
    EXPECT_TRUE(d.logged("BATTLE: the operator shares sum to 90"));
    pad("1");
    // Only the roll is queued: 95 lies above the sum of 90, so no operator is chosen. The old 12 +
    // 30 stays, yet the question count goes up.
    next({95});
    pad("=");
    d.runFor(0.5);
    EXPECT_EQ(d.text("TotalQuestion"), "2");
    EXPECT_EQ(d.text("Number1"), "12");
    EXPECT_EQ(d.text("Operation"), "+");
    EXPECT_EQ(d.text("Answer"), "");
    EXPECT_EQ(d.test().random().pending(), 0u) << "no numbers are drawn when no operator is picked";
}

TEST_F(BattleQuestions, AnAnswerBeforeAnyOperatorIsWrongAndCountsNowhere) {
    handOver(0, 0, 0, 0, "Normal");
    // With all shares at 0 no roll can pick an operator, so each question uses up one draw only.
    fightFrom({50});
    EXPECT_EQ(calc->operators, 0);
    pad("0");
    next({50});
    pad("=");
    EXPECT_EQ(calc->damageCategory, "WRONG!");
    EXPECT_EQ(calc->answerFALSE, (std::array<int, 4>{0, 0, 0, 0}));
    d.key("w");
    EXPECT_EQ(calc->answerTRUE, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(BattleQuestions, AnUnknownDifficultyIsLoggedAndAsksZeros) {
    handOver(100, 0, 0, 0, "Medium");
    fightFrom({1, 50, 50});
    EXPECT_TRUE(d.logged("BATTLE: unknown difficulty \"Medium\""));
    EXPECT_EQ(d.text("Number1"), "0");
    EXPECT_EQ(d.text("Number2"), "0");
}

TEST_F(BattleQuestions, BinaryTerritoryAsksZerosAndOnes) {
    handOver(0, 0, 0, 100, "Hard");
    fightFrom({1, 5, 5});
    sp->SPcounter = 30.0f;  // the skill drains a full gauge
    sp->BinaryTeritoryActive = true;
    // The fourth draw belongs to the skill: after the roll and the usual 40 and 30, this single
    // draw settles both numbers shown.
    next({1, 40, 30, 1});
    d.key("w");
    d.runFrames(kHitFrames);
    EXPECT_EQ(d.text("Number1"), "1");
    EXPECT_EQ(d.text("Number2"), "1");
    EXPECT_EQ(d.test().random().pending(), 0u) << "the usual numbers are drawn first, then replaced";
}

TEST_F(BattleQuestions, PadButtonsLightForATenthOfASecond) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    pad("5");
    EXPECT_TRUE(d.flag("Button5", "isClicked"));
    // A tenth of a second is 6 frames: still lit after 5, out on the sixth.
    d.runFrames(5);
    EXPECT_TRUE(d.flag("Button5", "isClicked"));
    d.runFrames(1);
    EXPECT_FALSE(d.flag("Button5", "isClicked")) << "0.1 s after the tap";
}

}  // namespace
}  // namespace numeria
