// Question: the rules of the battle's arithmetic questions, as pure functions.
//
// A question is an operator code (1 "+", 2 "-", 3 "×", 4 "÷") and two numbers. The
// operator comes from one roll of 1..100 against the handed-over percent shares; the
// numbers from the difficulty's exclusive upper bounds. Every draw goes through the
// `draw` function given (Random::range in the game: half-open, an empty range gives its
// lower end), one call per number, so the order and the count of draws are fixed:
//   "+" and "×": first, second;  "-": first, then second (below the first on "Easy");
//   "÷": quotient, then divisor (the first number is their product).
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace numeria {

// Operator codes as the battle stores them; 0 before any question picked one.
inline constexpr int kOpNone = 0, kOpPlus = 1, kOpMinus = 2, kOpMulti = 3, kOpDivide = 4;

struct OperatorRates {
    int plus = 0, minus = 0, multi = 0, divide = 0;
    int sum() const { return plus + minus + multi + divide; }
};

// Exclusive upper bounds of a question's numbers, per operator.
struct NumberBounds {
    int plus = 0, minus = 0, multi = 0, divide = 0;
    bool operator==(const NumberBounds&) const = default;
};

struct QuestionNumbers {
    int first = 0, second = 0;
    bool operator==(const QuestionNumbers&) const = default;
};

using RangeDraw = std::function<int(int min, int max)>;

// The bounds of "Easy", "Normal" and "Hard" (exact text); nothing for another text.
std::optional<NumberBounds> boundsForDifficulty(std::string_view difficulty);

// The operator a roll of 1..100 picks, by the cumulative shares, first match wins;
// kOpNone when the roll lies above the sum of the four shares.
int pickOperator(const OperatorRates& rates, int roll);

// The two numbers of a question of operator `op` (1..4).
QuestionNumbers drawNumbers(int op, const NumberBounds& bounds, bool easy, const RangeDraw& draw);

// The numbers while the guardian's Binary Territory runs: only 0 and 1, never a
// negative difference, and division by 1.
QuestionNumbers drawBinaryNumbers(int op, const RangeDraw& draw);

// The right result of a question; nothing for an unknown operator or a division by 0.
// Division truncates toward zero.
std::optional<int> rightResult(int op, QuestionNumbers numbers);

}  // namespace numeria
