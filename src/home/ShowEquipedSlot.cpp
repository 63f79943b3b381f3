#include "home/ShowEquipedSlot.h"

#include <string>

#include "engine/Element.h"
#include "engine/Scene.h"

namespace numeria {

void ShowEquipedSlot::Awake() {
    for (int i = 0; i < kSlots; ++i) {
        const std::string n = std::to_string(i + 1);
        equipedSlot[static_cast<std::size_t>(i)] = scene().find("equipedSlot" + n);
        equipedEnhanceSlot[static_cast<std::size_t>(i)] = scene().find("equipedEnhanceSlot" + n);
    }
}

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
