/*
 * Makes a question in steps and solves it: a roll picks the operator, the operator and the bounds
 * shape the two numbers, and the result follows from those alone. No state is kept between calls.
 * Chance enters only through the roll and the draw function passed in.
 */
#include "battle/question/Question.h"

namespace numeria {

std::optional<NumberBounds> boundsForDifficulty(std::string_view difficulty) {
    if (difficulty == "Easy") return NumberBounds{20, 20, 9, 9};
    if (difficulty == "Normal") return NumberBounds{100, 100, 21, 21};
    // The largest Hard results, 4999 + 4999 = 9998 and 98 × 98 = 9604, have four digits, as many
    // as TypedAnswer takes by default.
    if (difficulty == "Hard") return NumberBounds{5000, 5000, 99, 99};
    return std::nullopt;
}

int pickOperator(const OperatorRates& r, int roll) {
    // With shares 40, 30, 20 and 10, a roll of 70 is still "-" and 71 is "×"; a share of 0 is
    // passed over.
    if (roll <= r.plus) return kOpPlus;
    if (roll <= r.plus + r.minus) return kOpMinus;
    if (roll <= r.plus + r.minus + r.multi) return kOpMulti;
    if (roll <= r.sum()) return kOpDivide;
    return kOpNone;
}

QuestionNumbers drawNumbers(int op, const NumberBounds& bounds, bool easy, const RangeDraw& draw) {
    QuestionNumbers q;
    switch (op) {
        case kOpPlus:
            q.first = draw(0, bounds.plus);
            q.second = draw(0, bounds.plus);
            break;
        case kOpMinus:
            // On "Easy" a first of 7 allows a second of 0 to 6; a first of 0 leaves an empty
            // range, which gives 0.
            q.first = draw(0, bounds.minus);
            // On "Easy" the difference is never negative.
            q.second = easy ? draw(0, q.first) : draw(0, bounds.minus);
            break;
        case kOpMulti:
            q.first = draw(0, bounds.multi);
            q.second = draw(0, bounds.multi);
            break;
        case kOpDivide: {
            // Built from quotient and divisor, so the quotient is whole and at least 1.
            const int quotient = draw(1, bounds.divide);
            const int divisor = draw(1, bounds.divide);
            q.first = quotient * divisor;
            q.second = divisor;
            break;
        }
        default: break;
    }
    return q;
}

QuestionNumbers drawBinaryNumbers(int op, const RangeDraw& draw) {
    QuestionNumbers q;
    switch (op) {
        case kOpPlus:
        case kOpMulti:
            q.first = draw(0, 2);
            q.second = draw(0, 2);
            break;
        case kOpMinus:
            q.first = draw(0, 2);
            // 0 - 1 would be negative, so a first of 0 fixes the second at 0 without a draw.
            q.second = q.first == 1 ? draw(0, 2) : 0;
            break;
        case kOpDivide:
            q.first = draw(0, 2);
            q.second = 1;
            break;
        default: break;
    }
    return q;
}

std::optional<int> rightResult(int op, QuestionNumbers q) {
    switch (op) {
        case kOpPlus: return q.first + q.second;
        case kOpMinus: return q.first - q.second;
        case kOpMulti: return q.first * q.second;
        case kOpDivide:
            if (q.second == 0) return std::nullopt;
            return q.first / q.second;
        default: return std::nullopt;
    }
}

}  // namespace numeria
