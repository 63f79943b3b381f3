/*
 * Walks the three enemy slots once, turns each unhandled drop into a guardian, sale gold or a
 * fragment, and returns what the popup shows. Guardians and fragments are saved inside the loop,
 * while sale gold is summed and paid once after it. The handled flags in the caller's state are
 * what stop a second pass from paying again.
 */
#include "battle/rewards/DropCardPass.h"

#include "battle/rewards/DropTable.h"
#include "common/AddNewGuardian.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

void addFragment(int speciesId) {
    FragmentData fragments = SaveSystem::LoadFragment();
    bool held = false;
    for (FragmentOwn& owned : fragments.fragmentOwn) {
        if (owned.id != speciesId) continue;
        ++owned.count;
        held = true;
    }
    if (!held) {
        // The old row count becomes the new row's position: with five rows saved, the new one gets
        // 5.
        const int position = static_cast<int>(fragments.fragmentOwn.size());
        fragments.fragmentOwn.emplace_back(position, speciesId, 1, 0);
    }
    // The sort takes no list, so the new counts must be saved before it runs.
    SaveSystem::SaveFragment(fragments.fragmentOwn);
    SaveSystem::SortFragmentDefault();
}

}  // namespace

bool isSlotFree() { return hasFreeGuardianSlot(); }

DropPassResult setDropCardAfterBattle(const BattleEarnings& earned, DropPassState& state,
                                      const std::array<std::string, 3>& enemyKeys, GuardianMasterData& species) {
    DropPassResult result;
    const bool free = isSlotFree();
    int position = 0;
    for (int slot = 1; slot <= 3; ++slot) {
        const bool card = earned.cardDropped(slot);
        const bool fragment = earned.fragmentDropped(slot);
        if (!card && !fragment) continue;
        const auto index = static_cast<std::size_t>(slot - 1);
        DropShown shown;
        // Only slots with a drop advance the position: drops in slots 1 and 3 are shown at 1 and
        // 2.
        shown.position = ++position;

        std::string_view grade = "D";
        if (const DropRow* row = findDrop(enemyKeys[index])) {
            state.cardID[index] = row->speciesId;
            grade = row->grade;
            shown.iconSpecies = row->speciesId;
        }
        const int speciesId = state.cardID[index];

        // This is a reference, so setting it below writes to the state kept between passes.
        bool& handled = state.isSlotSaved[index];
        if (card && !handled) {
            if (free) {
                addNewGuardian(species, speciesId, grade);
            } else {
                shown.marker = "sold";
                // With no free slot, a C card and an S card add 1000 + 10000 = 11000.
                result.saleTotal += dropSalePrice(grade);
            }
            handled = true;
        }
        // A card taken just above has already set the flag, so a slot carrying both drops pays the
        // card alone.
        if (fragment && !handled) {
            shown.marker = "fragment";
            addFragment(speciesId);
            handled = true;
        }
        result.shown.push_back(shown);
    }
    // Made on every pass, also with no gold: only the sale gold changes.
    PlayerStatusChange sale;
    sale.gold = result.saleTotal;
    SaveSystem::PlayerStatusChanges(sale);
    return result;
}

}  // namespace numeria
