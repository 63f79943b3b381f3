// SavedRecords: records a test starts from, saved whole: the game record at a story
// step, and the stage record's ten stages as a list (Grassland first, then Forest ...
// Volcano, Castle, Island, Portal, Stadium).
#pragma once

#include <cstddef>
#include <iterator>
#include <string>

#include "save/SaveSystem.h"

namespace numeria {

// The game record at `progress`, with no tickets and no items.
inline void saveGameAt(int progress) {
    GameData g;
    g.progress = progress;
    SaveSystem::SaveGameProgress(g);
}

// Each stage's two fields in the stage record, in the list's order.
struct StageFields {
    int StageLevelData::*level;
    std::string StageLevelData::*difficulty;
};
inline constexpr StageFields kStageFields[] = {
    {&StageLevelData::stageLevel1,       &StageLevelData::stageDifficulties1},
    {&StageLevelData::stageLevel2,       &StageLevelData::stageDifficulties2},
    {&StageLevelData::stageLevel3,       &StageLevelData::stageDifficulties3},
    {&StageLevelData::stageLevel4,       &StageLevelData::stageDifficulties4},
    {&StageLevelData::stageLevel5,       &StageLevelData::stageDifficulties5},
    {&StageLevelData::stageLevel6,       &StageLevelData::stageDifficulties6},
    {&StageLevelData::stageLevel7,       &StageLevelData::stageDifficulties7},
    {&StageLevelData::stageLevelIsland,  &StageLevelData::stageDifficultiesIsland},
    {&StageLevelData::stageLevelPortal,  &StageLevelData::stageDifficultiesPortal},
    {&StageLevelData::stageLevelStadium, &StageLevelData::stageDifficultiesStadium},
};

// The stage record of a list of ten (level, difficulty) slots.
template <typename Slots>
StageLevelData stageRecordOf(const Slots& slots, bool isEnd = false) {
    StageLevelData s;
    s.isEnd = isEnd;
    for (std::size_t k = 0; k < std::size(kStageFields); ++k) {
        s.*kStageFields[k].level = slots[k].level;
        s.*kStageFields[k].difficulty = slots[k].difficulty;
    }
    return s;
}

}  // namespace numeria
