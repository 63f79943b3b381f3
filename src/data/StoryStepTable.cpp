/*
 * Maps story steps to dialog events and to stages, and back from stored numbers and stage names.
 * The step table is indexed directly by the step's number, which a compile-time check of the row
 * order makes possible. Stage lookups use arithmetic instead: the stage steps are consecutive,
 * three to a stage, so division and remainder undo what stageStep computes.
 */
#include <array>

#include "data/StoryStep.h"

namespace numeria {
namespace {

struct StepRow {
    StoryStep step;
    std::string_view event;  // the dialog scene's event
};

// Every step, in order, and the event it plays.
constexpr std::array<StepRow, 22> kSteps = {{
    {StoryStep::Begining,               "begining"},
    {StoryStep::BeginingAfterTutor,     "beginingAfterTutor"},
    {StoryStep::BeginingAfterSummonPhi, "beginingAfterSummonPhi"},
    {StoryStep::GrasslandEnter,         "grasslandEnter"},
    {StoryStep::GrasslandBeforeBoss,    "grasslandBeforeBoss"},
    {StoryStep::GrasslandAfterBoss,     "grasslandAfterBoss"},
    {StoryStep::ForestEnter,            "forestEnter"},
    {StoryStep::ForestBeforeBoss,       "forestBeforeBoss"},
    {StoryStep::ForestAfterBoss,        "forestAfterBoss"},
    {StoryStep::RiverEnter,             "riverEnter"},
    {StoryStep::RiverBeforeBoss,        "riverBeforeBoss"},
    {StoryStep::RiverAfterBoss,         "riverAfterBoss"},
    {StoryStep::DesertEnter,            "desertEnter"},
    {StoryStep::DesertBeforeBoss,       "desertBeforeBoss"},
    {StoryStep::DesertAfterBoss,        "desertAfterBoss"},
    {StoryStep::RuinsEnter,             "ruinsEnter"},
    {StoryStep::RuinsBeforeBoss,        "ruinsBeforeBoss"},
    {StoryStep::RuinsAfterBoss,         "ruinsAfterBoss"},
    {StoryStep::VolcanoEnter,           "volcanoEnter"},
    {StoryStep::VolcanoBeforeBoss,      "volcanoBeforeBoss"},
    {StoryStep::VolcanoAfterBoss,       "volcanoAfterBoss"},
    {StoryStep::StoryFinished,          ""},
}};

// Also catches a missing row: the array would be filled up with a zero step at the end, which does
// not equal its index.
constexpr bool rowsInStepOrder() {
    for (std::size_t i = 0; i < kSteps.size(); ++i)
        if (stepValue(kSteps[i].step) != static_cast<int>(i)) return false;
    return true;
}
static_assert(rowsInStepOrder(), "one row a step, in the order of the stored numbers");

// The story stages' names on the map, in story order.
constexpr std::array<std::string_view, kStoryStageCount> kStageNames = {
    "Grassland", "Forest", "River", "Desert", "Ruins", "Volcano",
};

constexpr int kFirstStageStep = stepValue(StoryStep::GrasslandEnter);
constexpr int kLastStageStep = stepValue(StoryStep::VolcanoAfterBoss);

}  // namespace

std::optional<StoryStep> storyStepOf(int progress) {
    // The range check comes before the index, since a stored number may be negative or too large.
    if (progress < 0 || progress >= static_cast<int>(kSteps.size())) return std::nullopt;
    return kSteps[static_cast<std::size_t>(progress)].step;
}

// Does no range check, so the step has to be a named one; a raw number goes through storyStepOf
// first.
std::string_view storyEventName(StoryStep step) { return kSteps[static_cast<std::size_t>(stepValue(step))].event; }

std::optional<StoryStage> storyStageNamed(std::string_view stage) {
    // The position in kStageNames becomes the enum value, so both must keep the same order.
    for (std::size_t i = 0; i < kStageNames.size(); ++i)
        if (kStageNames[i] == stage) return static_cast<StoryStage>(i);
    return std::nullopt;
}

std::optional<StageStep> stageStepOf(StoryStep step) {
    const int n = stepValue(step);
    if (n < kFirstStageStep || n > kLastStageStep) return std::nullopt;
    // RiverBeforeBoss is 10: offset 7, 7 / 3 = 2 is River, 7 % 3 = 1 is BeforeBoss.
    const int offset = n - kFirstStageStep;
    return StageStep{static_cast<StoryStage>(offset / 3), static_cast<StageEvent>(offset % 3)};
}

StoryStep stepAfter(StoryStage stage) {
    // Volcano has no following stage to convert to. For River, 2 + 1 is Desert, and stageStep
    // gives 3 + 9 + 0 = 12, DesertEnter.
    if (stage == StoryStage::Volcano) return StoryStep::StoryFinished;
    return stageStep(static_cast<StoryStage>(static_cast<int>(stage) + 1), StageEvent::Enter);
}

}  // namespace numeria
