// MapRules: the battle start on the quest map, as pure rules.
//
// The energy a level costs, and whether a start goes first through the story dialog:
// a story stage's level 1 or boss level started on "Easy" while the stored progress of
// that stage still stands at that level on "Easy" (not yet won there). Every such start
// goes through the dialog again, so a lost battle replays the event; the dialog charges
// the energy at its end.
#pragma once

#include <optional>
#include <string_view>

#include "data/Records.h"
#include "data/StoryStep.h"

namespace numeria {

inline constexpr int kEnergyCostIsland = 4;
inline constexpr int kEnergyCostPortal = 5;

// 4 on "Island", 5 on "Portal"; elsewhere `costBoss` for level 8 and `cost` otherwise.
int levelEnergyCost(std::string_view stage, int level, int cost, int costBoss);

// The story step a story start writes before the dialog: the stage's Enter step for
// level 1, its BeforeBoss step for the boss level; none for any other stage or level.
std::optional<StoryStep> storyRedirectProgress(std::string_view stage, int level);

// The story step to write when this start goes through the story dialog, or none when
// the battle starts at once.
std::optional<StoryStep> storyRedirect(const StageLevelData& progress, std::string_view stage, int level,
                                 std::string_view difficulty);

}  // namespace numeria
