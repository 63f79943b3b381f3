// HitClass: how hard a right answer hits, from the question's operator and the
// guardian's strong and weak operators (strong is tested first, so an operator that is
// both is a critical hit). The enemy, the time taken and chance play no part.
#pragma once

#include <string>

namespace numeria {

struct HitClass {
    std::string category;  // "CRITICAL!!!", "HIT!" or "BARELY HIT"
    int baseDamage = 0;
    bool critical = false;
};

HitClass hitClassFor(int op, int strong, int weak, int atk);

// The battle's rounding of a factor: n and f as 32-bit floats, their 32-bit product
// taken up to the next integer (30 % of 50 gives 16).
int ceilProduct(int n, float f);

}  // namespace numeria
