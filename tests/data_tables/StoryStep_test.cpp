// The named story steps: the numbers the game record stores and the events they play.
#include <gtest/gtest.h>

#include <string>

#include "data/StoryStep.h"

namespace numeria {
namespace {

// Pairs a number as the record stores it with the event that step must play. The table runs from 0
// to 21 without a gap, so a new step needs a row here and moves the upper bound that the first
// test probes.
struct StepCase {
    int stored;
    const char* event;
};

// The stored numbers and the dialog scene's events, as the save files and the story
// script know them.
constexpr StepCase kStoredSteps[] = {
    {0, "begining"},           {1, "beginingAfterTutor"},   {2, "beginingAfterSummonPhi"},
    {3, "grasslandEnter"},     {4, "grasslandBeforeBoss"},  {5, "grasslandAfterBoss"},
    {6, "forestEnter"},        {7, "forestBeforeBoss"},     {8, "forestAfterBoss"},
    {9, "riverEnter"},         {10, "riverBeforeBoss"},     {11, "riverAfterBoss"},
    {12, "desertEnter"},       {13, "desertBeforeBoss"},    {14, "desertAfterBoss"},
    {15, "ruinsEnter"},        {16, "ruinsBeforeBoss"},     {17, "ruinsAfterBoss"},
    {18, "volcanoEnter"},      {19, "volcanoBeforeBoss"},   {20, "volcanoAfterBoss"},
    {21, ""},
};

// Goes from number to step and back, then from step to event, so a step that maps to a neighbour's
// number or event fails on its own row.
TEST(StoryStepTable, EveryStoredNumberIsAStepWithItsEvent) {
    for (const StepCase& c : kStoredSteps) {
        const auto step = storyStepOf(c.stored);
        // An assert rather than an expect, because the next lines dereference the optional.
        ASSERT_TRUE(step.has_value()) << c.stored;
        EXPECT_EQ(stepValue(*step), c.stored);
        EXPECT_EQ(storyEventName(*step), c.event) << c.stored;
    }
    // The numbers just outside both ends are refused, not clamped to the first or last step.
    EXPECT_EQ(storyStepOf(-1), std::nullopt);
    EXPECT_EQ(storyStepOf(22), std::nullopt);
}

// The round trip above names no enumerator. This ties names to numbers, so inserting or reordering
// an enumerator, which would give old records another meaning, is noticed.
TEST(StoryStepTable, TheNamesStandForTheStoredNumbers) {
    EXPECT_EQ(stepValue(StoryStep::Begining), 0);
    EXPECT_EQ(stepValue(StoryStep::BeginingAfterTutor), 1);
    EXPECT_EQ(stepValue(StoryStep::BeginingAfterSummonPhi), 2);
    EXPECT_EQ(stepValue(StoryStep::GrasslandEnter), 3);
    EXPECT_EQ(stepValue(StoryStep::ForestBeforeBoss), 7);
    EXPECT_EQ(stepValue(StoryStep::RiverAfterBoss), 11);
    EXPECT_EQ(stepValue(StoryStep::VolcanoAfterBoss), 20);
    EXPECT_EQ(stepValue(StoryStep::StoryFinished), 21);
}

TEST(StoryStages, ThreeStepsAStageInStoryOrder) {
    const char* names[] = {"Grassland", "Forest", "River", "Desert", "Ruins", "Volcano"};
    // The names must stand in story order with one entry for each stage, since k indexes them.
    // Stage k starts at 3 + 3 * k: Forest, k = 1, has steps 6, 7 and 8, and Volcano, k = 5, has
    // 18, 19 and 20.
    for (int k = 0; k < kStoryStageCount; ++k) {
        const auto stage = storyStageNamed(names[k]);
        ASSERT_TRUE(stage.has_value()) << names[k];
        EXPECT_EQ(stepValue(stageStep(*stage, StageEvent::Enter)), 3 + 3 * k) << names[k];
        EXPECT_EQ(stepValue(stageStep(*stage, StageEvent::BeforeBoss)), 4 + 3 * k) << names[k];
        EXPECT_EQ(stepValue(stageStep(*stage, StageEvent::AfterBoss)), 5 + 3 * k) << names[k];
        // The reverse lookup must give back both halves, the stage and the event within it.
        const auto back = stageStepOf(stageStep(*stage, StageEvent::BeforeBoss));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->stage, *stage);
        EXPECT_EQ(back->event, StageEvent::BeforeBoss);
    }
    // Names match exactly, so the lower-case spelling of a real stage finds nothing.
    for (const char* other : {"Castle", "Island", "Portal", "Stadium", "grassland", ""})
        EXPECT_EQ(storyStageNamed(other), std::nullopt) << other;
    // Steps before the first stage and the final one belong to no stage.
    for (StoryStep opening : {StoryStep::Begining, StoryStep::BeginingAfterSummonPhi, StoryStep::StoryFinished})
        EXPECT_EQ(stageStepOf(opening), std::nullopt);
}

// From Grassland's last step, 5, the story goes to 6, Forest's first. Volcano has no successor, so
// 20 leads to 21.
TEST(StoryStages, AnAfterBossEventLeadsToTheNextStageAndTheLastToTheEnd) {
    EXPECT_EQ(stepAfter(StoryStage::Grassland), StoryStep::ForestEnter);
    EXPECT_EQ(stepAfter(StoryStage::Ruins), StoryStep::VolcanoEnter);
    EXPECT_EQ(stepAfter(StoryStage::Volcano), StoryStep::StoryFinished);
}

TEST(StoryStepRules, TheOpeningAndItsTutorialsByStoredNumber) {
    struct Case {
        int progress;
        bool openingOver;
        bool tutorial;
    };
    // The rows sit on the borders: 0 and 1 are tutorials, 2 is neither a tutorial nor past the
    // opening, and from 3 on the opening is over. Numbers that are no step get an answer too: -1
    // counts as before the end of the opening, 99 as after it.
    const Case cases[] = {{-1, false, false}, {0, false, true},  {1, false, true},  {2, false, false},
                          {3, true, false},   {20, true, false}, {21, true, false}, {99, true, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(isOpeningOver(c.progress), c.openingOver) << c.progress;
        EXPECT_EQ(isTutorialStep(c.progress), c.tutorial) << c.progress;
    }
    // A plain int compares with a step by its stored number, here 3 for GrasslandEnter, and
    // equality works with the int on either side.
    EXPECT_TRUE(4 > StoryStep::GrasslandEnter);
    EXPECT_TRUE(2 < StoryStep::GrasslandEnter);
    EXPECT_TRUE(5 == StoryStep::GrasslandAfterBoss);
    EXPECT_TRUE(StoryStep::GrasslandAfterBoss == 5);
}

}  // namespace
}  // namespace numeria
