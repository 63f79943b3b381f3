// Frame times of a new game's opening (logo, cover, the dialogs and both tutorial
// battles, the free draw) and its first story chapter, played as the full run plays
// them (FullRunPlayer), with every frame drawn by the software renderer the way the
// window draws it, and the saves on disk. A frame's work is the engine's step and its
// drawing. It reports the 50th and 99th percentile and the longest frame (goal: under
// 16.7 ms, one frame at 60 fps), the scene the longest was in (the label), and the
// process's peak memory. Run it alone (--benchmark_filter=FrameTimes) for a peak that is
// its own; NUMERIA_BENCH_SLOWEST=1 lists the twenty longest frames.
//
// BM_LongFrameTimesWholeStory plays the whole story the same way (several minutes, so
// `make bench` leaves it out; a filter naming it runs it). Its peak memory is the
// whole story's with every frame drawn (goal: under 100 MB); the frames are kept as a
// histogram and the longest few (FrameTimeRecord), so the record adds almost nothing.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Driver.h"
#include "engine/Engine.h"
#include "drawn_run.h"
#include "frame_time_record.h"
#include "full_run_player.h"

namespace numeria {
namespace {

using Clock = std::chrono::steady_clock;

// Plays the opening and first chapter, or the whole story, drawing every frame.
void frameTimes(benchmark::State& state, bool wholeStory) {
    FrameTimeRecord record;
    for (auto _ : state) {
        record = FrameTimeRecord{};
        DrawnRun run;
        Driver& driver = run.driver;
        Clock::time_point start;
        driver.watchFrames([&] { start = Clock::now(); },
                           [&] {
                               const auto drawStart = Clock::now();
                               run.draw();
                               const auto end = Clock::now();
                               record.add(std::chrono::duration<double, std::milli>(end - start).count(),
                                          std::chrono::duration<double, std::milli>(drawStart - start).count(),
                                          [&] { return driver.sceneName(); });
                           });
        FullRunPlayer player(driver);
        const bool played = wholeStory ? player.play() : player.playFirstChapter();
        if (!played) state.SkipWithError(player.failure().c_str());
        driver.watchFrames(nullptr, nullptr);
    }
    if (record.frames() == 0) return;
    const FrameTimeRecord::Frame& longest = record.longest().front();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["frames"] = static_cast<double>(record.frames());
    state.counters["p50ms"] = record.percentileMs(0.50);
    state.counters["p99ms"] = record.percentileMs(0.99);
    state.counters["maxms"] = longest.ms;
    state.counters["over16.7ms"] = static_cast<double>(record.over(1000.0 / 60.0));
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (std::getenv("NUMERIA_BENCH_SLOWEST")) {
        // Which frames to look at first: the longest, with their scene and number.
        for (const FrameTimeRecord::Frame& f : record.longest())
            std::fprintf(stderr, "%8.2f ms (step %.2f)  frame %llu  %s\n", f.ms, f.stepMs,
                         static_cast<unsigned long long>(f.number), f.scene.c_str());
    }
    state.SetLabel("longest in " + longest.scene);
}

void BM_FrameTimesOpeningAndFirstChapter(benchmark::State& state) { frameTimes(state, false); }
void BM_LongFrameTimesWholeStory(benchmark::State& state) { frameTimes(state, true); }
BENCHMARK(BM_FrameTimesOpeningAndFirstChapter)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LongFrameTimesWholeStory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace numeria
