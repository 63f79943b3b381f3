// The window draws a frame only when it would differ from the last: the frame key stays
// the same while nothing on screen changes, and moves with anything that would be drawn.
#include <gtest/gtest.h>

#include "app/Driver.h"
#include "frontend/OffscreenCanvas.h"
#include "frontend/SceneRenderer.h"

namespace numeria {
namespace {

TEST(FrameKey, StandsStillWithTheScreenAndMovesWithWhatIsDrawn) {
    Driver driver;
    ASSERT_TRUE(driver.load("CityScene"));
    driver.runFor(2);  // past the opening transition
    OffscreenCanvas canvas;
    ASSERT_TRUE(canvas.ok());
    SceneRenderer renderer(canvas.renderer());
    auto key = [&] { return renderer.frameKey(driver.engine().scene(), driver.platform()); };
    const std::uint64_t still = key();
    driver.runFor(0.5);
    EXPECT_EQ(key(), still) << "an idle city redrew";

    Element& root = driver.engine().scene()->root();
    Element& probe = root.addChild("Probe");
    probe.position = {100, 100, 0};
    probe.size = {50, 50};
    probe.img().color = {10, 20, 30, 255};
    const std::uint64_t withProbe = key();
    EXPECT_NE(withProbe, still);
    const auto changes = [&](auto change) {
        const std::uint64_t before = key();
        change();
        return key() != before;
    };
    EXPECT_TRUE(changes([&] { probe.position.x += 1; }));
    EXPECT_TRUE(changes([&] { probe.img().color.a = 200; }));
    EXPECT_TRUE(changes([&] { probe.txt().value = "12"; }));
    EXPECT_TRUE(changes([&] { probe.txt().value = "13"; }));
    EXPECT_TRUE(changes([&] { probe.img().sprite = "iconGold"; }));
    EXPECT_TRUE(changes([&] { probe.slide().value = 0.5f; }));
    EXPECT_TRUE(changes([&] { probe.setShown(false); }));
    EXPECT_TRUE(changes([&] { driver.platform().camera().enabled = false; }));
    driver.platform().camera().enabled = true;
    // A showing video counts down: every frame differs.
    driver.test().ads().makeLoaded();
    driver.platform().ads().show("reward");
    ASSERT_TRUE(driver.platform().ads().isShowing());
    EXPECT_NE(key(), key());
}

}  // namespace
}  // namespace numeria
