// Buttons show that they are pressed: held under the finger, or while their own click
// animation runs, a button sinks and darkens; a selected tab carries a bar at its foot.
#include <gtest/gtest.h>

#include "app/Driver.h"
#include "frontend/OffscreenCanvas.h"
#include "frontend/SceneRenderer.h"

namespace numeria {
namespace {

constexpr Color kFace{200, 200, 200, 255};
constexpr Color kIcon{100, 220, 100, 255};

void buildButtons(Scene& s) {
    Element& root = s.root();
    Element& back = root.addChild("Backdrop");
    back.position = {360, 640, 0};
    back.size = {720, 1280};
    back.img().color = {20, 20, 20, 255};
    for (const auto& [name, x] : {std::pair{"Held", 200.0f}, std::pair{"Tab", 500.0f}}) {
        Element& b = root.addChild(name);
        b.position = {x, 640, 0};
        b.size = {200, 100};
        b.img().color = kFace;
        b.bind("noop", [] {});
        b.anim();
    }
    // What a button holds (its icon) goes down with it.
    Element& icon = root.find("Held")->addChild("HeldIcon");
    icon.position = {0, 30, 0};
    icon.size = {40, 20};
    icon.img().color = kIcon;
}

TEST(ButtonLook, APressedButtonSinksAndDarkensAndASelectedTabIsMarked) {
    Driver driver(Driver::Options{{}, false});
    driver.engine().registerScene("Buttons", buildButtons);
    ASSERT_TRUE(driver.load("Buttons"));
    OffscreenCanvas canvas;
    ASSERT_TRUE(canvas.ok());
    SceneRenderer renderer(canvas.renderer());
    const auto draw = [&] { renderer.drawFrame(driver.engine().scene(), driver.platform(), 0); };
    draw();
    const Color idle = canvas.canvasPixel(200, 640);
    EXPECT_EQ(idle.r, kFace.r);
    EXPECT_EQ(canvas.canvasPixel(500, 598).r, kFace.r) << "an unselected tab has no bar";

    driver.platform().input().touchDown({200, 640});
    driver.step();
    draw();
    const Color held = canvas.canvasPixel(200, 640);
    EXPECT_LT(held.r, idle.r - 20) << "held under the finger, the button darkens";
    // It sinks by 4: its top edge (690) and its foot (590) both moved down.
    EXPECT_LT(canvas.canvasPixel(200, 688).r, 60) << "the top edge moved down";
    EXPECT_GT(canvas.canvasPixel(200, 588).r, 100) << "the foot moved down";
    EXPECT_EQ(canvas.canvasPixel(500, 640).r, kFace.r) << "the button beside it is not pressed";
    // The icon spans 660-680 standing; held, 656-676, and darker.
    const Color sunkIcon = canvas.canvasPixel(200, 658);
    EXPECT_LT(sunkIcon.r, 120) << "the icon went down with its button";
    EXPECT_LT(sunkIcon.g, kIcon.g - 20) << "and darkened with it";
    EXPECT_GT(canvas.canvasPixel(200, 678).r, 120) << "where the icon stood, the button's face";

    driver.platform().input().touchUp({200, 640});
    driver.step();
    driver.find("Tab")->anim().setBool("isActive", true);
    draw();
    EXPECT_EQ(canvas.canvasPixel(200, 640).r, kFace.r) << "released, the button stands up again";
    EXPECT_LT(canvas.canvasPixel(500, 597).r, 60) << "the selected tab's bar";
    driver.find("Tab")->anim().setBool("isClicked", true);
    draw();
    EXPECT_LT(canvas.canvasPixel(500, 640).r, kFace.r - 20) << "its click animation presses it too";
}

}  // namespace
}  // namespace numeria
