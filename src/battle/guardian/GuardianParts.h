// GuardianParts: the small displays around the player's guardian.
//
// MainSummonHP rewrites the HP text every frame ("HP:120/350"). HealBoxGuardian flashes
// a heal's number over the guardian for 0.8 s; showDelay waits 0.7 s first (the heal
// abilities use it, so the number follows the hit). Two heals close together share the
// one box: the later number replaces the earlier, and the first hiding routine to
// finish hides it.
#pragma once

#include "engine/Component.h"

namespace numeria {

class Animator;
class Element;
class MainSummon;

class MainSummonHP : public Component {
public:
    Element* mainSummonHP = nullptr;  // its own text
    MainSummon* mainSummon = nullptr;
    void Start() override;
    void Update() override;
};

class HealBoxGuardian : public Component {
public:
    Element* objectDisable = nullptr;  // the box, shown and hidden by scale
    Element* healEnemyText = nullptr;  // "HealBoxGuardianText"
    Animator* animatorHealBox = nullptr;
    void Start() override;
    void show(int heal);
    void showDelay(int heal);

private:
    Routine waitHideBox();
    Routine waitHideDelayBox(int heal);
};

}  // namespace numeria
