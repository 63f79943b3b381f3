// Frame times of a new game's opening (logo, cover, the dialogs and both tutorial
// battles, the free draw) and its first story chapter, played as the full run plays
// them (FullRunPlayer), with every frame drawn by the software renderer the way the
// window draws it, and the saves on disk. A frame's work is the engine's step and its
// drawing. It reports the 50th and 99th percentile and the longest frame (goal: under
// 16.7 ms, one frame at 60 fps), the scene the longest was in (the label), and the
// process's peak memory. Run it alone (--benchmark_filter=FrameTimes) for a peak that is
// its own; NUMERIA_BENCH_SLOWEST=1 lists the twenty longest frames.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/Engine.h"
#include "frontend/OffscreenCanvas.h"
#include "frontend/SceneRenderer.h"
#include "full_run_player.h"

namespace numeria {
namespace {

using Clock = std::chrono::steady_clock;

struct Frame {
    double ms;
    std::string scene;
    double stepMs = 0;
};

void BM_FrameTimesOpeningAndFirstChapter(benchmark::State& state) {
    std::vector<Frame> frames;
    for (auto _ : state) {
        frames.clear();
        HeadlessPlatform::Options options;
        options.seed = 7;  // the seed and clock start of the end-to-end script
        options.start = numeria::Clock::fromCivil(2026, 3, 2, 9, 0, 0);
        // The saves trail behind on the writer thread, as in the window.
        Driver driver(Driver::Options{options, true, false});
        OffscreenCanvas canvas;
        SceneRenderer renderer(canvas.renderer());
        renderer.useSoftwareTarget(canvas.surface());
        renderer.spreadWork(true);  // as the window draws
        Clock::time_point start;
        driver.watchFrames([&] { start = Clock::now(); },
                           [&] {
                               const auto drawStart = Clock::now();
                               renderer.drawFrame(driver.engine().scene(), driver.platform(),
                                                  driver.engine().time().time);
                               const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                               frames.push_back(Frame{ms, driver.sceneName(), std::chrono::duration<double, std::milli>(drawStart - start).count()});
                           });
        FullRunPlayer player(driver);
        // NUMERIA_BENCH_WHOLE_STORY set: the whole run instead (minutes), for its peak memory.
        const bool played = std::getenv("NUMERIA_BENCH_WHOLE_STORY") ? player.play() : player.playFirstChapter();
        if (!played) state.SkipWithError(player.failure().c_str());
        driver.watchFrames(nullptr, nullptr);
    }
    if (frames.empty()) return;
    std::vector<double> sorted;
    sorted.reserve(frames.size());
    for (const Frame& f : frames) sorted.push_back(f.ms);
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&](double q) { return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))]; };
    const auto longest = std::max_element(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) {
        return a.ms < b.ms;
    });
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["p50ms"] = at(0.50);
    state.counters["p99ms"] = at(0.99);
    state.counters["maxms"] = longest->ms;
    state.counters["over16.7ms"] = static_cast<double>(std::count_if(sorted.begin(), sorted.end(), [](double ms) {
        return ms > 1000.0 / 60.0;
    }));
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (std::getenv("NUMERIA_BENCH_SLOWEST")) {
        // Which frames to look at first: the twenty longest, with their scene and number.
        std::vector<std::size_t> order(frames.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return frames[a].ms > frames[b].ms; });
        for (std::size_t i = 0; i < std::min<std::size_t>(20, order.size()); ++i)
            std::fprintf(stderr, "%8.2f ms (step %.2f)  frame %zu  %s\n", frames[order[i]].ms, frames[order[i]].stepMs, order[i], frames[order[i]].scene.c_str());
    }
    state.SetLabel("longest in " + longest->scene);
}
BENCHMARK(BM_FrameTimesOpeningAndFirstChapter)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace numeria
