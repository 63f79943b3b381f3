/*
 * Keeps the enemy side's HP text and hit flash in step with the battle: Start looks up what each
 * component works with, Update rereads the enemy's HP, and show starts a routine that ends in
 * hide.
 */
#include "battle/enemies/EnemyParts.h"

#include <string>

#include "battle/question/Calculate.h"
#include "battle/enemies/MainEnemy.h"
#include "engine/Element.h"
#include "engine/Scene.h"
#include "data/StoryStep.h"
#include "save/SaveSystem.h"

namespace numeria {

void MainEnemyHP::Start() {
    currentHP = &element();
    mainEnemy = scene().findObjectOfType<MainEnemy>();
    // The skill tutorial's enemy cannot be beaten by answers; its HP is not shown.
    isEnableKill = SaveSystem::LoadGameProgress().progress != StoryStep::BeginingAfterTutor;
}

void MainEnemyHP::Update() {
    if (!isEnableKill) {
        currentHP->txt().value = "????";
    } else if (mainEnemy) {
        currentHP->txt().value = std::to_string(mainEnemy->currentHP);
    }
}

// hide() uses objectDisable and attackBoxReceived without a null check, so both are set before the
// call that closes the box.
void ReceivedDamageBox::Start() {
    objectDisable = &element();
    calculate = scene().findObjectOfType<Calculate>();
    attackBoxReceived = &element().anim();
    hide();
}

void ReceivedDamageBox::show() {
    attackBoxReceived->setBool("isHit", true);
    objectDisable->setShown(true);
    startRoutine(waitAttackBox());
}

void ReceivedDamageBox::hide() {
    objectDisable->setShown(false);
    attackBoxReceived->setBool("isHit", false);
}

// The waits add up: 0.1 s, then 0.7 s more. Only calculate may be missing; the box still closes.
Routine ReceivedDamageBox::waitAttackBox() {
    co_await wait(0.1f);
    if (calculate) calculate->animateIddle();
    co_await wait(0.7f);
    hide();
}

}  // namespace numeria
