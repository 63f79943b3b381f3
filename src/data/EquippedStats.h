// EquippedStats: the battle stats of the equipped guardian.
//
// The species service keeps one EquippedStats (its `eq` fields) and refreshes it when
// the battle sets up its guardian and again after the battle's exp is given; the battle
// copies the fields into its own guardian. The computation is pure apart from the
// StatusEngine it is handed, whose working state it leaves at the guardian it did last
// (as the game's own walk does):
//
//   getLevel(curExp, grade)                       -> eqLevel
//   getHP(hp)   + getHPAdditional                 -> eqHp
//   getSP(sp)   - getSPAdditional                 -> eqSp   (no floor, see below)
//   getATK(atk) + getATKAdditional                -> eqAtk
//   getTime(t)  + getTimeAdditional(t), t = int(species time), stored as a float -> eqTime
//
// eqSp is the species' SP cost minus the SP cut, unclamped. The cut grows by one per
// enhancement point and abilities 10, 32, 56 and 80 cut 1, 2, 3 and 5, so a species
// with SP 10 reaches 0 at ten points (or at five with SP Cut XL) and goes below 0
// after that. HP, attack and time never fall: the time bonus of Rush Victory takes at
// most half the time at the level, the other bonuses only add.
#pragma once

#include <string>
#include <vector>

#include "data/StatusEngine.h"
#include "data/Records.h"

namespace numeria {

struct EquippedStats {
    int eqID = 0;           // species id of the equipped guardian
    int eqUniqueID = 0;     // its uniqueId (its position in the owned list)
    std::string eqName;     // species name
    std::string eqIcon;     // species operator symbol
    int eqStrong = 0;       // species strong operator code
    int eqWeak = 0;         // species weak operator code
    int eqHp = 0;           // HP at its level plus the HP bonus
    int eqSp = 0;           // species SP cost minus the SP cut; may be 0 or below
    int eqAtk = 0;          // attack at its level plus the attack bonus
    float eqTime = 0.0f;    // time at its level plus the time bonus, whole seconds
    int eqLevel = 0;        // its level, 1 to 100
    std::string eqGrade;    // species grade letter
    int eqExp = 0;          // its curExp

    bool operator==(const EquippedStats&) const = default;
};

// The battle stats of one owned guardian (equipped or not), with its species read from
// the catalogue. Runs the engine's operations in the order above.
EquippedStats computeEquippedStats(StatusEngine& engine, const GuardianOwn& guardian);

// The species service's refresh without the file load: for every owned guardian in list
// order whose isEquip is set, writes its stats into `eq` (with several set, the last one
// stays) and answers its species' skill name. With none equipped it answers "" and
// leaves `eq` and the engine as they were.
std::string fillEquippedStats(StatusEngine& engine, const std::vector<GuardianOwn>& owned, EquippedStats& eq);

}  // namespace numeria
