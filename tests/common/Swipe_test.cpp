// The swipe detector: the rule on single touches, then the detector in a scene fed by
// the driver's synthetic touches, read by a screen the way the menu screens read it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/Engine.h"
#include "common/SwipeDetector.h"

namespace numeria {
namespace {

// [SECTION] The rule

constexpr Vec2 kStart{360, 640};

// A whole touch: began at kStart, moved, then ended (or was cancelled) at kStart + move,
// with the detector's value `before` it.
Swipe afterTouch(Vec2 move, Swipe before = Swipe::None, TouchPhase last = TouchPhase::Ended, int fingers = 1) {
    SwipeState state;
    state.swipeDirection = before;
    const Vec2 end{kStart.x + move.x, kStart.y + move.y};
    detectSwipe(state, fingers, Touch{kStart, TouchPhase::Began});
    detectSwipe(state, fingers, Touch{{kStart.x + move.x / 2, kStart.y + move.y / 2}, TouchPhase::Moved});
    detectSwipe(state, fingers, Touch{end, TouchPhase::Stationary});
    EXPECT_EQ(state.swipeDirection, before) << "a held touch changed the direction";
    detectSwipe(state, fingers, Touch{end, last});
    return state.swipeDirection;
}

TEST(SwipeRule, DirectionOfAFinishedTouch) {
    struct Case {
        const char* what;
        Vec2 move;
        Swipe before, want;
    };
    const Case cases[] = {
        {"a tap", {0, 0}, Swipe::Left, Swipe::None},
        {"99 px left is short", {-99, 0}, Swipe::Right, Swipe::None},
        {"exactly 100 px left", {-100, 0}, Swipe::None, Swipe::Left},
        {"400 px right", {400, 0}, Swipe::None, Swipe::Right},
        {"200 left, 100 down (27 degrees)", {-200, -100}, Swipe::None, Swipe::Left},
        {"straight up", {0, 300}, Swipe::None, Swipe::Up},
        {"straight down", {0, -300}, Swipe::None, Swipe::Down},
        {"up and a little right", {100, 300}, Swipe::None, Swipe::Up},
        {"45 degrees keeps None", {200, 200}, Swipe::None, Swipe::None},
        {"45 degrees keeps a held Left", {200, 200}, Swipe::Left, Swipe::Left},
        {"40 degrees down-left keeps Right", {-200, -168}, Swipe::Right, Swipe::Right},
    };
    for (const Case& c : cases) EXPECT_EQ(afterTouch(c.move, c.before), c.want) << c.what;
}

TEST(SwipeRule, OnlyTheFirstFingerCounts) {
    EXPECT_EQ(afterTouch({-300, 0}, Swipe::None, TouchPhase::Ended, 2), Swipe::Left);
    EXPECT_EQ(afterTouch({-30, 0}, Swipe::Right, TouchPhase::Ended, 3), Swipe::None);
}

TEST(SwipeRule, CancelledTouchGivesNoDirectionAndTheNextEmptyFrameClears) {
    SwipeState state;
    state.swipeDirection = Swipe::Right;
    detectSwipe(state, 1, Touch{kStart, TouchPhase::Began});
    detectSwipe(state, 1, Touch{{kStart.x - 300, kStart.y}, TouchPhase::Canceled});
    EXPECT_EQ(state.swipeDirection, Swipe::Right);
    detectSwipe(state, 0, Touch{});
    EXPECT_EQ(state.swipeDirection, Swipe::None);
}

TEST(SwipeRule, ATouchWhoseStartWasNotSeenIsNoSwipe) {
    // A finger already down when the scene came up: measuring from the initial (0, 0)
    // would read a long swipe up and to the right.
    SwipeState state;
    detectSwipe(state, 1, Touch{{600, 900}, TouchPhase::Stationary});
    detectSwipe(state, 1, Touch{{600, 900}, TouchPhase::Ended});
    EXPECT_EQ(state.swipeDirection, Swipe::None);
    // After a cancel the old start is gone too.
    detectSwipe(state, 1, Touch{kStart, TouchPhase::Began});
    detectSwipe(state, 1, Touch{kStart, TouchPhase::Canceled});
    detectSwipe(state, 0, Touch{});
    detectSwipe(state, 1, Touch{{kStart.x + 300, kStart.y}, TouchPhase::Ended});
    EXPECT_EQ(state.swipeDirection, Swipe::None);
}

TEST(SwipeRule, ShortestSwipeIsTheScenesChoice) {
    SwipeState state;
    state.minSwipeLength = 40;
    detectSwipe(state, 1, Touch{kStart, TouchPhase::Began});
    detectSwipe(state, 1, Touch{{kStart.x + 50, kStart.y}, TouchPhase::Ended});
    EXPECT_EQ(state.swipeDirection, Swipe::Right);
    EXPECT_FLOAT_EQ(state.currentSwipe.x, 1.0f);
    EXPECT_FLOAT_EQ(state.currentSwipe.y, 0.0f);
    state.minSwipeLength = 0;
    detectSwipe(state, 0, Touch{});
    detectSwipe(state, 1, Touch{kStart, TouchPhase::Began});
    detectSwipe(state, 1, Touch{kStart, TouchPhase::Ended});
    EXPECT_EQ(state.swipeDirection, Swipe::None) << "a touch that did not move is a tap at any length";
}

// [SECTION] The detector in a scene

// Reads the scene's detector once a frame, as the menu screens do, and keeps one entry
// per frame whose direction was not None.
class PageReader : public Component {
public:
    void Start() override { detector = scene().findObjectOfType<TouchSwap>(); }
    void Update() override {
        if (!detector) return;
        ++frames;
        if (detector->swipeDirection != Swipe::None) reads.push_back(swipeName(detector->swipeDirection));
    }
    TouchSwap* detector = nullptr;
    int frames = 0;
    std::vector<std::string> reads;
};

struct SwipeScene : ::testing::Test {
    Driver driver{Driver::Options{{}, false}};
    PageReader* before = nullptr;  // runs before the detector in the frame
    PageReader* after = nullptr;   // runs after it

