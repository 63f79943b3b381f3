// Mouse, finger and key events become the game's touches, keys and button taps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/Driver.h"
#include "frontend/HitTest.h"
#include "frontend/InputBridge.h"

namespace numeria {
namespace {

// SDL_Event is a union, so only the member that belongs to the event type is filled: motion for a
// move, button for a press or release. The latter always reports the left button. Coordinates are
// window points with y growing downwards. `which` names the source device, and passing
// SDL_TOUCH_MOUSEID marks the event as one SDL made from a finger.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}

// Finger coordinates are fractions of the window from 0 to 1, not points, with y growing
// downwards. On the 720 by 1280 canvas, (0.5, 0.25) is x 0.5 * 720 = 360 and y (1 - 0.25) * 1280 =
// 960.
SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = id;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The bridge is built from the driver's engine, so `driver` must stay declared before `bridge`:
// members are constructed in declaration order.
struct FrontendInput : ::testing::Test {
    Driver driver{Driver::Options{{}, false}};
    InputBridge bridge{driver.engine()};
    // A name gets an entry only at its first tap, so comparing the whole map also proves that no
    // other button was tapped.
    std::map<std::string, int> clicks;

    void SetUp() override {
        driver.engine().registerScene("Buttons", [this](Scene& s) {
            auto button = [&](Element& parent, const std::string& name, Vec2 at, Vec2 size) -> Element& {
                Element& e = parent.addChild(name);
                e.position = {at.x, at.y, 0};
                e.size = size;
                // The name is captured by value because the handler runs long after this call and
                // its argument are gone.
                e.bind(name, [this, name] { ++clicks[name]; });
                return e;
            };
            // These three share one centre and are added from the bottom up: a later sibling lies
            // on top of an earlier one. The order decides which of them a tap at (360, 640)
            // reaches.
            button(s.root(), "Back", {360, 640}, {400, 400});
            button(s.root(), "Front", {360, 640}, {100, 100});
            button(s.root(), "HiddenTop", {360, 640}, {60, 60}).setShown(false);
            button(s.root(), "Corner", {100, 1200}, {100, 100});
            Element& mirror = s.root().addChild("Mirror");
            mirror.position = {600, 200, 0};
            mirror.scale = {-1, 1, 1};
            // The parent's x scale of -1 flips the offset: 600 + (-1 * 60) = 540. If the scale
            // were ignored, the button would sit at 660 and the tap at 540 would miss it.
            button(mirror, "Mirrored", {60, 0}, {40, 40});  // lands at x 540
        });
        ASSERT_TRUE(driver.load("Buttons"));
    }
    // A press and release at one SDL point (y down), then the frames that deliver it.
    void click(int x, int y) {
        // The step between press and release puts them in separate frames, so the game sees the
        // touch begin before it ends. Of the two frames after the release, the first shows the
        // touch as ended and the second has it gone.
        bridge.handle(mouse(SDL_MOUSEBUTTONDOWN, x, y));
        driver.step();
        bridge.handle(mouse(SDL_MOUSEBUTTONUP, x, y));
        driver.runFrames(2);
    }
};

TEST_F(FrontendInput, AClickTapsTheTopmostShownButtonUnderIt) {
    click(360, 640);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Front", 1}}));  // not the hidden one on top, not the one below
    // Canvas y 800 is 160 above the shared centre. Back reaches up to 640 + 200 = 840, but Front
    // only to 690.
    click(360, 1280 - 800);                                         // canvas y 800: the big one only
    click(100, 80);                                                 // canvas (100, 1200)
    click(540, 1280 - 200);                                         // under a mirrored parent
    click(700, 20);                                                 // nothing there
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Front", 1}, {"Back", 1}, {"Corner", 1}, {"Mirrored", 1}}));
}

TEST_F(FrontendInput, WhileAVideoPlaysTouchesAreItsAndItsCloseButtonEndsItWithoutReward) {
    StandInAdNetwork& ads = driver.test().ads();
    // The fixture's own bridge knows nothing of the ads, so this test sends its events through a
    // second one that does.
    InputBridge withVideo{driver.engine(), &ads};
    ads.makeLoaded();
    ads.show("video");
    ASSERT_TRUE(ads.isShowing());
    const auto clickWith = [&](int x, int y) {
        withVideo.handle(mouse(SDL_MOUSEBUTTONDOWN, x, y));
        driver.step();
        withVideo.handle(mouse(SDL_MOUSEBUTTONUP, x, y));
        driver.runFrames(2);
    };
    clickWith(360, 640);  // a button of the game under the video
    EXPECT_TRUE(clicks.empty()) << "the game below takes no tap";
    EXPECT_EQ(driver.platform().input().touchCount(), 0);
    EXPECT_TRUE(ads.isShowing());
    clickWith(600, 1280 - 800);  // the video's close button
    EXPECT_FALSE(ads.isShowing());
    clickWith(360, 640);
    // A count of one also shows that the earlier tap at this spot was dropped, not kept until the
    // video ended.
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Front", 1}})) << "the game has its taps back";
}

TEST_F(FrontendInput, PressAndReleaseMustBeOnTheSameButton) {
    bridge.handle(mouse(SDL_MOUSEBUTTONDOWN, 360, 640));
    driver.step();
    // The pointer ends on Corner, itself a button, so the empty map shows that neither the pressed
    // button nor the one released on takes the tap.
    bridge.handle(mouse(SDL_MOUSEMOTION, 100, 80));
    driver.step();
    bridge.handle(mouse(SDL_MOUSEBUTTONUP, 100, 80));
    driver.runFrames(2);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FrontendInput, MouseDragIsATouchWithPhasesInCanvasCoordinates) {
    InputState& input = driver.platform().input();
    bridge.handle(mouse(SDL_MOUSEMOTION, 10, 10));  // hovering is no touch
    driver.step();
    EXPECT_EQ(input.touchCount(), 0);
    bridge.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 80));
    driver.step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.getTouch(0).position, (Vec2{100, 1200}));
    bridge.handle(mouse(SDL_MOUSEMOTION, 150, 90));
    driver.step();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.getTouch(0).position, (Vec2{150, 1190}));
    // A frame without any new event turns a held touch from Moved to Stationary.
    driver.step();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Stationary);
    bridge.handle(mouse(SDL_MOUSEBUTTONUP, 160, 90));
    driver.step();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
    // The touch ends at the release's own position, x 160, although no motion event led there from
    // 150.
    EXPECT_EQ(input.getTouch(0).position, (Vec2{160, 1190}));
    driver.step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(FrontendInput, FingersCountOnceAndFollowOneFinger) {
    InputState& input = driver.platform().input();
    bridge.handle(finger(SDL_FINGERDOWN, 0.5f, 0.5f, 7));
    bridge.handle(mouse(SDL_MOUSEBUTTONDOWN, 360, 640, SDL_TOUCH_MOUSEID));  // SDL's copy of the finger
    driver.step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).position, (Vec2{360, 640}));
    bridge.handle(finger(SDL_FINGERMOTION, 0.9f, 0.9f, 8));  // a second finger is not followed
    bridge.handle(finger(SDL_FINGERMOTION, 0.5f, 0.25f, 7));
    driver.step();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.getTouch(0).position, (Vec2{360, 960}));
    // The finger left both centre buttons at y 960 and comes back to Front before lifting. Only
    // where it went down and where it lifts decide the tap, even with the return and the lift in
    // one frame.
    bridge.handle(finger(SDL_FINGERMOTION, 0.5f, 0.5f, 7));
    bridge.handle(finger(SDL_FINGERUP, 0.5f, 0.5f, 7));
    bridge.handle(mouse(SDL_MOUSEBUTTONUP, 360, 640, SDL_TOUCH_MOUSEID));
    driver.runFrames(3);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Front", 1}}));
}

