// The home collection at 10,000 owned guardians, the size where the guardian file's
// reads and writes show (about a megabyte of save file).
//
//   BM_HomeOpenCollection10000   the guardian tab opened from the status tab: the
//                                default order, both grids and the detail panel
//   BM_HomeTurnPage10000         one page turn forward and one back on that tab (two
//                                turns an iteration)
//
// The list is stored in the default order already, as it is after any earlier visit,
// so the tab has nothing to write.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/Driver.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

constexpr int kGuardians = 10000;

// A large collection: the starter equipped first, then guardians of every species.
void ownTenThousand() {
    std::vector<GuardianOwn> list;
    list.reserve(kGuardians);
    list.emplace_back(0, 42, true, 0, 0, 0, 0, 0, 0);
    for (int k = 1; k < kGuardians; ++k) list.emplace_back(k, k % 163, false, 37 * k, 0, 0, 0, 0, 0);
    SaveSystem::SaveGuardian(static_cast<int>(list.size()), list);
    SaveSystem::SortGuardianDefault();
}

struct HomeAtTenThousand {
    Driver driver{Driver::Options{}};
    HomeAtTenThousand() {
        ownTenThousand();
        driver.load("HomeScene");
        driver.runFor(1.1);  // past the transition's opening
    }
    void tap(const char* name, benchmark::State& state) {
        if (!driver.tap(name)) state.SkipWithError(name);
    }
};

void BM_HomeOpenCollection10000(benchmark::State& state) {
    HomeAtTenThousand home;
    for (auto _ : state) {
        home.tap("MenuEquip", state);
        state.PauseTiming();
        home.tap("MenuStatus", state);
        home.driver.runFor(0.2);  // the tab buttons' click looks end
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HomeOpenCollection10000)->Unit(benchmark::kMillisecond);

void BM_HomeTurnPage10000(benchmark::State& state) {
    HomeAtTenThousand home;
    home.tap("MenuEquip", state);
    home.driver.runFor(0.2);
    for (auto _ : state) {
        home.tap("ArrowRight", state);
        home.tap("ArrowLeft", state);
        state.PauseTiming();
        home.driver.runFor(0.2);  // the arrows' click looks end
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HomeTurnPage10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numeria
