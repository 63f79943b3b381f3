// TouchControllerQuest: the quest map's buttons.
//
// Stage, difficulty and level buttons change the selection of the stage component
// (StageInfoEngine; difficulty and level only after its access checks) and run its
// stage table, which writes the battle hand-over for the new selection. The battle
// button checks the energy against the level's cost (MapRules.h): short, it shows
// `PopupOffer`; a story start that is still unwon on "Easy" writes the story's game
// progress and leaves for the dialog, which charges the energy; any other start
// charges it here and leaves for the battle. The exits lead to the city, shop and home.
// A story dialog that finds the player short of its battle's energy comes back here, and
// the map then opens with `PopupOffer` shown.
//
// Every way out closes the transition and loads 2 s later; once one is on its way, the
// buttons do nothing more, so a second tap cannot charge twice.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Element.h"
#include "engine/Routine.h"
#include "common/SceneId.h"
#include "common/HandedParts.h"

namespace numeria {

class BackgroundStagePreview;
class BoxPopupQuest;
class LevelSelectionFlag;
class LoadGameInfo;
class StageInfoEngine;
class Transition;

class TouchControllerQuest : public Component {
public:
    // [SECTION] Parts, handed over by the builder
    BoxPopupQuest* boxPopupQuest = nullptr;
    BackgroundStagePreview* backgroundStagePreview = nullptr;
    StageInfoEngine* stageInfoEngine = nullptr;
    LevelSelectionFlag* levelSelectionFlag = nullptr;
    Element* PopupOffer = nullptr;
    Element* PopupWarningLimitSlot = nullptr;
    Animator* buttonClickEasyAnimate = nullptr;
    Animator* buttonClickNormalAnimate = nullptr;
    Animator* buttonClickHardAnimate = nullptr;
    Animator* circleMapAnimate = nullptr;
    Element* costEnergy = nullptr;
    Element* tipsScreenBattle = nullptr;  // shown while leaving, one a way out
    Element* tipsScreenCity = nullptr;
    Element* tipsScreenShop = nullptr;
    Element* tipsScreenHome = nullptr;
    HandedParts handedParts() const;

    // The header and the transition are found by type.
    void Start() override;

    // Stage buttons.
    void stage1_grassland() { selectStage("Grassland"); }
    void stage2_forest() { selectStage("Forest"); }
    void stage3_river() { selectStage("River"); }
    void stage4_desert() { selectStage("Desert"); }
    void stage5_ruins() { selectStage("Ruins"); }
    void stage6_volcano() { selectStage("Volcano"); }
    void stage7_castle() { selectStage("Castle"); }
    void stage0_island() { selectStage("Island"); }
    void stage0_portal() { selectStage("Portal"); }
    void stage0_stadium() { selectStage("Stadium"); }

    // Difficulty buttons.
    void select_easy();
    void select_normal() { selectDifficulty("Normal", buttonClickNormalAnimate); }
    void select_hard() { selectDifficulty("Hard", buttonClickHardAnimate); }

    // Level buttons, 1 to 8.
    void level(int n);

    void toBattle();
    void toCity();
    void goToShop();
    void goToHome();
    void closePopupOffer();
    void stagePopupClose();

    std::string difficulty = "Easy";  // the difficulty last accepted

private:
    void selectStage(const std::string& name);
    void selectDifficulty(const std::string& d, Animator* animator);
    void refreshCost();
    int selectedCost() const;
    void leaveFor(Element* tips, SceneId scene);
    Routine waitClickDifficultyAnimate();

    LoadGameInfo* loadGameInfo = nullptr;
    Transition* transition = nullptr;
};

}  // namespace numeria
