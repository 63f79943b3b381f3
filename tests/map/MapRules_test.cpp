/*
 * Checks the quest map's rules on plain values, with no scene: what a level costs in energy, and
 * when a battle start is sent through the story first. The story rule compares the chosen stage,
 * level and difficulty with the stored progress, which storyAt builds for one stage at a time.
 */
#include "map/MapRules.h"

#include <gtest/gtest.h>

namespace numeria {
namespace {

// Slot 0 is the Grassland and slot 5 the Volcano. The other stages stay at level 1 on "Easy"; a
// slot outside 0 to 5 would index past the arrays.
StageLevelData storyAt(int slot, int level, const char* difficulty) {
    StageLevelData p(false, 1, "Easy", 0, "Easy", 0, "Easy", 0, "Easy", 0, "Easy", 0, "Easy", 0, "Easy", 0, "Easy",
                     0, "Easy", 0, "Easy");
    int* levels[] = {&p.stageLevel1, &p.stageLevel2, &p.stageLevel3, &p.stageLevel4, &p.stageLevel5, &p.stageLevel6};
    std::string* diffs[] = {&p.stageDifficulties1, &p.stageDifficulties2, &p.stageDifficulties3,
                            &p.stageDifficulties4, &p.stageDifficulties5, &p.stageDifficulties6};
    *levels[slot] = level;
    *diffs[slot] = difficulty;
    return p;
}

TEST(MapRulesCost, ExtraStagesHaveTheirOwnCostsAndTheBossCostsMore) {
    // The last two arguments are the ordinary and the boss cost. The Island and the Portal ignore
    // both, even at level 8.
    EXPECT_EQ(levelEnergyCost("Grassland", 1, 2, 3), 2);
    EXPECT_EQ(levelEnergyCost("Grassland", 7, 2, 3), 2);
    EXPECT_EQ(levelEnergyCost("Volcano", 8, 2, 3), 3);
    EXPECT_EQ(levelEnergyCost("Castle", 8, 2, 3), 3);
    EXPECT_EQ(levelEnergyCost("Island", 8, 2, 3), 4);
    EXPECT_EQ(levelEnergyCost("Island", 1, 2, 3), 4);
    EXPECT_EQ(levelEnergyCost("Portal", 1, 2, 3), 5);
}

TEST(MapRulesStory, EachStoryStageHasItsEnterAndBeforeBossProgress) {
    const int enter[] = {3, 6, 9, 12, 15, 18};
    int n = 0;
    for (const char* stage : {"Grassland", "Forest", "River", "Desert", "Ruins", "Volcano"}) {
        EXPECT_EQ(storyRedirectProgress(stage, 1), enter[n]) << stage;
        // Level 8 takes the number after the stage's entry, so the Volcano gives 18 and then 19.
        EXPECT_EQ(storyRedirectProgress(stage, 8), enter[n] + 1) << stage;
        EXPECT_FALSE(storyRedirectProgress(stage, 2).has_value()) << stage;
        ++n;
    }
    EXPECT_FALSE(storyRedirectProgress("Castle", 1).has_value());
    EXPECT_FALSE(storyRedirectProgress("Island", 8).has_value());
}

TEST(MapRulesStory, OnlyAnUnwonEasyStartGoesThroughTheStory) {
    EXPECT_EQ(storyRedirect(storyAt(0, 1, "Easy"), "Grassland", 1, "Easy"), 3);
    EXPECT_FALSE(storyRedirect(storyAt(0, 2, "Easy"), "Grassland", 1, "Easy")) << "level 1 already won";
    EXPECT_FALSE(storyRedirect(storyAt(0, 1, "Normal"), "Grassland", 1, "Easy")) << "the boss was beaten on Easy";
    EXPECT_FALSE(storyRedirect(storyAt(0, 1, "Normal"), "Grassland", 1, "Normal"));
    EXPECT_EQ(storyRedirect(storyAt(5, 8, "Easy"), "Volcano", 8, "Easy"), 19);
    EXPECT_FALSE(storyRedirect(storyAt(5, 8, "Easy"), "Volcano", 7, "Easy"));
    EXPECT_FALSE(storyRedirect(storyAt(5, 7, "Easy"), "Volcano", 8, "Easy")) << "only the stored furthest level";
}

}  // namespace
}  // namespace numeria
