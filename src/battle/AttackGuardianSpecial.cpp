#include "battle/AttackGuardianSpecial.h"

#include "battle/Calculate.h"
#include "battle/HitBoxes.h"
#include "battle/MainEnemy.h"
#include "engine/Scene.h"

namespace numeria {

void AttackGuardianSpecial::Start() {
    Scene& s = scene();
    damageAttackBoxSp = s.findObjectOfType<DamageAttackBoxSp>();
    mainEnemy = s.findObjectOfType<MainEnemy>();
    calculate = s.findObjectOfType<Calculate>();
}

void AttackGuardianSpecial::showBoxDamageEnemy(int currentEnemyHP) {
    if (!mainEnemy) return;
    mainEnemy->currentHP = currentEnemyHP;
    if (damageAttackBoxSp) damageAttackBoxSp->show();
    mainEnemy->enemyDefeat();
}

void AttackGuardianSpecial::showBoxReturnDamageEnemy(int currentEnemyHP) { showBoxDamageEnemy(currentEnemyHP); }

}  // namespace numeria
