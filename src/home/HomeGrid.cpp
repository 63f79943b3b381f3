// The home screen's grids and paging: the pure rules and the grid fill of the species
// service (see HomeGrid.h).
#include "home/HomeGrid.h"

#include <algorithm>

#include "engine/Scene.h"
#include "common/GuardianMasterData.h"
#include "home/HomeElements.h"
#include "home/ShowEquipedSlot.h"
#include "common/ShowPictures.h"
#include "data/GuardianCatalogue.h"
#include "save/SaveSystem.h"

namespace numeria {

// [SECTION] Rules

GridPages pagesAfterRemoval(int page, int pageMax, int newCount) {
    const int n = kHomeGrid.pageMax(newCount);
    GridPages after{page, pageMax};
    if (n < pageMax && page == pageMax) {
        after = {page - 1, n};
    } else if (n < pageMax) {
        after.pageMax = n;
    }
    if (after.page < 1) after.page = 1;
    return after;
}

std::string pageText(int page, int pageMax) {
    return "Page " + std::to_string(page) + " of " + std::to_string(pageMax);
}

std::string slotCountText(int count, int maxSlot) {
    return "Slot: " + std::to_string(count) + "/" + std::to_string(maxSlot);
}

ArrowLook arrowLook(int page, int pageMax) {
    if (pageMax <= 1) return {true, false, false};
    if (page == pageMax) return {true, true, false};
    if (page <= 1) return {true, false, true};
    if (page < pageMax) return {true, true, true};
    return {false, false, false};
}

void HomeGridView::find(Scene& scene) {
    showSlot = findNumbered<ShowSlot, 12>(scene, "ShowSlot");
    showSlotGrade = findNumbered<ShowSlotGrade, 12>(scene, "ShowSlotGrade");
    showEnhanceSlot = findNumbered<ShowEnhanceSlot, 12>(scene, "ShowEnhanceSlot");
    showEnhanceSlotGrade = findNumbered<ShowEnhanceSlotGrade, 12>(scene, "ShowEnhanceSlotGrade");
    for (std::size_t i = 0; i < 12; ++i) {
        const std::string n = std::to_string(i + 1);
        showLevel[i] = scene.find("showLevel" + n);
        textLevel[i] = scene.find("textLevel" + n);
        showLevelEnhance[i] = scene.find("showLevelEnhance" + n);
        textLevelEnhance[i] = scene.find("textLevelEnhance" + n);
    }
    selectedPage = scene.find("selectedPage");
    selectedMaxSlot = scene.find("selectedMaxSlot");
    textEnhancePage = scene.find("textEnhancePage");
    textEnhanceMaxSlot = scene.find("textEnhanceMaxSlot");
    showEquipedSlot = scene.findObjectOfType<ShowEquipedSlot>();
}

// [SECTION] The grid fill

void GuardianMasterData::blankAllSlotIcon() {
    for (std::size_t i = 0; i < 12; ++i) {
        showPicture(grid.showSlot[i], iconBlankGuardian);
        showPicture(grid.showSlotGrade[i], iconBlankGuardian);
        showPicture(grid.showEnhanceSlot[i], iconBlankGuardian);
        showPicture(grid.showEnhanceSlotGrade[i], iconBlankGuardian);
        setShown(grid.showLevel[i], false);
        setShown(grid.showLevelEnhance[i], false);
    }
}

void GuardianMasterData::loadGuardianPlayer() {
    const GuardianData owned = SaveSystem::LoadGuardianPlayer();
    const PlayerData player = SaveSystem::LoadPlayer();
    const int count = static_cast<int>(owned.guardiansOwn.size());
    pageMax = kHomeGrid.pageMax(count);

    setText(grid.selectedPage, pageText(page, pageMax));
    setText(grid.textEnhancePage, pageText(page, pageMax));
    const std::string slots = slotCountText(count, player.maxSlot);
    const Color slotColour = collectionFull(count, player.maxSlot) ? kTextRed : kTextBlack;
    for (Element* text : {grid.selectedMaxSlot, grid.textEnhanceMaxSlot}) {
        setText(text, slots);
        setTextColor(text, slotColour);
    }

    if (grid.showEquipedSlot) grid.showEquipedSlot->hideEquipedAll();
    blankAllSlotIcon();

    const int first = kHomeGrid.firstPosition(page);
    for (int i = std::max(first, 0); i < std::min(first + kHomeGrid.slots, count); ++i) {
        const int slot = i - first + 1;
        const auto s = static_cast<std::size_t>(slot - 1);
        const GuardianOwn& guardian = owned.guardiansOwn[static_cast<std::size_t>(i)];
        const Guardian& species = guardianSpecies(guardian.id);

        const std::string icon = getGuardianSprite(guardian.id, "icon");
        showPicture(grid.showSlot[s], icon);
        showPicture(grid.showEnhanceSlot[s], icon);

        const std::string level = "Lv." + std::to_string(status.getLevel(guardian.curExp, species.grade));
        setText(grid.textLevel[s], level);
        setText(grid.textLevelEnhance[s], level);
        setShown(grid.showLevel[s], true);
        setShown(grid.showLevelEnhance[s], true);

        if (guardian.isEquip && grid.showEquipedSlot) grid.showEquipedSlot->showEquipedSlot(slot);

        const std::string* frame = nullptr;
        if (species.grade == "D") frame = &slotGradeGreen;
        else if (species.grade == "C") frame = &slotGradeBlue;
        else if (species.grade == "B") frame = &slotGradeRed;
        else if (species.grade == "A") frame = &slotGradeYellow;
        else if (species.grade == "S") frame = &slotGradePurple;
        if (frame) {
            showPicture(grid.showSlotGrade[s], *frame);
            showPicture(grid.showEnhanceSlotGrade[s], *frame);
        }

        // The page's first guardian stands in the detail panel until a slot is chosen.
        if (slot == 1) fillDetail(guardian, i, false);
    }
}

bool GuardianMasterData::hasSelectedGuardian() const {
    const GuardianData owned = SaveSystem::LoadGuardianPlayer();
    return ownedAt(owned, selectedIndex) != nullptr;
}

}  // namespace numeria
