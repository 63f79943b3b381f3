/*
 * Keeps the map's selection and applies the rules of StageAccess to the screen. Start shows the
 * flags from saved progress; later, setDifficulty stores the viewed difficulty and passes through
 * setMaxLevelProgress to setLockLevel, which sets both the locks and maxLevel. These steps read
 * the stage member, so it must be set before they run.
 */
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

// The order must match that of MapFlags, because one index pairs a name here with flag,
// flagDisable and the two arrays of MapFlags.
constexpr std::array<const char*, 9> kFlagNames = {
    "flagStage1_grassland", "flagStage2_forest", "flagStage3_river",  "flagStage4_desert", "flagStage5_ruins",
    "flagStage6_volcano",   "flagStage7_castle", "flagStage0_island", "flagStage0_portal"};

}  // namespace

void StageInfoEngine::Start() {
    Scene& s = scene();
    guardianMasterData_ = s.findObjectOfType<GuardianMasterData>();
    handover::kCurScene.set(handover::kSceneMap);

    setText(infoDifficulty, "Difficulty: " + difficulty);
    setText(textEncounter, "Rare Encounter!");
    show(levelStage, true);
    show(levelPortal, false);

    loadStageProgress();
    hideAllFragmentRare();

    transition_ = s.findObjectOfType<Transition>();
    openTransitionAfter(*this, transition_, kOpenDelay);
}

HandedParts StageInfoEngine::handedParts() const {
    HandedParts parts;
    parts.part("infoStageName", infoStageName)
        .part("infoOperator", infoOperator)
        .part("infoReward", infoReward)
        .part("infoDifficulty", infoDifficulty)
        .part("infoDifficultyDesc", infoDifficultyDesc)
        .part("showDifficultyDesc", showDifficultyDesc)
        .part("levelStage", levelStage)
        .part("levelPortal", levelPortal)
        .part("textEncounter", textEncounter)
        .part("firstBossBonus", firstBossBonus)
        .family("lockLevel", lockLevel)
        .family("fragmentSlot", fragmentSlot)
        .family("rareSlot", rareSlot)
        .family("textSlot", textSlot)
        .family("ShowEnemy", showEnemy)
        .part("ShowEnableEasy", showEnable[0])
        .part("ShowEnableNormal", showEnable[1])
        .part("ShowEnableHard", showEnable[2])
        .part("ShowBackgroundMap", showBackgroundMap)
        .part("ShowRareEncounter", showRareEncounter);
    for (std::size_t i = 0; i < kFlagNames.size(); ++i) {
        parts.part(kFlagNames[i], flag[i]);
        if (i > 0) parts.part(std::string(kFlagNames[i]) + "_disable", flagDisable[i]);
    }
    return parts;
}

// Until a difficulty is set, maxLevel holds Grassland's stored level, whatever stage is selected.
void StageInfoEngine::loadStageProgress() {
    const StageLevelData progress = SaveSystem::LoadStageProgress();
    maxLevel = progress.stageLevel1;
    const MapFlags flags = mapFlags(progress);
    for (std::size_t i = 0; i < flag.size(); ++i) {
        show(flag[i], flags.flagShown[i]);
        show(flagDisable[i], flags.overlayShown[i]);
    }
}

void StageInfoEngine::hideAllFragmentRare() {
    for (std::size_t i = 0; i < 6; ++i) {
        show(fragmentSlot[i], false);
        show(rareSlot[i], false);
        setText(textSlot[i], "");
    }
}

// The member is assigned first because setMaxLevelProgress reads it rather than the argument.
// Chances are scaled from baseDrop, not from drop, so switching back and forth never compounds
// them: "Hard" then "Easy" gives the same values as "Easy" alone.
void StageInfoEngine::setDifficulty(const std::string& selectedDiff) {
    difficulty = selectedDiff;
    setText(infoDifficulty, "Difficulty: " + selectedDiff);
    setMaxLevelProgress();

    const auto note = difficultyNote(selectedDiff);
    const auto rates = scaledDropRates(baseDrop, selectedDiff);
    if (!note || !rates) return;  // an unknown difficulty keeps the chances it had
    // On "Easy" the old note text stays in place and only its holder is hidden.
    if (!note->empty()) setText(infoDifficultyDesc, std::string(*note));
    show(showDifficultyDesc, !note->empty());
    drop = *rates;
}

void StageInfoEngine::setMaxLevelProgress() {
    const StageLevelData progress = SaveSystem::LoadStageProgress();
    const auto looks = difficultyButtonLooks(progress, stage, difficulty);
    for (std::size_t i = 0; i < looks.size(); ++i)
        if (showEnable[i]) showEnable[i]->setSprite(looks[i]);
    // Without an answer both the locks and maxLevel keep their previous values, so
    // checkAccessLevel goes on using the old limit.
    if (const auto open = openLevels(progress, stage, difficulty)) setLockLevel(*open);
}

// With levels at 3, the locks at index 0 to 2 are hidden and those from index 3 on are shown; 0
// shows all eight. Setting maxLevel here keeps checkAccessLevel in step with the visible locks.
void StageInfoEngine::setLockLevel(int levels) {
    maxLevel = levels;
    for (std::size_t i = 0; i < lockLevel.size(); ++i) show(lockLevel[i], static_cast<int>(i) + 1 > levels);
}

bool StageInfoEngine::checkAccessDifficulty(const std::string& diff) const {
    return accessDifficulty(SaveSystem::LoadStageProgress(), stage, diff);
}

// Both records are loaded on each call, so a guardian saved since the last one is counted. Owning
// exactly maxSlot guardians already means no free slot.
bool StageInfoEngine::isSlotFree() const {
    const GuardianData owned = SaveSystem::LoadGuardianPlayer();
    const PlayerData player = SaveSystem::LoadPlayer();
    return slotFree(static_cast<int>(owned.guardiansOwn.size()), player.maxSlot);
}

// Replaces the saved progress only; flags, locks and maxLevel on this component stay as they are
// until they are loaded again.
void StageInfoEngine::saveStageFirstTime() {
    SaveSystem::SaveStageProgress(SaveSystem::newGameStage());
}

}  // namespace numeria
