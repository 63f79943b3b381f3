// The guardian's skill: the dispatch by species over the skill tables (GuardianSkills.h),
// the delayed hit of the instant skills and the finishing hit of the effect skills.
//
//   - A heal adds its amount, shows the whole amount in the heal box (the cap may cut
//     it) and caps the HP at the full HP.
//   - A shield raises the guardian's immunity; the shield's picture lowers it when it
//     ends (AttackGuardianSpecial).
//   - A delayed hit stores its damage at once and lands after its delay with the value
//     stored then: 0 on an immune enemy, the enemy's damage factor never applies.
//   - The default laser (species without a row) lands at once, past the immunity.
//   - An effect skill hands over to the gauge (MainSummonSp), which drains it.
// Skill damage reaches the enemy only while the battle clock runs and the battle is not
// over; a skill is never fired once the battle has ended.
#include "battle/AttackGuardianSpecial.h"
#include "battle/BattleNumbers.h"
#include "battle/Calculate.h"
#include "battle/DamageRules.h"
#include "battle/GuardianParts.h"
#include "battle/HitBoxes.h"
#include "battle/MainEnemy.h"
#include "battle/MainSummon.h"
#include "battle/MainSummonSp.h"
#include "data/StoryStep.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"
#include "save/SaveSystem.h"

namespace numeria {

void Calculate::playSkillSound(std::string_view name) { play(soundOf(scene(), name)); }

void Calculate::GuardianSkillActivated() {
    if (!mainSummon || !mainSummonSp || isBattleOver()) return;
    mainSummonSp->hideSPFull();
    if (attackGuardianSpecial) attackGuardianSpecial->setSkillName(mainSummon->skillName);
    const int species = mainSummon->guardianSpeciesID;
    if (const EffectSkill* effect = effectSkillOf(species)) {
        // The gauge stays full and drains while the effect lasts.
        fireEffectSkill(*effect);
        return;
    }
    if (const InstantSkill* instant = instantSkillOf(species)) fireInstantSkill(*instant);
    else fireDefaultSkill();
    mainSummonSp->restartCharge();
    mainSummon->emptySp();
    mainSummon->setCurrentSP();
}

void Calculate::fireInstantSkill(const InstantSkill& skill) {
    switch (skill.kind) {
        case InstantKind::Heal: {
            playSkillSound(skill.sound);
            if (attackGuardianSpecial) attackGuardianSpecial->show(skill.show);
            const int heal = skillHealAmount(skill, mainSummon->hp);
            mainSummon->heal(heal);
            if (healBoxGuardian) healBoxGuardian->show(heal);
            mainSummon->setCurrentHP();
            break;
        }
        case InstantKind::Shield:
            if (attackGuardianSpecial) attackGuardianSpecial->select(skill.selector);
            imune = true;
            if (attackGuardianSpecial) attackGuardianSpecial->show(skill.show, static_cast<int>(skill.seconds));
            playSkillSound(skill.sound);
            break;
        case InstantKind::DelayedHit: {
            if (attackGuardianSpecial) {
                if (skill.selector != SpSelector::None) attackGuardianSpecial->select(skill.selector);
                attackGuardianSpecial->show(skill.show);
            }
            // Only the skills that can kill outright draw a number.
            const int roll = skill.outrightBelow > 0 ? Random::range(1, 101) : 0;
            damageCounterSp = skillHitDamage(skill, mainSummon->atk, roll);
            playSkillSound(skill.sound);
            startRoutine(SPWaitDamage(skill.seconds));
            break;
        }
    }
}

void Calculate::fireDefaultSkill() {
    playSkillSound("SoundSpLaser");
    if (attackGuardianSpecial) attackGuardianSpecial->show(SpShow::FireLaser);
    damageCounterSp = ceilProduct(mainSummon->atk, kDefaultSkillShare);
    play(damageTRUE1);
    if (!mainEnemy) return;
    const int leftHp = carriedHpAfter(mainEnemy->currentHP, damageCounterSp);
    if (leftHp < 1) play(enemyDie);
    if (hitsLand() && attackGuardianSpecial) attackGuardianSpecial->showBoxDamageEnemy(leftHp);
}

void Calculate::fireEffectSkill(const EffectSkill& skill) {
    if (attackGuardianSpecial) {
        if (skill.selector != SpSelector::None) attackGuardianSpecial->select(skill.selector);
        attackGuardianSpecial->show(skill.show);
    }
    mainSummonSp->startEffect(skill);
    if (skill.change == EffectChange::BinaryQuestions) {
        // The question on the pad is replaced by one of 0s and 1s, counted as the same one.
        --totalQuestion;
        randomQuestion();
    }
    playSkillSound(skill.sound);
}

Routine Calculate::SPWaitDamage(float delay) {
    co_await wait(delay);
    if (SoundSource* rain = soundOf(scene(), "SoundSpRain")) rain->stop();
    if (!mainEnemy) co_return;
    if (mainEnemy->isImune) damageCounterSp = 0;
    const int leftHp = carriedHpAfter(mainEnemy->currentHP, damageCounterSp);
    if (fallsAt(leftHp)) play(enemyDie);
    if (attackGuardianSpecial) attackGuardianSpecial->markSpecialHitCritical();
    if (hitsLand() && attackGuardianSpecial) attackGuardianSpecial->showBoxDamageEnemy(leftHp);
}

void Calculate::GuardianSkillDamage(float multiplier) {
    if (!mainSummon) return;
    damageCounterSp = ceilProduct(mainSummon->atk, multiplier);
    play(damageTRUE1);
    const int hitEnemy = mainEnemy ? mainEnemy->enemySeq : 0;
    if (mainEnemy) {
        const int leftHp = carriedHpAfter(mainEnemy->currentHP, damageCounterSp);
        if (fallsAt(leftHp)) play(enemyDie);
        if (hitsLand() && attackGuardianSpecial) attackGuardianSpecial->showBoxDamageEnemy(leftHp);
    }
    mainSummon->GuardianRevertSpecialForm();
    // The skill tutorial's finishing hit always fells its enemy; one that the hit felled
    // already is not felled twice, so the next enemy stands.
    if (mainEnemy && !isBattleOver() && mainEnemy->enemySeq == hitEnemy && mainEnemy->currentHP > 0 &&
        SaveSystem::LoadGameProgress().progress == StoryStep::BeginingAfterTutor) {
        mainEnemy->takeHit(0);
        mainEnemy->enemyDefeat();
    }
}

}  // namespace numeria
