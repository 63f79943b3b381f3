// HomeGrid: the home screen's two guardian grids, twelve slots a page.
//
// The equip grid and the enhance grid show the same page of the owned list in its
// stored order: slot N (1 to 12) of page p shows list position (p - 1) x 12 + N - 1,
// and a slot at or past the end of the list is empty (blank icon and frame, no level
// badge, no marker). Both grids carry the page text "Page p of n" and the slot count
// "Slot: count/maxSlot", red once the collection is full. Paging never wraps.
//
// The rules are the pure functions below; HomeCollection::loadGuardianPlayer
// (HomeGrid.cpp) fills the elements of HomeGridView with them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/Paging.h"
#include "data/Records.h"

namespace numeria {

class Element;
class ShowSlot;
class ShowSlotGrade;
class ShowEnhanceSlot;
class ShowEnhanceSlotGrade;
class ShowEquipedSlot;

inline constexpr PagedSlotGrid kHomeGrid{12};

// Where the grids stand after guardians were removed: one page back when the last page
// went away while it was shown, and never before page 1.
struct GridPages {
    int page;
    int pageMax;
    bool operator==(const GridPages&) const = default;
};
GridPages pagesAfterRemoval(int page, int pageMax, int newCount);

// The owned guardian at a list position, or null past either end (an empty slot).
inline const GuardianOwn* ownedAt(const GuardianData& owned, int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= owned.guardiansOwn.size()) return nullptr;
    return &owned.guardiansOwn[static_cast<std::size_t>(position)];
}

// The collection's selection, one value that says what its number counts: a slot of the
// page shown (0 to 11, as a tap gives it) or a position in the owned list (as the detail
// panel, equip, sale, the reset and the enhance picks use it). Converting between the
// two takes the page.
struct HomeSelection {
    enum class Counts { PageSlots, OwnedList };
    Counts counts = Counts::OwnedList;
    int index = 0;

    static constexpr HomeSelection slotOnPage(int slot) { return {Counts::PageSlots, slot}; }
    static constexpr HomeSelection inList(int position) { return {Counts::OwnedList, position}; }
    // The list position it names while `page` is shown.
    constexpr int position(int page) const {
        return counts == Counts::PageSlots ? kHomeGrid.firstPosition(page) + index : index;
    }
    // The slot of `page` (0 to 11) it names; outside that range when it lies on another page.
    constexpr int slot(int page) const {
        return counts == Counts::OwnedList ? index - kHomeGrid.firstPosition(page) : index;
    }
    // The same selection counted in the owned list.
    constexpr HomeSelection inListOn(int page) const { return inList(position(page)); }
    bool operator==(const HomeSelection&) const = default;
};

std::string slotCountText(int count, int maxSlot);  // "Slot: 30/48"
inline bool collectionFull(int count, int maxSlot) { return count >= maxSlot; }

// The elements of both grids, handed over by the scene's builder. Index 0 is slot 1.
struct HomeGridView {
    std::array<ShowSlot*, 12> showSlot{};
    std::array<ShowSlotGrade*, 12> showSlotGrade{};
    std::array<Element*, 12> showLevel{};   // level badges
    std::array<Element*, 12> textLevel{};   // "Lv.n" inside them
    Element* selectedPage = nullptr;
    Element* selectedMaxSlot = nullptr;

    std::array<ShowEnhanceSlot*, 12> showEnhanceSlot{};
    std::array<ShowEnhanceSlotGrade*, 12> showEnhanceSlotGrade{};
    std::array<Element*, 12> showLevelEnhance{};
    std::array<Element*, 12> textLevelEnhance{};
    Element* textEnhancePage = nullptr;
    Element* textEnhanceMaxSlot = nullptr;

    ShowEquipedSlot* showEquipedSlot = nullptr;
};

}  // namespace numeria
