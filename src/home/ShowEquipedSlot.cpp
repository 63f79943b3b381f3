/*
 * Switches the markers of both grids in step, skipping null entries; showing one slot leaves the
 * others as they are, so moving the mark takes a hideEquipedAll() first.
 */
#include "home/ShowEquipedSlot.h"

#include "engine/Element.h"

namespace numeria {

void ShowEquipedSlot::showEquipedSlot(int slot) {
    if (slot < 1 || slot > kSlots) return;
    const auto i = static_cast<std::size_t>(slot - 1);
    if (equipedSlot[i]) equipedSlot[i]->setShown(true);
    if (equipedEnhanceSlot[i]) equipedEnhanceSlot[i]->setShown(true);
}

void ShowEquipedSlot::hideEquipedAll() {
    for (Element* marker : equipedSlot)
        if (marker) marker->setShown(false);
    for (Element* marker : equipedEnhanceSlot)
        if (marker) marker->setShown(false);
}

}  // namespace numeria
