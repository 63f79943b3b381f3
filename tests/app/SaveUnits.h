// SaveUnits: plays one change of the player's holdings (a battle's end, a purchase, a
// talk's reward) on a real data folder, and ends the game in the middle of it, to show
// that a restart finds everything as it was before or everything as it is after.
//
// A change is played on a copy of a prepared folder: reach() brings the game to the
// moment before it, change() makes it, to where all of it is stored. The recorded run
// plays it whole and keeps the folder's files after each frame; a cut run lets only so
// many file-system steps through (DataFolder::cutAfterSteps) before everything stops,
// as a kill would; a killed run plays it in a child process and kills it. Each is then
// restarted on its folder, which finishes or drops what the crash left.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Driver.h"
#include "data/SettingKeys.h"
#include "engine/SaveJournal.h"
#include "engine/Settings.h"
#include "save/SaveSystem.h"

namespace numeria::save_units {

namespace fs = std::filesystem;

struct Change {
    std::string name;
    std::function<void()> store;         // the save files before it (on a bound platform)
    std::function<void(Driver&)> reach;  // up to the moment before the change
    std::function<void(Driver&)> change;
    // A change that takes several frames (a talk whose reward comes at its end) has
    // marks that say what is still owed: resume() plays a restart's way back to where
    // the game settles what they owe (the academy's next visit). Each of its frames
    // must then resume to the same goods. Empty: the change is one frame's.
    std::function<void(Driver&)> resume = {};
};

// Test names and failures name the change, not its bytes.
inline void PrintTo(const Change& c, std::ostream* out) { *out << c.name; }

// Every file in a folder, by name.
using FolderState = std::map<std::string, std::string>;

inline FolderState readFolder(const fs::path& folder) {
    FolderState state;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        state[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return state;
}

// Names a crash may leave and a start must clear away.
inline std::string leftovers(const FolderState& state) {
    std::string names;
    for (const auto& [name, bytes] : state)
        if (name == journal::kFileName || name.ends_with(journal::kTemporarySuffix)) names += " " + name;
    return names;
}

// What the player holds, on one line: the figures a crash must never split.
inline std::string holdingsIn(const fs::path& folder) {
    HeadlessPlatform::Options options;
    options.folder = folder;
    HeadlessPlatform platform(options);
    std::ostringstream out;
    const PlayerData p = SaveSystem::LoadPlayer();
    out << "gold " << p.gold << ", gems " << p.gem << ", grade " << p.grade << ", slots " << p.maxSlot;
    const GameData game = SaveSystem::LoadGameProgress();
    out << ", progress " << game.progress << ", tickets " << game.item1;
    const StageLevelData stages = SaveSystem::LoadStageProgress();
    out << ", stages " << stages.stageLevel1 << stages.stageDifficulties1 << " " << stages.stageLevel2
        << stages.stageDifficulties2 << " " << stages.stageLevel3 << stages.stageDifficulties3;
    out << ", guardians";
    for (const GuardianOwn& g : SaveSystem::LoadGuardianPlayer().guardiansOwn)
        out << " " << g.id << (g.isEquip ? "*" : "") << ":" << g.curExp << "+" << g.plusStat << "/" << g.abilityId1;
    out << ", fragments";
    for (const FragmentOwn& f : SaveSystem::LoadFragment().fragmentOwn) out << " " << f.id << "x" << f.count;
    out << ", encyclopedia";
    for (const GuardianRecord& r : SaveSystem::LoadGuardianRecord().guardianRecord)
        out << " " << r.id << "x" << r.total << (r.isReceived ? "!" : "");
    // What refills with time, and the marks and counters that go with the goods.
    out << " | energy " << p.energy << ", videos " << header_keys::kCountReward.get() << "/" << header_keys::kCountRevive.get() << "/"
        << header_keys::kCountMatch.get();
    out << ", free draws " << summon_keys::kNextNormal.get() << " " << summon_keys::kNextRare.get();
    out << ", exam " << handover::kCurScene.get() << " " << handover::kNextGrade.get() << " pending "
        << story_keys::kLegendRewardPending.get();
    return out.str();
}

// The goods alone: what a resumed change must end with, however the clock stood.
inline std::string goodsOf(const std::string& holdings) { return holdings.substr(0, holdings.find(" | ")); }

inline void writeFolder(const fs::path& folder, const FolderState& state) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : state) std::ofstream(folder / name, std::ios::binary) << bytes;
}

