// The battle HUD's question texts: the two numbers, the operator and the typed answer.
//
// Number1, Number2 and Answer rewrite their own element's text from Calculate every
// frame. Operation shows the operator symbol only when a question is made
// (setOperationQuestion), and it is the battle scene's opener: it opens the screen
// transition 1 s after the scene starts.
#pragma once

#include "engine/Component.h"

namespace numeria {

class Calculate;
class Element;
class Transition;

class Number1 : public Component {
public:
    Element* number1 = nullptr;
    Calculate* calculate = nullptr;
    void Start() override;
    void Update() override;
};

class Number2 : public Component {
public:
    Element* number2 = nullptr;
    Calculate* calculate = nullptr;
    void Start() override;
    void Update() override;
};

class Answer : public Component {
public:
    Element* answer = nullptr;
    Calculate* calculate = nullptr;
    void Start() override;
    void Update() override;
};

class Operation : public Component {
public:
    Element* operation = nullptr;
    Calculate* calculate = nullptr;
    Transition* transition = nullptr;
    void Start() override;
    // 1 "+", 2 "-", 3 "×", 4 "÷"; any other code leaves the text as it is.
    void setOperationQuestion();
};

}  // namespace numeria
