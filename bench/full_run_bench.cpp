// A new game played headless from the logo to the end of the story, as the end-to-end
// script plays it (FullRunPlayer: every chapter, every grade exam, a purchase, an
// enhancement, a merge; every question read from the question band and typed on the
// pad). It reports how many times faster than real time the run goes (game seconds
// over wall seconds; goal at least 2000) and the process's peak memory (goal under
// 30 MB). The wall-clock figure includes the save files'
// writes (each flushed to disk), so it depends on the disk; the CPU figure does not.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

#include "app/Driver.h"
#include "engine/Engine.h"
#include "full_run_player.h"

namespace numeria {
namespace {

void BM_FullRun(benchmark::State& state) {
    double gameSeconds = 0, wallSeconds = 0, cpuSeconds = 0;
    bool ok = true;
    int battles = 0;
    for (auto _ : state) {
        HeadlessPlatform::Options options;
        options.seed = 7;  // the seed and clock start of the end-to-end script
        options.start = Clock::fromCivil(2026, 3, 2, 9, 0, 0);
        // Saves on disk as a real run keeps them, or in memory (the run's own speed,
        // without the disk's).
        options.memoryOnly = state.range(0) != 0;
        Driver driver(Driver::Options{options, true});
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        FullRunPlayer player(driver);
        ok = player.play() && ok;
        if (!player.failure().empty()) state.SkipWithError(player.failure().c_str());
        battles = player.battles();
        cpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += static_cast<double>(driver.engine().time().frame) / 60.0;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["gameSeconds"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["timesRealTime"] = gameSeconds / wallSeconds;
    state.counters["timesRealTimeCpu"] = gameSeconds / cpuSeconds;
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["battles"] = battles;
    state.counters["playedThrough"] = ok;
}
BENCHMARK(BM_FullRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace numeria
