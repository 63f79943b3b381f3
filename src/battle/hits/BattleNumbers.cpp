/*
 * The conversions keep no state; countdownText rounds through roundHalfEven and skillAttack scales
 * through ceilProduct.
 */
#include "battle/hits/BattleNumbers.h"

#include <cmath>

namespace numeria {

int ceilProduct(int n, float f) {
    const float product = static_cast<float>(n) * f;
    return static_cast<int>(std::ceil(product));
}

int roundHalfEven(float seconds) {
    // nearbyint rounds in the current mode, which the game never changes from
    // round-to-nearest-even.
    return static_cast<int>(std::nearbyint(seconds));
}

std::string countdownText(float enemyCounter) {
    // Tested before rounding, so -3 reads "0" and no minus sign appears.
    if (enemyCounter < 0) return "0";
    return std::to_string(roundHalfEven(enemyCounter));
}

std::string clockText(float timeLeft) {
    long whole = std::lround(timeLeft);  // halves away from zero
    if (whole < 0 && timeLeft > -0.5f) whole = 0;
    const bool negative = whole < 0;
    std::string digits = std::to_string(negative ? -whole : whole);
    // Padding comes before the sign, so 7 reads "07" and -7 reads "-07".
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return negative ? "-" + digits : digits;
}

int skillAttack(int atk, int equippedAtk, double m) {
    if (m == 1.0) return equippedAtk;
    // 10.0 itself is still a factor: atk 20 gives 200, while 12.5 adds 12 and gives 32.
    if (m > 10.0) return atk + static_cast<int>(m);
    return ceilProduct(atk, static_cast<float>(m));
}

}  // namespace numeria
