// ShowMonsterEngine: fills the battle's three enemy slots from the handed-over keys.
//
// The battle calls setMonster() once, at its start button, and reads the EnemySlotStats
// settings right after. Every decision comes from the pure plan in EnemySlotSetup.h;
// this component reads the settings, draws the three pool numbers, and applies the plan
// to the scene's holders and objects. Later, the battle swaps slot 3's picture for the
// special form of the two legendary enemies (setBunSPForm, setBlazonSPForm).
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"

namespace numeria {

class Element;
class GuardianMasterData;
class MainEnemy;
class PictureHolder;

class ShowMonsterEngine : public Component {
public:
    GuardianMasterData* guardianMasterData = nullptr;
    int sel_level = 0;
    std::string sel_stage, sel_enemy1, sel_enemy2, sel_enemy3, cur_scene;
    MainEnemy* mainEnemy = nullptr;
    std::array<PictureHolder*, 3> showEnemy{};                // ShowEnemy1 .. ShowEnemy3
    std::array<PictureHolder*, 3> showEnemyBattleShadow{};    // ShowEnemyBattleShadow1 .. 3
    std::string shadowXS = "shadowXS", shadowS = "shadowS", shadowM = "shadowM", shadowL = "shadowL";
    std::string blankGuardian = "blankGuardian";
    std::array<Element*, 3> enemyObject{};                    // moved by the set-up
    std::array<Element*, 3> sizeObject{};                     // scaled by the set-up

    void Start() override;

    void setMonster();
    void setBunSPForm();
    void setBlazonSPForm();

private:
    std::string sprite(int speciesId, const char* category) const;
};

}  // namespace numeria
