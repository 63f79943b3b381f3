// FullRunPlayer: a new game played through the driver from the logo to the end of the
// story, as the end-to-end script plays it through the program's line protocol; both
// play the steps of one description of the run (FullRunPlan), each with its own code.
//
// The opening's dialogs and both tutorial battles; a free draw; the six story
// chapters' battles from the quest map with their dialogs; a card bought in the shop;
// an enhancement; rare draws and the guardian of the highest grade equipped and
// trained on the levels won; every grade exam from D to S, its wins or right answers
// earned on the map first; eight fragments of one species merged. Every question is
// read from the question band; a won battle's +50% video is watched, a lost one is
// revived once, and a level still lost is tried again after training. The same seed
// and clock start give the same run.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "app/Driver.h"
#include "engine/Clock.h"
#include "full_run_plan.h"

namespace numeria {

class FullRunPlayer {
public:
    // Reads the run from its description file; a file that cannot be played is the
    // failure every play reports.
    explicit FullRunPlayer(Driver& d, const std::string& runFile = standardFullRunFile());

    // The seed and clock start of the end-to-end script, so that a benchmark plays the
    // run it plays.
    static HeadlessPlatform::Options platformOptions() {
        HeadlessPlatform::Options options;
        options.seed = 7;
        options.start = Clock::fromCivil(2026, 3, 2, 9, 0, 0);
        return options;
    }

    // Plays the whole run; false, with failure() set, at the first step that goes wrong.
    bool play();
    // Plays the opening and then the run's first chapter.
    bool playFirstChapter();
    const std::string& failure() const { return failure_; }
    int battles() const { return battles_; }

private:
    struct Level {
        std::string flag;
        int level = 1;
        bool operator==(const Level&) const = default;
    };
    struct Owned {
        int page = 1, slot = 1, grade = 0;
        long strength = 0;
        bool equipped = false;
        std::string name;
    };

    // The run's steps.
    template <class Steps>
    bool attempt(const Steps& steps);  // false, with failure_ set, when a step stops
    void opening();  // the steps before the first chapter: logo to city, the free draw
    void playSteps(std::size_t from, std::size_t to);
    void playStep(const FullRunPlan::Step& step);
    std::size_t firstChapterStep() const;

    // Scenes, taps and the transition.
    void tap(const std::string& element);
    void press(const std::string& operation);
    void settle();
    void reach(const std::string& scene, double seconds = 10);
    void toCity();
    void goToMap();
    void tell();

    // Battles.
    void answerOnce();
    bool fight(int tutorial = -1);
    bool fightAfterTalk();
    bool battleLevel(const Level& level);
    void train(int battles);
    void trainUp();
    void winLevel(const Level& level);
    void tutorials();               // from the logo through both tutorial battles to the city
    void playChapter(int chapter);  // by its number, from 1

    // Hub screens.
    bool drawOnce(const std::string& button);
    void freeDraw();
    void rareDraws();
    void shopPurchase(const std::string& name);
    void enhance();
    std::vector<Owned> guardians(bool stay = false);
    bool equipBest();
    std::string academy();
    void gradeExam(const std::string& grade, const std::string& next);
    void earnAnswers(const std::vector<int>& counts, int number);
    void mergeFragments(const std::string& bossFlag);

    Driver& d_;
    FullRunPlan plan_;
    std::string failure_;
    int battles_ = 0;
    std::vector<Level> ladder_;  // the levels won, in the order first won
    int rung_ = 0;               // the ladder's level the guardian trains on next
};

}  // namespace numeria
