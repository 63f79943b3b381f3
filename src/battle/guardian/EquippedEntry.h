// EquippedEntry: the equipped guardian's own row of the owned list, looked up safely.
//
// The battle knows its guardian by list position (the uniqueId, which the save service
// keeps equal to the position) and reads that row's four ability slots when it needs
// them: the Card Scope bonus at each drop roll, the reward abilities at each battle end.
// A list that does not hold that position (an empty list, a damaged or hand-edited
// file, a position from before a change) gives no row, one "BATTLE: ..." log line, and
// so no ability bonus; it never reads past the list.
#pragma once

#include <optional>
#include <vector>

#include "data/Records.h"

namespace numeria {

// The row at `position` of `owned`, or none (logged).
std::optional<GuardianOwn> equippedEntry(const std::vector<GuardianOwn>& owned, int position);

// The same on the saved list, loaded now.
std::optional<GuardianOwn> loadEquippedEntry(int position);

}  // namespace numeria
