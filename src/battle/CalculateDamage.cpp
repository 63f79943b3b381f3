// The hits of the battle, in their plain form until the damage rules take over.
//
// A right answer hits the current enemy by its base damage (the hit class's amount),
// and an enemy's blow takes its raw attack from the guardian. The damage rules (the
// guardian's abilities, the enemy's factor and immunity, the defence factor, the
// operator affinities, blocks and return damage) change these two amounts; the orders
// stay as they are here:
//   - the answer's hit lands in a routine: the enemy's HP is set to the carried HP
//     (computed at the answer, may be below 0), its defeat check runs at once, and the
//     hit box then frees the answer lock and asks the next question;
//   - the blow lands in the normal attack's routine, 0.4 s after the countdown fired.
// Both land only while the battle clock runs and the battle is not over: a hit in
// flight when the battle ends changes nothing, so no loss follows a win or a win a loss.
#include <string>

#include "battle/Calculate.h"
#include "battle/CounterTime.h"
#include "battle/MainEnemy.h"
#include "battle/MainSummon.h"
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
    const int dealt = damageCounter;
    if (counterTime && counterTime->startCounter && !battleOver && mainEnemy)
        startRoutine(hitPicture(mainEnemy->currentHP - dealt));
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
    const int d = enemyDamage;
    damageReceivedCounter = d;
    if (Element* number = type == "skill" ? damageReceivedSP : damageReceived) number->txt().value = std::to_string(d);
    if (imune) {
        damageReceivedCounter = 0;
        return;
    }
    if (!mainSummon || !counterTime || !counterTime->startCounter || battleOver) return;
    play(damageReceived1);
    mainSummon->currentHp -= d;
    if (mainSummon->currentHp <= 0) {
        mainSummon->currentHp = 0;
        mainSummon->setCurrentHP();
        play(summonDieSound);
        mainSummon->summonDie();
        return;
    }
    mainSummon->setCurrentHP();
}

}  // namespace numeria
