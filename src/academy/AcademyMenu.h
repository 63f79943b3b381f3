// AcademyMenu: the academy's logic: the exam panel, the three battle set-ups, the
// confirmation and the match and training choices.
//
// One second after the scene starts it opens the transition and fills the exam panel
// from the player record (AcademyExams.h): the grade, what the next exam asks, the
// player's record and the reward, and whether the exam is open. Each set-up writes the
// battle hand-over (common/BattleHandover.h) and asks in the confirmation popup:
//
//   exam      the boss of the player's grade, "cur_scene" "battle_exam"; Yes spends
//             10 energy and leads to the dialog scene, whose talk leads into the battle
//   match     three random monsters at the chosen difficulty, a gem roll; paid with 3
//             energy (the popup's Yes) or with a rewarded video (no popup: the video's
//             reward is the Yes; the daily video counter counts every video shown)
//   training  three practice enemies with the chosen operator shares; free, and only
//             when the shares make 100%
//
// A written hand-over stays stored after No; the next set-up overwrites it.
//
// The Yes is the one way out of the academy into a battle: once the transition has
// closed a second Yes (a double tap, a video reward arriving meanwhile) changes
// nothing, and the energy is tested again just before it is charged, so a Yes never
// leaves the energy negative.
//
// The last exam's reward guardian: the dialog marks it pending when the after-talk of
// the last exam begins and clears the mark when it stores the guardian. A game closed
// in between (or before the talk began, with "sel_nextGrade" still "SWIN") would lose
// it, so the academy gives a pending one when it starts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "common/AdMobEngine.h"

namespace numeria {

class Element;
class PictureHolder;
class Transition;

class AcademyMenu : public Component, public AcademyMatchReward {
public:
    // Picture holders, found by role at Start.
    PictureHolder* showAcademyNextGrade = nullptr;
    PictureHolder* showButtonStartExam = nullptr;
    PictureHolder* showButtonStartTraining = nullptr;
    std::array<PictureHolder*, 3> showMatch{};     // Easy, Normal, Hard
    std::array<PictureHolder*, 3> showTraining{};  // Easy, Normal, Hard
    // The twenty ratio buttons: by operator (Plus, Minus, Multi, Divide), then ratio
    // 0, 25, 50, 75, 100.
    std::array<std::array<PictureHolder*, 5>, 4> showRatio{};

    Element* ExamTitle = nullptr;
    Element* ExamReqDesc = nullptr;
    Element* ExamCurrent = nullptr;
    Element* ExamReward = nullptr;
    Element* MatchDifficulty = nullptr;
    Element* TrainingDifficulty = nullptr;
    Element* TrainingTotalRatio = nullptr;
    Element* confirmationPopup = nullptr;
    Element* PopupDesc = nullptr;
    Element* PopupOffer = nullptr;  // the not-enough-energy popup, for a Yes that finds the energy gone

    bool eligibleExam = false;
    std::string currentGrade;
    int currentWIN = 0;
    int currentTRUEPlus = 0, currentTRUEMinus = 0, currentTRUEMulti = 0, currentTRUEDivide = 0;
    std::string matchDifficulty = "Easy";
    std::string trainingDifficulty = "Easy";
    int trainingRatioPlus = 25, trainingRatioMinus = 25, trainingRatioMulti = 25, trainingRatioDivide = 25;
    std::string matchCategory;  // "matchEnergy" or "matchAds", set by the controller

    Transition* transition = nullptr;
    AdMobEngine* adMobEngine = nullptr;

    void Start() override;

    // [SECTION] Set-ups
    void setExamBattleData();
    bool setMatchBattleData();  // false only when a video was asked for and none was shown
    void setTrainingBattleData();

    // [SECTION] Confirmation: the popup's Yes, and the reward of a "Match" video
    void confirmedYESPopup() override;
    void confirmedNOPopup();

    // [SECTION] Choices
    void setDifficultyMatch(std::string_view selDif);
    void setDifficultyTraining(std::string_view selDif);
    void setRatioTraining(std::string_view selOper, int selRatio);

    std::array<int, 4> trainingRatios() const {
        return {trainingRatioPlus, trainingRatioMinus, trainingRatioMulti, trainingRatioDivide};
    }

private:
    Routine waitAnimation();
    void fillExamPanel();
    void giveAPendingLegendReward();
    bool chargeEnergy(int points);
    void askConfirmation(const std::string& question);
};

}  // namespace numeria
