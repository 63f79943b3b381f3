// The dialog scene as a player sees it: the backdrop, the speaking character's portrait,
// the name plate, the text box with the typed line and the tap mark, read back pixel by
// pixel from a headless picture. Set NUMERIA_SHOT_DIR to keep the pictures for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frontend/OffscreenCanvas.h"
#include "frontend/SceneRenderer.h"
#include "story/DialogFixture.h"

namespace numeria {
namespace {

bool near(Color a, Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class DialogShot : public DialogFixture {
protected:
    OffscreenCanvas canvas;
    std::unique_ptr<SceneRenderer> renderer;

    void SetUp() override {
        ASSERT_TRUE(canvas.ok()) << canvas.error();
        renderer = std::make_unique<SceneRenderer>(canvas.renderer());
    }
    void draw(const std::string& name) {
        d.runFor(0.5);  // slides and fades settle
        renderer->drawFrame(d.engine().scene(), d.platform(), d.engine().time().time);
        if (const char* dir = std::getenv("NUMERIA_SHOT_DIR")) {
            EXPECT_EQ(canvas.savePng(std::filesystem::path(dir) / (name + ".png")), "");
        }
    }
    Color at(float x, float y) { return canvas.canvasPixel(x, y); }
    // Pixels of a canvas rectangle (every 4th) that differ from `c`.
    int differing(float x0, float y0, float x1, float y1, Color c) {
        int n = 0;
        for (float y = y0; y < y1; y += 4)
            for (float x = x0; x < x1; x += 4) n += !near(at(x, y), c, 12);
        return n;
    }
};

TEST_F(DialogShot, ASpeakingCharacterStandsOnTheBoxWithHisNameAndLine) {
    startOpened(0);
    tap();
    tapAndType();  // Phi: "Hi"
    draw("dialog-phi");
    // The backdrop fills the top of the screen with a picture, not one flat colour.
    const Color sky = at(360, 1180);
    EXPECT_GT(differing(0, 980, 720, 1160, sky), 40) << "a backdrop with something in it";
    // The box along the bottom: dark, with light text in it.
    const Color box = at(500, 60);
    EXPECT_LT(box.r + box.g + box.b, 200) << "the dialog box is dark";
    int lightText = 0;
    for (float y = 120; y < 260; y += 2)
        for (float x = 60; x < 200; x += 2) {
            const Color c = at(x, y);
            lightText += c.r > 200 && c.g > 200 && c.b > 200;
        }
    if (renderer->hasFonts()) {
        EXPECT_GT(lightText, 20) << "the typed line";
    }
    // The name plate in the button colour at the box's top left.
    EXPECT_TRUE(near(at(70, 330), Color{255, 200, 90, 255}, 20)) << "the name plate";
    // Phi stands at the left above the box: his picture differs from the backdrop there,
    // and the right side, where no one stands, shows the backdrop unchanged.
    const Color withoutPhi = at(200, 900);
    EXPECT_GT(differing(60, 400, 340, 900, withoutPhi), 200) << "a portrait on the left";
    // The tap mark, yellow, at the box's bottom right.
    int mark = 0;
    for (float y = 45; y < 80; y += 1)
        for (float x = 650; x < 680; x += 1) mark += near(at(x, y), Color{255, 200, 90, 255}, 30);
    if (renderer->hasFonts()) {
        EXPECT_GT(mark, 10) << "the tap mark";
    }
}

TEST_F(DialogShot, ThePortraitLeavesWhenItsFlagGoesAndTheNarratorDimsTheBackdrop) {
    startOpened(0);
    tap();
    tapAndType();
    draw("dialog-before");
    const Color phiBefore = at(200, 700);
    tapAndType();  // Intro, dim on
    draw("dialog-narrator");
    const Color dimmed = at(600, 1100);
    tapAndType();  // -Phi, dim off, the card
    draw("dialog-card");
    EXPECT_FALSE(near(at(200, 700), phiBefore, 5)) << "Phi slid away";
    EXPECT_GT(at(600, 1100).r + at(600, 1100).g + at(600, 1100).b, dimmed.r + dimmed.g + dimmed.b + 60)
        << "the dark layer went";
    EXPECT_TRUE(near(at(360, 990), Color{255, 230, 150, 255}, 25)) << "the card's frame in the middle";
}

}  // namespace
}  // namespace numeria
