// DropCardGuardian: the result popup's drop row, and the award that fills it.
//
// At every battle end the battle rules call setDropCardAfterBattle(): one pass of the
// drop award (DropCardPass.h) over the enemy side's earned drop flags, which stores,
// sells or adds each new drop through the save service, and then this row shows what
// the pass said: the species "icon" in result positions 1 to 3 (the picture holders
// "showDrop1".."showDrop3"), the sold marker ("soldReward1".."soldReward3") of a card
// sold for want of a free slot and the fragment marker ("fragmentReward1"..) of a
// fragment. Markers, once shown, stay shown until the scene ends; position 4 and its
// markers exist in the row but are never given anything.
//
// What a pass keeps for the next one after a revive (the slots' card ids and handled
// flags) lives here as DropPassState and starts empty with every battle scene.
#pragma once

#include <array>

#include "battle/rewards/DropCardPass.h"
#include "engine/Component.h"

namespace numeria {

class Element;
class GuardianMasterData;
class MainEnemy;
class PictureHolder;

class DropCardGuardian : public Component, public DropPassState {
public:
    std::array<PictureHolder*, 4> cardDrop{};  // showDrop1..showDrop4
    MainEnemy* mainEnemy = nullptr;
    GuardianMasterData* guardianMasterData = nullptr;
    std::array<Element*, 4> soldReward{};      // soldReward1..soldReward4
    std::array<Element*, 4> fragmentReward{};  // fragmentReward1..fragmentReward4

    void Start() override;

    // One pass of the award, and the row shown as it says.
    void setDropCardAfterBattle();
};

}  // namespace numeria
