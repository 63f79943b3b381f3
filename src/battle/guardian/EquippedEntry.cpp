/*
 * Fetches one owned guardian by list position, from a given list or from a fresh load of the save.
 */
#include "battle/guardian/EquippedEntry.h"

#include <string>

#include "engine/Log.h"
#include "save/SaveSystem.h"

namespace numeria {

std::optional<GuardianOwn> equippedEntry(const std::vector<GuardianOwn>& owned, int position) {
    // The sign is tested before the cast, which would turn -1 into a huge number. With 3 rows,
    // positions 0 to 2 pass.
    if (position >= 0 && static_cast<std::size_t>(position) < owned.size())
        return owned[static_cast<std::size_t>(position)];
    Log::line("BATTLE: the equipped guardian's position " + std::to_string(position) + " is not in the owned list of " +
              std::to_string(owned.size()) + "; its abilities count as none");
    return std::nullopt;
}

std::optional<GuardianOwn> loadEquippedEntry(int position) {
    // The loaded list is a temporary, so the row has to come back as a copy.
    return equippedEntry(SaveSystem::LoadGuardianPlayer().guardiansOwn, position);
}

}  // namespace numeria
