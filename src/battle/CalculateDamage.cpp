// The hits of the battle: a right answer on the enemy, an enemy's blow on the guardian
// and a tick of damage over time, with the numbers from the damage rules
// (DamageRules.h) and the roads by which they reach an HP.
//
//   - A right answer: B (the hit class's base, at least 1, doubled under Binary
//     Territory), the ability bonuses (AnswerAbilities.h: damage, and the extra
//     seconds, heals and badges that come with them), the enemy's factor and immunity give the final
//     damage; the hit picture carries the HP it leaves and writes it when it ends, then
//     the hit box frees the answer and asks the next question (AttackGuardianNormal 0.7 s
//     and box 0.1 s; critical 0.6 s and 0.1 s). The enemy-fall sound plays at the answer.
//   - An enemy's blow: the guardian's defence, the operator affinities, the block; the
//     share sent back goes through the enemy-HP hand-over at once.
//   - A tick: the guardian's attack times the tick's share, through the hand-over.
// Damage is always computed and shown; it reaches an HP only while the battle clock runs
// and the battle is not over, so no hit lands after a battle has ended.
#include <array>
#include <string>

#include "battle/AnswerAbilities.h"
#include "battle/AttackGuardianSpecial.h"
#include "battle/Calculate.h"
#include "battle/CounterTime.h"
#include "battle/DamageRules.h"
#include "battle/EquippedEntry.h"
#include "battle/GuardianParts.h"
#include "battle/HitBoxes.h"
#include "battle/HitPictures.h"
#include "battle/MainEnemy.h"
#include "battle/MainSummon.h"
#include "battle/MainSummonSp.h"
#include "battle/Question.h"
#include "engine/Element.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"

namespace numeria {

void Calculate::findHitParts(Scene& s) {
    damageAttackBox = s.findObjectOfType<DamageAttackBox>();
    attackGuardianNormal = s.findObjectOfType<AttackGuardianNormal>();
    attackGuardianCritical = s.findObjectOfType<AttackGuardianCritical>();
    attackGuardianSpecial = s.findObjectOfType<AttackGuardianSpecial>();
    enemyDie = soundOf(s, "EnemyDie");
}

bool Calculate::hitsLand() const { return counterTime && counterTime->startCounter && !battleOver; }

void Calculate::damage() {
    animateAttack();
    const bool binaryTerritory = mainSummonSp && mainSummonSp->BinaryTeritoryActive;
    damageCounter = answerBase(damageCounter, binaryTerritory);
    const int total = calculateAdditionalDamage(damageCounter);
    const float damageReduce = mainEnemy ? mainEnemy->damageReduce : 1.0f;
    const bool enemyImmune = mainEnemy && mainEnemy->isImune;
    damageCounter = answerFinalDamage(total, damageReduce, enemyImmune);
    ++streaksTRUE;
    if (streaksTRUE > maxStreaksTRUE) maxStreaksTRUE = streaksTRUE;

    const int carriedHp = carriedHpAfter(mainEnemy ? mainEnemy->currentHP : 0, damageCounter);
    if (mainEnemy && fallsAt(carriedHp)) play(enemyDie);
    if (hitsLand() && mainEnemy) {
        AttackGuardianHit* picture = criticalHit ? static_cast<AttackGuardianHit*>(attackGuardianCritical)
                                                 : static_cast<AttackGuardianHit*>(attackGuardianNormal);
        if (picture) picture->show(carriedHp);
    }
    if (damageAttackBox) damageAttackBox->markCritical(criticalHit);
    // Before any operator was picked there is no counter for the answer to land in.
    if (operators >= kOpPlus && operators <= kOpDivide) ++answerTRUE[operators - 1];
}

int Calculate::calculateAdditionalDamage(int currentDamage) {
    for (Element* badge : ability)
        if (badge) badge->txt().value.clear();
    // The slots are read from the saved list at every answer; a list that does not hold
    // the equipped guardian's row (damaged or hand-edited) carries no ability.
    std::array<int, 4> carried{};
    if (mainSummon) {
        if (const auto entry = loadEquippedEntry(mainSummon->guardianID))
            carried = {entry->abilityId1, entry->abilityId2, entry->abilityId3, entry->abilityId4};
    }
    const RightAnswer answer{currentDamage, answerText, operators, trueChain, mainSummon ? mainSummon->hp : 0};
    const AnswerAbilityOutcome outcome = answerAbilities(carried, answer);

    if (counterTime) counterTime->addSeconds(outcome.extraSeconds);
    if (mainSummon) {
        for (const int heal : outcome.heals) {
            mainSummon->heal(heal);
            if (healBoxGuardian) healBoxGuardian->showDelay(heal);  // the whole amount, capped or not
        }
        mainSummon->setCurrentHP();
    }
    if (outcome.chainActed) trueChain += kTruthChainStep;
    for (const std::string& name : outcome.badges) setAbilityActivated(name);
    return outcome.total;
}

void Calculate::setAbilityActivated(const std::string& abilityActivated) {
    for (Element* badge : ability) {
        if (badge && badge->txt().value.empty()) {
            badge->txt().value = abilityActivated;
            return;
        }
    }
}

void Calculate::calculateReceiveDamage(int enemyDamage, const std::string& type) {
    setFlag(summonGuardian, "startDamaged", true);
    setFlag(summonShadow, "startDamaged", true);
    GuardianDefence guardian;
    if (mainSummon) guardian = {mainSummon->strong, mainSummon->weak, mainSummon->def, imune, mainSummon->returnDamage};
    else guardian.imune = imune;
    const ReceivedHit hit = receivedHit(enemyDamage, mainEnemy ? mainEnemy->strong : 9, guardian);
    damageReceivedCounter = hit.taken;
    // The number shows before the block test: a blocked blow still shows what it was.
    if (Element* number = type == "skill" ? damageReceivedSP : damageReceived)
        number->txt().value = std::to_string(hit.shown);

    if (hit.blocked) {
        play(damageBLOCKED);
    } else if (mainSummon && hitsLand()) {
        play(damageReceived1);
        const GuardianHp after = guardianHpAfter(mainSummon->currentHp, hit.taken);
        mainSummon->takeHit(after.hp);
        mainSummon->setCurrentHP();
        if (after.falls) {
            play(summonDieSound);
            mainSummon->summonDie();
        }
    }

    if (!hit.returns || !mainEnemy) return;
    damageCounterSp = hit.returned;
    const int leftHp = carriedHpAfter(mainEnemy->currentHP, hit.returned);
    if (fallsAt(leftHp)) play(enemyDie);
    if (hitsLand() && attackGuardianSpecial) attackGuardianSpecial->showBoxReturnDamageEnemy(leftHp);
}

void Calculate::ContinousTimeDamage(float multiplier) {
    if (!mainSummon || !mainEnemy) return;
    damageCounterSp = continuousDamage(mainSummon->atk, multiplier, mainEnemy->isImune);
    const int leftHp = carriedHpAfter(mainEnemy->currentHP, damageCounterSp);
    if (fallsAt(leftHp)) play(enemyDie);
    if (hitsLand() && attackGuardianSpecial) attackGuardianSpecial->showBoxReturnDamageEnemy(leftHp);
}

}  // namespace numeria
