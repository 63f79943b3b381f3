// Two columns of lines side by side keep in line, even when one of them ends in a line
// break (its last, empty line is one the font library does not render): the detail's
// stats and their bonuses beside them ("\n\n+ (30)\n" against four stat lines).
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "app/Driver.h"
#include "frontend/OffscreenCanvas.h"
#include "frontend/SceneRenderer.h"

namespace numeria {
namespace {

void buildColumns(Scene& s) {
    Element& root = s.root();
    Element& back = root.addChild("Backdrop");
    back.position = {360, 640, 0};
    back.size = {720, 1280};
    back.img().color = {255, 255, 255, 255};
    for (const auto& [name, x, text] : {std::tuple{"Stats", 200.0f, "3\n3\n3\n3"}, std::tuple{"Bonus", 400.0f, "\n\n3\n"}}) {
        Element& column = root.addChild(name);
        column.position = {x, 640, 0};
        column.size = {100, 140};
        column.txt().value = text;
        column.txt().color = {0, 0, 0, 255};
        column.txt().fontSize = 22;
    }
}

// The canvas rows (top first) on which a column's ink begins a line.
std::vector<int> lineTops(const OffscreenCanvas& canvas, float x) {
    std::vector<int> tops;
    bool inInk = false;
    for (int y = 720; y >= 560; --y) {
        bool ink = false;
        for (float dx = -15; dx <= 15; dx += 1) ink |= canvas.canvasPixel(x + dx, static_cast<float>(y)).r < 128;
        if (ink && !inInk) tops.push_back(y);
        inInk = ink;
    }
    return tops;
}

TEST(TextLines, AColumnEndingInALineBreakKeepsInLineWithTheOneBesideIt) {
    Driver driver(Driver::Options{{}, false});
    driver.engine().registerScene("Columns", buildColumns);
    ASSERT_TRUE(driver.load("Columns"));
    OffscreenCanvas canvas;
    ASSERT_TRUE(canvas.ok());
    SceneRenderer renderer(canvas.renderer());
    if (!renderer.hasFonts()) GTEST_SKIP() << "no DejaVu font installed";
    renderer.drawFrame(driver.engine().scene(), driver.platform(), 0);
    const std::vector<int> stats = lineTops(canvas, 200);
    const std::vector<int> bonus = lineTops(canvas, 400);
    ASSERT_EQ(stats.size(), 4u);
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_NEAR(bonus[0], stats[2], 1) << "the bonus stands on the third stat's line";
}

}  // namespace
}  // namespace numeria
