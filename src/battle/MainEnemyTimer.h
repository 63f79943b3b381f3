// MainEnemyTimer: the current enemy's attack countdown, on the countdown's text.
//
// One of the battle's three clocks (startCounter). Every frame it copies the enemy's
// speed (also while stopped, so a speed changed by a skill counts at the next re-arm),
// and while it runs it counts enemyCounter down by the frame's delta and shows it
// ("0" below 0, else rounded, halves to even). Its whole part w decides:
//   - w != 0 and not armed: arm: the received damage is cleared, the counter set to the
//     speed again, the attack picture's "gradeAttack" 0;
//   - w == 0 and armed: fire: the enemy attacks (MainEnemy::enemyStartAttack),
//     "gradeAttack" 99, and one normal attack runs (setAttackImage); disarm.
// So with speed S >= 2 the first attack comes S - 1 s after initiate(), the re-arm
// 2 s after each attack (at -1), and the next attack every S + 1 s.
//
// A normal attack shows its picture mirrored, and 0.4 s later lands: the received-
// damage box opens and the damage rule takes the attack of the enemy fighting at that
// moment. The blow lands in a routine, after every Update of its frame: the battle
// clock's time-up or an enemy's fall in that frame comes first.
#pragma once

#include "engine/Component.h"

namespace numeria {

class Animator;
class Calculate;
class DamageReceivedBox;
class Element;
class MainEnemy;

class MainEnemyTimer : public Component {
public:
    static constexpr int kGradeArmed = 0;
    static constexpr int kGradeFired = 99;

    Element* enemyTimer = nullptr;  // its own text
    MainEnemy* mainEnemy = nullptr;
    Calculate* calculate = nullptr;
    DamageReceivedBox* damageReceivedBox = nullptr;
    float enemyCounter = 0.0f;   // seconds left
    bool startCounter = false;   // the countdown runs
    int enemySpd = 0;            // the enemy's speed, copied every frame
    bool isHit = false;          // armed: fires when the whole part reaches 0
    Element* normalAttack = nullptr;        // the normal-attack picture
    Element* normalAttackEffect = nullptr;  // the hit effect over the guardian
    Animator* animatorNormalAttack = nullptr;
    Animator* animatorNormalAttackEffect = nullptr;
    int initiateCount = 0;  // how often the fight's countdown was started

    void Start() override;
    void Update() override;

    // The countdown starts from the current enemy's speed: when the clocks first start.
    void initiate();
    void setRunning(bool runs) { startCounter = runs; }
    // The countdown from `speed` again, for the enemy that comes on.
    void restartFrom(int speed) {
        enemySpd = speed;
        enemyCounter = static_cast<float>(speed);
    }
    Routine setAttackImage();
};

}  // namespace numeria
