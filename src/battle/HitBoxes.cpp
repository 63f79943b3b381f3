/*
 * Plays the reaction to a hit on the enemy: flinch, smoke, effect pictures, sound and, after a
 * pause, the clean-up. HitBox holds what both boxes share; DamageAttackBox serves a right answer
 * and asks for the next question, while DamageAttackBoxSp shows a special hit's number and asks
 * for none. Each show() leads through two routines in turn, waitAttackBox up to hide() and
 * waitHideBox for the clearing. The boxes read the enemy's HP and Calculate's results, so those
 * must be stored before show() is called.
 */
#include "battle/HitBoxes.h"

#include <string>

#include "battle/Calculate.h"
#include "battle/MainEnemy.h"
#include "engine/Element.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"

namespace numeria {
namespace {

Animator* childAnimator(Element& box, std::string_view name) {
    Element* e = box.find(name);
    return e ? &e->anim() : nullptr;
}

void setShownIf(Element* e, bool shown) {
    if (e) e->setShown(shown);
}

}  // namespace

// [SECTION] Both boxes

void HitBox::Start() {
    Scene& s = scene();
    Element& box = element();
    objectDisable = &box;
    calculate = s.findObjectOfType<Calculate>();
    mainEnemy = s.findObjectOfType<MainEnemy>();
    smokeBack = childAnimator(box, "SmokeBack");
    smokeBack2 = childAnimator(box, "SmokeBack2");
    smokeFront = childAnimator(box, "SmokeFront");
    attackEffectObject = box.find("AttackEffect");
    attackEffectExplosionObject = box.find("AttackEffectExplosion");
    attackEffectNormal = attackEffectObject ? &attackEffectObject->anim() : nullptr;
    attackEffectExplosion = attackEffectExplosionObject ? &attackEffectExplosionObject->anim() : nullptr;
    attackBox = &box.anim();
    Element* sound = box.find("EnemyDamaged");
    enemyDamaged = sound ? &sound->snd() : nullptr;
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string n = std::to_string(slot);
        enemyGuardian[slot - 1] = animatorOf(s, "ShowEnemy" + n);
        enemyShadow[slot - 1] = animatorOf(s, "ShowEnemyBattleShadow" + n);
    }
    isCritical = false;
    objectDisable->setShown(false);
}

void HitBox::setFlinch(bool on) {
    // The slot fighting at this moment: after the last enemy's fall (slot 4) nobody.
    const int slot = mainEnemy ? mainEnemy->enemySeq : 0;
    // Slot 0 stands for a missing enemy and would index -1; slot 4 would index 3, one past the
    // last entry that Start fills.
    if (slot < 1 || slot > 3) return;
    setFlag(enemyGuardian[slot - 1], "startDamaged", on);
    setFlag(enemyShadow[slot - 1], "startDamaged", on);
}

void HitBox::openCommon() {
    // The fall effects need the HP already written as 0 and the enemy's startCounter still on at
    // the moment the box opens; a hit that leaves 1 HP gets only the common effects.
    if (mainEnemy && mainEnemy->currentHP <= 0 && mainEnemy->startCounter) {
        setFlag(smokeBack2, "isSmoke", true);
        setFlag(smokeBack, "isSmoke", true);
        setShownIf(attackEffectExplosionObject, true);
        setFlag(attackEffectExplosion, "isHit", true);
    }
    setFlinch(true);
    // Read once, here, so the critical mark has to be set before the box opens.
    if (isCritical) setFlag(smokeFront, "isSmoke", true);
    objectDisable->setShown(true);
    setShownIf(attackEffectObject, true);
    setFlag(attackEffectNormal, "isHit", true);
}

void HitBox::clearCommon() {
    setFlag(smokeBack, "isSmoke", false);
    setFlag(smokeFront, "isSmoke", false);
    setFlag(smokeBack2, "isSmoke", false);
    objectDisable->setShown(false);
    // Dropped with the effects, so a critical mark does not carry over to the next hit.
    isCritical = false;
    setFlag(attackEffectNormal, "isHit", false);
    setShownIf(attackEffectExplosionObject, false);
    setFlag(attackEffectExplosion, "isHit", false);
}

// [SECTION] The answer's box

void DamageAttackBox::Start() {
    HitBox::Start();
    for (int i = 0; i < 4; ++i) abilityShow[i] = animatorOf(scene(), "Ability" + std::to_string(i + 1));
}

void DamageAttackBox::show() {
    setFlag(attackBox, "isHit", true);
    openCommon();
    if (calculate) {
        // Animator i belongs to badge text i. Calculate::setAbilityActivated fills the first empty
        // text, so with two abilities at work badges 0 and 1 light up and the other two stay dark.
        for (int i = 0; i < 4; ++i) {
            const Element* badge = calculate->ability[i];
            if (badge && badge->text && !badge->text->value.empty()) setFlag(abilityShow[i], "isActive", true);
        }
    }
    play(enemyDamaged);
    startRoutine(waitAttackBox());
}

Routine DamageAttackBox::waitAttackBox() {
    co_await wait(kFlinch);
    setFlinch(false);
    co_await wait(kBeforeClose);
    hide();
}

void DamageAttackBox::hide() {
    // The next question is asked kFlinch + kBeforeClose after the box opened; the effects are
    // cleared only kEffect + kClear later, while that question may already be up.
    if (calculate) calculate->nextQuestionAfterHit();
    startRoutine(waitHideBox());
}

Routine DamageAttackBox::waitHideBox() {
    co_await wait(kEffect);
    setShownIf(attackEffectObject, false);
    co_await wait(kClear);
    clearCommon();
    for (Animator* badge : abilityShow) setFlag(badge, "isActive", false);
    if (calculate) {
        for (Element* badge : calculate->ability)
            if (badge) badge->txt().value.clear();
    }
    setFlag(attackBox, "isHit", false);
}

// [SECTION] The special box

void DamageAttackBoxSp::Start() {
    HitBox::Start();
    Element* number = element().find("DamageCounterSp");
    damageCounterSp = number ? &number->txt() : nullptr;
}

void DamageAttackBoxSp::show() {
    setFlag(attackBox, "isHit", true);
    // The number is taken when the box opens, not when the hit was struck. Calculate::SPWaitDamage
    // sets it to 0 for an immune enemy before asking for the box, which then shows "0".
    if (damageCounterSp && calculate) damageCounterSp->value = std::to_string(calculate->damageCounterSp);
    openCommon();
    play(enemyDamaged);
    startRoutine(waitAttackBox());
}

Routine DamageAttackBoxSp::waitAttackBox() {
    co_await wait(kFlinch);
    setFlinch(false);
    co_await wait(kBeforeClose);
    hide();
}

// Unlike the answer's hide(), this does not call nextQuestionAfterHit, so a skill or a tick
// landing in the middle of a question does not ask a new one.
void DamageAttackBoxSp::hide() {
    // The answer lock and the typed sign belong to the answer in play, if any.
    if (calculate) calculate->animateIddle();
    startRoutine(waitHideBox());
}

Routine DamageAttackBoxSp::waitHideBox() {
    co_await wait(kEffect);
    setShownIf(attackEffectObject, false);
    co_await wait(kClear);
    clearCommon();
    setFlag(attackBox, "isHit", false);
}

}  // namespace numeria
