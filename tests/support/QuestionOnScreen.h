// QuestionOnScreen: the right answer to the battle question the screen shows, read as
// a player reads it (the question band's two numbers and operator). The playthrough
// tests and the full-run benchmark answer every question through it.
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

}  // namespace numeria
