// The home screen's enhancement: the pure rules and the home collection's operations
// (see HomeEnhance.h).
#include "home/HomeEnhance.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "data/EquippedStats.h"
#include "common/GuardianMasterData.h"
#include "home/HomeCollection.h"
#include "common/ElementSetters.h"
#include "common/ShowPictures.h"
#include "data/GuardianCatalogue.h"
#include "common/LoadGameInfo.h"
#include "save/SaveSystem.h"

namespace numeria {

// [SECTION] Rules

OfferValue offerValue(int speciesId) {
    // These species ids have values of their own and are tested before the grade, so their grade
    // never decides what they are worth as an offer.
    if (speciesId >= 4 && speciesId <= 7) return {25000, 50000};
    if (speciesId == 8) return {50000, 200000};
    const std::string& grade = guardianSpecies(speciesId).grade;
    if (grade == "S") return {100000, 25000};
    if (grade == "A") return {50000, 10000};
    if (grade == "B") return {25000, 5000};
    if (grade == "C") return {10000, 1000};
    if (grade == "D") return {5000, 500};
    // A grade text outside S to D gets a default OfferValue rather than an error.
    return {};
}

std::string enhanceCategory(int baseSpecies, int offer1Species, int offer2Species) {
    // Perfect needs all three picks to be the same species. Base 5 with offers 5 and 5 is Perfect;
    // base 5 with offers 5 and 6 is Normal.
    return baseSpecies == offer1Species && baseSpecies == offer2Species ? "Perfect" : "Normal";
}

bool hasFreeAbilitySlot(const GuardianOwn& guardian, Grade grade) {
    // Slots are numbered from 1, and a grade without a slot count gives 0, so the loop does not
    // run and the answer is false. Slots beyond the usable count are not looked at, even if they
    // are empty.
    const int usable = usableAbilitySlots(grade).value_or(0);
    for (int k = 1; k <= usable; ++k)
        if (abilityInSlot(guardian, k) == 0) return true;
    return false;
}

std::string enhanceDescription(std::string_view category, int exp, bool freeAbilitySlot) {
    const std::string e = std::to_string(exp);
    // A Normal enhancement promises EXP only, so the free slot flag matters just for the Perfect
    // texts below.
    if (category != "Perfect") return "Your base Guardian will receive " + e + " EXP.";
    if (freeAbilitySlot) return "Your Guardian will receive " + e + " EXP, bonus status and 1 additional ability!";
    return "Your Guardian will receive " + e + " EXP. Your guardian already have max ability slot.";
}

std::vector<GuardianOwn> withoutOffers(std::vector<GuardianOwn> list, int offer1, int offer2) {
    // Takes the list by reference, so the second call sees the list already shortened by the
    // first. The range check matters because erasing at an invalid position is undefined
    // behaviour.
    const auto removeAt = [&list](int position) {
        if (position >= 0 && static_cast<std::size_t>(position) < list.size()) list.erase(list.begin() + position);
    };
    removeAt(offer1);
    // Both positions refer to the list before any removal. With offers 2 and 5, removing 2 moves
    // the second offer to 4; with offers 5 and 2, nothing before position 2 has moved and it
    // stays.
    if (offer1 < offer2) --offer2;
    removeAt(offer2);
    // The rows behind the removed ones have moved up, so each uniqueId is set to its new list
    // position again.
    for (std::size_t i = 0; i < list.size(); ++i) list[i].uniqueId = static_cast<int>(i);
    return list;
}

int positionAfterOffers(int base, int offer1, int offer2) {
    // Expects all three positions as they were before withoutOffers. Base 7 with offers 2 and 9
    // becomes 6, since only the offer in front of the base moves it.
    return base - (offer1 < base ? 1 : 0) - (offer2 < base ? 1 : 0);
}

// [SECTION] Rest state

void HomeCollection::restEnhanceState() {
    totalSelectEnhance = 0;
    // -1 matches no list position, so the checks for a guardian already picked cannot hit a real
    // row while a pick is unset.
    selectIdOffer1 = selectIdOffer2 = selectUniqueIdBase = selectIdBase = -1;
    selectCostOffer1 = selectCostOffer2 = selectExpOffer1 = selectExpOffer2 = 0;
    selectEnhanceStatus = "Normal";
    selectEnhanceNameLevel.clear();
    selectEnhanceBaseGrade = Grade::D;
    // Forgets an open question too, so a pick asked for before the reset is not recorded after it.
    pendingPick = {};
}

void HomeCollection::setEnhanceRestTexts() {
    setText(enhance.textEnhanceStatus, kEnhanceRestStatus);
    setText(enhance.textEnhanceStatusDesc, kEnhanceRestDesc);
    setText(enhance.textEnhanceCost, kEnhanceRestCost);
}

void HomeCollection::resetAllEnhanceScreen() {
    // The state goes to rest before the pictures. The select markers are not redrawn here;
    // setSelectedEnhanceFlag does that from the picks.
    restEnhanceState();
    showPicture(enhance.showEnhanceButton, equipDisabled);
    showPicture(enhance.showEnhancePreviewBase, species_.iconBlankGuardian);
    showPicture(enhance.showEnhanceBase, species_.iconBlankGuardian);
    showPicture(enhance.showEnhanceOffer1, species_.iconBlankGuardian);
    showPicture(enhance.showEnhanceOffer2, species_.iconBlankGuardian);
    for (std::size_t i = 0; i < 12; ++i) {
        showPicture(grid.showEnhanceSlot[i], species_.iconBlankGuardian);
        showPicture(grid.showEnhanceSlotGrade[i], species_.iconBlankGuardian);
    }
    setEnhanceRestTexts();
    setShown(enhance.dropGuardianBase, false);
    setShown(enhance.dropGuardianOffer1, false);
    setShown(enhance.dropGuardianOffer2, false);
}

// [SECTION] Requests

void HomeCollection::setGuardianDataRequest(std::string_view reqCategory) {
    const GuardianData& owned = ownedGuardians();
    if (reqCategory == "enhance_cost_exp") {
        // The old quote is wiped before the picks are looked up, so a missing pick leaves zeros
        // and "Normal" instead of figures belonging to other guardians.
        selectCostOffer1 = selectCostOffer2 = selectExpOffer1 = selectExpOffer2 = 0;
        selectEnhanceStatus = "Normal";
        const GuardianOwn* base = ownedAt(owned, selectIdBase);
        const GuardianOwn* offer1 = ownedAt(owned, selectIdOffer1);
        const GuardianOwn* offer2 = ownedAt(owned, selectIdOffer2);
        // The quote covers all three picks or none, which is why selectEnhanceGuardian asks for it
        // only after recording the second offer.
        if (!base || !offer1 || !offer2) {
            Log::line("HOME: an enhancement pick is past the owned list; no quote");
            return;
        }
        selectEnhanceStatus = enhanceCategory(base->id, offer1->id, offer2->id);
        const OfferValue value1 = offerValue(offer1->id);
        const OfferValue value2 = offerValue(offer2->id);
        selectCostOffer1 = value1.cost;
        selectExpOffer1 = value1.exp;
        selectCostOffer2 = value2.cost;
        selectExpOffer2 = value2.exp;
    } else if (reqCategory == "enhance_name_level") {
        // The name comes from the current selection, not from a recorded pick, because the
        // question is asked before the pick is made.
        if (const GuardianOwn* row = ownedAt(owned, selection.position(page))) {
            const Guardian& species = guardianSpecies(row->id);
            selectEnhanceNameLevel =
                species.name + " (Lv." + std::to_string(status.getLevel(row->curExp, species.grade)) + ")";
        }
    } else if (reqCategory == "enhance_base_grade") {
        // The base's uniqueId is used as a list position here. That relies on the two being equal,
        // which the renumbering after a sale and in withoutOffers restores; a change to how ids
        // are given out would break this lookup.
        if (const GuardianOwn* row = ownedAt(owned, selectUniqueIdBase))
            selectEnhanceBaseGrade = gradeOf(guardianSpecies(row->id).grade).value_or(Grade::D);
    }
}

// [SECTION] Picks

bool HomeCollection::checkBeforeSelectEnhance() {
    // Like previewSelectedGuardian, this stores the list position back into the selection, so the
    // question asked next concerns the same guardian.
    selection = selection.inListOn(page);
    const int p = selection.index;
    if (totalSelectEnhance >= 3) return false;
    // One guardian cannot fill two roles. Whether it is equipped is not tested here;
    // selectEnhanceGuardian refuses an equipped offer.
    if (p == selectIdBase || p == selectIdOffer1 || p == selectIdOffer2) return false;
    // An empty slot holds nobody to pick.
    const GuardianData& owned = ownedGuardians();
    return ownedAt(owned, p) != nullptr;
}

void HomeCollection::setEnhanceSelectedTextConfirmation() {
    // Has to run first, since the question below is built from the name and level it stores.
    setGuardianDataRequest("enhance_name_level");
    static constexpr const char* kEndings[] = {"\nas Base Guardian?", "\nas Offer 1 Guardian?",
                                               "\nas Offer 2 Guardian?"};
    // The number of picks made chooses the next role: 0 asks for the base, 1 for offer 1, 2 for
    // offer 2. The range test keeps a count of 3 from reading past the array.
    const char* ending = totalSelectEnhance >= 0 && totalSelectEnhance < 3 ? kEndings[totalSelectEnhance] : "";
    setText(enhance.popupSelectedEnhanceText, "Are you sure to select\n" + selectEnhanceNameLevel + ending);

    // The popup names this guardian; its Yes records this one and no other.
    const GuardianData& owned = ownedGuardians();
    pendingPick = {};
    const int position = selection.position(page);
    // The whole row is kept beside its position, so that selectEnhanceGuardian can tell whether
    // the guardian changed while the popup was up.
    if (const GuardianOwn* row = ownedAt(owned, position)) pendingPick = {position, *row};
}

void HomeCollection::selectEnhanceGuardian() {
    const GuardianData& owned = ownedGuardians();
    int p = selection.position(page);
    // A remembered popup guardian takes precedence over the selection, which is used only when no
    // question is pending.
    if (pendingPick.valid()) {
        p = pendingPick.position;
        const GuardianOwn* row = ownedAt(owned, p);
        if (!row || !(*row == pendingPick.row)) {
            Log::line("HOME: the guardian the pick was asked for is no longer there; not picked");
            // Position -1 finds no row, so nothing is picked and the picks already made stay as
            // they are.
            p = -1;
        }
    }
    pendingPick = {};

    const GuardianOwn* row = ownedAt(owned, p);
    const bool taken = p == selectIdBase || p == selectIdOffer1 || p == selectIdOffer2;
    // The equipped guardian may be the base, never an offer.
    const bool equippedOffer = row && row->isEquip && totalSelectEnhance >= 1;
    // The conditions are tested again at the moment of picking, because the selection or the picks
    // may differ from when checkBeforeSelectEnhance ran.
    if (row && totalSelectEnhance < 3 && !taken && !equippedOffer) {
        if (totalSelectEnhance == 0) {
            showPicture(enhance.showEnhancePreviewBase, species_.getGuardianSprite(row->id, "fit"));
            showPicture(enhance.showEnhanceBase, species_.getGuardianSprite(row->id, "icon"));
            totalSelectEnhance = 1;
            selectIdBase = p;
            selectUniqueIdBase = row->uniqueId;
            showPicture(enhance.showLevelupGuardian, species_.getGuardianSprite(row->id, "fit"));
        } else if (totalSelectEnhance == 1) {
            showPicture(enhance.showEnhanceOffer1, species_.getGuardianSprite(row->id, "icon"));
            totalSelectEnhance = 2;
            selectIdOffer1 = p;
        } else {
            showPicture(enhance.showEnhanceOffer2, species_.getGuardianSprite(row->id, "icon"));
            // The position must be recorded before the quote request below, which looks up all
            // three picks by their positions and gives no quote if one is missing.
            selectIdOffer2 = p;
            totalSelectEnhance = 3;

            setGuardianDataRequest("enhance_cost_exp");
            showPicture(enhance.showEnhanceButton, equipEnabled);
            setText(enhance.textEnhanceStatus, "Category: " + selectEnhanceStatus + "!");
            const int exp = selectExpOffer1 + selectExpOffer2;
            bool freeSlot = false;
            // The category was set by the quote just above. Only a Perfect result needs the base's
            // grade, which decides how many ability slots count as usable.
            if (selectEnhanceStatus == "Perfect") {
                setGuardianDataRequest("enhance_base_grade");
                const GuardianOwn* base = ownedAt(owned, selectIdBase);
                freeSlot = base && hasFreeAbilitySlot(*base, selectEnhanceBaseGrade);
            }
            setText(enhance.textEnhanceStatusDesc, enhanceDescription(selectEnhanceStatus, exp, freeSlot));
            setText(enhance.textEnhanceCost,
                    "Enhancement Cost: " + std::to_string(selectCostOffer1 + selectCostOffer2) + " gold");
        }
    }
    // Runs even when nothing was picked, so markers and drop buttons always match the recorded
    // picks.
    setSelectedEnhanceFlag();
}

void HomeCollection::setSelectedEnhanceFlag() {
    // All markers are first put back to selectable; otherwise the marks of another page or of a
    // dropped pick would stay.
    for (ShowEnhanceSelect* marker : enhance.showEnhanceSelect) showPicture(marker, enhanceSlotEnable);
    const GuardianData& owned = ownedGuardians();
    const int first = kHomeGrid.firstPosition(page);
    // The last page may be only partly filled. With 15 guardians and a first position of 12 the
    // end is 15, not 24, and a pick at position 14 marks slot index 2.
    const int end = std::min(first + kHomeGrid.slots, static_cast<int>(owned.guardiansOwn.size()));
    for (int i = std::max(first, 0); i < end; ++i) {
        if (i == selectIdBase || i == selectIdOffer1 || i == selectIdOffer2)
            showPicture(enhance.showEnhanceSelect[static_cast<std::size_t>(i - first)], enhanceSlotDisable);
    }
    // The three conditions exclude each other, so at most one drop button is visible and none is
    // before the first pick.
    setShown(enhance.dropGuardianBase, totalSelectEnhance == 1);
    setShown(enhance.dropGuardianOffer1, totalSelectEnhance == 2);
    setShown(enhance.dropGuardianOffer2, totalSelectEnhance == 3);
}

void HomeCollection::dropSelectedEnhance(std::string_view selectedCategoryEnhance) {
    // Picks are undone latest first: only the latest pick's drop button is shown.
    const int latest = selectedCategoryEnhance == "base"     ? 1
                       : selectedCategoryEnhance == "offer1" ? 2
                       : selectedCategoryEnhance == "offer2" ? 3
                                                             : 0;
    // With two picks made, "base" gives 1, does not match 2 and changes nothing; dropping the base
    // first would leave an offer without one. Unknown names give 0 and are ignored as well.
    if (latest == 0 || latest != totalSelectEnhance) return;

    // Lowered before setSelectedEnhanceFlag is called below, which uses the new count to show the
    // drop button of the pick before this one.
    totalSelectEnhance -= 1;
    // Fewer than three picks remain after any drop, so the enhancement can no longer be started
    // and its button goes dark.
    showPicture(enhance.showEnhanceButton, equipDisabled);
    if (latest == 1) {
        // Both base fields are cleared together, since the quote reads the position and the grade
        // lookup reads the uniqueId.
        selectUniqueIdBase = selectIdBase = -1;
        showPicture(enhance.showEnhancePreviewBase, species_.iconBlankGuardian);
        showPicture(enhance.showEnhanceBase, species_.iconBlankGuardian);
    } else if (latest == 2) {
        selectIdOffer1 = -1;
        showPicture(enhance.showEnhanceOffer1, species_.iconBlankGuardian);
    } else {
        selectIdOffer2 = -1;
        showPicture(enhance.showEnhanceOffer2, species_.iconBlankGuardian);
    }
    setSelectedEnhanceFlag();
    setEnhanceRestTexts();
}

// [SECTION] The enhancement

bool HomeCollection::checkGoldBeforeEnhance() const {
    // Compares the gold in the player save with the costs of the last quote; having exactly the
    // cost is enough. It only answers and spends nothing.
    return SaveSystem::LoadPlayer().gold >= selectCostOffer1 + selectCostOffer2;
}

}  // namespace numeria
