// HitPictures: the pictures of a right answer's hit over the enemy, and the moment the
// hit lands.
//
// A right answer does not lower the enemy's HP at once. The damage rules work out the
// HP the enemy will have after the hit (the carried HP, computed at the answer, may be
// below 0) and start one of these pictures with it:
//   - AttackGuardianNormal: 0.2 s, the picture shows ("isHit"); 0.5 s later it hides and
//     the hit lands (0.7 s after the answer);
//   - AttackGuardianCritical: 0.2 s, the sprite of the guardian's grade colour, the
//     picture shows mirrored at its own start place; 0.4 s later the hit lands (0.6 s).
// Landing (showBoxDamageEnemy) is three steps, in this order: the enemy's HP := the
// carried HP (not lowered by the damage at that moment, so whatever changed the HP while
// the picture played is replaced by it), the hit box opens (it reads the new HP for its
// defeat burst), and the enemy's defeat check runs on the new HP.
//
// A hit remembers the enemy it was aimed at (its slot, taken at the answer). When that
// enemy has gone before the picture ends (another hit felled it and the next enemy came
// on, or the battle is over), the HP write and the defeat check are dropped: a carried HP
// computed against one enemy is never written onto the next. The hit box still opens, as
// it is what frees the answer and asks the next question.
#pragma once

#include <optional>

#include "data/Grade.h"
#include "engine/Component.h"

namespace numeria {

class Animator;
class Calculate;
class DamageAttackBox;
class Element;
class Image;
class MainEnemy;
class MainSummon;

// What the two hit pictures share: their partners and the landing of the hit.
class AttackGuardianHit : public Component {
public:
    DamageAttackBox* damageAttackBox = nullptr;
    MainEnemy* mainEnemy = nullptr;
    Calculate* calculate = nullptr;  // the battle-over mark
    Element* objectImage = nullptr;  // the hit picture: this component's own element
    Image* image = nullptr;          // its picture
    int enemyHP = 0;                 // the carried HP of the hit now showing
    int targetSeq = 0;               // the enemy slot (1..3) that hit was aimed at

    void Start() override;

    // Starts the picture with the carried HP of a hit on the enemy now fighting.
    void show(int currentEnemyHP);
    void hide();
    // The hit lands on its target: HP, hit box, defeat check (see above).
    void showBoxDamageEnemy();
    // The same with a carried HP handed in, aimed at the enemy now fighting.
    void showBoxReturnDamageEnemy(int currentEnemyHP);

protected:
    virtual Routine setAttackImage(int currentEnemyHP, int target) = 0;
    bool targetStillFighting() const;
};

class AttackGuardianNormal final : public AttackGuardianHit {
public:
    static constexpr float kBeforePicture = 0.2f;  // seconds from the answer to the picture
    static constexpr float kPicture = 0.5f;        // seconds the picture plays

    Animator* animatorReceivedAttack = nullptr;  // flag "isHit"

    void Start() override;

protected:
    Routine setAttackImage(int currentEnemyHP, int target) override;
};

class AttackGuardianCritical final : public AttackGuardianHit {
public:
    static constexpr float kBeforePicture = 0.2f;
    static constexpr float kPicture = 0.4f;

    MainSummon* mainSummon = nullptr;  // its grade picks the sprite
    float posX = 0, posY = 0;          // the scene-start place the picture returns to
    Animator* animatorCriticalAttack = nullptr;  // flag "isHit"

    void Start() override;

    // The sprite for a grade: "D" green, "C" blue, "B" red, "A" yellow, "S" purple;
    // null for E or no grade, which keeps the sprite the picture had.
    static const char* spriteForGrade(std::optional<Grade> grade);

protected:
    Routine setAttackImage(int currentEnemyHP, int target) override;
};

}  // namespace numeria
