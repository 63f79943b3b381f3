#include "app/WindowModes.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <iostream>

#include "app/Driver.h"
#include "app/HeadlessScript.h"
#include "frontend/OffscreenCanvas.h"
#include "frontend/SceneRenderer.h"

namespace numeria {

// The screenshot plays exactly as `--headless` does (same driver, same data folder,
// same script protocol), then draws the scene it ended in once.
int renderScreenshot(const LaunchOptions& options) {
    if (!options.screenshot) {
        std::fprintf(stderr, "numeria: --screenshot needs a PNG file name\n");
        return 2;
    }
    if (!std::isfinite(options.screenshotAfter) || options.screenshotAfter < 0) {
        std::fprintf(stderr, "numeria: --after wants a number of seconds, 0 or more\n");
        return 2;
    }
    OffscreenCanvas canvas;
    if (!canvas.ok()) {
        std::fprintf(stderr, "numeria: %s\n", canvas.error().c_str());
        return 2;
    }
    SceneRenderer renderer(canvas.renderer());
    renderer.useSoftwareTarget(canvas.surface());
    auto draw = [&](Driver& driver) {
        renderer.drawFrame(driver.engine().scene(), driver.platform(), driver.engine().time().time);
    };
    // The script may draw frames of its own on the way (`shot FILE`).
    const FrameShooter shooter = [&](Driver& driver, const std::string& file) {
        draw(driver);
        return canvas.savePng(file);
    };
    std::string error;
    // `--script -` reads the commands from standard input, so a program can talk the
    // protocol through a pipe and keep pictures of what it saw.
    const auto played = playLaunchScript(options, nullptr, std::cout, error, shooter);
    if (!played) {
        std::fprintf(stderr, "numeria: %s\n", error.c_str());
        return 2;
    }
    Driver& driver = *played;
    driver.runFor(options.screenshotAfter);
    draw(driver);
    if (const std::string why = canvas.savePng(*options.screenshot); !why.empty()) {
        std::fprintf(stderr, "numeria: cannot write %s (%s)\n", options.screenshot->c_str(), why.c_str());
        return 1;
    }
    std::fprintf(stderr, "numeria: saved %s (%s)\n", options.screenshot->c_str(), driver.sceneName().c_str());
    return 0;
}

}  // namespace numeria
