/*
 * Prices a level and decides whether its start needs a story step. storyRedirectProgress() picks
 * the step from stage and level alone; storyRedirect() then drops it unless difficulty and stored
 * progress agree.
 */
#include "map/MapRules.h"

#include "map/StageAccess.h"

namespace numeria {

int levelEnergyCost(std::string_view stage, int level, int cost, int costBoss) {
    if (stage == "Island") return kEnergyCostIsland;
    if (stage == "Portal") return kEnergyCostPortal;
    return level == kBossLevel ? costBoss : cost;
}

std::optional<StoryStep> storyRedirectProgress(std::string_view stage, int level) {
    const auto story = storyStageNamed(stage);
    if (!story) return std::nullopt;
    if (level == 1) return stageStep(*story, StageEvent::Enter);
    if (level == kBossLevel) return stageStep(*story, StageEvent::BeforeBoss);
    return std::nullopt;
}

std::optional<StoryStep> storyRedirect(const StageLevelData& progress, std::string_view stage, int level,
                                 std::string_view difficulty) {
    const auto p = storyRedirectProgress(stage, level);
    if (!p || difficulty != "Easy") return std::nullopt;
    const auto slot = ownSlot(progress, stage);
    // With Easy level 8 stored, starting Easy level 8 gives the BeforeBoss step, while replaying
    // level 1 fails the level test and gives none.
    if (!slot || slot->difficulty != "Easy" || slot->level != level) return std::nullopt;
    return p;
}

}  // namespace numeria