TEST_F(FrontendInput, LosingFocusMidPressEndsTheTouchWithoutATap) {
    bridge.handle(mouse(SDL_MOUSEBUTTONDOWN, 360, 640));
    driver.step();
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    bridge.handle(lost);
    driver.step();
    // The touch has ended although no release event has arrived yet; the late release below, over
    // the very button that was pressed, must not become a tap.
    EXPECT_EQ(driver.platform().input().getTouch(0).phase, TouchPhase::Ended);
    bridge.handle(mouse(SDL_MOUSEBUTTONUP, 360, 640));
    driver.runFrames(2);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FrontendInput, KeysArriveByTheirLowerCaseSdlNames) {
    InputState& input = driver.platform().input();
    bridge.handle(key(SDL_KEYDOWN, SDLK_RETURN));
    bridge.handle(key(SDL_KEYDOWN, SDLK_KP_1));
    bridge.handle(key(SDL_KEYDOWN, SDLK_h));
    driver.step();
    EXPECT_TRUE(input.getKeyDown("return"));
    EXPECT_TRUE(input.getKeyDown("keypad 1"));
    EXPECT_TRUE(input.getKeyDown("h"));
    bridge.handle(key(SDL_KEYDOWN, SDLK_h, true));  // the key repeating while held
    driver.step();
    // A repeat is not a new press: "down" holds only for the frame of the first press, while
    // getKey stays true until the release.
    EXPECT_FALSE(input.getKeyDown("h"));
    EXPECT_TRUE(input.getKey("h"));
    bridge.handle(key(SDL_KEYUP, SDLK_h));
    driver.step();
    EXPECT_TRUE(input.getKeyUp("h"));
    EXPECT_FALSE(input.getKey("h"));
}

TEST(FrontendHitTest, EdgesCountAndZeroSizeOrNoButtonNeverHits) {
    Element root("root");
    Element& a = root.addChild("a");
    a.position = {100, 100, 0};
    a.size = {50, 20};
    a.bind("a", [] {});
    Element& flat = root.addChild("flat");  // no size: takes nothing
    flat.position = {100, 100, 0};
    flat.bind("flat", [] {});
    Element& picture = root.addChild("picture");  // on top but no button
    picture.position = {100, 100, 0};
    picture.size = {200, 200};
    // Around its centre, `a` spans x 75 to 125 and y 90 to 110, so this and the next point are
    // opposite corners and both count. One unit further out misses, though `picture` still covers
    // those points.
    EXPECT_EQ(hitTest(root, {125, 110}), &a);
    EXPECT_EQ(hitTest(root, {75, 90}), &a);
    EXPECT_EQ(hitTest(root, {126, 100}), nullptr);
    EXPECT_EQ(hitTest(root, {100, 111}), nullptr);
}

}  // namespace
}  // namespace numeria
