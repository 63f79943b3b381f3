// A new game played headless from the logo through the opening, both tutorial battles
// and the first story chapters, as the end-to-end script plays it: every dialog tapped
// through, every question read from the question band and typed on the pad, lost
// fights revived by the stand-in video. It reports how many times faster than real time
// the run goes (game seconds over wall seconds; goal at least 2000) and the process's
// peak memory (goal under 30 MB). The wall-clock figure includes the save files'
// writes (each flushed to disk), so it depends on the disk; the CPU figure does not.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

#include "app/Driver.h"
#include "support/QuestionOnScreen.h"
#include "engine/Engine.h"

namespace numeria {
namespace {

class Player {
public:
    explicit Player(Driver& d) : d_(d) {}
    bool ok = true;

    bool reach(const std::string& scene, double seconds = 10) {
        for (int f = 0; f < static_cast<int>(seconds * 60) && d_.sceneName() != scene; ++f) d_.step();
        if (d_.sceneName() != scene) return ok = false;
        d_.runFor(0.8);
        return true;
    }
    void tell() {
        d_.runFor(1.0);
        for (int i = 0; i < 20000 && d_.sceneName() == "DialogScene"; ++i) {
            if (d_.shown("DialogBox")) d_.tap("DialogBox");
            d_.runFor(0.05);
        }
    }
    void answerOnce() {
        const std::optional<int> right = rightAnswerOnScreen(d_);
        if (!right) {
            d_.runFor(0.1);
            return;
        }
        for (char c : std::to_string(*right < 0 ? -*right : *right)) d_.tap(std::string("AnswerPad/Button") + c);
        if (*right < 0) d_.tap("AnswerPad/ButtonMinus");
        if (d_.text("QuestionBand/Answer") != std::to_string(*right)) {
            for (int i = 0; i < 8 && !d_.text("QuestionBand/Answer").empty(); ++i) d_.tap("AnswerPad/ButtonDelete");
            d_.runFor(0.1);
            return;
        }
        d_.tap("AnswerPad/ButtonOK");
        for (int i = 0; i < 40 && !d_.text("QuestionBand/Answer").empty() && !d_.shown("PopupResult"); ++i)
            d_.runFor(0.1);
    }
    // One battle from its start screen to its result; true for a win.
    bool fight(int tutorial) {
        d_.runFor(1.0);
        d_.press("PressStartBattle");
        d_.runFor(3.5);
        if (tutorial >= 0) {
            for (int i = 0; i < 400 && d_.shown("ShowTutorial"); ++i) {
                if (tutorial == 1 && d_.shown("ArrowSkill")) {
                    d_.runFor(0.5);
                    d_.tap("ButtonUseSkill");
                    break;
                }
                d_.tap("TutorialPanel");
                d_.runFor(0.1);
            }
        }
        int revives = 0;
        for (int n = 0; n < 6000; ++n) {
            if (d_.shown("PopupResult")) {
                d_.runFor(1.0);
                if (d_.text("PopupResultTitle") == "BATTLE WIN!" || revives == 5 || !d_.shown("ButtonRewardRevive"))
                    break;
                ++revives;
                d_.test().ads().setOutcome(StandInAdNetwork::Outcome::Reward);
                d_.tap("ButtonRewardRevive");
                for (int i = 0; i < 200 && d_.shown("PopupResult"); ++i) d_.runFor(0.1);
                d_.runFor(3.5);
                continue;
            }
            if (tutorial < 0 && d_.shown("ButtonUseSkill")) d_.tap("ButtonUseSkill");
            answerOnce();
        }
        d_.runFor(1.0);
        return d_.text("PopupResultTitle") == "BATTLE WIN!";
    }
    void level(const std::string& flag, int level) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            if (attempt || level == 8) d_.jumpClock(86400);
            d_.jumpClock(3600);
            if (d_.sceneName() != "MapScene") {
                if (d_.sceneName() != "CityScene") {
                    d_.press(d_.sceneName() == "MapScene" ? "toCity" : "goToCity");
                    reach("CityScene");
                }
                d_.tap("ToMap");
                reach("MapScene");
            }
            d_.runFor(0.5);
            d_.tap(flag);
            d_.runFor(0.3);
            if (level != 1) d_.tap("buttonLevel" + std::to_string(level));
            d_.tap("buttonBattle");
            for (int i = 0; i < 100 && d_.sceneName() != "DialogScene" && d_.sceneName() != "BattleScene"; ++i)
                d_.runFor(0.1);
            if (d_.sceneName() == "DialogScene") tell();
            if (!reach("BattleScene")) return;
            const bool won = fight(-1);
            d_.tap("ButtonResult");
            d_.runFor(0.5);
            if (won) return;
            reach("MapScene");
            if (level > 1)
                for (int i = 0; i < 2; ++i) {
                    this->level(flag, level - 1);
                    reach("MapScene");
                }
        }
        ok = false;
    }
    void play(int chapters) {
        static const char* const kFlags[] = {"flagStage1_grassland", "flagStage2_forest", "flagStage3_river",
                                             "flagStage4_desert",    "flagStage5_ruins",  "flagStage6_volcano"};
        d_.load("LogoStoryScene");
        if (!reach("CoverScene", 120)) return;
        d_.press("clickFromCover");
        if (!reach("DialogScene", 120)) return;
        for (int tutorial = 0; tutorial < 2; ++tutorial) {
            tell();
            if (!reach("BattleScene") || !fight(tutorial)) {
                ok = false;
                return;
            }
            d_.tap("ButtonResult");
            reach("DialogScene");
        }
        tell();
        reach("CityScene");
        for (int n = 0; n < chapters && ok; ++n) {
            for (int l = 1; l <= 8 && ok; ++l) {
                level(kFlags[n], l);
                for (int i = 0; i < 100 && d_.sceneName() == "BattleScene"; ++i) d_.runFor(0.1);
                if (l < 8) reach("MapScene");
            }
            reach("DialogScene");
            tell();
            reach("CityScene");
        }
    }

private:
    Driver& d_;
};

void BM_FullRun(benchmark::State& state) {
    const int chapters = static_cast<int>(state.range(0));
    double gameSeconds = 0, wallSeconds = 0, cpuSeconds = 0;
    bool ok = true;
    for (auto _ : state) {
        HeadlessPlatform::Options options;
        options.seed = 7;
        // Saves on disk as a real run keeps them, or in memory (the run's own speed,
        // without the disk's).
        options.memoryOnly = state.range(1) != 0;
        Driver driver(Driver::Options{options, true});
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        Player player(driver);
        player.play(chapters);
        cpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += static_cast<double>(driver.engine().time().frame) / 60.0;
        ok = ok && player.ok;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["gameSeconds"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["timesRealTime"] = gameSeconds / wallSeconds;
    state.counters["timesRealTimeCpu"] = gameSeconds / cpuSeconds;
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["playedThrough"] = ok;
}
BENCHMARK(BM_FullRun)->Args({3, 0})->Args({3, 1})->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace numeria
