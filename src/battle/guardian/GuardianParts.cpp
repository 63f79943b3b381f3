/*
 * Keeps the guardian's HP text current and runs the timed box for its heal numbers, where
 * showDelay is a wait followed by show.
 */
#include "battle/guardian/GuardianParts.h"

#include <string>

#include "battle/guardian/MainSummon.h"
#include "engine/Element.h"
#include "engine/Scene.h"

namespace numeria {

void MainSummonHP::Start() {
    mainSummonHP = &element();
    mainSummon = scene().findObjectOfType<MainSummon>();
}

void MainSummonHP::Update() {
    if (!mainSummon) return;
    std::string& text = mainSummonHP->txt().value;
    // The element's own string is rebuilt in place, so no separate copy has to be assigned.
    text = "HP:";
    text += std::to_string(mainSummon->currentHp);
    text += '/';
    text += std::to_string(mainSummon->hp);
}

void HealBoxGuardian::Start() {
    objectDisable = &element();
    healEnemyText = scene().find("HealBoxGuardianText");
    animatorHealBox = &element().anim();
    objectDisable->setShown(false);
}

// Returns at once; the routine hides the box later.
void HealBoxGuardian::show(int heal) {
    objectDisable->setShown(true);
    if (healEnemyText) healEnemyText->txt().value = std::to_string(heal);
    animatorHealBox->setBool("isActive", true);
    startRoutine(waitHideBox());
}

void HealBoxGuardian::showDelay(int heal) { startRoutine(waitHideDelayBox(heal)); }

Routine HealBoxGuardian::waitHideBox() {
    co_await wait(0.8f);
    animatorHealBox->setBool("isActive", false);
    objectDisable->setShown(false);
}

// Counted from the call, the number appears at 0.7 s and goes at 1.5 s.
Routine HealBoxGuardian::waitHideDelayBox(int heal) {
    co_await wait(0.7f);
    show(heal);
}

}  // namespace numeria
