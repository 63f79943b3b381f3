// The home screen's ability sub-panel and reset: the pure rules and the home
// collection's operations (see HomeAbility.h).
#include "home/HomeAbility.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "common/GuardianMasterData.h"
#include "home/HomeCollection.h"
#include "common/ElementSetters.h"
#include "common/ShowPictures.h"
#include "save/SaveSystem.h"

namespace numeria {

// [SECTION] Rules

std::optional<int> usableAbilitySlots(std::optional<Grade> grade) {
    // A missing grade counts as E. The empty result differs from D's 0: fillAbilityPanel() greys
    // all four slots for 0 but none for an empty result.
    switch (grade.value_or(Grade::E)) {
        case Grade::D: return 0;
        case Grade::C: return 1;
        case Grade::B: return 2;
        case Grade::A: return 3;
        case Grade::S: return 4;
        case Grade::E: break;
    }
    return std::nullopt;
}

// An empty result tells the caller to leave the text's colour alone, so a text that is reused must
// be given its base colour first, as fillAbilityPanel() does for the titles.
std::optional<Color> abilityGradeColour(std::string_view grade, int titleSlot) {
    if (grade == "C") return Color{49, 113, 163, 255};
    if (grade == "B") return Color{163, 26, 33, 255};
    if (grade == "A") return titleSlot == 4 ? Color{255, 255, 0, 255} : Color{134, 125, 6, 255};
    if (grade == "S") return Color{134, 74, 159, 255};
    return std::nullopt;
}

std::string abilityTitle(std::string_view grade, std::string_view name) {
    return "(" + std::string(grade) + ") " + std::string(name);
}

// 0 also stands for a slot without an ability, so callers test for an id above 0.
int abilityInSlot(const GuardianOwn& guardian, int slot) {
    switch (slot) {
        case 1: return guardian.abilityId1;
        case 2: return guardian.abilityId2;
        case 3: return guardian.abilityId3;
        case 4: return guardian.abilityId4;
        default: return 0;
    }
}

// Changes only the record passed in; the caller has to save the list. A slot outside 1 to 4
// changes nothing.
void setAbilityInSlot(GuardianOwn& guardian, int slot, int abilityId) {
    switch (slot) {
        case 1: guardian.abilityId1 = abilityId; break;
        case 2: guardian.abilityId2 = abilityId; break;
        case 3: guardian.abilityId3 = abilityId; break;
        case 4: guardian.abilityId4 = abilityId; break;
        default: break;
    }
}

// [SECTION] Panel fill

void HomeCollection::setSelectedTotalAbility(std::optional<Grade> grade) {
    // All four buttons are disabled first, so none stays enabled from a guardian with a higher
    // grade. Grade B then gives 2, which enables indexes 0 and 1.
    for (ShowAbility* button : ability.showAbility) showPicture(button, equipDisabled);
    const std::optional<int> usable = usableAbilitySlots(grade);
    if (!usable) return;
    selectedTotalAbility = *usable;
    for (int k = 0; k < selectedTotalAbility; ++k)
        showPicture(ability.showAbility[static_cast<std::size_t>(k)], equipEnabled);
}

void HomeCollection::fillAbilityPanel(const GuardianOwn& guardian, int position, std::optional<Grade> grade,
                                      bool pickFirstAbility) {
    // Titles, colours and backgrounds are reset before anything is filled in, because the later
    // steps touch only slots with an ability or a known grade; without this the previous
    // guardian's texts would show through.
    for (Element* title : ability.textAbilityTitle) {
        setText(title, kNoAbilityTitle);
        setTextColor(title, kTextBlack);
    }
    for (ShowAbilityBackground* background : ability.showAbilityBackground) showPicture(background, transparentBox);

    const GameData game = SaveSystem::LoadGameProgress();
    // The sub-panel shows the tickets left beside its reset button.
    setText(ability.textTotalReset, std::to_string(game.item1));
    if (pickFirstAbility) showPicture(ability.showAbility[0], equipDark);
    isEnableReset = game.item1 >= 1;
    showPicture(ability.showResetButton, isEnableReset ? equipEnabled : equipDisabled);

    // Without a usable count no slot is greyed. Grade C gives 1, so indexes 1 to 3 are greyed and
    // their titles emptied.
    const int usable = usableAbilitySlots(grade).value_or(4);
    for (int k = usable; k < 4; ++k) {
        showPicture(ability.showAbilityBackground[static_cast<std::size_t>(k)], transparentBoxDisabled);
        setText(ability.textAbilityTitle[static_cast<std::size_t>(k)], "");
    }
    // This has to follow the ticket check above: a guardian with no usable slot gets no reset,
    // however many tickets are left.
    if (usable == 0) {
        showPicture(ability.showResetButton, equipDisabled);
        isEnableReset = false;
    }

    // Runs after the blanking, so a slot that holds an ability shows its title even when it lies
    // beyond the usable count.
    for (int k = 1; k <= 4; ++k) {
        const int id = abilityInSlot(guardian, k);
        if (id > 0)
            setText(ability.textAbilityTitle[static_cast<std::size_t>(k - 1)],
                    abilityTitle(species_.getAbilityGrade(id), species_.getAbilityName(id)));
    }
    // The description and the confirmation text start on slot 1, whichever slot was shown before.
    setText(ability.textAbilityDescription, species_.getAbilityDesc(guardian.abilityId1));
    setText(ability.textResetAbilityConfirmation,
            abilityTitle(species_.getAbilityGrade(guardian.abilityId1), species_.getAbilityName(guardian.abilityId1)));
    // The titles are coloured from the owned list at this position, not from the guardian
    // argument, so both must mean the same guardian.
    recolorAbilityGrade(position);
    recolorConfirmationAbility(species_.getAbilityGrade(guardian.abilityId1));
}

void HomeCollection::recolorAbilityGrade(int position) {
    const GuardianData& owned = ownedGuardians();
    const GuardianOwn* guardian = ownedAt(owned, position);
    if (!guardian) return;
    for (int k = 1; k <= 4; ++k) {
        // The slot number is passed on because an A ability in slot 4 has its own colour.
        if (const auto colour = abilityGradeColour(species_.getAbilityGrade(abilityInSlot(*guardian, k)), k))
            setTextColor(ability.textAbilityTitle[static_cast<std::size_t>(k - 1)], *colour);
    }
}

void HomeCollection::recolorConfirmationAbility(std::string_view grade) {
    if (const auto colour = abilityGradeColour(grade)) setTextColor(ability.textResetAbilityConfirmation, *colour);
}

// [SECTION] Picking a slot

void HomeCollection::previewSelectedAbility(int abilityNumber) {
    const GuardianData& owned = ownedGuardians();
    const GameData game = SaveSystem::LoadGameProgress();
    const GuardianOwn* selected = ownedAt(owned, selection.position(page));
    if (!selected) return;  // an empty slot is chosen
    const GuardianOwn& guardian = *selected;

    // Reset starts switched off and comes back only at the end, once the slot is known to hold an
    // ability and a ticket is left; the early return below therefore leaves it off.
    isEnableReset = false;
    showPicture(ability.showResetButton, equipDisabled);
    // Enabling every usable button again clears the dark mark of the slot picked before.
    for (int k = 0; k < selectedTotalAbility && k < 4; ++k)
        showPicture(ability.showAbility[static_cast<std::size_t>(k)], equipEnabled);

    // A number outside 1 to 4 is still remembered, and prepareReset() then refuses it.
    if (abilityNumber < 1 || abilityNumber > 4) {
        selectedAbility = abilityNumber;
        return;
    }
    const int id = abilityInSlot(guardian, abilityNumber);
    const std::string grade = species_.getAbilityGrade(id);
    setText(ability.textAbilityDescription, species_.getAbilityDesc(id));
    setText(ability.textResetAbilityConfirmation, abilityTitle(grade, species_.getAbilityName(id)));
    recolorConfirmationAbility(grade);
    showPicture(ability.showAbility[static_cast<std::size_t>(abilityNumber - 1)], equipDark);

    if (id > 0 && game.item1 > 0) {
        showPicture(ability.showResetButton, equipEnabled);
        isEnableReset = true;
    }
    selectedAbility = abilityNumber;
}

// [SECTION] Reset

bool HomeCollection::prepareReset() {
    // Cleared first, so a refused request cannot leave an earlier target pending.
    reset = {};
    if (!isEnableReset) return false;
    const GuardianData& owned = ownedGuardians();
    // The reset is for the guardian in the panel, and only while it is the selection: a
    // tap on an empty slot leaves the panel showing a guardian that is no longer chosen.
    const GuardianOwn* shown = ownedAt(owned, selUniqueID);
    if (selUniqueID != selection.position(page) || !shown) return false;
    // Only a slot that the guardian's grade lets it use.
    if (selectedAbility < 1 || selectedAbility > selectedTotalAbility) return false;
    // Keeps a copy of the whole row as well as its position, so resetSelectedAbility() can tell
    // whether the same guardian is still there.
    reset = {selUniqueID, selectedAbility, *shown};
    return true;
}

bool HomeCollection::resetSelectedAbility() {
    // The target is taken and cleared at once, so one confirmation serves for a single attempt,
    // whether it succeeds or not.
    const ResetTarget target = reset;
    reset = {};
    // A separate copy is loaded for editing; the list behind ownedGuardians() is shared and
    // read-only.
    GuardianData owned = SaveSystem::LoadGuardianPlayer();
    auto& list = owned.guardiansOwn;
    const GuardianOwn* row = ownedAt(owned, target.position);
    // The position alone is not enough: if the list has shifted since the popup opened, another
    // guardian may sit there. Any difference in the row stops the reset.
    if (!target.valid() || !row || !(*row == target.row)) {
        Log::line("HOME: the ability the reset was asked for is no longer there; nothing reset");
        return false;
    }
    const GameData before = SaveSystem::LoadGameProgress();
    // Tickets are read again from the save, since isEnableReset only reflects the moment the panel
    // was last drawn.
    if (before.item1 < 1) {
        Log::line("HOME: no ability-reset ticket is left; nothing reset");
        return false;
    }

    const int newId = species_.getRandomGuardianAbility(false, target.position);
    // An ability file that lacks the rolled grade leaves nothing to give (the roll logs
    // it): the slot keeps its ability and the ticket stays unspent.
    if (newId == 0) return false;
    setAbilityInSlot(list[static_cast<std::size_t>(target.position)], target.slot, newId);
    // Saved before the refresh below, because previewSelectedAbility() reads the list through
    // ownedGuardians() and would otherwise show the old ability.
    SaveSystem::SaveGuardian(static_cast<int>(list.size()), list);

    const std::string grade = species_.getAbilityGrade(newId);
    setText(ability.textResetAbilityResult, abilityTitle(grade, species_.getAbilityName(newId)));
    if (const auto colour = abilityGradeColour(grade)) setTextColor(ability.textResetAbilityResult, *colour);

    // Refresh the panel on the same slot.
    const int picked = selectedAbility;
    // The picked slot is held in a local across the guardian's preview and previewed last, so the
    // panel ends on the slot that was just reset.
    selection = HomeSelection::slotOnPage(selection.slot(page));
    previewSelectedGuardian();
    selectedAbility = picked;
    previewSelectedAbility(picked);

    const GameData game = SaveSystem::LoadGameProgress();
    // The record is loaded before the ticket is charged, hence the subtraction by hand: 3 tickets
    // loaded show as 2.
    const int tickets = game.item1 - 1;
    setText(ability.textTotalReset, std::to_string(tickets));
    SaveSystem::ChangeGameProgress({.resetTickets = -1});

    playSound(ability.getRewardSound);
    // Overrides what previewSelectedAbility() has just set. It still counted the ticket being
    // spent, so with the last one it enabled the button, and this turns it off again.
    isEnableReset = tickets > 0;
    showPicture(ability.showResetButton, isEnableReset ? equipEnabled : equipDisabled);
    return true;
}

}  // namespace numeria
