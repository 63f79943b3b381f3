// The hits of the battle, through the damage rules (DamageRules.h) but still without
// the guardian's abilities, the hit pictures and boxes, and the return damage.
//
// A right answer hits the current enemy by its base (doubled under Binary Territory)
// times the enemy's damage factor, nothing against an immune enemy; an enemy's blow goes
// through the guardian's defence, the operator affinities and its block. The ability
// bonuses, the hit pictures' own timings and the return hit come with the hit
// resolution; the orders stay as they are here:
//   - the answer's hit lands in a routine: the enemy's HP is set to the carried HP
//     (computed at the answer, may be below 0), its defeat check runs at once, and the
//     hit box then frees the answer lock and asks the next question;
//   - the blow lands in the normal attack's routine, 0.4 s after the countdown fired.
// Both land only while the battle clock runs and the battle is not over: a hit in
// flight when the battle ends changes nothing, so no loss follows a win or a win a loss.
#include <string>

#include "battle/Calculate.h"
#include "battle/CounterTime.h"
#include "battle/DamageRules.h"
#include "battle/MainEnemy.h"
#include "battle/MainSummon.h"
#include "battle/MainSummonSp.h"
#include "battle/Question.h"
#include "engine/Element.h"
#include "engine/SceneParts.h"

namespace numeria {
namespace {
constexpr float kHitPictureSeconds = 0.1f;  // from the answer to the hit on the enemy
}  // namespace

void Calculate::damage() {
    animateAttack();
    if (operators >= kOpPlus && operators <= kOpDivide) ++answerTRUE[operators - 1];
    ++streaksTRUE;
    const bool binary = mainSummonSp && mainSummonSp->BinaryTeritoryActive;
    const int dealt = mainEnemy ? answerFinalDamage(answerBase(damageCounter, binary), mainEnemy->damageReduce,
                                                    mainEnemy->isImune)
                                : 0;
    if (counterTime && counterTime->startCounter && !battleOver && mainEnemy)
        startRoutine(hitPicture(carriedHpAfter(mainEnemy->currentHP, dealt)));
}

Routine Calculate::hitPicture(int carriedHp) {
    co_await wait(kHitPictureSeconds);
    if (battleOver) co_return;  // the battle ended while the hit was on its way
    mainEnemy->currentHP = carriedHp;
    mainEnemy->enemyDefeat();
    hitBoxClosed();
}

void Calculate::calculateReceiveDamage(int enemyDamage, const std::string& type) {
    setFlag(summonGuardian, "startDamaged", true);
    setFlag(summonShadow, "startDamaged", true);
    if (!mainSummon || !mainEnemy) return;
    // No return share yet: the return hit on the enemy comes with the hit resolution.
    const ReceivedHit hit = receivedHit(enemyDamage, mainEnemy->strong,
                                        {mainSummon->strong, mainSummon->weak, mainSummon->def, imune, 0.0});
    damageReceivedCounter = hit.taken;
    if (Element* number = type == "skill" ? damageReceivedSP : damageReceived)
        number->txt().value = std::to_string(hit.shown);
    if (hit.blocked) {
        play(damageBLOCKED);
        return;
    }
    if (!counterTime || !counterTime->startCounter || battleOver) return;
    play(damageReceived1);
    const GuardianHp after = guardianHpAfter(mainSummon->currentHp, hit.taken);
    mainSummon->currentHp = after.hp;
    mainSummon->setCurrentHP();
    if (after.falls) {
        play(summonDieSound);
        mainSummon->summonDie();
    }
}

}  // namespace numeria
