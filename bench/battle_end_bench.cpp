// The frame in which a won battle pays its reward, with the saves in a real folder on
// disk: the record, the guardian's experience and the stage's next level are stored in
// that frame (three save files and settings.json, one unit). Three plus slimes are
// brought down with one critical answer each, as the battle's end tests do, and the
// frames run until the reward is paid.
//
//   time           the paying frame on the game thread, the driver not waiting for the
//                  disk (as in the window): its own cost, goal under 2 ms on any disk
//   frameMedianMs  the same, the median over the iterations (the time is their mean)
//   commitMedianMs how long after that frame the unit is on disk (waitForCommits), the
//                  writer's share: journal, files and folder flushed
//   files          the files the paying frame changed on disk
//
// Each iteration plays a new battle in a new folder; only the paying frame and its
// commit are measured, the writer idle when the frame begins.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "battle/enemies/MainEnemy.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "save/SaveSystem.h"
#include "support/GrasslandBattle.h"

namespace numeria {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int kSummonFrames = 192;       // start button to the guardian's arrival
constexpr int kCriticalHitFrames = 42;   // a critical answer's hit picture and box
constexpr int kMostFramesToTheEnd = 600;  // the last blow to the reward: about 2 s

// All three enemies down; the battle's end is still to come.
bool fightToTheLastBlow(Driver& d) {
    if (!d.load("BattleScene") || !d.press("PressStartBattle")) return false;
    d.runFrames(kSummonFrames);
    auto* enemy = d.engine().scene()->findObjectOfType<MainEnemy>();
    if (!enemy) return false;
    for (int blows = 0; enemy->enemySeq <= 3; ++blows) {
        if (blows == 3) return false;
        enemy->currentHP = 1;
        d.key("w");
        d.runFrames(kCriticalHitFrames);
    }
    return true;
}

// The bytes of every file the game saves, as they stand on disk.
std::map<std::string, std::string> onDisk(Driver& d) {
    std::map<std::string, std::string> files;
    for (const char* name : {"player.ksv", "game.ksv", "stage.ksv", "guardian.ksv", "fragment.ksv",
                             "encyclopedia.ksv", "ability.ksv", "settings.json"}) {
        std::ifstream in(d.test().folder() / name, std::ios::binary);
        files[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

int changedFiles(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
    int changed = 0;
    for (const auto& [name, bytes] : after) changed += before.at(name) != bytes;
    return changed;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_BattleEndFrameOnDisk(benchmark::State& state) {
    std::vector<double> frames, commits;
    int files = 0;
    for (auto _ : state) {
        Driver::Options options;
        options.awaitSaves = false;  // the frame hands its unit over and goes on
        Driver d(options);
        DataFolder& folder = d.platform().files();
        if (folder.inMemoryOnly()) {
            state.SkipWithError("the data folder cannot be written");
            break;
        }
        storeGrasslandBattle();
        if (!fightToTheLastBlow(d)) {
            state.SkipWithError("the battle did not reach its end");
            break;
        }
        const int wins = SaveSystem::LoadPlayer().totalWIN;
        bool paid = false;
        for (int frame = 0; frame < kMostFramesToTheEnd && !paid; ++frame) {
            folder.waitForCommits();  // the writer idle: the frame meets no earlier unit
            const auto before = onDisk(d);
            const auto start = std::chrono::steady_clock::now();
            d.step();
            const auto stepped = std::chrono::steady_clock::now();
            folder.waitForCommits();
            const auto committed = std::chrono::steady_clock::now();
            paid = SaveSystem::LoadPlayer().totalWIN != wins;
            if (!paid) continue;
            const double frameSeconds = Seconds(stepped - start).count();
            state.SetIterationTime(frameSeconds);
            frames.push_back(frameSeconds * 1e3);
            commits.push_back(Seconds(committed - stepped).count() * 1e3);
            files = changedFiles(before, onDisk(d));
        }
        if (!paid) {
            state.SkipWithError("no frame paid the battle's reward");
            break;
        }
    }
    state.counters["frameMedianMs"] = median(frames);
    state.counters["frameMaxMs"] = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
    state.counters["commitMedianMs"] = median(commits);
    state.counters["files"] = files;
}
BENCHMARK(BM_BattleEndFrameOnDisk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
}  // namespace numeria
