/*
 * Decides a fallen enemy's drop with one draw, compared first with the card rate and then with the
 * fragment bound. Both limits get the same ability bonus from the equipped guardian's saved entry.
 * The result goes out three ways: a flag in the earnings, the figures of the roll, and the
 * returned picture name.
 */
#include "battle/rewards/DropRoll.h"

#include <cstddef>

#include "battle/guardian/EquippedEntry.h"
#include "data/SettingKeys.h"
#include "data/StatusEngine.h"
#include "engine/Random.h"

namespace numeria {
namespace {

struct CardScope {
    int abilityId;
    int bonus;  // percentage points
};

// Bonuses are summed over this list, so holding 101 and 103 gives 1 + 3 = 4.
constexpr CardScope kCardScopes[] = {
    {101, 1},  // Card Scope Small
    {102, 2},  // Card Scope Medium
    {103, 3},  // Card Scope Large
    {104, 5},  // Card Scope XL
};

// The hand-over's card and fragment rates of enemy slots 1..3.
constexpr IntKey kCardRates[] = {handover::kCardRate1, handover::kCardRate2, handover::kCardRate3};
// Indexed by slot number minus one, like the card rates, so both lists must stay in slot order.
constexpr IntKey kFragmentRates[] = {handover::kFragmentRate1, handover::kFragmentRate2, handover::kFragmentRate3};

}  // namespace

int cardScopeBonus(const GuardianOwn& guardian) {
    int bonus = 0;
    for (const CardScope& scope : kCardScopes)
        if (holdsAbility(guardian, scope.abilityId)) bonus += scope.bonus;
    return bonus;
}

int dropRateAdditional(int currentRate, int guardianPosition) {
    const auto entry = loadEquippedEntry(guardianPosition);
    return currentRate + (entry ? cardScopeBonus(*entry) : 0);
}

std::string_view dropItem(int enemySeq, int guardianPosition, BattleEarnings& earned, DropRollFigures& figures) {
    const int r = Random::range(1, 101);
    figures.randomDropNumber = r;
    bool* card = earned.cardDrop(enemySeq);
    bool* fragment = earned.fragmentDrop(enemySeq);
    // The null flags of an unknown slot end the roll here, before the slot number is used as an
    // index.
    if (!card || !fragment) return "";

    const auto slot = static_cast<std::size_t>(enemySeq - 1);
    figures.droprate = dropRateAdditional(kCardRates[slot].get(), guardianPosition);
    if (r <= figures.droprate) {
        *card = true;
        return "Card";
    }
    // With rates 10 and 25 and a bonus of 4, draws 1 to 14 give a card, 15 to 29 a fragment and 30
    // to 100 nothing. The bonus widens the card's share and only shifts the fragment's.
    figures.dropfrate = dropRateAdditional(kFragmentRates[slot].get(), guardianPosition);
    if (r <= figures.dropfrate) {
        *fragment = true;
        return "Fragment";
    }
    return "";
}

}  // namespace numeria
