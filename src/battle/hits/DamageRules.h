// DamageRules: the battle's damage arithmetic, as pure functions of plain values.
//
// Both directions of a fight go through here:
//   - a right answer on the enemy: the hit class and its base (HitClass.h), the base B
//     (at least 1, doubled under Binary Territory), the ability bonuses added to B by the
//     caller, then the enemy's damage factor and immunity (answerFinalDamage), and the HP
//     the enemy will have once the hit picture ends (carriedHpAfter);
//   - an enemy hit on the guardian: the guardian's defence factor, then the operator
//     affinities (receivedDamage), the block of an immune guardian and the share sent
//     back as return damage (receivedHit), and what the HP bar does (guardianHpAfter);
//   - one tick of damage over time on the enemy (continuousDamage).
//
// Every factor is applied as the ceiling of a single-precision product (ceilProduct):
// the integer and the factor as 32-bit floats, their 32-bit product taken up to the next
// integer. Factors held as doubles (the guardian's defence and return share) are
// narrowed to float first. So 30 % of 50 is 16 and a defence of 0.8 on a hit of 10 is
// 8, where double arithmetic would give 15 and 9.
//
// What these functions never do: play sounds, touch HP, start pictures or look at the
// battle clock. Calculate does that with their results; the clock decides there whether
// a result reaches anybody's HP.
#pragma once

#include "battle/hits/HitClass.h"

namespace numeria {

// The base B of a right answer: the hit class's base, raised to 1 when it is 0 or less
// (a guardian of attack 0 still scratches), and doubled while Binary Territory runs.
// The ability bonuses are taken from this B.
int answerBase(int hitClassBase, bool binaryTerritory);

// What a right answer deals: the total (B with every ability bonus) times the enemy's
// damage factor, rounded up; 0 against an immune enemy. The factor comes before the
// immunity test, but an immune enemy takes nothing whatever the factor.
int answerFinalDamage(int totalWithBonuses, float damageReduce, bool enemyImmune);

// The enemy HP a hit leaves: not limited at 0, as the defeat check reads 0 or less as a
// fall and the finishing hit may overshoot.
constexpr int carriedHpAfter(int enemyHp, int damage) { return enemyHp - damage; }
constexpr bool fallsAt(int hp) { return hp <= 0; }

// An enemy hit after the guardian's defence factor and the operator affinities: an
// enemy strong against the guardian's weak operator doubles it; one strong in the
// guardian's own strong operator halves it (towards zero), but never below 1, so even a
// hit of 0 lands as 1. The enemy's weak operator plays no part, and an enemy without a
// strong operator (9) or a guardian of every operator (5) meets neither case.
int receivedDamage(int enemyDamage, double def, int enemyStrong, int guardianStrong, int guardianWeak);

// What the guardian brings to an enemy hit.
struct GuardianDefence {
    int strong = 0, weak = 0;  // operator codes; 5 for the "=" species
    double def = 1.0;          // factor on received damage; lowered by a defence skill
    bool imune = false;        // a defence skill blocks every hit
    double returnDamage = 0.0; // share of each received hit sent back; 0 = none
};

// An enemy hit resolved: the number shown, what the guardian takes and what goes back.
struct ReceivedHit {
    int shown = 0;          // the received-damage box's number; shown also when blocked
    int taken = 0;          // what the HP loses (damageReceivedCounter): 0 when blocked
    bool blocked = false;   // the guardian was immune: the blocked sound, no HP change
    bool returns = false;   // return damage is active (returnDamage above 0)
    int returned = 0;       // the return hit on the enemy: the taken damage times the share
                            // rounded up; 0 for a blocked hit, which still shows its box.
                            // The enemy's immunity and damage factor do not apply to it.
    bool operator==(const ReceivedHit&) const = default;
};
ReceivedHit receivedHit(int enemyDamage, int enemyStrong, const GuardianDefence& guardian);

// The guardian's HP after it takes a hit while the clock runs: never below 0; a hit
// that leaves it at 0 or less is its fall.
struct GuardianHp {
    int hp = 0;
    bool falls = false;
    bool operator==(const GuardianHp&) const = default;
};
GuardianHp guardianHpAfter(int currentHp, int taken);

// One tick of damage over time: the guardian's attack times the tick's share, rounded
// up; 0 against an immune enemy. The enemy's damage factor does not apply to ticks.
int continuousDamage(int guardianAtk, float multiplier, bool enemyImmune);

}  // namespace numeria