    void SetUp() override {
        driver.engine().registerScene("SwipeTest", [this](Scene& scene) {
            before = &scene.root().addChild("ReaderBefore").addComponent<PageReader>();
            scene.root().addChild("Swipe").addComponent<TouchSwap>();
            after = &scene.root().addChild("ReaderAfter").addComponent<PageReader>();
        });
        ASSERT_TRUE(driver.load("SwipeTest"));
    }
    TouchSwap& detector() { return *driver.engine().scene()->findObjectOfType<TouchSwap>(); }
};

TEST_F(SwipeScene, EachSwipeReadsOnceForEveryReaderWhateverItsPlace) {
    struct Case {
        Vec2 from, to;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {{560, 640}, {160, 640}, {"Left"}},
        {{160, 640}, {560, 640}, {"Right"}},
        {{360, 300}, {360, 900}, {"Up"}},
        {{360, 900}, {360, 300}, {"Down"}},
        {{360, 640}, {360, 640}, {}},     // a tap
        {{360, 640}, {400, 660}, {}},     // a short drag
        {{200, 300}, {500, 600}, {}},     // diagonal
    };
    for (const Case& c : cases) {
        before->reads.clear();
        after->reads.clear();
        driver.touch(c.from, c.to);
        EXPECT_EQ(after->reads, c.want) << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
        EXPECT_EQ(before->reads, c.want) << "reader before the detector";
        EXPECT_EQ(detector().swipeDirection, Swipe::None) << "the frame after the lift has no touch";
    }
}

TEST_F(SwipeScene, TheDriversSwipesTurnOnePageEach) {
    driver.swipe(true);
    driver.swipe(true);
    driver.swipe(false);
    EXPECT_EQ(after->reads, (std::vector<std::string>{"Left", "Left", "Right"}));
    EXPECT_EQ(detector().secondPressPos, (Vec2{560, 640})) << "the last swipe ended on the right";
}

}  // namespace
}  // namespace numeria
