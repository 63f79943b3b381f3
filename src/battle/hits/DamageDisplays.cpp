/*
 * Both components look up the scene's Calculate once, in Start, and from then on copy one of its
 * fields into their own text.
 */
#include "battle/hits/DamageDisplays.h"

#include <string>

#include "battle/question/Calculate.h"
#include "engine/Element.h"
#include "engine/Scene.h"

namespace numeria {

void DamageCounter::Start() {
    calculate = scene().findObjectOfType<Calculate>();
    damageCounter = &element().txt();
}

void DamageCounter::Update() {
    // If Start found no Calculate, the text is left as it was.
    if (calculate) damageCounter->value = std::to_string(calculate->damageCounter);
}

void DamageText::Start() {
    calculate = scene().findObjectOfType<Calculate>();
    damageCategory = &element().txt();
}

void DamageText::Update() {
    if (calculate) damageCategory->value = calculate->damageCategory;
}

}  // namespace numeria
