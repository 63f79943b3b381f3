/*
 * Works out how much one enhancement point is worth for a species. For HP, attack and time, the
 * calls that take an id fetch the row with guardianSpecies() and pass it to the matching PerPoint
 * rule, so each formula is written once. Nothing is stored between calls, so their order does not
 * matter.
 */
#include "data/PlusStat.h"

#include "data/GuardianCatalogue.h"

namespace numeria {

// Integer division drops the odd half before the result is multiplied by the points: hp 101 gives
// 50, so three points add 150, not 151.
int PlusStat::hpPerPoint(const Guardian& species) { return species.hp / 2; }

int PlusStat::atkPerPoint(const Guardian& species) { return species.atk; }

int PlusStat::timePerPoint(const Guardian& species) {
    const float half = species.time * 0.5f;
    return static_cast<int>(half);  // truncation toward zero
}

// getPlusStatSP returns its own 1 instead of calling this, so a different amount has to be entered
// in both.
int PlusStat::spPerPoint(const Guardian& /*species*/) { return 1; }

int PlusStat::getPlusStatHP(int guardianID) { return hpPerPoint(guardianSpecies(guardianID)); }

int PlusStat::getPlusStatATK(int guardianID) { return atkPerPoint(guardianSpecies(guardianID)); }

int PlusStat::getPlusStatTime(int guardianID) { return timePerPoint(guardianSpecies(guardianID)); }

// Reads nothing: every species, and any id, gives 1.
int PlusStat::getPlusStatSP(int /*guardianID*/) { return 1; }

}  // namespace numeria
