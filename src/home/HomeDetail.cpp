// The home screen's detail panel, equip and sale: the pure rules and the home
// collection's operations (see HomeDetail.h).
#include "home/HomeDetail.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "common/GuardianMasterData.h"
#include "home/HomeCollection.h"
#include "common/ElementSetters.h"
#include "home/ShowEquipedSlot.h"
#include "common/ShowPictures.h"
#include "data/GuardianCatalogue.h"
#include "common/LoadGameInfo.h"
#include "save/SaveSystem.h"

namespace numeria {

// [SECTION] Rules

int salePrice(std::optional<Grade> grade) {
    // A species without a known grade counts as grade E, which breaks out of the switch and sells
    // for 0 like any value without a price of its own.
    switch (grade.value_or(Grade::E)) {
        case Grade::D: return 500;
        case Grade::C: return 1000;
        case Grade::B: return 2000;
        case Grade::A: return 5000;
        case Grade::S: return 10000;
        case Grade::E: break;
    }
    return 0;
}

std::string saleQuestion(std::string_view name, int price) {
    return "Are You Sure to Discard \n" + std::string(name) + "\n for " + std::to_string(price) + " Gold?";
}

std::string detailName(std::string_view speciesName, int plusStat) {
    // Below one enhancement point the bare name is returned, so 0 shows no "(+0)"; a plusStat of 3
    // gives the name followed by " (+3)".
    if (plusStat < 1) return std::string(speciesName);
    return std::string(speciesName) + " (+" + std::to_string(plusStat) + ")";
}

// [SECTION] Detail fill

void HomeCollection::previewSelectedGuardian() {
    const GuardianData& owned = ownedGuardians();
    // The resolved selection is stored back, so later calls work from a list position that no
    // longer depends on which slot was tapped.
    selection = selection.inListOn(page);
    const int position = selection.index;
    // An empty slot: the panel keeps the guardian it showed.
    if (const GuardianOwn* guardian = ownedAt(owned, position)) fillDetail(*guardian, position, true);
}

void HomeCollection::fillDetail(const GuardianOwn& guardian, int position, bool pickFirstAbility) {
    const Guardian& species = guardianSpecies(guardian.id);
    const int exp = guardian.curExp;
    const std::string& grade = species.grade;
    // The species time is cut to a whole number once, so the value and its bonus text below are
    // computed from the same base.
    const int baseTime = static_cast<int>(species.time);

    setText(detail.selectedGuardianName, detailName(species.name, guardian.plusStat));
    setText(detail.selectedGuardianLevel, "Level: " + std::to_string(status.getLevel(exp, grade)));

    const int hp = status.getHP(exp, species.hp, grade);
    const int sp = status.getSP(exp, species.sp, grade);
    const int time = status.getTime(exp, baseTime, grade);
    const int atk = status.getATK(exp, species.atk, grade);
    // This text and the bonus text next to it both list HP, SP, time and attack, one per line.
    // Keep the two in the same order, or a bonus ends up beside the wrong stat.
    setText(detail.selectedGuardianStatus, ": " + std::to_string(hp) + "\n: " + std::to_string(sp) + "\n: " +
                                               std::to_string(time) + "\n: " + std::to_string(atk));
    setText(detail.selectedGuardianStatusAdditional,
            status.getHPAdditionalText(exp, species.hp, grade, guardian) + "\n" +
                status.getSPAdditionalText(exp, species.sp, grade, guardian) + "\n" +
                status.getTimeAdditionalText(exp, baseTime, grade, guardian) + "\n" +
                status.getATKAdditionalText(exp, species.atk, grade, guardian));

    const std::string strong = GuardianMasterData::getOperatorSymbol(species.strong);
    const std::string weak = GuardianMasterData::getOperatorSymbol(species.weak);
    setText(detail.selectedGuardianStrong, strong);
    setText(detail.selectedGuardianWeak, weak);
    const int remaining = status.getRemainingExp(exp, grade);
    setText(detail.selectedGuardianExp,
            "Exp: " + std::to_string(remaining) + "/" + std::to_string(status.getNextExp(exp, grade)));

    // These fields outlive the fill: setDiscardInfo later takes its price from selGrade and its
    // question from selName. selGrade also has to be set before the two ability calls below, which
    // receive it.
    selGrade = gradeOf(grade);
    selName = species.name;
    // Must come before fillAbilityPanel, so that the panel is filled with the slot pick already
    // back at 1.
    if (pickFirstAbility) selectedAbility = 1;
    selUniqueID = guardian.uniqueId;
    setSelectedTotalAbility(selGrade);

    setText(detail.textSkillTitle, species.skill);
    setText(detail.textSkillDescription, species.skillDesc);

    fillAbilityPanel(guardian, position, selGrade, pickFirstAbility);

    showPicture(detail.showCardTemplate, species_.getGuardianCardTemplate(grade));
    showPicture(detail.showCardGrade, species_.getGuardianCardGrade(grade));
    showPicture(detail.showSelectedGuardian, species_.getGuardianSprite(guardian.id, "fit"));
    setText(detail.selectedCardGuardianName, species.name);
    setText(detail.selectedCardGuardianSymbol, species.typeIcon);
    setText(detail.selectedGuardianStrongCard, strong);
    setText(detail.selectedGuardianWeakCard, weak);

    showPicture(detail.buttonEquip, guardian.isEquip ? equipDisabled : equipEnabled);
}

// [SECTION] Equip

bool HomeCollection::setEquipGuardian() {
    // Works on its own copy from the file rather than on ownedGuardians, because the rows are
    // changed below and the kept list is only handed out as const.
    GuardianData owned = SaveSystem::LoadGuardianPlayer();
    auto& list = owned.guardiansOwn;
    const int position = selection.position(page);
    const GuardianOwn* selected = ownedAt(owned, position);
    // Leaving here for an already equipped guardian also spares a write that would change nothing.
    if (!selected || selected->isEquip) return false;

    for (std::size_t i = 0; i < list.size(); ++i) {
        const bool chosen = static_cast<int>(i) == position;
        // Writing the flag on each row, not just the chosen one, is what clears the previously
        // equipped guardian and leaves exactly one equipped.
        list[i].isEquip = chosen;
        if (chosen && grid.showEquipedSlot) {
            grid.showEquipedSlot->hideEquipedAll();
            // The marker call takes slot numbers from 1 while the selection counts from 0, so slot
            // 0 is passed as 1. The old marker is hidden first, since it may sit on another slot
            // of this page.
            grid.showEquipedSlot->showEquipedSlot(selection.slot(page) + 1);
        }
    }
    SaveSystem::SaveGuardian(static_cast<int>(list.size()), list);
    showPicture(detail.buttonEquip, equipDisabled);
    return true;
}

// [SECTION] Sale

bool HomeCollection::checkIsEquip(std::string_view category) const {
    const GuardianData& owned = ownedGuardians();
    // An empty slot has no row and so counts as not equipped.
    const auto equippedAt = [&owned](int position) {
        const GuardianOwn* guardian = ownedAt(owned, position);
        return guardian && guardian->isEquip;
    };
    if (category == "Sell") return equippedAt(selection.position(page));
    // With no pick made this is false even for the equipped guardian, because the first pick is
    // the base and the base may be equipped; from the second pick on it would be an offer.
    if (category == "Enhance") return equippedAt(selection.position(page)) && totalSelectEnhance > 0;
    return false;
}

void HomeCollection::setDiscardInfo() {
    selPrice = 0;
    // The price follows the guardian last shown by fillDetail, so the panel has to be filled
    // before this is called; with no grade known the quote is 0.
    selPrice = salePrice(selGrade);
    setText(detail.popupConfirmationText, saleQuestion(selName, selPrice));

    // The popup names this guardian: remember it, so that the sale acts on it whatever
    // the selection does while the popup is up.
    const GuardianData& owned = ownedGuardians();
    // Cleared first, so that an empty slot leaves position -1 and deleteSelectedGuardian then
    // refuses to sell.
    sale = {};
    const int position = selection.position(page);
    if (const GuardianOwn* guardian = ownedAt(owned, position)) sale = {position, *guardian, selPrice};
}

bool HomeCollection::deleteSelectedGuardian() {
    const SaleTarget target = sale;
    // The target is used up by this call whatever the outcome, so a second confirmation without a
    // new popup finds position -1 and sells nothing.
    sale = {};
    GuardianData owned = SaveSystem::LoadGuardianPlayer();
    auto& list = owned.guardiansOwn;
    const GuardianOwn* row = ownedAt(owned, target.position);
    // The whole row is compared, not just its position: after a removal another guardian can stand
    // at the same position, and it must not be sold in place of the named one.
    if (!target.valid() || !row || !(*row == target.row)) {
        Log::line("HOME: the guardian the sale was asked for is no longer there; nothing sold");
        return false;
    }
    if (target.row.isEquip) {
        Log::line("HOME: the equipped guardian cannot be sold; nothing sold");
        return false;
    }

    // The gold is paid before the guardian leaves the file: the two are different
    // files, and a crash between them must not take the guardian for nothing.
    SaveSystem::PlayerStatusChanges({.gold = target.price});
    // Erasing by position is valid here only because the check above found a row at this position
    // in this same list.
    list.erase(list.begin() + target.position);
    // Keeps uniqueId equal to the list position. After removing position 3, the row that was 4
    // moves to 3 and takes uniqueId 3.
    for (std::size_t i = 0; i < list.size(); ++i) list[i].uniqueId = static_cast<int>(i);
    SaveSystem::SaveGuardian(static_cast<int>(list.size()), list);

    // A sale can empty the last page: 13 guardians need two pages of 12, the remaining 12 only
    // one. Page and page count are therefore settled before the selection and the grids are
    // rebuilt from them.
    const GridPages pages = pagesAfterRemoval(page, pageMax, static_cast<int>(list.size()));
    page = pages.page;
    pageMax = pages.pageMax;
    selection = HomeSelection::inList(kHomeGrid.firstPosition(page));
    // Runs after the save, so the grids and the detail panel are filled from the shortened list.
    loadGuardianPlayer();

    playSound(detail.getCoinSound);
    if (detail.loadGameInfo) detail.loadGameInfo->loadGameInfoData();
    return true;
}

}  // namespace numeria
