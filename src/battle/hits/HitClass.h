// HitClass: how hard a right answer hits, from the question's operator and the
// guardian's strong and weak operators (strong is tested first, so an operator that is
// both is a critical hit). The enemy, the time taken and chance play no part.
#pragma once

#include <string>

#include "battle/hits/BattleNumbers.h"  // ceilProduct, the battle's rounding of a factor

namespace numeria {

struct HitClass {
    std::string category;  // "CRITICAL!!!", "HIT!" or "BARELY HIT"
    int baseDamage = 0;
    bool critical = false;
};

HitClass hitClassFor(int op, int strong, int weak, int atk);

}  // namespace numeria
