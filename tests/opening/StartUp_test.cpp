// Start-up: the logo and story scene, its skip, the cover tap by game progress, the
// start-up flag "isBegining", and the debug camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/Driver.h"
#include "engine/Settings.h"
#include "opening/LogoStoryPages.h"
#include "save/SaveSystem.h"
#include "support/SavedRecords.h"

namespace numeria {
namespace {

// Rounds a time to the nearest whole frame at 60 frames a second: 1.5 s is 90 frames, 2 s is 120
// and 41 s is 2460. The 0.5 keeps a product that lands just under a whole number from losing a
// frame in the cast, which the frame-exact checks below would notice.
constexpr int kFrames(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }

// Used after the Driver is built and before the cover is loaded, so that the scene starts with
// this progress.
void setProgress(int progress) { saveGameAt(progress); }

// Compares the two fields that the camera test depends on, the enabled flag and the pixel
// rectangle.
bool same(const CameraState& a, const CameraState& b) { return a.enabled == b.enabled && a.rect == b.rect; }

// True while the scene's narration sound plays. A scene without the element, or an element without
// a sound, counts as silent, so this can be asked in any scene.
bool narrating(Driver& d) {
    Element* e = d.find("historyBegining");
    return e && e->sound && e->sound->isPlaying();
}

// Runs until one frame before `seconds` have passed since the scene's first frame, checks
// that the scene is still `from`, then runs that last frame and returns the scene then.
std::string sceneAtExactly(Driver& d, double seconds, const std::string& from) {
    // For 2 s this runs 119 frames, checks the scene, then steps the 120th, so leaving one frame
    // early and leaving one frame late both fail. EXPECT is used because gtest's ASSERT macros
    // cannot stand in a function that returns a value.
    d.runFrames(kFrames(seconds) - 1);
    EXPECT_EQ(d.sceneName(), from) << "left before " << seconds << " s";
    d.step();
    return d.sceneName();
}

// Follows one launch frame by frame: narration at frame 90 (1.5 s), the close at frame 2550 (1.5 +
// 41 s) and the cover at frame 2670 (44.5 s). The steps build on each other, so a frame added or
// removed anywhere shifts the checks after it.
TEST(StartUp, FirstLaunchShowsTheLogoThenTheStoryThenTheCover) {
    Driver d;
    // The folder must start without a game file, or finding one after the load would prove
    // nothing.
    ASSERT_FALSE(std::filesystem::exists(d.test().folder() / "game.ksv"));
    ASSERT_TRUE(d.load("LogoStoryScene"));
    EXPECT_TRUE(std::filesystem::exists(d.test().folder() / "game.ksv")) << "the first launch creates the game file";
    EXPECT_EQ(SaveSystem::LoadGameProgress().progress, 0);

    EXPECT_TRUE(d.shown("logoScreen"));
    EXPECT_TRUE(d.shown("SkipButton"));
    EXPECT_FALSE(d.shown("StoryPanel")) << "the logo stands alone first";
    d.runFrames(kFrames(1.5) - 1);
    EXPECT_FALSE(narrating(d)) << "the story began before the logo's 1.5 s";
    d.step();
    EXPECT_TRUE(narrating(d));
    // The panel is checked one frame after the narration starts. This step already uses up one of
    // the story's 2460 frames.
    d.step();
    EXPECT_TRUE(d.shown("StoryPanel"));
    EXPECT_EQ(d.text("StoryPage"), std::string(storyPages().front()));
    EXPECT_EQ(d.scale("logoScreen").x, 1.0f) << "the logo path leaves the logo as built";

    // 2460 frames less the one stepped above and less the one stepped below, which is the frame
    // that closes the transition.
    d.runFrames(kFrames(41) - 2);
    EXPECT_FALSE(d.logged("====Closed Transition")) << "closed before the story's 41 s";
    d.step();
    EXPECT_TRUE(d.logged("====Closed Transition"));
    EXPECT_TRUE(d.flag("animatorClose", "isClosed"));
    EXPECT_EQ(d.text("StoryPage"), std::string(storyPages().back()));
    EXPECT_FALSE(d.logged("====Open Transition")) << "this scene never opens its transition";

    EXPECT_EQ(sceneAtExactly(d, 2, "LogoStoryScene"), "CoverScene") << "44.5 s from start to load";
}

// A tap on the cover goes on by game progress; the way out starts at the tap and the
// scene loads two seconds later.
struct TapCase {
    int progress;
    const char* next;
    int isBegining;  // the flag afterwards
};

// Runs the cover tap once for each TapCase; the fixture holds no state of its own.
class CoverTap : public ::testing::TestWithParam<TapCase> {};

// The flag is set to 1 beforehand so that a path which should clear it has something to clear.
// Progress 0 ends with 1 because that tap begins the story; the other cases end with 0.
TEST_P(CoverTap, GoesOnByGameProgress) {
    const TapCase c = GetParam();
    Driver d;
    setProgress(c.progress);
    Settings::setInt("isBegining", 1);  // left over from an unfinished story: cleared by any tap
    ASSERT_TRUE(d.load("CoverScene"));
    d.runFor(1);
    ASSERT_TRUE(d.tap("CoverTap"));
    EXPECT_TRUE(d.flag("animatorClose", "isClosed"));
    EXPECT_TRUE(d.find("buttonClick")->sound->isPlaying()) << "the tap plays the click";
    EXPECT_EQ(Settings::getInt("isBegining"), c.isBegining);
    // No frame runs between the tap and this call, so the two seconds are counted from the tap
    // itself.
    EXPECT_EQ(sceneAtExactly(d, 2, "CoverScene"), c.next);
}

// The values sit on both sides of each change of scene: 0 against 1, and 2 against 3, with 21 as a
// value far past the last change. The progress becomes part of the test's name, and gtest allows
// just letters, digits and underscores there, so a negative value would need another name.
INSTANTIATE_TEST_SUITE_P(Progress, CoverTap,
                         ::testing::Values(TapCase{0, "LogoStoryScene", 1}, TapCase{1, "DialogScene", 0},
                                           TapCase{2, "DialogScene", 0}, TapCase{3, "CityScene", 0},
                                           TapCase{21, "CityScene", 0}),
                         [](const auto& info) { return "Progress" + std::to_string(info.param.progress); });

// Here the flag is not set by hand: the tap at progress 0 has to set it, and the story scene has
// to act on it by dropping the logo.
TEST(StartUp, ANewGameRunsTheStoryWithoutTheLogoIntoTheOpeningDialog) {
    Driver d;
    ASSERT_TRUE(d.load("CoverScene"));
    d.runFor(1);
    ASSERT_TRUE(d.tap("CoverTap"));
    // Ends on the very frame that loads the story scene, so the 41 s counted below start at that
    // load.
    d.runFor(2);
    ASSERT_EQ(d.sceneName(), "LogoStoryScene");
    EXPECT_EQ(Settings::getInt("isBegining"), 1);
    EXPECT_FALSE(d.shown("logoScreen")) << "the story path hides the logo at once";
    EXPECT_TRUE(narrating(d)) << "and tells the story at once";

    // The log runs on across scenes, so the cover's close is still in it. Counting the lines, from
    // 1 to 2, tells the story's own close from that earlier one, which a plain logged() check
    // could not do.
    const auto closes = [&d] { return std::count(d.logLines().begin(), d.logLines().end(), "====Closed Transition"); };
    ASSERT_EQ(closes(), 1) << "the cover's own close";
    d.runFrames(kFrames(41) - 1);
    EXPECT_EQ(closes(), 1) << "closed before the story's 41 s";
    d.step();
    EXPECT_EQ(closes(), 2);
    // Keeping the flag until the next scene loads is what lets a story that was broken off start
    // again; see AStoryInterruptedByClosingTheAppRunsAgainAtTheNextLaunch.
    EXPECT_EQ(Settings::getInt("isBegining"), 1) << "the flag stays until the load";
    EXPECT_EQ(sceneAtExactly(d, 2, "LogoStoryScene"), "DialogScene") << "43 s from start to load";
    EXPECT_EQ(Settings::getInt("isBegining"), 0);
}

// One way into the story scene: the flag it starts with and the scene that a skip must lead to.
struct SkipCase {
    const char* name;
    int isBegining;
    const char* next;
};

// Runs the skip once for each SkipCase, the logo path and the new-game path.
class Skip : public ::testing::TestWithParam<SkipCase> {};

// Ten seconds is inside the narration on both paths: 8.5 s into it after the logo, 10 s into it
// without one. On both, the flag ends at 0.
TEST_P(Skip, LeavesTwoSecondsAfterThePressForThePathsOwnScene) {
    const SkipCase c = GetParam();
    Driver d;
    Settings::setInt("isBegining", c.isBegining);
    ASSERT_TRUE(d.load("LogoStoryScene"));
    d.runFor(10);
    ASSERT_TRUE(d.press("skipHistoryStory"));
    EXPECT_TRUE(d.flag("animatorClose", "isClosed"));
    EXPECT_TRUE(narrating(d)) << "the skip does not stop the narration";
    EXPECT_EQ(sceneAtExactly(d, 2, "LogoStoryScene"), c.next);
    EXPECT_EQ(Settings::getInt("isBegining"), 0);
}

INSTANTIATE_TEST_SUITE_P(BothPaths, Skip,
                         ::testing::Values(SkipCase{"LogoPath", 0, "CoverScene"},
                                           SkipCase{"StoryPath", 1, "DialogScene"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The press comes at 0.5 s and the scene leaves at 2.5 s, so the logo's own end at 1.5 s falls
// between them. It must neither delay the way out nor change where it leads.
TEST(StartUp, SkipDuringTheLogoStillLeavesForTheCover) {
    Driver d;
    ASSERT_TRUE(d.load("LogoStoryScene"));
    d.runFor(0.5);
    ASSERT_TRUE(d.press("skipHistoryStory"));
    EXPECT_EQ(sceneAtExactly(d, 2, "LogoStoryScene"), "CoverScene");
}

// Two drivers in turn use the same folder, standing for two runs of the app. The inner blocks
// matter: the first driver is destroyed before the second is built.
TEST(StartUp, AStoryInterruptedByClosingTheAppRunsAgainAtTheNextLaunch) {
    const auto folder = makeTemporaryFolder("numeria-startup");
    Driver::Options options;
    options.platform.folder = folder;
    {
        Driver first(options);
        ASSERT_TRUE(first.load("CoverScene"));
        first.runFor(1);
        ASSERT_TRUE(first.tap("CoverTap"));  // progress 0: a new game
        first.runFor(2);
        ASSERT_EQ(first.sceneName(), "LogoStoryScene");
        first.runFor(10);  // the app is closed during the story
    }
    {
        Driver next(options);
        // Read before any scene loads, so the 1 can only have come over from the first run.
        EXPECT_EQ(Settings::getInt("isBegining"), 1);
        ASSERT_TRUE(next.load("LogoStoryScene"));
        EXPECT_FALSE(next.shown("logoScreen"));
        EXPECT_TRUE(narrating(next));
        // 41 s of story and 2 s of closing, counted from the new load: the ten seconds already
        // heard in the first run do not shorten it.
        EXPECT_EQ(sceneAtExactly(next, 43, "LogoStoryScene"), "DialogScene");
        EXPECT_EQ(Settings::getInt("isBegining"), 0);
    }
    // Done after the second block, when neither driver exists any more to use the folder.
    std::filesystem::remove_all(folder);
}

// A progress below 0 is logged and then treated like 0: the same scene follows and the flag is
// set, so the player is not left on the cover.
TEST(StartUp, ANegativeProgressStartsTheOpeningAgainRatherThanHoldingTheCover) {
    Driver d;
    setProgress(-4);
    ASSERT_TRUE(d.load("CoverScene"));
    ASSERT_TRUE(d.tap("CoverTap"));
    EXPECT_TRUE(d.logged("COVER: game progress -4 is below 0"));
    d.runFor(2);
    EXPECT_EQ(d.sceneName(), "LogoStoryScene");
    EXPECT_EQ(Settings::getInt("isBegining"), 1);
}

TEST(StartUp, KeyHSwitchesTheDebugCameraAndTheSceneEndPutsTheMainOneBack) {
    Driver d;
    ASSERT_TRUE(d.load("CoverScene"));
    // Taken before any key is pressed, as the view that both ways back, the key and the scene
    // change, must restore.
    const CameraState main = d.platform().camera();
    d.keyDown("h");
    EXPECT_TRUE(same(d.platform().camera(), main)) << "the switch is on release";
    d.keyUp("h");
    EXPECT_TRUE(d.platform().camera().enabled);
    EXPECT_EQ(d.platform().camera().rect, (PixelRect{0, 0, 1080, 2160}));
    EXPECT_TRUE(d.logged("CAMERA: debug camera shows 1080 x 2160 pixels"));
    // One call to key() is enough to switch, where keyDown() alone was not.
    d.key("h");
    EXPECT_TRUE(same(d.platform().camera(), main));
    EXPECT_TRUE(d.logged("CAMERA: main camera shows 720 x 1280 pixels"));

    // Turns the debug view on once more, so that the load below has something to undo.
    d.key("h");
    ASSERT_TRUE(d.load("LogoStoryScene"));
    EXPECT_TRUE(same(d.platform().camera(), main)) << "the debug view ended with its scene";
    EXPECT_EQ(SaveSystem::LoadGameProgress().progress, 0) << "the camera changes no game state";
}

TEST(StoryPages, EachPageHasItsShareOfTheStory) {
    const struct {
        double seconds;
        std::size_t page;
    } cases[] = {
        {-1, 0}, {0, 0}, {9.99, 0}, {10, 1}, {25, 2}, {39.99, 3}, {40, 3}, {1e30, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(storyPageAt(c.seconds, 40, 4), c.page) << c.seconds;
    // No pages, and a story of no length, both give 0 rather than a division by zero. With no
    // pages that 0 is not an index that can be used.
    EXPECT_EQ(storyPageAt(5, 40, 0), 0u);
    EXPECT_EQ(storyPageAt(5, 0, 4), 0u);
    EXPECT_GE(storyPages().size(), 3u);
}

}  // namespace
}  // namespace numeria
