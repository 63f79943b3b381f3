/*
 * Turns the JSON description of a run into a FullRunPlan and checks it on the way, so that a bad
 * description ends in an exception instead of a half-filled plan. Chapters are read before steps,
 * since each step's chapter number is checked against how many chapters were read. A missing key
 * or a wrong type raises the JSON library's own exception.
 */
#include "full_run_plan.h"

#include <fstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace numeria {
namespace {

using Action = FullRunPlan::Action;

// The steps' names in the description file.
const std::pair<const char*, Action> kActions[] = {
    {"tutorials", Action::Tutorials},
    {"free_draw", Action::FreeDraw},
    {"chapter", Action::Chapter},
    {"purchase", Action::Purchase},
    {"enhance", Action::Enhance},
    {"exam", Action::Exam},
    {"rare_draws", Action::RareDraws},
    {"equip_best_and_train", Action::EquipBestAndTrain},
    {"merge_fragments", Action::MergeFragments},
};

FullRunPlan::Step stepFrom(const nlohmann::json& j, std::size_t chapterCount) {
    const std::string name = j.at("do").get<std::string>();
    FullRunPlan::Step step{};
    // Kept apart from step.action, whose zero value is already a real action (Tutorials): without
    // the flag an unknown name would pass as that step.
    bool known = false;
    for (const auto& [actionName, action] : kActions)
        if (name == actionName) step.action = action, known = true;
    if (!known) throw std::runtime_error("a step of the run is not known: " + name);
    switch (step.action) {
        case Action::Chapter: step.chapter = j.at("chapter").get<int>(); break;
        case Action::MergeFragments: step.chapter = j.at("boss_of_chapter").get<int>(); break;
        case Action::Purchase: step.card = j.at("card").get<std::string>(); break;
        case Action::Exam:
            step.from = j.at("from").get<std::string>();
            step.to = j.at("to").get<std::string>();
            break;
        default: break;
    }
    const bool namesChapter = step.action == Action::Chapter || step.action == Action::MergeFragments;
    // Chapter numbers count from 1 and FullRunPlan::chapter() looks up number - 1, so 0 is refused
    // here as well as a number past the last chapter.
    if (namesChapter && (step.chapter < 1 || static_cast<std::size_t>(step.chapter) > chapterCount))
        throw std::runtime_error("a " + name + " step names no chapter of the run");
    return step;
}

}  // namespace

FullRunPlan readFullRunPlan(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the run's description " + path);
    const nlohmann::json j = nlohmann::json::parse(in);
    FullRunPlan plan;
    for (const auto& c : j.at("chapters")) {
        // Holds chapter N at index N - 1: with one chapter stored, the next entry must say 2, so a
        // gap, a repeat or a swap throws.
        if (c.at("chapter").get<std::size_t>() != plan.chapters.size() + 1)
            throw std::runtime_error("the run's chapters are not numbered 1, 2, ... in order");
        plan.chapters.push_back({c.at("flag").get<std::string>(), c.at("progress_after").get<int>()});
    }
    plan.trainingAfterLoss = j.at("training_after_loss").get<int>();
    for (const auto& a : j.at("answer_levels"))
        plan.answerLevels.push_back({a.at("flag").get<std::string>(), a.at("level").get<int>(),
                                     a.at("shares").get<std::array<int, 4>>(), a.at("hp").get<int>()});
    plan.gradeRank = j.at("grade_rank").get<std::map<std::string, int>>();
    for (const auto& s : j.at("steps")) plan.steps.push_back(stepFrom(s, plan.chapters.size()));
    return plan;
}

std::string standardFullRunFile() { return NUMERIA_FULL_RUN_FILE; }

}  // namespace numeria
