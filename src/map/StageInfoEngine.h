// StageInfoEngine: the quest map's stage component, one in "MapScene".
//
// It holds the map's selection (stage, level, viewed difficulty) and everything the
// stage table fills in for it: operator rates, reward, current drop chances, the last
// encounter roll. It shows the map flags, the difficulty buttons and the level locks
// from the stored stage progress (rules in StageAccess.h), answers the access checks
// the map's controller asks before it changes the selection, and writes the battle
// hand-over for the selected level (LevelSelect, StageLevelSelect.cpp).
//
// The screen elements are handed over by buildStagePanel (StagePanel.h), which lists
// them in handedParts; a missing element is skipped, so the rules still run on a
// partial screen. The stored stage progress is loaded afresh by every operation
// that needs it; only `maxLevel` carries anything over between calls.
//
// The scene-start values (difficulty "Easy", the "Easy" drop chances, thresholds and
// energy costs) are the members' initial values, so the controller's Start can read
// them whatever order the two components start in.
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Element.h"
#include "engine/PictureHolder.h"
#include "map/StageAccess.h"
#include "common/HandedParts.h"

namespace numeria {

class GuardianMasterData;
class Transition;
struct StageRow;

class StageInfoEngine : public Component {
public:
    void Start() override;

    // [SECTION] Parts, handed over by the builder (StagePanel.cpp)
    Element* infoStageName = nullptr;
    Element* infoOperator = nullptr;
    Element* infoReward = nullptr;
    Element* infoDifficulty = nullptr;
    Element* infoDifficultyDesc = nullptr;
    Element* showDifficultyDesc = nullptr;
    Element* levelStage = nullptr;
    Element* levelPortal = nullptr;
    Element* textEncounter = nullptr;
    Element* firstBossBonus = nullptr;
    std::array<Element*, 8> lockLevel{};
    std::array<Element*, 6> fragmentSlot{};
    std::array<Element*, 6> rareSlot{};
    std::array<Element*, 6> textSlot{};
    std::array<Element*, 9> flag{};
    std::array<Element*, 9> flagDisable{};  // [0] stays null: Grassland has no overlay
    std::array<PictureHolder*, 6> showEnemy{};
    std::array<PictureHolder*, 3> showEnable{};  // Easy, Normal, Hard
    PictureHolder* showBackgroundMap = nullptr;
    PictureHolder* showRareEncounter = nullptr;
    HandedParts handedParts() const;

    // The selection.
    std::string stage;
    int level = 0;
    std::string difficulty = "Easy";

    // Filled by the stage table for the selected level.
    int ratePlus = 0, rateMinus = 0, rateMulti = 0, rateDivide = 0;
    int exp = 0, gold = 0;

    DropRates baseDrop = kBaseDropRates;
    DropRates drop = *scaledDropRates(kBaseDropRates, "Easy");  // current chances

    int rateRareEncounter = 15;   // percent threshold of the Rare encounter roll
    int rateSRareEncounter = 8;   // percent threshold of the S.Rare encounter roll
    int randomEncounter = 0;      // the last roll, 1..100
    int maxLevel = 0;             // highest selectable level of the viewed stage and difficulty
    int energyCost = 2;           // an ordinary level
    int energyCostBoss = 3;       // level 8

    // Shows the map flags and overlays from the stored progress; `maxLevel` := the
    // stored Grassland level.
    void loadStageProgress();
    // Hides the six fragment and six rare marks and empties the six labels.
    void hideAllFragmentRare();
    // Makes `selectedDiff` the viewed difficulty: label, buttons, locks, drop chances.
    // An unknown text changes the label and buttons only.
    void setDifficulty(const std::string& selectedDiff);
    // Difficulty button looks and level locks for the current stage and difficulty.
    void setMaxLevelProgress();
    // `maxLevel` := levels; locks of levels 1..levels hidden, the rest shown.
    void setLockLevel(int levels);
    bool checkAccessDifficulty(const std::string& diff) const;
    bool checkAccessLevel(int lev) const { return maxLevel >= lev; }
    // Whether one more guardian fits the player's slot limit.
    bool isSlotFree() const;
    // Writes the new-game stage progress (a button operation of the scene).
    void saveStageFirstTime();

    // The stage table for the selection (StageLevelSelect.cpp): writes the whole
    // battle hand-over for it, rolls the rare encounter, and fills the stage popup.
    void LevelSelect();
    // Writes the operator rates, exp and gold of the row, and "sel_gem" 0.
    void setOperatorBonusRate();

private:
    void show(Element* e, bool shown) { if (e) e->setShown(shown); }
    void setText(Element* e, const std::string& value) { if (e) e->txt().value = value; }
    void fillRow(const StageRow& row);
    void fillPreview(const StageRow& row);

    Transition* transition_ = nullptr;
    GuardianMasterData* guardianMasterData_ = nullptr;

};

}  // namespace numeria
