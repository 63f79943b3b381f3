// Storing a newly obtained guardian (see AddNewGuardian.h).
#include "common/AddNewGuardian.h"

#include <string>

#include "engine/Log.h"
#include "common/GuardianMasterData.h"
#include "data/GuardianCatalogue.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

// Appends the guardian with its first ability already settled, then counts it in the
// encyclopedia.
GuardianOwn store(int speciesId, int firstAbility) {
    GuardianData owned = SaveSystem::LoadGuardianPlayer();
    // Taken before the append, so it is the new entry's list index: with 7 owned, the guardian
    // gets id 7 and the count saved below is 8.
    const int position = static_cast<int>(owned.guardiansOwn.size());
    const GuardianOwn added(position, speciesId, false, 0, firstAbility, 0, 0, 0, 0);
    owned.guardiansOwn.push_back(added);
    SaveSystem::SaveGuardian(static_cast<int>(owned.guardiansOwn.size()), owned.guardiansOwn);
    SaveSystem::addGuardianRecordWithCheck(speciesId);
    return added;
}

// True tells the caller to stop. The log line is already written here, so both overloads just
// return an empty optional.
bool refused(int speciesId) {
    if (isGuardianSpeciesId(speciesId)) return false;
    Log::line("SUMMON: no species " + std::to_string(speciesId) + " to store as a new guardian; nothing stored");
    return true;
}

}  // namespace

std::optional<GuardianOwn> addNewGuardian(GuardianMasterData& species, int speciesId, std::string_view grade,
                                          std::optional<int> fixedFirstAbility) {
    // Checked before the roll, so a refused id draws nothing from the shared random stream.
    if (refused(speciesId)) return std::nullopt;
    int firstAbility = 0;
    // Tests whether a value was given, not what it is: a fixed 0 also skips the roll, and a fixed
    // ability wins even for grade "D".
    if (fixedFirstAbility) firstAbility = *fixedFirstAbility;
    else if (grade != "D") firstAbility = species.getRandomGuardianAbility(true, 0);
    return store(speciesId, firstAbility);
}

std::optional<GuardianOwn> addNewGuardian(int speciesId, int fixedFirstAbility) {
    if (refused(speciesId)) return std::nullopt;
    return store(speciesId, fixedFirstAbility);
}

bool hasFreeGuardianSlot() {
    const int owned = static_cast<int>(SaveSystem::LoadGuardianPlayer().guardiansOwn.size());
    // Strictly fewer: with maxSlot 20, 19 owned leaves room and 20 does not.
    return owned < SaveSystem::LoadPlayer().maxSlot;
}

}  // namespace numeria
