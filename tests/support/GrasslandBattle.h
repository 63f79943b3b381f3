// GrasslandBattle: the hand-over and the save files the map leaves for a battle of three
// plus slimes on Grassland level 2 ("Easy"), which opens level 3 when won. Several
// tests and the battle-end benchmark play this battle; each slot's card chance is 0
// unless asked for.
#pragma once

#include <string>

#include "engine/Settings.h"
#include "save/SaveSystem.h"

namespace numeria {

inline void storeGrasslandBattle(int lastSlotCardRate = 0) {
    Settings::setInt("sel_rateplus", 100);  // plus slimes: 2 gold and 2 exp each
    for (const char* key : {"sel_rateminus", "sel_ratemultiply", "sel_ratedivide"}) Settings::setInt(key, 0);
    Settings::setString("sel_difficulty", "Easy");
    for (const char* key : {"sel_enemy1", "sel_enemy2", "sel_enemy3"}) Settings::setString(key, "plusSlime");
    Settings::setString("cur_scene", "battle");
    Settings::setString("sel_stage", "Grassland");
    Settings::setInt("sel_level", 2);
    Settings::setInt("sel_gold", 100);
    Settings::setInt("sel_exp", 10);
    Settings::setInt("sel_gem", 3);
    Settings::setString("rareGuardian", "none");
    Settings::setInt("number_enemy", 3);
    for (int slot = 1; slot <= 3; ++slot) {
        Settings::setInt("en" + std::to_string(slot) + "_rate", slot == 3 ? lastSlotCardRate : 0);
        Settings::setInt("en" + std::to_string(slot) + "_frate", 0);
    }
    SaveSystem::ChangeGameProgress(5, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // Grassland open to level 2 on "Easy", so a level 2 win opens level 3.
    StageLevelData stages = SaveSystem::newGameStage();
    stages.stageLevel1 = 2;
    stages.stageLevel2 = 1;
    SaveSystem::SaveStageProgress(stages);
    // The new game's files, so that every file a battle's end writes is there before it.
    (void)SaveSystem::LoadPlayer();
    (void)SaveSystem::LoadGuardianPlayer();
    (void)SaveSystem::LoadFragment();
    (void)SaveSystem::LoadGuardianRecord();
}

}  // namespace numeria
