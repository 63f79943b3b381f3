// The stage progress and unlock rule: the one operation that moves the stage record on.
//
// A stage moves through "Easy" levels 1 to 8, "Normal" 1 to 8, "Hard" 1 to 8 and then
// stays at "Hard" 8. A closed stage (level 0) opens only through another stage's first
// "Easy" boss win:
//
//   first "Easy" boss win   opens                   game progress   Legend Binary Emperon fragments
//   Grassland               Forest, Portal          5               2
//   Forest                  River                   8               3
//   River                   Desert                  11              4
//   Desert                  Ruins                   14              5
//   Ruins                   Volcano                 17              6
//   Volcano                 Castle, Island          20              7
//   Castle, Island, Portal, Stadium: no effects (Stadium is never opened: the academy's
//   battles are fought there at level 1 and leave it closed).
//
// Three points where the rule is stricter than a literal reading of that table:
//   - each stage named in an opening is opened only if it is itself still closed (an
//     open Portal keeps its progress when Grassland's boss falls and Forest opens);
//   - the fragment count is set on the species-16 entry wherever the fragment sort has
//     moved it; a list without such an entry gets one appended, so the grant is kept;
//   - a closed stage stays closed whatever is won on it, its boss level included: only
//     another stage's first clear opens it (the map starts level 1 of a closed stage,
//     and the academy fights on the never-opened Stadium).
#include <array>
#include <string_view>

#include "data/StoryStep.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

constexpr int kBossLevel = 8;
constexpr int kCompanionSpecies = 16;  // "Legend Binary Emperon"

struct Stage {
    int* level;
    std::string* difficulty;
};

// The named stage's fields in the record, or nulls for a name that is no stage.
Stage stageOf(StageLevelData& s, std::string_view name) {
    if (name == "Grassland") return {&s.stageLevel1, &s.stageDifficulties1};
    if (name == "Forest") return {&s.stageLevel2, &s.stageDifficulties2};
    if (name == "River") return {&s.stageLevel3, &s.stageDifficulties3};
    if (name == "Desert") return {&s.stageLevel4, &s.stageDifficulties4};
    if (name == "Ruins") return {&s.stageLevel5, &s.stageDifficulties5};
    if (name == "Volcano") return {&s.stageLevel6, &s.stageDifficulties6};
    if (name == "Castle") return {&s.stageLevel7, &s.stageDifficulties7};
    if (name == "Island") return {&s.stageLevelIsland, &s.stageDifficultiesIsland};
    if (name == "Portal") return {&s.stageLevelPortal, &s.stageDifficultiesPortal};
    if (name == "Stadium") return {&s.stageLevelStadium, &s.stageDifficultiesStadium};
    return {nullptr, nullptr};
}

struct FirstClear {
    std::string_view stage;
    std::array<std::string_view, 2> opens;  // "" for none
    StoryStep progress;                     // the stage's after-boss step
    int fragments;                          // the companion's fragment count after it
};

constexpr FirstClear kFirstClears[] = {
    {"Grassland", {"Forest", "Portal"},  StoryStep::GrasslandAfterBoss, 2},
    {"Forest",    {"River", ""},         StoryStep::ForestAfterBoss,    3},
    {"River",     {"Desert", ""},        StoryStep::RiverAfterBoss,     4},
    {"Desert",    {"Ruins", ""},         StoryStep::DesertAfterBoss,    5},
    {"Ruins",     {"Volcano", ""},       StoryStep::RuinsAfterBoss,     6},
    {"Volcano",   {"Castle", "Island"},  StoryStep::VolcanoAfterBoss,   7},
};

void firstClearEffects(StageLevelData& s, const FirstClear& clear) {
    for (std::string_view name : clear.opens) {
        if (name.empty()) continue;
        const Stage next = stageOf(s, name);
        if (*next.level != 0) continue;  // already open: keeps its level and difficulty
        *next.level = 1;
        *next.difficulty = "Easy";
    }

    SaveSystem::ChangeGameProgress({.step = clear.progress});

    FragmentData f = SaveSystem::LoadFragment();
    bool found = false;
    for (FragmentOwn& entry : f.fragmentOwn) {
        if (entry.id != kCompanionSpecies) continue;
        entry.count = clear.fragments;  // an absolute count, not an increase
        found = true;
    }
    if (!found) {
        const int uniqueId = static_cast<int>(f.fragmentOwn.size());
        f.fragmentOwn.emplace_back(uniqueId, kCompanionSpecies, clear.fragments, 0);
    }
    SaveSystem::SaveFragment(f.fragmentOwn);
}

}  // namespace

void SaveSystem::SaveChangesStageLevel(bool isEnd, const std::string& stage, int level, const std::string& difficulty) {
    StageLevelData s = LoadStageProgress();
    s.isEnd = isEnd;
    const Stage won = stageOf(s, stage);
    // A closed stage (level 0) is not changed by a battle fought on it.
    if (won.level && *won.level != 0) {
        int& L = *won.level;
        std::string& D = *won.difficulty;
        if (level >= 1 && level < kBossLevel) {
            // The tutorial battles are fought as Grassland 1 "Easy" during the opening and
            // do not open level 2.
            const bool tutorial = stage == "Grassland" && !isOpeningOver(LoadGameProgress().progress);
            if (difficulty == D && level == L && !tutorial) L = level + 1;
        } else if (level == kBossLevel) {
            if (D == "Easy" && difficulty == "Easy") {
                L = 1;
                D = "Normal";
                for (const FirstClear& clear : kFirstClears)
                    if (clear.stage == stage) firstClearEffects(s, clear);
            } else if (D == "Normal" && difficulty == "Normal") {
                L = 1;
                D = "Hard";
            }
        }
    }
    SaveStageProgress(s);
}

}  // namespace numeria
