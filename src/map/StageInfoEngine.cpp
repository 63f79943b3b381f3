#include "map/StageInfoEngine.h"

#include "engine/Scene.h"
#include "engine/Settings.h"
#include "common/GuardianMasterData.h"
#include "common/BattleHandover.h"
#include "save/SaveSystem.h"
#include "common/SceneChange.h"
#include "common/Transition.h"

namespace numeria {
namespace {

constexpr std::array<const char*, 9> kFlagNames = {
    "flagStage1_grassland", "flagStage2_forest", "flagStage3_river",  "flagStage4_desert", "flagStage5_ruins",
    "flagStage6_volcano",   "flagStage7_castle", "flagStage0_island", "flagStage0_portal"};

}  // namespace

Element* StageInfoEngine::el(const char* name) const { return scene().find(name); }

void StageInfoEngine::Start() {
    Scene& s = scene();
    guardianMasterData_ = s.findObjectOfType<GuardianMasterData>();
    handover::kCurScene.set(handover::kSceneMap);

    for (std::size_t i = 0; i < showEnemy_.size(); ++i)
        showEnemy_[i] = PictureHolder::find(s, "ShowEnemy" + std::to_string(i + 1));
    showEnable_ = {PictureHolder::find(s, "ShowEnableEasy"), PictureHolder::find(s, "ShowEnableNormal"),
                   PictureHolder::find(s, "ShowEnableHard")};
    showBackgroundMap_ = PictureHolder::find(s, "ShowBackgroundMap");
    showRareEncounter_ = PictureHolder::find(s, "ShowRareEncounter");

    infoStageName_ = el("infoStageName");
    infoOperator_ = el("infoOperator");
    infoReward_ = el("infoReward");
    infoDifficulty_ = el("infoDifficulty");
    infoDifficultyDesc_ = el("infoDifficultyDesc");
    showDifficultyDesc_ = el("showDifficultyDesc");
    levelStage_ = el("levelStage");
    levelPortal_ = el("levelPortal");
    textEncounter_ = el("textEncounter");
    firstBossBonus_ = el("firstBossBonus");
    for (std::size_t i = 0; i < lockLevel_.size(); ++i)
        lockLevel_[i] = el(("lockLevel" + std::to_string(i + 1)).c_str());
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        fragmentSlot_[i] = el(("fragmentSlot" + n).c_str());
        rareSlot_[i] = el(("rareSlot" + n).c_str());
        textSlot_[i] = el(("textSlot" + n).c_str());
    }
    for (std::size_t i = 0; i < kFlagNames.size(); ++i) {
        flag_[i] = el(kFlagNames[i]);
        if (i > 0) flagDisable_[i] = el((std::string(kFlagNames[i]) + "_disable").c_str());
    }

    setText(infoDifficulty_, "Difficulty: " + difficulty);
    setText(textEncounter_, "Rare Encounter!");
    show(levelStage_, true);
    show(levelPortal_, false);

    loadStageProgress();
    hideAllFragmentRare();

    transition_ = s.findObjectOfType<Transition>();
    openTransitionAfter(*this, transition_, kOpenDelay);
}

void StageInfoEngine::loadStageProgress() {
    const StageLevelData progress = SaveSystem::LoadStageProgress();
    maxLevel = progress.stageLevel1;
    const MapFlags flags = mapFlags(progress);
    for (std::size_t i = 0; i < flag_.size(); ++i) {
        show(flag_[i], flags.flagShown[i]);
        show(flagDisable_[i], flags.overlayShown[i]);
    }
}

void StageInfoEngine::hideAllFragmentRare() {
    for (std::size_t i = 0; i < 6; ++i) {
        show(fragmentSlot_[i], false);
        show(rareSlot_[i], false);
        setText(textSlot_[i], "");
    }
}

void StageInfoEngine::setDifficulty(const std::string& selectedDiff) {
    difficulty = selectedDiff;
    setText(infoDifficulty_, "Difficulty: " + selectedDiff);
    setMaxLevelProgress();

    const auto note = difficultyNote(selectedDiff);
    const auto rates = scaledDropRates(baseDrop, selectedDiff);
    if (!note || !rates) return;  // an unknown difficulty keeps the chances it had
    if (!note->empty()) setText(infoDifficultyDesc_, std::string(*note));
    show(showDifficultyDesc_, !note->empty());
    drop = *rates;
}

void StageInfoEngine::setMaxLevelProgress() {
    const StageLevelData progress = SaveSystem::LoadStageProgress();
    const auto looks = difficultyButtonLooks(progress, stage, difficulty);
    for (std::size_t i = 0; i < looks.size(); ++i)
        if (showEnable_[i]) showEnable_[i]->setSprite(looks[i]);
    if (const auto open = openLevels(progress, stage, difficulty)) setLockLevel(*open);
}

void StageInfoEngine::setLockLevel(int levels) {
    maxLevel = levels;
    for (std::size_t i = 0; i < lockLevel_.size(); ++i) show(lockLevel_[i], static_cast<int>(i) + 1 > levels);
}

bool StageInfoEngine::checkAccessDifficulty(const std::string& diff) const {
    return accessDifficulty(SaveSystem::LoadStageProgress(), stage, diff);
}

bool StageInfoEngine::isSlotFree() const {
    const GuardianData owned = SaveSystem::LoadGuardianPlayer();
    const PlayerData player = SaveSystem::LoadPlayer();
    return slotFree(static_cast<int>(owned.guardiansOwn.size()), player.maxSlot);
}

void StageInfoEngine::saveStageFirstTime() {
    SaveSystem::SaveStageProgress(false, 1, "Easy", 0, "Easy", 0, "Easy", 0, "Easy", 0, "Easy", 0, "Easy", 0,
                                  "Easy", 0, "Easy", 0, "Easy", 0, "Easy");
}

}  // namespace numeria
