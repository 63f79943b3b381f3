// A new game played headless from the logo to the end of the story, as the end-to-end
// script plays it (FullRunPlayer: every chapter, every grade exam, a purchase, an
// enhancement, a merge; every question read from the question band and typed on the
// pad). It reports how many times faster than real time the run goes (game seconds
// over wall seconds; goal at least 2000) and the process's peak memory (goal under
// 30 MB).
//
// Arg 0 keeps the saves in a real folder on disk, Arg 1 in memory only. On disk the
// frames hand their units to the data folder's writer and go on, as in the window (the
// driver does not wait for each one), and the run's wall time ends once the last unit
// is on disk. No frame waits for the disk, so the disk's run should come within 10% of
// the memory's by wall clock. The CPU figure (timesRealTimeCpu) counts the game's thread
// only; it still feels the disk, since the kernel handles the writer's flushes on
// whichever core is running, often the game's (the writer gathers units for a moment
// so that a fast run makes few flushes).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

#include "app/Driver.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "full_run_player.h"

namespace numeria {
namespace {

// The CPU time of the calling thread alone: the data folder's writer is not counted.
double gameThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_FullRun(benchmark::State& state) {
    double gameSeconds = 0, wallSeconds = 0, cpuSeconds = 0;
    bool ok = true;
    int battles = 0;
    for (auto _ : state) {
        HeadlessPlatform::Options options = FullRunPlayer::platformOptions();
        // Saves on disk as a real run keeps them, or in memory (the run's own speed,
        // without the disk's).
        options.memoryOnly = state.range(0) != 0;
        Driver::Options driverOptions{options, true};
        driverOptions.awaitSaves = false;  // the saves trail behind the frames, as in the window
        Driver driver(driverOptions);
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = gameThreadCpuSeconds();
        FullRunPlayer player(driver);
        ok = player.play() && ok;
        driver.platform().files().waitForCommits();  // the run ends with every save on disk
        if (!player.failure().empty()) state.SkipWithError(player.failure().c_str());
        battles = player.battles();
        cpuSeconds += gameThreadCpuSeconds() - cpuStart;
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
