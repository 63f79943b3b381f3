// The home collection's start (see HomeCollection.h); its operations live beside their
// rules in HomeGrid.cpp, HomeDetail.cpp, HomeAbility.cpp, HomeEnhance.cpp and
// HomeEnhanceProcess.cpp.
#include "home/HomeCollection.h"

#include <utility>

#include "engine/Scene.h"
#include "save/SaveSystem.h"
#include "common/LoadGameInfo.h"

namespace numeria {

// Puts the screen in its opening state: the first guardian in the list, page 1, no enhancement
// under way. Reset stays off until a fill or preview of the ability panel has checked the tickets.
void HomeCollection::Start() {
    // The views' parts come from the builder; the header is the common kit's.
    detail.loadGameInfo = scene().findObjectOfType<LoadGameInfo>();

    selection = HomeSelection::inList(0);
    page = 1;
    restEnhanceState();
    isEnableReset = false;
}

// Reads the save only when the file's stamp differs from the one held, so repeated calls while
// drawing stay cheap. The reference points at the shared copy, which a later call may replace
// after a save: do not hold it, or pointers to its rows, across code that writes the guardian
// file. Code that edits the list loads its own copy, as resetSelectedAbility() does.
const GuardianData& HomeCollection::ownedGuardians() const {
    const std::uint64_t stamp = SaveSystem::GuardianFileStamp();
    if (ownedStamp_ != stamp) {
        owned_ = SaveSystem::LoadGuardianPlayer();
        // A damaged file is replaced as it is read: the stamp after the load is the one
        // of the list now held.
        ownedStamp_ = SaveSystem::GuardianFileStamp();
    }
    return owned_;
}

// Takes over a list the caller already has, sparing the next ownedGuardians() a load. Call it
// after that list has been saved: the current stamp is recorded as belonging to it, so an unsaved
// list would pass for the file's contents, and a save made afterwards would move the stamp and
// force a reload.
void HomeCollection::keepOwned(GuardianData owned) {
    owned_ = std::move(owned);
    ownedStamp_ = SaveSystem::GuardianFileStamp();
}

// Pairs the pointers the builder handed over with their names, view by view: detail, grid,
// enhancement, ability. Nothing is collected automatically, so a field added to one of the views
// appears here only once it gets its own line.
HandedParts HomeCollection::handedParts() const {
    HandedParts parts;
    // The calls are chained and their result is dropped, so they add to parts itself; the order of
    // the lines is the order of adding.
    const HomeDetailView& d = detail;
    parts.part("selectedGuardianName", d.selectedGuardianName)
        .part("selectedGuardianLevel", d.selectedGuardianLevel)
        .part("selectedGuardianStatus", d.selectedGuardianStatus)
        .part("selectedGuardianStatusAdditional", d.selectedGuardianStatusAdditional)
        .part("selectedGuardianStrong", d.selectedGuardianStrong)
        .part("selectedGuardianWeak", d.selectedGuardianWeak)
        .part("selectedGuardianExp", d.selectedGuardianExp)
        .part("textSkillTitle", d.textSkillTitle)
        .part("textSkillDescription", d.textSkillDescription)
        .part("selectedCardGuardianName", d.selectedCardGuardianName)
        .part("selectedCardGuardianSymbol", d.selectedCardGuardianSymbol)
        .part("selectedGuardianStrongCard", d.selectedGuardianStrongCard)
        .part("selectedGuardianWeakCard", d.selectedGuardianWeakCard)
        .part("popupConfirmationText", d.popupConfirmationText)
        .part("getCoinSound", d.getCoinSound)
        .part("ShowSelectedGuardian", d.showSelectedGuardian)
        .part("ShowCardTemplate", d.showCardTemplate)
        .part("ShowCardGrade", d.showCardGrade)
        .part("ButtonEquip", d.buttonEquip);
    // Arrays with one element per slot go in as a family under a single name, and single elements
    // as a part.
    const HomeGridView& g = grid;
    parts.family("ShowSlot", g.showSlot)
        .family("ShowSlotGrade", g.showSlotGrade)
        .family("showLevel", g.showLevel)
        .family("textLevel", g.textLevel)
        .part("selectedPage", g.selectedPage)
        .part("selectedMaxSlot", g.selectedMaxSlot)
        .family("ShowEnhanceSlot", g.showEnhanceSlot)
        .family("ShowEnhanceSlotGrade", g.showEnhanceSlotGrade)
        .family("showLevelEnhance", g.showLevelEnhance)
        .family("textLevelEnhance", g.textLevelEnhance)
        .part("textEnhancePage", g.textEnhancePage)
        .part("textEnhanceMaxSlot", g.textEnhanceMaxSlot)
        .part("ShowEquipedSlot", g.showEquipedSlot);
    // The names are plain strings that the compiler does not check against the fields, and some
    // differ from them in their first letter, such as "ShowEnhanceBase" for showEnhanceBase.
    // Renaming a field leaves its string as it was.
    const HomeEnhanceView& e = enhance;
    parts.part("textEnhanceStatus", e.textEnhanceStatus)
        .part("textEnhanceStatusDesc", e.textEnhanceStatusDesc)
        .part("textEnhanceCost", e.textEnhanceCost)
        .part("popupSelectedEnhanceText", e.popupSelectedEnhanceText)
        .part("LevelPrevious", e.LevelPrevious)
        .part("LevelCurrent", e.LevelCurrent)
        .part("LevelPrevStat", e.LevelPrevStat)
        .part("LevelAddStat", e.LevelAddStat)
        .part("enhanceRewardExp", e.enhanceRewardExp)
        .part("enhanceNewAbility", e.enhanceNewAbility)
        .part("dropGuardianBase", e.dropGuardianBase)
        .part("dropGuardianOffer1", e.dropGuardianOffer1)
        .part("dropGuardianOffer2", e.dropGuardianOffer2)
        .part("ShowEnhancePreviewBase", e.showEnhancePreviewBase)
        .part("ShowEnhanceBase", e.showEnhanceBase)
        .part("ShowEnhanceOffer1", e.showEnhanceOffer1)
        .part("ShowEnhanceOffer2", e.showEnhanceOffer2)
        .part("ShowEnhanceButton", e.showEnhanceButton)
        .part("ShowLevelupGuardian", e.showLevelupGuardian)
        .family("ShowEnhanceSelect", e.showEnhanceSelect);
    // The three families here hold four entries each, with index 0 standing for ability slot 1.
    const HomeAbilityView& a = ability;
    parts.family("textAbilityTitle", a.textAbilityTitle)
        .part("textAbilityDescription", a.textAbilityDescription)
        .part("textResetAbilityConfirmation", a.textResetAbilityConfirmation)
        .part("textResetAbilityResult", a.textResetAbilityResult)
        .part("textTotalReset", a.textTotalReset)
        .part("getRewardSound", a.getRewardSound)
        .family("ShowAbility", a.showAbility)
        .family("ShowAbilityBackground", a.showAbilityBackground)
        .part("ShowResetButton", a.showResetButton);
    return parts;
}

// Returns a pointer to one of the collection's own strings, so it is valid only as long as the
// collection is. It is null for E and for a missing grade, which have no frame, so callers must
// test it before use.
const std::string* HomeCollection::slotGradeFrame(std::optional<Grade> grade) const {
    // A missing grade is treated as E, the same reading as in usableAbilitySlots(). The switch has
    // no default, which lets a compiler warn when a grade is added without a case.
    switch (grade.value_or(Grade::E)) {
        case Grade::D: return &slotGradeGreen;
        case Grade::C: return &slotGradeBlue;
        case Grade::B: return &slotGradeRed;
        case Grade::A: return &slotGradeYellow;
        case Grade::S: return &slotGradePurple;
        case Grade::E: break;
    }
    return nullptr;
}

}  // namespace numeria
