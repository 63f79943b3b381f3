// BattleNumbers: how the battle turns its floats into whole numbers and texts.
//
// The battle's arithmetic is single precision throughout, and the results are pinned
// by tests, so every rounding lives here once:
//   - a factor on an amount is the ceiling of a 32-bit product: the amount as a float,
//     times the factor as a float, the product rounded to float, then taken up
//     (30 % of 50 gives 16, 50 raised by 1.2 gives 61);
//   - the SP gauge and the enemy's countdown show their seconds rounded to the nearest
//     whole number, halves to the even one (2.5 shows 2, 3.5 shows 4);
//   - the battle clock shows its seconds rounded to whole seconds, halves away from
//     zero, with at least two digits ("95", "07", "120").
// The build keeps IEEE float semantics (no fast-math, no fused multiply-add), so these
// give the same results on every machine.
#pragma once

#include <string>

namespace numeria {

// The ceiling of the single-precision product n x f.
int ceilProduct(int n, float f);

// Seconds rounded to the nearest whole number, halves to the even one.
int roundHalfEven(float seconds);

// The enemy's countdown text: "0" below 0, otherwise its rounded seconds.
std::string countdownText(float enemyCounter);

// The battle clock's text: whole seconds (halves away from zero), two digits at least.
// The last running frame can leave a sliver below 0; it reads "00", never "-00".
std::string clockText(float timeLeft);

// The attack after an attack skill of multiplier m: 1 gives the equipped attack back,
// above 10 adds m (cut to a whole number) as a flat bonus, else the ceiling of m x atk.
int skillAttack(int atk, int equippedAtk, double m);

}  // namespace numeria
