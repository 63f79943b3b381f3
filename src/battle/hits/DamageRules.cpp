/*
 * Results depend on the arguments alone, and receivedHit builds on receivedDamage.
 */
#include "battle/hits/DamageRules.h"

namespace numeria {

int answerBase(int hitClassBase, bool binaryTerritory) {
    // Raised before the doubling, so a base of 0 gives 2 under Binary Territory.
    const int base = hitClassBase <= 0 ? 1 : hitClassBase;
    return binaryTerritory ? 2 * base : base;
}

int answerFinalDamage(int totalWithBonuses, float damageReduce, bool enemyImmune) {
    const int reduced = ceilProduct(totalWithBonuses, damageReduce);
    return enemyImmune ? 0 : reduced;
}

int receivedDamage(int enemyDamage, double def, int enemyStrong, int guardianStrong, int guardianWeak) {
    const int d = ceilProduct(enemyDamage, static_cast<float>(def));
    // Tested first, so if the guardian's two codes are equal, a match doubles.
    if (enemyStrong == guardianWeak) return 2 * d;
    // A d of 9 gives 4; 1 needs its own case because 1 / 2 would cut to 0.
    if (enemyStrong == guardianStrong) return d < 2 ? 1 : d / 2;
    return d;
}

ReceivedHit receivedHit(int enemyDamage, int enemyStrong, const GuardianDefence& guardian) {
    ReceivedHit hit;
    hit.shown = receivedDamage(enemyDamage, guardian.def, enemyStrong, guardian.strong, guardian.weak);
    hit.blocked = guardian.imune;
    hit.taken = hit.blocked ? 0 : hit.shown;
    hit.returns = guardian.returnDamage > 0.0;
    // Based on taken, not shown: 7 taken at a share of 0.5 returns 4.
    if (hit.returns) hit.returned = ceilProduct(hit.taken, static_cast<float>(guardian.returnDamage));
    return hit;
}

GuardianHp guardianHpAfter(int currentHp, int taken) {
    const int hp = currentHp - taken;
    // Landing exactly on 0 is a fall too: 30 HP less 30 or 45 gives {0, true}.
    return hp <= 0 ? GuardianHp{0, true} : GuardianHp{hp, false};
}

int continuousDamage(int guardianAtk, float multiplier, bool enemyImmune) {
    return enemyImmune ? 0 : ceilProduct(guardianAtk, multiplier);
}

}  // namespace numeria