inline std::string holdingsOf(const FolderState& state, const fs::path& scratch) {
    writeFolder(scratch, state);
    return holdingsIn(scratch);
}

// A restart on the folder: what it holds once the start has dealt with the crash.
inline FolderState restart(const fs::path& folder) {
    HeadlessPlatform::Options options;
    options.folder = folder;
    HeadlessPlatform platform(options);
    return readFolder(folder);
}

class SaveUnits : public ::testing::Test {
protected:
    fs::path root = makeTemporaryFolder("numeria-save-units");
    fs::path start = root / "start";
    fs::path run = root / "run";
    fs::path scratch = root / "scratch";

    ~SaveUnits() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    void prepare(const Change& c) {
        fs::remove_all(start);
        HeadlessPlatform::Options options;
        options.folder = start;
        HeadlessPlatform platform(options);
        platform.keepFolder();
        // The new game's files, so that the change finds them all.
        (void)SaveSystem::LoadPlayer();
        (void)SaveSystem::LoadGameProgress();
        (void)SaveSystem::LoadStageProgress();
        (void)SaveSystem::LoadGuardianPlayer();
        (void)SaveSystem::LoadFragment();
        (void)SaveSystem::LoadGuardianRecord();
        c.store();
    }

    Driver::Options onRunFolder() {
        fs::remove_all(run);
        fs::copy(start, run);
        Driver::Options options;
        options.platform.folder = run;
        return options;
    }

    // The folder before the change, after each of its frames, and once the game ended.
    struct Recorded {
        std::vector<FolderState> states;
        int steps = 0;  // file-system steps the change took
    };
    Recorded record(const Change& c) {
        Recorded r;
        bool watching = false;
        {
            Driver d(onRunFolder());
            d.watchFrames(nullptr, [&] {
                if (!watching) return;
                FolderState now = readFolder(run);
                if (now != r.states.back()) r.states.push_back(std::move(now));
            });
            c.reach(d);
            r.states.push_back(readFolder(run));
            watching = true;
            const int before = d.platform().files().stepsTaken();
            c.change(d);
            r.steps = d.platform().files().stepsTaken() - before;
            watching = false;
        }
        FolderState last = readFolder(run);
        if (last != r.states.back()) r.states.push_back(std::move(last));
        return r;
    }

    // The change cut after `steps` file-system steps, then a restart.
    FolderState cutAndRestart(const Change& c, int steps) {
        {
            Driver d(onRunFolder());
            c.reach(d);
            d.platform().files().cutAfterSteps(steps);
            c.change(d);
        }
        return restart(run);
    }

    // The holdings of each recorded state, with the repeats of a frame that changed
    // other things left out.
    std::vector<std::string> holdingsSteps(const Recorded& r) {
        std::vector<std::string> steps;
        for (const FolderState& state : r.states) {
            std::string h = holdingsOf(state, scratch);
            if (steps.empty() || steps.back() != h) steps.push_back(std::move(h));
        }
        return steps;
    }

    // The goods once a restart on `state` has played the change's way back.
    std::string resumedGoods(const Change& c, const FolderState& state) {
        writeFolder(scratch, state);
        {
            Driver::Options options;
            options.platform.folder = scratch;
            Driver d(options);
            c.resume(d);
        }
        return goodsOf(holdingsIn(scratch));
    }

    // Plays the change in a child killed `delay` after it reached the change (none: to
    // its end); returns how long the change took when it was not killed.
    std::chrono::steady_clock::duration playKilled(const Change& c, std::optional<std::chrono::microseconds> delay) {
        const Driver::Options options = onRunFolder();
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            {
                Driver d(options);
                c.reach(d);
                (void)!write(ends[1], "r", 1);
                c.change(d);
            }
            (void)!write(ends[1], "d", 1);
            _exit(0);
        }
        close(ends[1]);
        char signal = 0;
        EXPECT_EQ(read(ends[0], &signal, 1), 1) << "the child never reached the change";
        const auto reached = std::chrono::steady_clock::now();
        std::chrono::steady_clock::duration took{};
        if (delay) {
            std::this_thread::sleep_for(*delay);
            kill(child, SIGKILL);
        } else if (read(ends[0], &signal, 1) == 1) {
            took = std::chrono::steady_clock::now() - reached;
        }
        close(ends[0]);
        waitpid(child, nullptr, 0);
        return took;
    }
};

}  // namespace numeria::save_units
