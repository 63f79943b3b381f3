// PlusStat: what one enhancement point adds to a guardian, by species.
//
// Each enhancement point (`GuardianOwn::plusStat`) adds these amounts, read from the
// species catalogue by species id. The stat engine multiplies them by the guardian's
// points when it sums its bonuses. The four operations keep the names the game gives
// them; this is their one home (the save service does not carry copies).
//
//   HP      species hp / 2, rounded toward zero           (hp 101 -> 50)
//   attack  species atk                                   (atk 20 -> 20)
//   time    species time x 0.5 in single precision, truncated (time 75 -> 37)
//   SP cut  1 for every species; reads nothing
//
// A species id outside 0..162 is answered as species 0 (logged by the catalogue).
#pragma once

#include "data/Guardian.h"

namespace numeria {

struct PlusStat {
    // By species id, reading the catalogue.
    static int getPlusStatHP(int guardianID);    // guardianID: a species id
    static int getPlusStatATK(int guardianID);
    static int getPlusStatTime(int guardianID);
    static int getPlusStatSP(int guardianID);

    // The same rules on a species row.
    static int hpPerPoint(const Guardian& species);
    static int atkPerPoint(const Guardian& species);
    static int timePerPoint(const Guardian& species);
    static int spPerPoint(const Guardian& species);
};

}  // namespace numeria
