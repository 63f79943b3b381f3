/*
 * Copies the current question from Calculate into the HUD texts: Start caches the component's own
 * element and the scene's Calculate, and later calls only read its fields, so no question state is
 * kept here.
 */
#include "battle/BattleHud.h"

#include <string>

#include "battle/question/Calculate.h"
#include "engine/Element.h"
#include "engine/Scene.h"
#include "common/SceneChange.h"
#include "common/Transition.h"

namespace numeria {

void Number1::Start() {
    number1 = &element();
    calculate = scene().findObjectOfType<Calculate>();
}

void Number1::Update() {
    // Without a Calculate the text stays as built; with one, anything else written to this text
    // lasts only until the next Update.
    if (calculate) number1->txt().value = std::to_string(calculate->questionNumber1);
}

void Number2::Start() {
    number2 = &element();
    calculate = scene().findObjectOfType<Calculate>();
}

void Number2::Update() {
    if (calculate) number2->txt().value = std::to_string(calculate->questionNumber2);
}

void Answer::Start() {
    answer = &element();
    calculate = scene().findObjectOfType<Calculate>();
}

void Answer::Update() {
    if (calculate) answer->txt().value = calculate->answerText;
}

void Operation::Start() {
    operation = &element();
    calculate = scene().findObjectOfType<Calculate>();
    transition = scene().findObjectOfType<Transition>();
    openTransitionAfter(*this, transition, kOpenDelay);
}

void Operation::setOperationQuestion() {
    // Start sets operation before calculate, so this one check also covers operation when Start
    // has not run yet.
    if (!calculate) return;
    switch (calculate->operators) {
        case 1: operation->txt().value = "+"; break;
        case 2: operation->txt().value = "-"; break;
        case 3: operation->txt().value = "\u00D7"; break;
        case 4: operation->txt().value = "\u00F7"; break;
        default: break;
    }
}

}  // namespace numeria
