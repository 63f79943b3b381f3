/*
 * Combines a guardian's catalogue row with the level-dependent values of the `StatusEngine`. The
 * list walk calls the single-guardian computation for each equipped entry, and that one reads the
 * species row through `guardianSpecies`, so an id outside the catalogue yields the stats of
 * species 0.
 */
#include "data/EquippedStats.h"

#include <algorithm>
#include <limits>

#include "data/GuardianCatalogue.h"

namespace numeria {
namespace {

// Narrows a 64-bit sum to int by holding it at the nearer end. Callers must widen one operand
// before adding: 2147483647 + 5 then gives 2147483647, where an int addition would overflow, which
// is undefined.
int saturated(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace

EquippedStats computeEquippedStats(StatusEngine& engine, const GuardianOwn& guardian) {
    const Guardian& species = guardianSpecies(guardian.id);
    const int exp = guardian.curExp;
    const std::string& grade = species.grade;

    EquippedStats eq;
    eq.eqID = guardian.id;
    eq.eqUniqueID = guardian.uniqueId;
    eq.eqName = species.name;
    eq.eqIcon = species.typeIcon;
    eq.eqStrong = species.strong;
    eq.eqWeak = species.weak;

    eq.eqLevel = engine.getLevel(exp, grade);
    eq.eqExp = exp;
    eq.eqGrade = grade;

    // The bonuses may stand at the int range's ends (a stored plusStat near them): the
    // sums are held there too.
    eq.eqHp = saturated(static_cast<long long>(engine.getHP(exp, species.hp, grade)) +
                        engine.getHPAdditional(exp, species.hp, grade, guardian));
    // The additional value is a cut in cost, hence the minus; the result is held only to the int
    // range and may be negative.
    eq.eqSp = saturated(static_cast<long long>(engine.getSP(exp, species.sp, grade)) -
                        engine.getSPAdditional(exp, species.sp, grade, guardian));
    eq.eqAtk = saturated(static_cast<long long>(engine.getATK(exp, species.atk, grade)) +
                         engine.getATKAdditional(exp, species.atk, grade, guardian));

    // The fraction is dropped before the engine sees the time, and both time calls get this same
    // whole number.
    const int baseTime = static_cast<int>(species.time);
    const int time = engine.getTime(exp, baseTime, grade);
    eq.eqTime = static_cast<float>(
        saturated(static_cast<long long>(time) + engine.getTimeAdditional(exp, baseTime, grade, guardian)));
    return eq;
}

std::string fillEquippedStats(StatusEngine& engine, const std::vector<GuardianOwn>& owned, EquippedStats& eq) {
    std::string skill;
    for (const GuardianOwn& guardian : owned) {
        if (!guardian.isEquip) continue;
        // The whole record is replaced on each hit, so `eq` and `skill` always describe the same
        // guardian.
        eq = computeEquippedStats(engine, guardian);
        skill = guardianSpecies(guardian.id).skill;
    }
    return skill;
}

}  // namespace numeria
