#include "battle/MainEnemy.h"

#include <string>

#include "engine/Element.h"
#include "engine/Settings.h"

namespace numeria {

void MainEnemy::Start() {
    enemy1move = "normal";
    enemy2move = "normal";
    enemy3move = "normal";
    startCounter = false;
}

void MainEnemy::setInitialStat() {
    // A one-enemy battle fights only in slot 3.
    enemySeq = Settings::getInt("number_enemy") == 1 ? 3 : 1;
    const std::string prefix = "en" + std::to_string(enemySeq) + "_";
    currentHP = Settings::getInt(prefix + "hp");
    strong = Settings::hasKey(prefix + "strong") ? Settings::getInt(prefix + "strong") : 9;
    startCounter = true;
}

std::string* MainEnemy::idleStyleField(int slot) {
    switch (slot) {
        case 1: return &enemy1move;
        case 2: return &enemy2move;
        case 3: return &enemy3move;
        default: return nullptr;
    }
}

std::string_view MainEnemy::idleStyle(int slot) const {
    switch (slot) {
        case 1: return enemy1move;
        case 2: return enemy2move;
        case 3: return enemy3move;
        default: return {};
    }
}

void MainEnemy::startIdle(int slot, Element& picture, Element& shadow) const {
    const std::string_view style = idleStyle(slot);
    const char* flag = style == "normal" ? "startIddle" : style == "frontback" ? "startIddleFB" : nullptr;
    if (!flag) return;
    picture.anim().setBool(flag, true);
    shadow.anim().setBool(flag, true);
}

}  // namespace numeria
