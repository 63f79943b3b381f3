// StoryStep: the named steps of the story, held as a number in the game record.
//
// The game record's `progress` is the step the story has reached; each step names the
// story event the dialog scene plays next. The numbers are what the save file holds,
// so they never change; game code names them:
//
//   0  Begining                 the opening's first event, then the basic tutorial battle
//   1  BeginingAfterTutor       after it; then the skill tutorial battle
//   2  BeginingAfterSummonPhi   after that; the opening's last event
//   3..20                       three steps a story stage, Grassland to Volcano: the
//                               stage entered, before its boss, after its boss
//   21 StoryFinished            after the last stage; no event
//
// The record holds a plain number, and a damaged file may hold any number, so steps
// are compared with it directly (`progress >= StoryStep::GrasslandEnter`); storyStepOf
// tells whether a stored number is a step at all.
#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace numeria {

enum class StoryStep : int {
    Begining = 0,
    BeginingAfterTutor = 1,
    BeginingAfterSummonPhi = 2,
    GrasslandEnter = 3,
    GrasslandBeforeBoss = 4,
    GrasslandAfterBoss = 5,
    ForestEnter = 6,
    ForestBeforeBoss = 7,
    ForestAfterBoss = 8,
    RiverEnter = 9,
    RiverBeforeBoss = 10,
    RiverAfterBoss = 11,
    DesertEnter = 12,
    DesertBeforeBoss = 13,
    DesertAfterBoss = 14,
    RuinsEnter = 15,
    RuinsBeforeBoss = 16,
    RuinsAfterBoss = 17,
    VolcanoEnter = 18,
    VolcanoBeforeBoss = 19,
    VolcanoAfterBoss = 20,
    StoryFinished = 21,
};

// The six story stages, in story order.
enum class StoryStage { Grassland, Forest, River, Desert, Ruins, Volcano };
inline constexpr int kStoryStageCount = 6;

// The three steps of a story stage.
enum class StageEvent { Enter, BeforeBoss, AfterBoss };

// The number the game record stores for a step.
constexpr int stepValue(StoryStep step) { return static_cast<int>(step); }

// A stored progress number against a step.
constexpr bool operator==(int progress, StoryStep step) { return progress == stepValue(step); }
constexpr std::strong_ordering operator<=>(int progress, StoryStep step) { return progress <=> stepValue(step); }

// The step of a stage's event: GrasslandEnter for (Grassland, Enter).
constexpr StoryStep stageStep(StoryStage stage, StageEvent event) {
    return static_cast<StoryStep>(stepValue(StoryStep::GrasslandEnter) + 3 * static_cast<int>(stage) +
                                  static_cast<int>(event));
}

// The step a stored number is, or none for a number outside 0..21.
std::optional<StoryStep> storyStepOf(int progress);

// The story event the dialog scene plays at a step ("grasslandEnter"); "" for
// StoryFinished, which has none.
std::string_view storyEventName(StoryStep step);

// The story stage of a stage name ("Grassland"), or none for the other stages.
std::optional<StoryStage> storyStageNamed(std::string_view stage);

// The stage and event of a stage step, or none for the opening's steps and the end.
struct StageStep {
    StoryStage stage;
    StageEvent event;
};
std::optional<StageStep> stageStepOf(StoryStep step);

// The step an after-boss event leads to: the next stage's Enter, StoryFinished after
// the last stage.
StoryStep stepAfter(StoryStage stage);

// The opening (its three events and the two tutorial battles) is over from the first
// stage on.
constexpr bool isOpeningOver(int progress) { return progress >= StoryStep::GrasslandEnter; }

// The two battles of the opening are tutorials: fought at the first two steps.
constexpr bool isTutorialStep(int progress) {
    return progress == StoryStep::Begining || progress == StoryStep::BeginingAfterTutor;
}

}  // namespace numeria
