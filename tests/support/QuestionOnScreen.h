// QuestionOnScreen: the right answer to the battle question the screen shows, read as
// a player reads it (the question band's two numbers and operator), and the one way to
// type an answer on the pad. The playthrough tests and the full-run benchmark answer
// every question through them.
#pragma once

#include <optional>
#include <string>

#include "app/Driver.h"

namespace numeria {

// Nothing while the band shows no question (or a division by zero, which none asks).
inline std::optional<int> rightAnswerOnScreen(Driver& d) {
    const std::string op = d.text("QuestionBand/Operation");
    const int a = std::stoi(d.text("QuestionBand/Number1"));
    const int b = std::stoi(d.text("QuestionBand/Number2"));
    if (op == "+") return a + b;
    if (op == "-") return a - b;
    if (op == "\u00D7") return a * b;
    if (op == "\u00F7" && b != 0) return a / b;
    return std::nullopt;
}

// Types `value` on the answer pad as a player does: its digits, then the sign for a
// negative one (OK is left to the caller). The first tap that finds no shown button
// ends it and says why.
inline Result typeAnswer(Driver& d, int value) {
    for (const char digit : std::to_string(value < 0 ? -value : value))
        if (Result r = d.tap(std::string("AnswerPad/Button") + digit); !r) return r;
    if (value < 0) return d.tap("AnswerPad/ButtonMinus");
    return {};
}

}  // namespace numeria
