// The ways out of the battle scene, and the result button that picks one by progress.
#include <string>
#include <vector>

#include "battle/TouchController.h"
#include "engine/Element.h"
#include "engine/Log.h"
#include "data/SettingKeys.h"
#include "data/StoryStep.h"
#include "save/SaveSystem.h"
#include "common/SceneChange.h"

namespace numeria {
namespace {

void setClicked(Animator* animator) {
    if (animator) animator->setBool("isClicked", true);
}

// After a story boss's first fall the dialog scene tells of it.
bool isStoryEventDue(int progress) {
    const auto step = storyStepOf(progress);
    const auto stage = step ? stageStepOf(*step) : std::nullopt;
    return stage && stage->event == StageEvent::AfterBoss;
}

bool isWonGradeExam(const std::string& nextGrade) {
    return nextGrade == "DWIN" || nextGrade == "CWIN" || nextGrade == "BWIN" || nextGrade == "AWIN" ||
           nextGrade == "SWIN";
}

}  // namespace

void TouchController::toHome() {
    if (isLeavingScene(*this)) return;
    setClicked(circleHomeAnimate);
    changeScene(*this, transition, SceneId::Home, SceneWait::shortThenLong());
}

void TouchController::toAcademy() {
    if (isLeavingScene(*this)) return;
    setClicked(circleAcademyAnimate);
    changeScene(*this, transition, SceneId::Academy, SceneWait::shortThenLong());
}

void TouchController::toSummonCircle() {
    if (isLeavingScene(*this)) return;
    setClicked(circleSummonAnimate);
    changeScene(*this, transition, SceneId::Summon, SceneWait::shortThenLong());
}

void TouchController::toShop() {
    if (isLeavingScene(*this)) return;
    setClicked(circleShopAnimate);
    changeScene(*this, transition, SceneId::Shop, SceneWait::shortThenLong());
}

void TouchController::toQuest() {
    if (isLeavingScene(*this)) return;
    setClicked(circleMapAnimate);
    changeScene(*this, transition, SceneId::Map, SceneWait::shortThenLong());
}

void TouchController::toBattle() {
    changeScene(*this, transition, SceneId::Battle);
}

void TouchController::afterBatleRedirect() {
    if (isLeavingScene(*this)) return;
    const int progress = SaveSystem::LoadGameProgress().progress;
    if (progress == StoryStep::Begining) {
        SaveSystem::ChangeGameProgress({.step = StoryStep::BeginingAfterTutor});
        changeScene(*this, transition, SceneId::Dialog);
        return;
    }
    if (progress == StoryStep::BeginingAfterTutor) {
        SaveSystem::ChangeGameProgress({.step = StoryStep::BeginingAfterSummonPhi});
        // The guardian lent for the skill tutorial goes back; the player's own is equipped.
        GuardianData owned = SaveSystem::LoadGuardianPlayer();
        std::vector<GuardianOwn>& list = owned.guardiansOwn;
        if (list.size() > 1) {
            list[0].isEquip = true;
            list.erase(list.begin() + 1);
            // Positions are the guardians' ids: the ones after the lent guardian move up.
            for (std::size_t i = 0; i < list.size(); ++i) list[i].uniqueId = static_cast<int>(i);
            SaveSystem::SaveGuardian(static_cast<int>(list.size()), list);
        }
        changeScene(*this, transition, SceneId::Dialog);
        return;
    }
    if (isStoryEventDue(progress)) {
        changeScene(*this, transition, SceneId::Dialog);
        return;
    }
    if (handover::kStage.get() == "Stadium") {
        // After a won grade exam the story tells of the new grade first; the exam's
        // result is read when the wait is over.
        changeSceneChosenAtLoad(
            *this, transition,
            [] { return isWonGradeExam(handover::kNextGrade.get()) ? SceneId::Dialog : SceneId::Academy; });
        return;
    }
    changeScene(*this, transition, SceneId::Map, SceneWait::shortThenLong());
}

}  // namespace numeria
