// StageAccess: what the stored stage progress opens on the quest map.
//
// Pure rules over a StageLevelData record, used by the map's stage component
// (StageInfoEngine) and nothing else: which map flags show, which difficulty buttons
// are usable, how many levels a viewed difficulty opens, which difficulties may be
// chosen, and how the drop chances scale with the difficulty.
//
// A slot of the record holds the furthest open level and the highest open difficulty.
// Story stages, "Castle" and "Stadium" follow their own slot; "Island" opens with the
// story stages cleared on "Easy"; "Portal" is open on every difficulty. Stage and
// difficulty names are compared exactly; an unknown one opens nothing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/Records.h"

namespace numeria {

inline constexpr int kLevelsPerStage = 8;
inline constexpr int kBossLevel = 8;

inline constexpr std::array<std::string_view, 6> kStoryStages = {"Grassland", "Forest", "River",
                                                                 "Desert",    "Ruins",  "Volcano"};
inline constexpr std::array<std::string_view, 3> kDifficulties = {"Easy", "Normal", "Hard"};

// The pictures of a difficulty button.
inline constexpr std::string_view kButtonEnable = "buttonEnable";
inline constexpr std::string_view kButtonDisable = "buttonDisable";
inline constexpr std::string_view kButtonSelected = "buttonSelected";

// 1..6 for a story stage in map order, 0 for anything else.
int storyStageNumber(std::string_view stage);

// The stored level and difficulty of a story stage, "Castle" or "Stadium"; none for
// "Island", "Portal" and unknown names, which do not open by their own slot.
struct StageSlot {
    int level;
    std::string difficulty;
};
std::optional<StageSlot> ownSlot(const StageLevelData& progress, std::string_view stage);

// The map's flags and the lock overlays over them, in the order
// Grassland, Forest, River, Desert, Ruins, Volcano, Castle, Island, Portal
// (Grassland has no overlay; its entry in `overlayShown` is always false).
struct MapFlags {
    std::array<bool, 9> flagShown{};
    std::array<bool, 9> overlayShown{};
};
MapFlags mapFlags(const StageLevelData& progress);

// The looks of the "Easy", "Normal" and "Hard" buttons while `viewed` is viewed.
std::array<std::string_view, 3> difficultyButtonLooks(const StageLevelData& progress,
                                                      std::string_view stage, std::string_view viewed);

// The highest open level on the viewed difficulty (every lock up to it hidden), or
// none when the locks are to stay as they are (unknown names and difficulties). The
// Island and the Portal always answer, so that the highest selectable level never
// stays that of the stage viewed before them: an Island with no story stage past
// "Easy" opens none, the Portal its one level.
std::optional<int> openLevels(const StageLevelData& progress, std::string_view stage, std::string_view viewed);

// Whether `difficulty` may be chosen on `stage`.
bool accessDifficulty(const StageLevelData& progress, std::string_view stage, std::string_view difficulty);

// The current drop chances in percent for a viewed difficulty.
struct DropRates {
    int d, c, b, a, s, fragmentA, fragmentS;
    bool operator==(const DropRates&) const = default;
};
inline constexpr DropRates kBaseDropRates = {30, 25, 15, 7, 3, 35, 20};

// Each base chance times 0.5 ("Easy"), 1 ("Normal") or 1.5 ("Hard"), rounded up;
// none for any other text (the current chances then stay as they are).
std::optional<DropRates> scaledDropRates(const DropRates& base, std::string_view difficulty);

// The note under the difficulty buttons: empty on "Easy", the drop-rate note on the
// others; none for an unknown difficulty.
std::optional<std::string_view> difficultyNote(std::string_view difficulty);

// Whether one more guardian fits: fewer owned than the slot limit.
inline bool slotFree(int owned, int maxSlot) { return owned < maxSlot; }

}  // namespace numeria
