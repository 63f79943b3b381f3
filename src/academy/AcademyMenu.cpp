/*
 * Runs the academy screen from the choice of a battle to the departure for it. Start finds the
 * pictures and texts by name, resets the choices and settles a reward left over from the last
 * exam; the exam panel fills after a delay. A set-up method then writes the chosen battle into
 * stored hand-over keys, and confirmedYESPopup reads the scene key back to decide what to charge
 * and which scene comes next. So a set-up has to run before the Yes, and the difficulty and ratio
 * choices before their set-up.
 */
#include "academy/AcademyMenu.h"

#include "engine/Log.h"
#include "engine/PictureHolder.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "data/SettingKeys.h"
#include "data/SpriteNames.h"
#include "save/SaveSystem.h"
#include "common/AddNewGuardian.h"
#include "common/BattleHandover.h"
#include "common/ElementSetters.h"
#include "common/SceneChange.h"
#include "common/Transition.h"
#include "academy/AcademyExams.h"

namespace numeria {
namespace {

using namespace academy;

// These words do three jobs: they complete the names looked up in Start, they are the values the
// difficulty methods accept, and their order gives the index into showMatch and showTraining.
constexpr std::array<std::string_view, 3> kDifficulties = {"Easy", "Normal", "Hard"};
// The order must stay + - × ÷, since setRatioTraining uses the index to pick both the ratio field
// and the row of buttons.
constexpr std::array<std::string_view, 4> kOperators = {"Plus", "Minus", "Multi", "Divide"};
constexpr std::array<int, 5> kRatios = {0, 25, 50, 75, 100};

// The last exam's reward: Legend Bun with Truth Chain, as the after-talk gives it.
constexpr int kLegendRewardSpecies = 161;
constexpr int kLegendRewardAbility = 96;
// "sel_nextGrade" while the last exam's after-talk is due, and once it is over.
constexpr std::string_view kLastExamWon = "SWIN";
constexpr std::string_view kNoExamLeft = "-";

void setSprite(PictureHolder* holder, std::string_view sprite) {
    if (holder) holder->setSprite(sprite);
}

template <class Value, class Values>
int indexOf(const Value& value, const Values& values) {
    // A value that is not listed gives -1. Callers test for it before the cast to size_t, which
    // would turn it into a huge index.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == value) return static_cast<int>(i);
    return -1;
}

// The hand-over keys all three battle kinds write alike: level 1 of the stadium, and
// no card or fragment chance of the academy's own.
void writeStadiumHandover(std::string_view difficulty, std::string_view enemy12, std::string_view enemy3,
                          int numberEnemy, const std::array<int, 4>& rates, int exp, int gold) {
    // The scene, next-grade and gem keys are not touched here. The set-ups write those themselves,
    // and a new battle kind must do so too or it inherits the last battle's values.
    handover::kLevel.set(1);
    handover::kStage.set("Stadium");
    handover::kDifficulty.set(difficulty);
    handover::kEnemy1.set(enemy12);
    handover::kEnemy2.set(enemy12);
    handover::kEnemy3.set(enemy3);
    handover::kCardRate1.set(0);
    handover::kCardRate2.set(0);
    handover::kCardRate3.set(0);
    handover::kFragmentRate3.set(0);
    handover::kRatePlus.set(rates[0]);
    handover::kRateMinus.set(rates[1]);
    handover::kRateMultiply.set(rates[2]);
    handover::kRateDivide.set(rates[3]);
    handover::kExp.set(exp);
    handover::kGold.set(gold);
    handover::kNumberEnemy.set(numberEnemy);
}

}  // namespace

void AcademyMenu::Start() {
    Scene& s = scene();
    showAcademyNextGrade = PictureHolder::find(s, "ShowAcademyNextGrade");
    showButtonStartExam = PictureHolder::find(s, "ShowButtonStartExam");
    showButtonStartTraining = PictureHolder::find(s, "ShowButtonStartTraining");
    for (std::size_t i = 0; i < kDifficulties.size(); ++i) {
        showMatch[i] = PictureHolder::find(s, "ShowMatch" + std::string(kDifficulties[i]));
        showTraining[i] = PictureHolder::find(s, "ShowTraining" + std::string(kDifficulties[i]));
    }
    for (std::size_t op = 0; op < kOperators.size(); ++op)
        for (std::size_t r = 0; r < kRatios.size(); ++r)
            showRatio[op][r] = PictureHolder::find(s, "ShowRatio" + std::string(kOperators[op]) + std::to_string(kRatios[r]));

    ExamTitle = s.find("ExamTitle");
    ExamReqDesc = s.find("ExamReqDesc");
    ExamCurrent = s.find("ExamCurrent");
    ExamReward = s.find("ExamReward");
    MatchDifficulty = s.find("MatchDifficulty");
    TrainingDifficulty = s.find("TrainingDifficulty");
    TrainingTotalRatio = s.find("TrainingTotalRatio");
    confirmationPopup = s.find("confirmationPopup");
    PopupDesc = s.find("PopupDesc");
    PopupOffer = s.find("PopupOffer");
    adMobEngine = s.findObjectOfType<AdMobEngine>();
    transition = s.findObjectOfType<Transition>();

    setShown(confirmationPopup, false);
    eligibleExam = false;
    trainingRatioPlus = trainingRatioMinus = trainingRatioMulti = trainingRatioDivide = 25;
    matchDifficulty = "Easy";
    trainingDifficulty = "Easy";
    setText(MatchDifficulty, "Match Difficulty: " + matchDifficulty);
    setText(TrainingDifficulty, "Training Difficulty: " + trainingDifficulty);
    // No academy battle has a rare encounter; the set-ups that do not write the key
    // rely on this.
    handover::kRareGuardian.set(handover::kNoRare);

    // This has to come before the player can choose a battle, because a set-up overwrites the
    // scene and next-grade keys that the check reads.
    giveAPendingLegendReward();
    openTransitionAfter(*this, transition, kOpenDelay);
    startRoutine(waitAnimation());
}

void AcademyMenu::giveAPendingLegendReward() {
    const bool marked = story_keys::kLegendRewardPending.get() == 1;
    // Covers a game closed before the talk set its mark: the stored scene is still the exam and
    // the next grade still says the last exam was won. Either key alone is not enough.
    const bool talkNeverBegun =
        handover::kCurScene.get() == handover::kSceneExam && handover::kNextGrade.get() == kLastExamWon;
    if (!marked && !talkNeverBegun) return;
    Log::line("ACADEMY: the last exam's reward guardian was never stored (the game closed before the talk ended); "
              "it is given now");
    addNewGuardian(kLegendRewardSpecies, kLegendRewardAbility);
    // Resetting both keys makes the gift happen once: on the next Start neither condition holds.
    handover::kNextGrade.set(kNoExamLeft);
    story_keys::kLegendRewardPending.set(0);
}

// The panel is filled as the screen opens, once a visit.
Routine AcademyMenu::waitAnimation() {
    co_await wait(kOpenDelay);
    fillExamPanel();
}

// [SECTION] Exam panel

void AcademyMenu::fillExamPanel() {
    // Disabled first, so that an unknown grade, which returns early, and an unmet requirement both
    // leave the button closed.
    setSprite(showButtonStartExam, sprite::kButtonDisable);
    const PlayerData player = SaveSystem::LoadPlayer();
    currentGrade = player.grade;
    currentWIN = player.totalWIN;
    const auto counter = [&player](std::size_t i) { return i < player.answerTRUE.size() ? player.answerTRUE[i] : 0; };
    currentTRUEPlus = counter(0);
    currentTRUEMinus = counter(1);
    currentTRUEMulti = counter(2);
    currentTRUEDivide = counter(3);
    setText(ExamTitle, examTitleText(currentGrade));

    const ExamPanel* panel = examPanelForGrade(currentGrade);
    if (!panel) {
        Log::line("ACADEMY: the player's grade \"" + currentGrade + "\" has no exam; the exam stays closed");
        return;
    }
    const std::array<int, 4> counters = {currentTRUEPlus, currentTRUEMinus, currentTRUEMulti, currentTRUEDivide};
    setSprite(showAcademyNextGrade, panel->nextCard);
    setText(ExamReqDesc, panel->reqDesc);
    setText(ExamCurrent, examRecordText(*panel, currentWIN, counters));
    setText(ExamReward, panel->reward);
    // For grade "D", 50 wins open the exam and 49 do not. For "S" the requirement is Never, so the
    // button stays disabled although the panel texts are filled.
    if (isExamOpen(*panel, currentWIN, counters)) {
        setSprite(showButtonStartExam, sprite::kButtonEnable);
        eligibleExam = true;
    }
}

// [SECTION] Set-ups

void AcademyMenu::askConfirmation(const std::string& question) {
    setShown(confirmationPopup, true);
    setText(PopupDesc, question);
}

void AcademyMenu::setExamBattleData() {
    const ExamBattle* exam = examBattleForGrade(currentGrade);
    if (!exam) return;  // only "E" to "A" have an exam, and the panel opens no other
    handover::kCurScene.set(handover::kSceneExam);
    askConfirmation(examQuestion(exam->examGrade));
    writeStadiumHandover(exam->difficulty, "blank", exam->boss, handover::kOnlyLastEnemy, exam->rates, exam->exp,
                         exam->gold);
    handover::kGem.set(exam->gems);
    handover::kRareGuardian.set(handover::kNoRare);
    handover::kNextGrade.set(exam->examGrade);
}

bool AcademyMenu::setMatchBattleData() {
    bool result = true;
    if (matchCategory == "matchAds") {
        handover::kCurScene.set(handover::kSceneMatch);
        if (adMobEngine) {
            result = adMobEngine->ShowVideoRewardAd("Match");
        } else {
            result = false;
        }
        if (result) header_keys::kCountMatch.set(header_keys::kCountMatch.get() + 1);
    } else if (matchCategory == "matchEnergy") {
        handover::kCurScene.set(handover::kSceneMatch);
        askConfirmation(matchQuestion(matchDifficulty));
    }
    // Runs for both ways of paying, even when no video was shown, so a caller has to go by the
    // returned result and not by the stored keys.
    writeStadiumHandover(matchDifficulty, "random", "random", handover::kAllThreeEnemies, {25, 25, 25, 25}, 0, 0);
    handover::kNextGrade.set("");
    // A roll of 4 stores 4 gems and a roll of 8 stores none. The prize is drawn at set-up, so
    // asking again after a No rolls anew.
    handover::kGem.set(matchGemsForRoll(Random::range(1, 11)));
    return result;
}

void AcademyMenu::setTrainingBattleData() {
    const std::array<int, 4> ratios = trainingRatios();
    // Leaves before a key is written or the popup opens: shares of 50, 25, 25 and 25 make 125 and
    // are turned away, while 50, 0, 25 and 25 pass.
    if (!ratiosAddUp(ratios)) return;  // the disabled start button and the total say why
    handover::kCurScene.set(handover::kSceneTraining);
    askConfirmation(trainingQuestion(trainingDifficulty, ratios));
    writeStadiumHandover(trainingDifficulty, "endless", "endless", handover::kAllThreeEnemies, ratios, 0, 0);
    handover::kNextGrade.set("");
    handover::kGem.set(0);
}

// [SECTION] Confirmation

bool AcademyMenu::chargeEnergy(int points) {
    // The record is loaded afresh because the energy may have changed since the popup opened. With
    // a cost of 10, an energy of 10 passes and leaves 0, while 9 swaps the confirmation for the
    // offer popup.
    const int energy = SaveSystem::LoadPlayer().energy;
    if (energy < points) {
        Log::line("ACADEMY: the battle costs " + std::to_string(points) + " energy and " + std::to_string(energy) +
                  " is left; nothing is charged");
        setShown(confirmationPopup, false);
        setShown(PopupOffer, true);
        return false;
    }
    SaveSystem::PlayerStatusChanges({.energy = -points});
    return true;
}

void AcademyMenu::confirmedYESPopup() {
    // Must stay ahead of chargeEnergy, or a second Yes during the scene change would pay again.
    if (isLeavingScene(*this)) {
        Log::line("ACADEMY: the academy is already leaving; a second Yes or a video's reward changes nothing");
        return;
    }
    const std::string curScene = handover::kCurScene.get();
    if (curScene == handover::kSceneExam) {
        if (!chargeEnergy(kExamEnergy)) return;
        changeScene(*this, transition, SceneId::Dialog);  // the exam's talk leads into the battle
        return;
    }
    // The order of the tests matters because chargeEnergy has a side effect: it may run only for a
    // match paid with energy. A match by video and a training fall through to the battle without a
    // charge.
    if (curScene == handover::kSceneMatch && matchCategory == "matchEnergy" && !chargeEnergy(kMatchEnergy)) return;
    changeScene(*this, transition, SceneId::Battle);
}

void AcademyMenu::confirmedNOPopup() { setShown(confirmationPopup, false); }

// [SECTION] Choices

void AcademyMenu::setDifficultyMatch(std::string_view selDif) {
    // All three buttons go back to enabled first, so at most one shows as selected. An unknown
    // name then leaves none selected and keeps the earlier difficulty.
    for (PictureHolder* b : showMatch) setSprite(b, sprite::kButtonEnable);
    const int i = indexOf(selDif, kDifficulties);
    if (i < 0) return;
    matchDifficulty = std::string(selDif);
    setSprite(showMatch[static_cast<std::size_t>(i)], sprite::kButtonSelected);
    setText(MatchDifficulty, "Match Difficulty: " + matchDifficulty);
}

void AcademyMenu::setDifficultyTraining(std::string_view selDif) {
    for (PictureHolder* b : showTraining) setSprite(b, sprite::kButtonEnable);
    const int i = indexOf(selDif, kDifficulties);
    if (i < 0) return;
    trainingDifficulty = std::string(selDif);
    setSprite(showTraining[static_cast<std::size_t>(i)], sprite::kButtonSelected);
    setText(TrainingDifficulty, "Training Difficulty: " + trainingDifficulty);
}

void AcademyMenu::setRatioTraining(std::string_view selOper, int selRatio) {
    const int op = indexOf(selOper, kOperators);
    if (op >= 0) {
        int* ratios[] = {&trainingRatioPlus, &trainingRatioMinus, &trainingRatioMulti, &trainingRatioDivide};
        *ratios[op] = selRatio;
        auto& buttons = showRatio[static_cast<std::size_t>(op)];
        for (PictureHolder* b : buttons) setSprite(b, sprite::kButtonEnable);
        const int r = indexOf(selRatio, kRatios);
        if (r >= 0) setSprite(buttons[static_cast<std::size_t>(r)], sprite::kButtonSelected);
    }
    // Runs even for an unknown operator, so the total and the start button follow the stored
    // shares. Raising Plus to 50 from the opening 25s shows 125% and disables the button; lowering
    // Minus to 0 after that brings back 100% and enables it.
    const std::array<int, 4> ratios = trainingRatios();
    setSprite(showButtonStartTraining, sprite::kButtonEnable);
    setText(TrainingTotalRatio, std::to_string(ratioTotal(ratios)) + "%");
    if (!ratiosAddUp(ratios)) setSprite(showButtonStartTraining, sprite::kButtonDisable);
}

}  // namespace numeria
