/*
 * Edits the typed text key by key and reads it back as a number. The text, the digit count and the
 * sign flag must change together. The count leaves out the "-" and decides whether a digit can be
 * added, deleted or read.
 */
#include "battle/question/TypedAnswer.h"

#include <charconv>

namespace numeria {

bool TypedAnswer::typeDigit(char digit) {
    if (digit < '0' || digit > '9' || currentDigit >= limitDigit) return false;
    answerText.push_back(digit);
    ++currentDigit;
    return true;
}

void TypedAnswer::typeDelete() {
    // A lone "-" has no digits, so delete leaves it in place; the minus key takes it away.
    if (currentDigit <= 0) return;
    if (!answerText.empty()) answerText.pop_back();
    --currentDigit;
    if (currentDigit == 0) clearAnswer();
}

void TypedAnswer::typeMinus() {
    if (isMinus) {
        if (!answerText.empty() && answerText.front() == '-') answerText.erase(0, 1);
        isMinus = false;
    } else {
        answerText.insert(0, 1, '-');
        isMinus = true;
    }
}

void TypedAnswer::clearAnswer() {
    answerText.clear();
    currentDigit = 0;
    isMinus = false;
}

std::optional<int> TypedAnswer::typedValue() const {
    if (currentDigit < 1) return std::nullopt;
    const char* first = answerText.data();
    const char* last = first + answerText.size();
    const bool negative = first != last && *first == '-';
    // The sign is set aside and put back at the end, so "-007" gives -7.
    if (negative) ++first;
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace numeria
