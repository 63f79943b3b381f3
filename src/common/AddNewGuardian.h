// AddNewGuardian: the one way a newly obtained guardian is stored.
//
// Every screen that hands the player a new guardian (the summon draw, the fragment
// merge, the card store, the story's gift) stores it here and nowhere else, so that the
// owned list and the encyclopedia always agree. One call:
//   1. loads the owned guardians and appends a new entry at the end: uniqueId = the
//      number owned before it (its list position), the species, not equipped, exp 0,
//      first ability as below, slots 2 to 4 empty, no enhancement points;
//   2. rewrites the guardian file;
//   3. counts the species in the encyclopedia (SaveSystem::addGuardianRecordWithCheck:
//      total + 1, or a new record with total 1 and the gem bonus not taken).
// The guardian file is written before the encyclopedia file.
//
// The first ability: the caller's fixed one when it gives one (the story gift gives 96);
// else none for a grade "D" guardian, and for any other grade the species service's
// roll for a new guardian (GuardianMasterData::getRandomGuardianAbility(true, 0), which
// draws two numbers from the shared random stream). The grade is the species' grade as
// the caller knows it (a draw's rolled letter, an offer's grade).
//
// It does NOT test the slot limit: it always appends. A caller that must respect the
// limit tests it first (hasFreeGuardianSlot() below) and refuses before it spends
// anything. A species id outside 0..162 is refused with one "SUMMON: ..." log line and
// nothing is stored, so a caller's slip never puts a guardian of no species in the save.
#pragma once

#include <optional>
#include <string_view>

#include "data/Records.h"

namespace numeria {

class GuardianMasterData;

// Stores a new guardian of `speciesId`; `species` is the scene's species service, used
// only for the ability roll. Returns the entry as saved, or nothing when refused.
std::optional<GuardianOwn> addNewGuardian(GuardianMasterData& species, int speciesId, std::string_view grade,
                                          std::optional<int> fixedFirstAbility = std::nullopt);

// The same with a fixed first ability, for a scene without a species service (the
// dialog scene's gift): nothing is rolled.
std::optional<GuardianOwn> addNewGuardian(int speciesId, int fixedFirstAbility);

// True while the owned guardians are fewer than the player's slot limit (reads both
// save files on every call). The summon draw, the merge and the card store ask it
// before they charge anything.
bool hasFreeGuardianSlot();

}  // namespace numeria
