// HitBoxes: the boxes that flash over the enemy when a hit lands.
//
// DamageAttackBox follows a right answer's hit picture. show() opens it: the defeat
// burst (the back smokes and the explosion) when the enemy is at 0 HP or less and still
// fighting, the fighting slot's body and shadow flinch ("startDamaged"), the front smoke
// on a critical hit (isCritical, which the damage rules set before each picture), the
// box and its hit effect, the badges of the abilities that acted, the hit sound. 0.05 s
// later the flinch ends on the slot fighting then; 0.05 s after that the box closes the
// answer: the answer lock is freed, the guardian goes back to idle and the next question
// is drawn (0.1 s after the box opened, even after the battle has ended). 0.4 s later the
// hit effect hides, and 0.2 s after that everything of the box is cleared, the badge
// texts emptied.
//
// DamageAttackBoxSp follows special, return and continuous damage, which reach the enemy
// through the enemy-HP hand-over (AttackGuardianSpecial). It shows the damage number
// (Calculate::damageCounterSp), has no badges, and draws no question. Unlike the answer's
// box it never frees the answer lock nor touches the typed answer's sign: it took
// neither. A special hit landing while an answer's hit picture plays would otherwise free
// that answer's lock, so the same question could be answered twice.
//
// A box opened again while open replays its opening steps and starts a second pair of
// routines; each pair runs to its end.
#pragma once

#include <array>

#include "engine/Component.h"

namespace numeria {

class Animator;
class Calculate;
class Element;
class MainEnemy;
class SoundSource;
class Text;

// What the two boxes share: the smokes, the effects, the enemies' flinch.
class HitBox : public Component {
public:
    static constexpr float kFlinch = 0.05f;       // seconds the enemy flinches
    static constexpr float kBeforeClose = 0.05f;  // then until the box frees the answer
    static constexpr float kEffect = 0.4f;        // then until the hit effect hides
    static constexpr float kClear = 0.2f;         // then until the box is cleared

    Element* objectDisable = nullptr;  // the box: this component's own element
    Calculate* calculate = nullptr;
    MainEnemy* mainEnemy = nullptr;
    bool isCritical = false;           // show the front smoke on this hit
    Animator* smokeBack = nullptr;
    Animator* smokeBack2 = nullptr;
    Animator* smokeFront = nullptr;
    std::array<Animator*, 3> enemyGuardian{};  // enemy slots 1..3: body
    std::array<Animator*, 3> enemyShadow{};    // and shadow
    Element* attackEffectObject = nullptr;
    Element* attackEffectExplosionObject = nullptr;
    Animator* attackEffectNormal = nullptr;
    Animator* attackEffectExplosion = nullptr;
    Animator* attackBox = nullptr;     // the box's own animation, flag "isHit"
    SoundSource* enemyDamaged = nullptr;

    void Start() override;

    // The next hit shows the front smoke; the box clears it after each hit.
    void markCritical(bool critical) { isCritical = critical; }

protected:
    // The opening steps after the box's own "isHit": burst, flinch, front smoke, box and
    // effect shown; the badges and the sound are the callers'.
    void openCommon();
    void setFlinch(bool on);
    void clearCommon();
};

class DamageAttackBox final : public HitBox {
public:
    std::array<Animator*, 4> abilityShow{};  // the four ability badges, flag "isActive"

    void Start() override;
    void show();
    void hide();

private:
    Routine waitAttackBox();
    Routine waitHideBox();
};

class DamageAttackBoxSp final : public HitBox {
public:
    Text* damageCounterSp = nullptr;  // the damage number

    void Start() override;
    void show();
    void hide();

private:
    Routine waitAttackBox();
    Routine waitHideBox();
};

}  // namespace numeria
