// MainEnemyTimer: the current enemy's attack countdown.
//
// So far it only holds its running flag, which the scene controller switches together
// with the other two battle clocks, and initiate(), which the controller calls when the
// fight begins. The countdown and the enemy's normal attack come with the enemy
// combatants; until then initiate() does nothing and the enemy never strikes.
#pragma once

#include "engine/Component.h"

namespace numeria {

class MainEnemyTimer : public Component {
public:
    bool startCounter = false;
    int initiateCount = 0;  // how often the countdown was (re)started, for the fight's checks

    // Restarts the countdown from the current enemy's speed.
    void initiate() { ++initiateCount; }
};

}  // namespace numeria
