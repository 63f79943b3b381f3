#include "data/EquippedStats.h"

#include "data/GuardianCatalogue.h"

namespace numeria {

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

    eq.eqHp = engine.getHP(exp, species.hp, grade) + engine.getHPAdditional(exp, species.hp, grade, guardian);
    eq.eqSp = engine.getSP(exp, species.sp, grade) - engine.getSPAdditional(exp, species.sp, grade, guardian);
    eq.eqAtk = engine.getATK(exp, species.atk, grade) + engine.getATKAdditional(exp, species.atk, grade, guardian);

    const int baseTime = static_cast<int>(species.time);
    const int time = engine.getTime(exp, baseTime, grade);
    eq.eqTime = static_cast<float>(time + engine.getTimeAdditional(exp, baseTime, grade, guardian));
    return eq;
}

std::string fillEquippedStats(StatusEngine& engine, const std::vector<GuardianOwn>& owned, EquippedStats& eq) {
    std::string skill;
    for (const GuardianOwn& guardian : owned) {
        if (!guardian.isEquip) continue;
        eq = computeEquippedStats(engine, guardian);
        skill = guardianSpecies(guardian.id).skill;
    }
    return skill;
}

}  // namespace numeria
