// MainSummon: the equipped guardian as a battle unit.
//
// setSummonBaseStat() loads the equipped guardian's battle stats from the species
// service (GuardianMasterData), with full HP and SP 0, as the start button needs them:
// its operators decide the hit class, its time sets the battle clock, its grade the
// arrival sound. Its size, place and idle style (setSummonSizeMovement) and everything
// it does in the fight come with the guardian's battle unit; until then it keeps the
// "normal" idle style.
#pragma once

#include <string>

#include "engine/Component.h"

namespace numeria {

class GuardianMasterData;

class MainSummon : public Component {
public:
    int hp = 0, currentHp = 0;
    int atk = 0;
    int sp = 0, currentSp = 0;  // SP cost of the skill and the charge so far
    int strong = 0, weak = 0;   // operator codes; 5 for the "=" species
    float time = 0.0f;          // battle time in seconds
    std::string grade;          // species grade letter
    std::string movement = "normal";  // idle style: "normal" or "frontback"
    GuardianMasterData* guardianMasterData = nullptr;

    void Start() override;

    void setSummonBaseStat();
    // Size, place and idle style of the guardian on the field; nothing to do yet.
    void setSummonSizeMovement() {}
};

}  // namespace numeria
