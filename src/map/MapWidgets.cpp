/*
 * Switches the stage popup's picture by exact stage name, and moves the selected-level marks by
 * clearing every mark before lighting one, skipping the entries that are null.
 */
#include "map/MapWidgets.h"

#include <string_view>

#include "engine/Scene.h"
#include "map/StageAccess.h"

namespace numeria {

void BackgroundStagePreview::setStage() {
    constexpr std::array<std::string_view, 10> kStages = {"Grassland", "Forest", "River",  "Desert", "Ruins",
                                                          "Volcano",   "Castle", "Island", "Portal", "Stadium"};
    constexpr std::array<std::string_view, 10> kPictures = {"grassland", "forest", "river",  "desert", "ruins",
                                                            "volcano",   "castle", "island", "portal", "stadium"};
    for (std::size_t i = 0; i < kStages.size(); ++i)
        if (kStages[i] == bg) element().img().sprite = kPictures[i];
}

void LevelSelectionFlag::Start() { to(1); }

void LevelSelectionFlag::hideAllselectedFlag() {
    for (std::size_t i = 0; i < 8; ++i) {
        if (selectFlag[i]) selectFlag[i]->setShown(false);
        if (selectFlagCard[i]) selectFlagCard[i]->active = false;
    }
}

// Hiding comes before the range check, so 0 or 9 leaves no mark at all, whereas toSelected drops
// such a level first and keeps the old marks. Level 3 lights index 2 of both arrays.
void LevelSelectionFlag::to(int level) {
    hideAllselectedFlag();
    if (level < 1 || level > kLevelsPerStage) return;
    const auto i = static_cast<std::size_t>(level - 1);
    if (selectFlag[i]) selectFlag[i]->setShown(true);
    if (selectFlagCard[i]) selectFlagCard[i]->active = true;
}

}  // namespace numeria
