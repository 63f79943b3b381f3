// One frame of a running battle: three enemies handed over, the first one fighting on
// its attack countdown (its blows land and are blocked, so the fight goes on), the
// battle clock running down, the SP gauge charging, the HUD texts redrawn. Goal: well
// under 20 microseconds a frame, a small share of the 16,700 of a frame at 60 fps.
#include <benchmark/benchmark.h>

#include "app/Driver.h"
#include "battle/question/Calculate.h"
#include "battle/question/CounterTime.h"
#include "battle/enemies/MainEnemy.h"
#include "battle/guardian/MainSummon.h"
#include "battle/guardian/MainSummonSp.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

void BM_BattleFrame(benchmark::State& state) {
    Driver driver;
    Settings::setInt("sel_rateplus", 25);
    Settings::setInt("sel_rateminus", 25);
    Settings::setInt("sel_ratemultiply", 25);
    Settings::setInt("sel_ratedivide", 25);
    Settings::setString("sel_difficulty", "Normal");
    for (const char* key : {"sel_enemy1", "sel_enemy2", "sel_enemy3"}) Settings::setString(key, "plusSlime");
    Settings::setInt("number_enemy", 3);
    SaveSystem::ChangeGameProgress(2, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    driver.load("BattleScene");
    driver.press("PressStartBattle");
    driver.runFor(3.5);  // the summon, then the fight

    Scene& scene = *driver.engine().scene();
    auto* calc = scene.findObjectOfType<Calculate>();
    auto* clock = scene.findObjectOfType<CounterTime>();
    auto* gauge = scene.findObjectOfType<MainSummonSp>();
    auto* summon = scene.findObjectOfType<MainSummon>();
    auto* enemy = scene.findObjectOfType<MainEnemy>();
    calc->imune = true;  // the blows are blocked: the battle never ends while measured
    summon->sp = 1000000;
    long frames = 0;
    for (auto _ : state) {
        driver.engine().step(Engine::kFixedStep);
        // Keep the clock from running out over millions of frames.
        if (clock->timeLeft < 60) clock->timeLeft = 600;
        ++frames;
    }
    state.counters["clockRuns"] = clock->startCounter;
    state.counters["gaugeCharges"] = gauge->startCounter;
    state.counters["enemySide"] = enemy->startCounter;
    state.counters["routines"] = static_cast<double>(scene.routines().count());
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numeria
