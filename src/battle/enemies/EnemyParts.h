// EnemyParts: the small displays of the enemy side.
//
// MainEnemyHP rewrites the enemy's HP text every frame; in the skill tutorial battle
// (game progress 1) it reads "????" throughout.
//
// The two received-damage boxes flash over the guardian when an enemy hit lands:
// DamageReceivedBox for the normal attack, DamageReceivedBoxSp for the special attacks
// and the poison ticks. show() opens the box; 0.1 s later the guardian's hit animations
// end (Calculate::animateIddle), and 0.8 s after the show the box closes. A second show
// while open starts a second routine; the box closes 0.8 s after the first.
// They are two types, not one with a flag, because the battle finds each by its type.
#pragma once

#include "engine/Component.h"

namespace numeria {

class Animator;
class Calculate;
class Element;
class MainEnemy;

class MainEnemyHP : public Component {
public:
    Element* currentHP = nullptr;  // its own text
    MainEnemy* mainEnemy = nullptr;
    bool isEnableKill = true;      // false: the number is hidden as "????"
    void Start() override;
    void Update() override;
};

class ReceivedDamageBox : public Component {
public:
    Element* objectDisable = nullptr;  // the box, shown and hidden by scale
    Calculate* calculate = nullptr;
    Animator* attackBoxReceived = nullptr;  // flag "isHit"
    void Start() override;
    void show();
    void hide();

private:
    Routine waitAttackBox();
};

class DamageReceivedBox final : public ReceivedDamageBox {};
class DamageReceivedBoxSp final : public ReceivedDamageBox {};

}  // namespace numeria
