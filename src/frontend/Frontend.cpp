/*
 * Plays the game without a window and saves the scene it ends in as a PNG. Options are checked
 * first; then the driver loads the first scene, runs the script if there is one, and advances by
 * the requested seconds. The canvas is created only after that. The result is 0 when the picture
 * is saved, 2 when an option, the scene or the script stops the run, and 1 when the canvas or the
 * PNG fails.
 */
#include "frontend/Frontend.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>

#include "Driver.h"
#include "HeadlessScript.h"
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
    // The finiteness test is needed because NaN compares false with 0 and would pass the second
    // test.
    if (!std::isfinite(options.screenshotAfter) || options.screenshotAfter < 0) {
        std::fprintf(stderr, "numeria: --after wants a number of seconds, 0 or more\n");
        return 2;
    }
    Driver::Options driverOptions;
    driverOptions.platform.folder = options.dataDir;
    driverOptions.platform.echoLog = true;
    // A given seed is used even when it is 0; without one the current time is taken, so such runs
    // differ.
    driverOptions.platform.seed = options.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr)));
    if (options.clockStart) {
        const auto start = Clock::parse(*options.clockStart);
        if (!start) {
            std::fprintf(stderr, "numeria: --clock wants an ISO time like 2026-12-26T10:00:00, not \"%s\"\n",
                         options.clockStart->c_str());
            return 2;
        }
        driverOptions.platform.start = *start;
    } else {
        driverOptions.platform.start = SystemClock().now();
    }

    Driver driver(driverOptions);
    if (const Result loaded = driver.load(options.firstScene); !loaded) {
        std::fprintf(stderr, "numeria: %s\n", loaded.error.c_str());
        return 2;
    }
    if (options.script) {
        std::ifstream in(*options.script);
        if (!in) {
            std::fprintf(stderr, "numeria: cannot read the script %s\n", options.script->c_str());
            return 2;
        }
        HeadlessScript script(driver);
        script.runAll(in, std::cout);
    }
    // These seconds start where the script left the game, not at the loading of the scene.
    driver.runFor(options.screenshotAfter);

    OffscreenCanvas canvas;
    if (!canvas.ok()) {
        std::fprintf(stderr, "numeria: %s\n", canvas.error().c_str());
        return 1;
    }
    SceneRenderer renderer(canvas.renderer());
    renderer.drawFrame(driver.engine().scene(), driver.platform(), driver.engine().time().time);
    // An empty string means the file was written; any other text is the reason it was not.
    if (const std::string why = canvas.savePng(*options.screenshot); !why.empty()) {
        std::fprintf(stderr, "numeria: cannot write %s (%s)\n", options.screenshot->c_str(), why.c_str());
        return 1;
    }
    std::fprintf(stderr, "numeria: saved %s (%s)\n", options.screenshot->c_str(), driver.sceneName().c_str());
    return 0;
}

}  // namespace numeria
