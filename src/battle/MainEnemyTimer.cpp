/*
 * Counts the current enemy's attack down on its own text and starts a normal attack when it runs
 * out. initiate() and restartFrom() set the counter without starting it; setRunning() lets it
 * move. In Update() isHit alternates between arming and firing, and the blow itself runs in
 * setAttackImage(), which goes on even if the countdown is stopped or restarted meanwhile.
 */
#include "battle/MainEnemyTimer.h"

#include "battle/BattleNumbers.h"
#include "battle/Calculate.h"
#include "battle/EnemyParts.h"
#include "battle/MainEnemy.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace numeria {

void MainEnemyTimer::Start() {
    enemyTimer = &element();
    Scene& s = scene();
    mainEnemy = s.findObjectOfType<MainEnemy>();
    calculate = s.findObjectOfType<Calculate>();
    damageReceivedBox = s.findObjectOfType<DamageReceivedBox>();
    normalAttack = s.find("NormalAttack");
    normalAttackEffect = s.find("NormalAttackEffect");
    if (normalAttack) {
        animatorNormalAttack = &normalAttack->anim();
        normalAttack->setShown(false);
    }
    if (normalAttackEffect) animatorNormalAttackEffect = &normalAttackEffect->anim();
    startCounter = false;
    isHit = false;
}

void MainEnemyTimer::initiate() {
    ++initiateCount;
    if (!mainEnemy) return;
    enemySpd = mainEnemy->spd;
    enemyCounter = static_cast<float>(mainEnemy->spd);
}

void MainEnemyTimer::Update() {
    if (mainEnemy) enemySpd = mainEnemy->spd;
    if (!startCounter) return;
    enemyCounter -= Time::deltaTime();
    enemyTimer->txt().value = countdownText(enemyCounter);
    // Everything between -1 and 1 becomes 0. With speed 3 an armed counter fires on falling below
    // 1, at 0.98 say; it then runs on to -1 and there is armed again at 3.
    const int whole = static_cast<int>(enemyCounter);  // towards zero
    if (whole != 0 && !isHit) {
        if (calculate) calculate->clearReceivedDamage();
        isHit = true;
        enemyCounter = static_cast<float>(enemySpd);
        if (animatorNormalAttack) animatorNormalAttack->setInteger("gradeAttack", kGradeArmed);
    } else if (whole == 0 && isHit) {
        if (mainEnemy) mainEnemy->enemyStartAttack();
        if (animatorNormalAttack) animatorNormalAttack->setInteger("gradeAttack", kGradeFired);
        startRoutine(setAttackImage());
        // Disarmed in the same frame, or each frame with the whole part still at 0 would start
        // another attack.
        isHit = false;
    }
}

Routine MainEnemyTimer::setAttackImage() {
    if (normalAttack) normalAttack->scale = {-1, 1, 1};
    co_await wait(0.4f);
    if (damageReceivedBox) damageReceivedBox->show();
    if (calculate && mainEnemy) calculate->calculateReceiveDamage(mainEnemy->atk, "normal");
    if (normalAttackEffect) normalAttackEffect->setShown(true);
    if (animatorNormalAttackEffect) animatorNormalAttackEffect->setBool("isHit", true);
    co_await wait(0.1f);
    // The picture goes 0.1 s after the blow, the effect 0.4 s later.
    if (normalAttack) normalAttack->setShown(false);
    co_await wait(0.4f);
    if (normalAttackEffect) normalAttackEffect->setShown(false);
    if (animatorNormalAttackEffect) animatorNormalAttackEffect->setBool("isHit", false);
}

}  // namespace numeria
