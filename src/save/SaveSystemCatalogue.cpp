// The save service's window on the species catalogue and the per-point bonuses: the
// screens reach them through SaveSystem, the rules live with the catalogue and the stat
// engine.
#include "data/PlusStat.h"
#include "data/GuardianCatalogue.h"
#include "save/SaveSystem.h"

namespace numeria {

std::vector<Guardian> SaveSystem::getListGuardianData() { return numeria::getListGuardianData(); }
std::vector<Guardian> SaveSystem::getListGuardianDataSorted() { return numeria::getListGuardianDataSorted(); }

int SaveSystem::getPlusStatHP(int guardianID) { return PlusStat::getPlusStatHP(guardianID); }
int SaveSystem::getPlusStatATK(int guardianID) { return PlusStat::getPlusStatATK(guardianID); }
int SaveSystem::getPlusStatTime(int guardianID) { return PlusStat::getPlusStatTime(guardianID); }
int SaveSystem::getPlusStatSP(int guardianID) { return PlusStat::getPlusStatSP(guardianID); }

}  // namespace numeria
