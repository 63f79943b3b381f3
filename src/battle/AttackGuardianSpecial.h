// AttackGuardianSpecial: the effects of the guardian's skills over the enemy, and the
// enemy-HP hand-over, the only road by which skill damage, return damage and damage over
// time reach the enemy fighting now.
//
// The callers keep one contract: they first store the damage in
// Calculate::damageCounterSp (0 when their rule spares an immune enemy), then pass the
// enemy's HP minus that damage, and call only while the battle clock runs. The hand-over
// then, in this order: sets the enemy's HP to the value as it is (it may be 0 or below),
// opens the special hit box (which shows the number and reads the new HP for its defeat
// burst), and runs the enemy's defeat check on the new HP (a fall, or the last enemy's
// special at half its HP). Skill hits use showBoxDamageEnemy, return damage and ticks
// showBoxReturnDamageEnemy; the two do the same.
#pragma once

#include "engine/Component.h"

namespace numeria {

class Calculate;
class DamageAttackBoxSp;
class MainEnemy;

class AttackGuardianSpecial : public Component {
public:
    DamageAttackBoxSp* damageAttackBoxSp = nullptr;
    MainEnemy* mainEnemy = nullptr;
    Calculate* calculate = nullptr;

    void Start() override;

    void showBoxDamageEnemy(int currentEnemyHP);
    void showBoxReturnDamageEnemy(int currentEnemyHP);
};

}  // namespace numeria
