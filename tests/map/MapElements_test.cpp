// The quest map looks up no element it lacks while a stage is chosen, its difficulty
// and level picked and its battle begun.
#include <gtest/gtest.h>

#include "common/ScenePlay.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

TEST(MapElements, AStageItsLevelsAndTheBattle) {
    Driver d;
    SaveSystem::ChangeGameProgress(3, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(d.load("MapScene"));
    d.runFor(1.5);
    tapThrough(d, {"flagStage1_grassland", "buttonNormal", "buttonEasy", "buttonLevel1", "buttonClosePopup",
                   "flagStage1_grassland", "buttonLevel1", "buttonBattle"});
    d.runFor(2.5);
    EXPECT_EQ(d.sceneName(), "DialogScene") << "an unwon first level is told by the story first";
    expectNoMissingElement(d);
}

}  // namespace
}  // namespace numeria
