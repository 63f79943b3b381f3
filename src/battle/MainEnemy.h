// MainEnemy: the battle's enemy actor.
//
// For now it holds what the enemy set-up writes: the idle style of each enemy slot,
// "normal" or "frontback". The battle sets all three to "normal" when its scene starts;
// the set-up then writes "frontback" for each slot whose monster moves front to back.
// Whenever an enemy comes on, startIdle() sets the matching animation flag on its
// picture and its shadow.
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

    void Start() override;

    // The idle style of slot 1, 2 or 3 ("" for another slot).
    std::string_view idleStyle(int slot) const;
    // The field of slot 1, 2 or 3; null for another slot.
    std::string* idleStyleField(int slot);

    // Sets "startIddle" (normal) or "startIddleFB" (frontback) on a slot's picture and
    // shadow; any other value sets neither.
    void startIdle(int slot, Element& picture, Element& shadow) const;
};

}  // namespace numeria
