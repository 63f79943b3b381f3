// MainEnemy: the battle's enemy actor.
//
// It holds what the enemy set-up writes: the idle style of each enemy slot, "normal" or
// "frontback". The battle sets all three to "normal" when its scene starts;
// the set-up then writes "frontback" for each slot whose monster moves front to back.
// Whenever an enemy comes on, startIdle() sets the matching animation flag on its
// picture and its shadow.
//
// setInitialStat() brings the first enemy on (slot 1, or slot 3 alone in a one-enemy
// battle) with its HP and strong operator from the slot settings, and marks the enemy
// side as running (startCounter), which opens answer typing. The enemy's pictures,
// motion, countdown, fall and the next enemy come with the enemy combatants.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace numeria {

class Element;

class MainEnemy : public Component {
public:
    std::string enemy1move = "normal";
    std::string enemy2move = "normal";
    std::string enemy3move = "normal";
    bool startCounter = false;  // the enemy side runs: from the start button to the last fall
    int enemySeq = 0;           // the slot now fighting, 1..3; 4 after the last has fallen
    int currentHP = 0;          // may go below 0 on the finishing hit
    int strong = 9;             // the current enemy's strong operator; 9 for none

    void Start() override;

    // The idle style of slot 1, 2 or 3 ("" for another slot).
    std::string_view idleStyle(int slot) const;
    // The field of slot 1, 2 or 3; null for another slot.
    std::string* idleStyleField(int slot);

    // Sets "startIddle" (normal) or "startIddleFB" (frontback) on a slot's picture and
    // shadow; any other value sets neither.
    void startIdle(int slot, Element& picture, Element& shadow) const;

    // The first enemy comes on and the enemy side starts running.
    void setInitialStat();
};

}  // namespace numeria
