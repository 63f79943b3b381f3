/*
 * Doubles the attack on the strong operator and halves it, rounded up, on the weak one: 7 gives 4.
 */
#include "battle/hits/HitClass.h"

namespace numeria {

HitClass hitClassFor(int op, int strong, int weak, int atk) {
    if (op == strong) return {"CRITICAL!!!", 2 * atk, true};
    if (op == weak) return {"BARELY HIT", ceilProduct(atk, 0.5f), false};
    return {"HIT!", atk, false};
}

}  // namespace numeria
