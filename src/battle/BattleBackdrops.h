// BattleBackdrops: the ten stage backdrops of the battle and its ten music tracks.
//
// A battle is dressed for the stage it is fought on ("sel_stage"): one habitat backdrop,
// the stage's decorations, and the stage's track: the normal battle track on the story
// and extra stages, the legend track on the Portal, the exam track in the academy's
// Stadium. A stage text outside the table shows no backdrop and plays nothing.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace numeria {

enum class BattleBackdrop { Grass, Forest, River, Desert, Ruins, Volcano, Castle, Island, Portal, Stadium };
inline constexpr std::size_t kBattleBackdropCount = 10;

enum class BattleDecoration { DesertCactus, VolcanoStone, PortalStone1, PortalStone2 };
inline constexpr std::size_t kBattleDecorationCount = 4;

enum class BattleTrack { Normal, NormalTimeout, WIN, LOSE, Legend, Exam, Boss1, Boss2, Rare, Phi };
inline constexpr std::size_t kBattleTrackCount = 10;

// A backdrop's element in the scene and the sprite it shows.
struct BattleBackdropLook {
    BattleBackdrop backdrop;
    std::string_view element;
    std::string_view sprite;
};
struct BattleDecorationLook {
    BattleDecoration decoration;
    std::string_view element;
    std::string_view sprite;
};
// A track's sound source in the scene and the clip it plays.
struct BattleTrackSource {
    BattleTrack track;
    std::string_view element;
    std::string_view clip;
};

// What a stage shows and plays.
struct StageBackdrop {
    std::string_view stage;
    BattleBackdrop backdrop;
    std::array<std::optional<BattleDecoration>, 2> decorations;
    BattleTrack track;
};

std::span<const BattleBackdropLook> battleBackdropLooks();      // in BattleBackdrop order
std::span<const BattleDecorationLook> battleDecorationLooks();  // in BattleDecoration order
std::span<const BattleTrackSource> battleTrackSources();        // in BattleTrack order
std::span<const StageBackdrop> stageBackdrops();

// The row of a stage text (compared exactly); null for any other text.
const StageBackdrop* stageBackdropFor(std::string_view stage);

}  // namespace numeria
