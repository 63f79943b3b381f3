// The window keeps every frame inside its budget: pictures are painted aside and made
// ready while the screen transition is closed, and the caches of pictures and texts
// stay within their bounds, letting the least recently drawn go.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <limits>
#include <string>
#include <thread>

#include "app/Driver.h"
#include "frontend/CacheBound.h"
#include "frontend/FontBook.h"
#include "frontend/OffscreenCanvas.h"
#include "frontend/SceneRenderer.h"
#include "frontend/SpriteCache.h"

namespace numeria {
namespace {

constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();

TEST(CacheBound, DropsTheLeastRecentlyDrawnDownToThreeQuartersOfTheBound) {
    struct Case {
        const char* what;
        std::vector<CachedUse> uses;
        std::size_t bound;
        std::int64_t keepFrom;
        std::int64_t cut;
    };
    const std::vector<Case> cases = {
        {"oldest frame alone is enough", {{5, 40}, {1, 40}, {9, 40}}, 120, 10, 1},
        {"two oldest frames needed", {{1, 30}, {2, 30}, {3, 30}, {4, 30}}, 100, 10, 2},
        {"a frame's textures go together", {{1, 10}, {1, 50}, {2, 50}}, 100, 10, 1},
        {"what the last frame drew stays", {{7, 200}, {7, 200}}, 100, 7, kNone},
        {"stops at the frame to keep", {{1, 10}, {6, 300}}, 100, 6, 1},
        {"nothing held, nothing dropped", {}, 100, 3, kNone},
    };
    for (const Case& c : cases) {
        std::size_t held = 0;
        for (const CachedUse& u : c.uses) held += u.bytes;
        EXPECT_EQ(dropUpTo(c.uses, held, c.bound, c.keepFrom), c.cut) << c.what;
    }
}

TEST(SpriteCacheBound, StaysWithinItsBytesAndKeepsWhatTheLastFrameDrew) {
    const SdlLibraries libraries;
    OffscreenCanvas canvas;
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    FontBook fonts;
    SpriteCache cache(canvas.renderer(), fonts, {});
    // A backdrop a frame, each a new size: 3.5 MB apiece, far past the bound in all.
    for (int frame = 0; frame < 20; ++frame) {
        ASSERT_NE(cache.sprite("backgroundBattle", 720 - frame, 1280, false).texture, nullptr);
        cache.endFrame();
        EXPECT_LE(cache.bytes(), SpriteCache::kMaxBytes) << "after frame " << frame;
        EXPECT_TRUE(cache.has("backgroundBattle", 720 - frame, 1280, false)) << "the picture just drawn went";
    }
    EXPECT_FALSE(cache.has("backgroundBattle", 720, 1280, false)) << "the first picture was never let go";
}

// The canvas's pixels, to compare two renderers' frames.
std::string pixels(OffscreenCanvas& canvas) {
    const SDL_Surface* s = canvas.surface();
    return std::string(static_cast<const char*>(s->pixels), static_cast<std::size_t>(s->pitch) * s->h);
}

// Draws frames until nothing is left to paint (the painter is a thread of its own).
bool drawUntilDone(SceneRenderer& renderer, Driver& driver) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (renderer.pending()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        renderer.drawFrame(driver.engine().scene(), driver.platform(), driver.engine().time().time);
        std::this_thread::yield();
    }
    return true;
}

TEST(SpreadWork, ThePicturesAreReadyWhenTheTransitionOpensAndDrawAsInOneGo) {
    Driver driver;
    OffscreenCanvas spreadCanvas, wholeCanvas;
    ASSERT_TRUE(spreadCanvas.ok() && wholeCanvas.ok());
    SceneRenderer spread(spreadCanvas.renderer());
    spread.spreadWork(true);
    SceneRenderer whole(wholeCanvas.renderer());
    const auto draw = [&](SceneRenderer& renderer) {
        renderer.drawFrame(driver.engine().scene(), driver.platform(), driver.engine().time().time);
    };

    ASSERT_TRUE(driver.load("CityScene"));
    draw(spread);
    EXPECT_TRUE(spread.pending()) << "the closed transition's first frame made the whole city at once";
    ASSERT_TRUE(drawUntilDone(spread, driver));
    driver.runFor(0.5);  // still closed
    draw(spread);
    EXPECT_FALSE(spread.pending()) << "the covered frames left pictures to make";

    driver.runFor(2);  // the transition has opened
    draw(spread);
    EXPECT_FALSE(spread.pending()) << "the open city still had pictures to make";
    draw(whole);
    EXPECT_TRUE(pixels(spreadCanvas) == pixels(wholeCanvas)) << "the spread frame differs from one drawn in one go";
}

}  // namespace
}  // namespace numeria
