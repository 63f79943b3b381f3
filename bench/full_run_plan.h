// FullRunPlan: the full run as its shared description file holds it (the end-to-end
// script reads the same file): the chapters, the training after a lost level, the
// levels to earn right answers on, the grades' ranks, and the run's steps in order.
// Each player plays the steps with its own code.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace numeria {

struct FullRunPlan {
    struct Chapter {
        std::string flag;   // the stage's flag on the quest map
        int progressAfter;  // the game progress once its boss is won
    };
    // A level to earn right answers on: its questions' shares of +, -, x and / and its
    // three enemies' HP together.
    struct AnswerLevel {
        std::string flag;
        int level;
        std::array<int, 4> shares;
        int hp;
    };
    enum class Action { Tutorials, FreeDraw, Chapter, Purchase, Enhance, Exam, RareDraws, EquipBestAndTrain,
                        MergeFragments };
    struct Step {
        Action action;
        int chapter = 0;       // the chapter played, or the one whose boss gives the fragments
        std::string card;      // the card bought
        std::string from, to;  // the grades of an exam
    };

    std::vector<Chapter> chapters;  // chapter N at N - 1
    int trainingAfterLoss = 0;
    std::vector<AnswerLevel> answerLevels;
    std::map<std::string, int> gradeRank;  // by the grade card's sprite
    std::vector<Step> steps;

    const Chapter& chapter(int number) const { return chapters.at(static_cast<std::size_t>(number - 1)); }
};

// Reads a run's description; throws, naming what is wrong, when it cannot be played.
FullRunPlan readFullRunPlan(const std::string& path);

// The run the end-to-end script plays, in the source tree.
std::string standardFullRunFile();

}  // namespace numeria
