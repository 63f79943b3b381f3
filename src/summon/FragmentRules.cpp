/*
 * Does the fragment screen's page arithmetic and builds its texts, from the values passed in
 * alone.
 */
#include "summon/FragmentRules.h"

#include "summon/SummonDraws.h"

namespace numeria {

int fragmentPageCount(int entries) {
    // Adding 11 before the division rounds up: 12 entries give 23 / 12 = 1 page, 13 give 24 / 12 =
    // 2.
    return entries <= 0 ? 0 : (entries + kFragmentPageSize - 1) / kFragmentPageSize;
}

int fragmentPageStart(int page) { return page * kFragmentPageSize - kFragmentPageSize; }

FragmentArrows fragmentArrows(int page, int pageMax) {
    if (pageMax <= 1) return {false, false};
    return {page > 1, page < pageMax};
}

std::string fragmentInfoText(const Guardian& s) {
    return "\n" + std::to_string(s.hp) + "\n: " + std::to_string(s.sp) + "\n: " + summonTimeText(s.time) +
           "\n\n: " + std::to_string(s.atk) + "\n: " + std::to_string(s.strong) + "\n: " + std::to_string(s.weak);
}

std::string fragmentCountText(int count) { return "×" + std::to_string(count); }

}  // namespace numeria
