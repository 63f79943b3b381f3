// The home screen's grids and paging: the pure rules and the grid fill of the home
// collection (see HomeGrid.h).
#include "home/HomeGrid.h"

#include <algorithm>

#include "engine/Scene.h"
#include "common/GuardianMasterData.h"
#include "home/HomeCollection.h"
#include "common/ElementSetters.h"
#include "home/ShowEquipedSlot.h"
#include "common/ShowPictures.h"
#include "data/GuardianCatalogue.h"
#include "save/SaveSystem.h"

namespace numeria {

// [SECTION] Rules

GridPages pagesAfterRemoval(int page, int pageMax, int newCount) {
    // Both fields of the result belong together: enhanceGuardianProcess copies them into page and
    // pageMax before it refills the grids. With 25 guardians on page 3 of 3, losing two leaves 23,
    // so the last page goes and the result is page 2 of 2; seen from page 1 the page stays and
    // just the page count drops to 2.
    const int n = kHomeGrid.pageMax(newCount);
    GridPages after{page, pageMax};
    if (n < pageMax && page == pageMax) {
        after = {page - 1, n};
    } else if (n < pageMax) {
        after.pageMax = n;
    }
    // Stepping back from page 1 gives 0, and pages count from 1: page 0 would start at list
    // position -12.
    if (after.page < 1) after.page = 1;
    return after;
}

std::string slotCountText(int count, int maxSlot) {
    return "Slot: " + std::to_string(count) + "/" + std::to_string(maxSlot);
}

// [SECTION] The grid fill

void HomeCollection::blankAllSlotIcon() {
    // Runs before each fill, because loadGuardianPlayer writes to occupied slots alone; without it
    // the slots past the end of a shorter page would keep the previous page's icons. The level
    // texts are left as they are, since their badges are hidden here.
    for (std::size_t i = 0; i < 12; ++i) {
        showPicture(grid.showSlot[i], species_.iconBlankGuardian);
        showPicture(grid.showSlotGrade[i], species_.iconBlankGuardian);
        showPicture(grid.showEnhanceSlot[i], species_.iconBlankGuardian);
        showPicture(grid.showEnhanceSlotGrade[i], species_.iconBlankGuardian);
        setShown(grid.showLevel[i], false);
        setShown(grid.showLevelEnhance[i], false);
    }
}

// Works from the page already set and does not correct it, so page must be valid before the call.
// With 30 guardians on page 3, first is 24 and positions 24 to 29 fill slots 1 to 6; slots 7 to 12
// stay blank.
void HomeCollection::loadGuardianPlayer() {
    const GuardianData& owned = ownedGuardians();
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

        const std::string icon = species_.getGuardianSprite(guardian.id, "icon");
        showPicture(grid.showSlot[s], icon);
        showPicture(grid.showEnhanceSlot[s], icon);

        const std::string level = "Lv." + std::to_string(status.getLevel(guardian.curExp, species.grade));
        setText(grid.textLevel[s], level);
        setText(grid.textLevelEnhance[s], level);
        setShown(grid.showLevel[s], true);
        setShown(grid.showLevelEnhance[s], true);

        if (guardian.isEquip && grid.showEquipedSlot) grid.showEquipedSlot->showEquipedSlot(slot);

        // A grade without a frame gives null, and the slot then keeps the blank picture from
        // blankAllSlotIcon.
        if (const std::string* frame = slotGradeFrame(gradeOf(species.grade))) {
            showPicture(grid.showSlotGrade[s], *frame);
            showPicture(grid.showEnhanceSlotGrade[s], *frame);
        }

        // The page's first guardian stands in the detail panel until a slot is chosen.
        if (slot == 1) fillDetail(guardian, i, false);
    }
}

// False for an empty slot as well: slot index 4 on page 2 is list position 16, which is past the
// end when 15 guardians are owned.
bool HomeCollection::hasSelectedGuardian() const {
    const GuardianData& owned = ownedGuardians();
    return ownedAt(owned, selection.position(page)) != nullptr;
}

}  // namespace numeria
