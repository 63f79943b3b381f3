// The opening scenes look up no element they lack: the logo with its story, the story
// path of a new game, and the cover.
#include <gtest/gtest.h>

#include "common/ScenePlay.h"
#include "engine/Settings.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

TEST(OpeningElements, TheLogoAndItsStoryThenTheSkip) {
    Driver d;
    ASSERT_TRUE(d.load("LogoStoryScene"));
    d.runFor(6);  // past the logo, into the story pages
    tapThrough(d, {"SkipButton"});
    d.runFor(2);
    EXPECT_EQ(d.sceneName(), "CoverScene");
    d.runFor(1);
    expectNoMissingElement(d);
}

TEST(OpeningElements, TheStoryPathOfANewGameRunsToItsEnd) {
    Driver d;
    Settings::setInt("isBegining", 1);
    ASSERT_TRUE(d.load("LogoStoryScene"));
    d.runFor(44);
    EXPECT_EQ(d.sceneName(), "DialogScene");
    expectNoMissingElement(d);
}

TEST(OpeningElements, TheCoverTap) {
    Driver d;
    SaveSystem::ChangeGameProgress(3, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(d.load("CoverScene"));
    d.runFor(1);
    tapThrough(d, {"CoverTap"});
    d.runFor(2);
    EXPECT_EQ(d.sceneName(), "CityScene");
    expectNoMissingElement(d);
}

}  // namespace
}  // namespace numeria
