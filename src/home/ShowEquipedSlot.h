// ShowEquipedSlot: the equipped markers of the home screen's two grids.
//
// Each of the twelve slots of the equip grid and of the enhance grid has a marker that
// is shown on the slot of the equipped guardian ("equipedSlot1".."equipedSlot12" and
// "equipedEnhanceSlot1".."equipedEnhanceSlot12"). The same slot number is always shown
// or hidden on both grids together, since both show the same page.
#pragma once

#include <array>

#include "engine/Component.h"

namespace numeria {

class Element;

class ShowEquipedSlot : public Component {
public:
    static constexpr int kSlots = 12;

    // The markers, handed over by the scene's builder; index 0 is slot 1.
    std::array<Element*, kSlots> equipedSlot{};
    std::array<Element*, kSlots> equipedEnhanceSlot{};

    // Shows both markers of slot 1 to 12; any other value does nothing.
    void showEquipedSlot(int slot);
    // Hides all 24 markers.
    void hideEquipedAll();
};

}  // namespace numeria
