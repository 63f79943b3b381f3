/*
 * Picks an answer's label, damage and critical flag from its operator; a weak hit rounds half the
 * attack up, so 15 gives 8.
 */
#include "battle/HitClass.h"

#include <cmath>

namespace numeria {

int ceilProduct(int n, float f) {
    const float product = static_cast<float>(n) * f;
    return static_cast<int>(std::ceil(product));
}

HitClass hitClassFor(int op, int strong, int weak, int atk) {
    if (op == strong) return {"CRITICAL!!!", 2 * atk, true};
    if (op == weak) return {"BARELY HIT", ceilProduct(atk, 0.5f), false};
    return {"HIT!", atk, false};
}

}  // namespace numeria
