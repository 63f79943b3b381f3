// TypedAnswer: the answer the player is typing on the battle's answer pad.
//
// Up to `limitDigit` decimal digits, optionally preceded by "-". The minus key toggles
// the sign at any time, digits or not; delete takes the last digit, and the sign goes
// with the last digit. Leading zeros are digits like any other. `Calculate` holds one,
// so its fields read as the battle's own (calculate.answerText, currentDigit, isMinus).
#pragma once

#include <optional>
#include <string>

namespace numeria {

struct TypedAnswer {
    std::string answerText;
    int currentDigit = 0;  // digits typed; the "-" does not count
    bool isMinus = false;
    int limitDigit = 4;

    // Appends one digit ('0'..'9') while fewer than limitDigit are typed; false if refused.
    bool typeDigit(char digit);
    // Removes the last digit; at no digit left the sign goes too.
    void typeDelete();
    // Puts "-" in front or takes it away.
    void typeMinus();
    void clearAnswer();

    // The typed number; nothing until a digit is typed.
    std::optional<int> typedValue() const;
};

}  // namespace numeria
