// The pure rules of the battle's questions: bounds, the operator pick, the number
// draws (their order and count), the right result, the typed answer and the hit class.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/hits/HitClass.h"
#include "battle/question/Question.h"
#include "battle/question/TypedAnswer.h"

namespace numeria {
namespace {

// Answers scripted values and records every range asked for.
struct ScriptedDraw {
    explicit ScriptedDraw(std::vector<int> v) : values(std::move(v)) {}
    std::vector<int> values;
    std::vector<std::pair<int, int>> asked;
    // The returned function keeps a pointer to this object, so the ScriptedDraw must outlive each
    // use of it.
    RangeDraw fn() {
        return [this](int min, int max) {
            // The range is recorded first, so the size less one is the index of the current call:
            // the first draw reads values[0].
            asked.emplace_back(min, max);
            // at() throws when more draws are made than were scripted, so one draw too many fails
            // the test.
            const int v = values.at(asked.size() - 1);
            // An empty range gives its minimum but still uses up a scripted value. Otherwise the
            // value is returned as it stands, with no check that it lies in the range.
            return max <= min ? min : v;
        };
    }
};

TEST(BattleQuestionRules, DifficultyBoundsAreExactTexts) {
    EXPECT_EQ(boundsForDifficulty("Easy"), (NumberBounds{20, 20, 9, 9}));
    EXPECT_EQ(boundsForDifficulty("Normal"), (NumberBounds{100, 100, 21, 21}));
    EXPECT_EQ(boundsForDifficulty("Hard"), (NumberBounds{5000, 5000, 99, 99}));
    EXPECT_FALSE(boundsForDifficulty("easy"));
    EXPECT_FALSE(boundsForDifficulty(""));
}

// The running sums here are 25, 50, 75 and 100, and the first sum not below the roll wins: 25 is
// still "+", 26 already "-".
TEST(BattleQuestionRules, TheRollPicksByCumulativeSharesFirstMatchWins) {
    const OperatorRates quarters{25, 25, 25, 25};
    const std::pair<int, int> cases[] = {{1, kOpPlus},   {25, kOpPlus},   {26, kOpMinus},  {50, kOpMinus},
                                         {51, kOpMulti}, {75, kOpMulti},  {76, kOpDivide}, {100, kOpDivide}};
    for (const auto& [roll, op] : cases) EXPECT_EQ(pickOperator(quarters, roll), op) << "roll " << roll;
    const OperatorRates halves{50, 50, 0, 0};
    EXPECT_EQ(pickOperator(halves, 50), kOpPlus);
    EXPECT_EQ(pickOperator(halves, 51), kOpMinus);
    EXPECT_EQ(pickOperator(halves, 100), kOpMinus);
    // A share of 0 cannot be picked, since rolls start at 1: the sums 0, 0, 0 are all below it.
    EXPECT_EQ(pickOperator({0, 0, 0, 100}, 1), kOpDivide);
    EXPECT_EQ(pickOperator({40, 20, 20, 10}, 91), kOpNone) << "a roll above the sum picks nothing";
}

// "+" and "-" draw under the first pair of bounds, multiplication and division under the second.
// The upper end of a range is itself not drawn.
TEST(BattleQuestionRules, NumbersAreDrawnInTheirOrderWithinTheBounds) {
    const NumberBounds normal = *boundsForDifficulty("Normal");
    ScriptedDraw plus({12, 34});
    EXPECT_EQ(drawNumbers(kOpPlus, normal, false, plus.fn()), (QuestionNumbers{12, 34}));
    EXPECT_EQ(plus.asked, (std::vector<std::pair<int, int>>{{0, 100}, {0, 100}}));

    // The first draw, 13, becomes the upper end of the second range, so the result cannot be
    // negative.
    ScriptedDraw easyMinus({13, 5});
    EXPECT_EQ(drawNumbers(kOpMinus, *boundsForDifficulty("Easy"), true, easyMinus.fn()), (QuestionNumbers{13, 5}));
    EXPECT_EQ(easyMinus.asked, (std::vector<std::pair<int, int>>{{0, 20}, {0, 13}}))
        << "on Easy the second number stays below the first";

    ScriptedDraw easyZero({0, 7});
    EXPECT_EQ(drawNumbers(kOpMinus, *boundsForDifficulty("Easy"), true, easyZero.fn()), (QuestionNumbers{0, 0}));
    EXPECT_EQ(easyZero.asked.size(), 2u) << "the empty range is still drawn from";

    // Without the Easy flag the second number may be the larger one, as in 3 - 57 = -54, which is
    // why an answer can need a sign.
    ScriptedDraw normalMinus({3, 57});
    EXPECT_EQ(drawNumbers(kOpMinus, normal, false, normalMinus.fn()), (QuestionNumbers{3, 57}));
    EXPECT_EQ(normalMinus.asked[1], (std::pair<int, int>{0, 100}));

    ScriptedDraw multi({20, 4});
    EXPECT_EQ(drawNumbers(kOpMulti, normal, false, multi.fn()), (QuestionNumbers{20, 4}));
    EXPECT_EQ(multi.asked, (std::vector<std::pair<int, int>>{{0, 21}, {0, 21}}));

    // The first number shown is the product, 8 x 7 = 56, so the division comes out whole. Both
    // ranges start at 1, which keeps the divisor from being 0.
    ScriptedDraw divide({8, 7});  // quotient, then divisor
    EXPECT_EQ(drawNumbers(kOpDivide, normal, false, divide.fn()), (QuestionNumbers{56, 7}));
    EXPECT_EQ(divide.asked, (std::vector<std::pair<int, int>>{{1, 21}, {1, 21}}));
}

TEST(BattleQuestionRules, BinaryTerritoryAsksOnlyZerosAndOnes) {
    ScriptedDraw minusZero({0});
    EXPECT_EQ(drawBinaryNumbers(kOpMinus, minusZero.fn()), (QuestionNumbers{0, 0}));
    EXPECT_EQ(minusZero.asked.size(), 1u) << "a first number of 0 draws no second";
    ScriptedDraw minusOne({1, 1});
    EXPECT_EQ(drawBinaryNumbers(kOpMinus, minusOne.fn()), (QuestionNumbers{1, 1}));
    // One draw is enough for a division. The other number is 1 without a draw, and a second draw
    // would throw here.
    ScriptedDraw divide({1});
    EXPECT_EQ(drawBinaryNumbers(kOpDivide, divide.fn()), (QuestionNumbers{1, 1}));
    EXPECT_EQ(divide.asked, (std::vector<std::pair<int, int>>{{0, 2}}));
    ScriptedDraw times({1, 0});
    EXPECT_EQ(drawBinaryNumbers(kOpMulti, times.fn()), (QuestionNumbers{1, 0}));
    EXPECT_EQ(times.asked.size(), 2u);
}

TEST(BattleQuestionRules, RightResults) {
    // 4999 + 4999 and 98 x 98 are the largest results under the Hard bounds, and both fit the four
    // digits that can be typed.
    EXPECT_EQ(rightResult(kOpPlus, {4999, 4999}), 9998);
    EXPECT_EQ(rightResult(kOpMinus, {3, 57}), -54);
    EXPECT_EQ(rightResult(kOpMulti, {98, 98}), 9604);
    EXPECT_EQ(rightResult(kOpDivide, {56, 7}), 8);
    EXPECT_EQ(rightResult(kOpDivide, {-7, 2}), -3) << "division truncates toward zero";
    EXPECT_FALSE(rightResult(kOpDivide, {5, 0}));
    EXPECT_FALSE(rightResult(kOpNone, {1, 1})) << "before any operator there is no right answer";
}

TEST(BattleTypedAnswer, SignDigitsAndDelete) {
    TypedAnswer a;
    a.typeDigit('5');
    a.typeDigit('4');
    // The sign key toggles a "-" at the front, even after digits were typed. currentDigit counts
    // digits only, so "-54" has 2.
    a.typeMinus();
    EXPECT_EQ(a.answerText, "-54");
    EXPECT_EQ(a.currentDigit, 2);
    EXPECT_EQ(a.typedValue(), -54);
    a.typeMinus();
    EXPECT_EQ(a.answerText, "54");
    EXPECT_FALSE(a.isMinus);

    TypedAnswer lone;
    lone.typeMinus();
    EXPECT_EQ(lone.answerText, "-");
    EXPECT_FALSE(lone.typedValue()) << "a lone sign is no answer";
    lone.typeDigit('5');
    lone.typeDelete();
    EXPECT_EQ(lone.answerText, "");
    EXPECT_FALSE(lone.isMinus) << "the sign goes with the last digit";
    // Deleting from an empty answer must leave the count at 0, not take it below.
    lone.typeDelete();
    EXPECT_EQ(lone.currentDigit, 0);
}

// The limit counts digits, zeros included, and not characters: "0007" is full, yet the sign can
// still be added as a fifth character.
TEST(BattleTypedAnswer, FourDigitsAtMostAndLeadingZerosCount) {
    TypedAnswer a;
    for (char c : {'0', '0', '0', '7'}) EXPECT_TRUE(a.typeDigit(c));
    EXPECT_FALSE(a.typeDigit('9'));
    EXPECT_EQ(a.answerText, "0007");
    EXPECT_EQ(a.typedValue(), 7);
    a.typeMinus();
    EXPECT_EQ(a.answerText, "-0007") << "the sign still works at four digits";
    EXPECT_EQ(a.typedValue(), -7);
}

TEST(BattleHitClass, StrongIsTestedFirstThenWeak) {
    // The operator is both strong and weak here. Strong wins, so 10 is doubled to 20 and not
    // halved.
    const HitClass both = hitClassFor(kOpPlus, kOpPlus, kOpPlus, 10);
    EXPECT_EQ(both.category, "CRITICAL!!!");
    EXPECT_EQ(both.baseDamage, 20);
    EXPECT_TRUE(both.critical);
    // Half of 7 is 3.5, rounded up to 4.
    const HitClass weak = hitClassFor(kOpMinus, kOpPlus, kOpMinus, 7);
    EXPECT_EQ(weak.category, "BARELY HIT");
    EXPECT_EQ(weak.baseDamage, 4);
    const HitClass plain = hitClassFor(kOpMulti, 5, 5, 7);
    EXPECT_EQ(plain.category, "HIT!") << "the \"=\" species always hits plainly";
    EXPECT_EQ(plain.baseDamage, 7);
}

// The product is rounded to single precision before the ceiling. 50 x 0.3f lands just above 15 and
// gives 16, while 100 x 0.07f rounds to exactly 7 and stays 7. Computing in double would change
// such results, to 8 in the second case.
TEST(BattleHitClass, FactorsRoundUpInSinglePrecision) {
    EXPECT_EQ(ceilProduct(50, 0.3f), 16);
    EXPECT_EQ(ceilProduct(25, 0.6f), 16);
    EXPECT_EQ(ceilProduct(100, 0.07f), 7);
    EXPECT_EQ(ceilProduct(50, 1.2f), 61);
}

}  // namespace
}  // namespace numeria
