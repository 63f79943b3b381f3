/*
 * Pure rules that turn stored battle settings and a draw made by the caller into a result, keeping
 * no state.
 */
#include "common/BattleHandover.h"

namespace numeria {

bool isRareEncounter(std::string_view rareGuardian) { return rareGuardian != handover::kNoRare; }

int operatorForDraw(int r, const std::array<int, 4>& rates) {
    int sum = 0;
    for (int code = 1; code <= 4; ++code) {
        sum += rates[static_cast<std::size_t>(code - 1)];
        // Rates 40, 30, 20, 10 with r = 65: the sums run 40, 70, so code 2 is returned.
        if (sum >= r) return code;
    }
    return 4;
}

std::string_view dropForDraw(int r, int cardRate, int fragmentRate, int bonus) {
    if (r <= cardRate + bonus) return "card";
    if (r <= fragmentRate + bonus) return "fragment";
    return "none";
}

}  // namespace numeria
