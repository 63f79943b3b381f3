/*
 * Plays the picture of a right answer's hit, plain or critical, and lands the damage when the
 * picture ends. show() starts the subclass's setAttackImage() with the HP the hit leaves and the
 * slot fighting now; after its first wait the routine stores both in enemyHP and targetSeq, and
 * after the picture showBoxDamageEnemy() reads them. Return damage enters at that last step, with
 * no picture.
 */
#include "battle/HitPictures.h"

#include "battle/Calculate.h"
#include "battle/HitBoxes.h"
#include "battle/MainEnemy.h"
#include "battle/MainSummon.h"
#include "engine/Element.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"

namespace numeria {
namespace {

struct CriticalSprite {
    Grade grade;
    const char* sprite;
};

// The critical picture in the guardian's grade colour.
constexpr CriticalSprite kCriticalSprites[] = {
    // grade  sprite
    {Grade::D, "attackCriticalGreen"},
    {Grade::C, "attackCriticalBlue"},
    {Grade::B, "attackCriticalRed"},
    {Grade::A, "attackCriticalYellow"},
    {Grade::S, "attackCriticalPurple"},
};

}  // namespace

// [SECTION] Both pictures

void AttackGuardianHit::Start() {
    Scene& s = scene();
    damageAttackBox = s.findObjectOfType<DamageAttackBox>();
    mainEnemy = s.findObjectOfType<MainEnemy>();
    calculate = s.findObjectOfType<Calculate>();
    objectImage = &element();
    image = &element().img();
    objectImage->setShown(false);
}

void AttackGuardianHit::show(int currentEnemyHP) {
    // The target is taken now, at the answer, with the HP it was computed against.
    startRoutine(setAttackImage(currentEnemyHP, mainEnemy ? mainEnemy->enemySeq : 0));
}

void AttackGuardianHit::hide() { objectImage->setShown(false); }

// enemySeq goes up when an enemy falls, so a hit aimed at slot 1 that arrives with enemySeq 2
// fails here. Otherwise the HP worked out for the fallen enemy would overwrite the newcomer's.
bool AttackGuardianHit::targetStillFighting() const {
    if (!mainEnemy || mainEnemy->enemySeq != targetSeq) return false;
    return !(calculate && calculate->isBattleOver());
}

// The HP goes in before the box opens, because the box shows the defeat burst by it, and the fall
// test comes last, because it may already bring on the next slot with full HP. The box opens even
// for a hit that no longer lands, since its closing frees the answer lock.
void AttackGuardianHit::showBoxDamageEnemy() {
    const bool lands = targetStillFighting();
    if (lands) mainEnemy->takeHit(enemyHP);
    if (damageAttackBox) damageAttackBox->show();
    if (lands) mainEnemy->enemyDefeat();
}

void AttackGuardianHit::showBoxReturnDamageEnemy(int currentEnemyHP) {
    enemyHP = currentEnemyHP;
    targetSeq = mainEnemy ? mainEnemy->enemySeq : 0;
    showBoxDamageEnemy();
}

// [SECTION] Normal hit

void AttackGuardianNormal::Start() {
    AttackGuardianHit::Start();
    animatorReceivedAttack = &element().anim();
}

Routine AttackGuardianNormal::setAttackImage(int currentEnemyHP, int target) {
    co_await wait(kBeforePicture);
    enemyHP = currentEnemyHP;
    targetSeq = target;
    setFlag(animatorReceivedAttack, "isHit", true);
    objectImage->scale = {1, 1, 1};
    co_await wait(kPicture);
    setFlag(animatorReceivedAttack, "isHit", false);
    hide();
    showBoxDamageEnemy();
}

// [SECTION] Critical hit

void AttackGuardianCritical::Start() {
    AttackGuardianHit::Start();
    mainSummon = scene().findObjectOfType<MainSummon>();
    // Each hit puts the picture back at this starting position before its animation.
    posX = element().position.x;
    posY = element().position.y;
    animatorCriticalAttack = &element().anim();
}

const char* AttackGuardianCritical::spriteForGrade(std::optional<Grade> grade) {
    // An empty grade equals no row, so it gives nullptr and the picture keeps its current sprite.
    for (const CriticalSprite& row : kCriticalSprites)
        if (grade == row.grade) return row.sprite;
    return nullptr;
}

Routine AttackGuardianCritical::setAttackImage(int currentEnemyHP, int target) {
    co_await wait(kBeforePicture);
    if (const char* sprite = mainSummon ? spriteForGrade(mainSummon->grade) : nullptr) image->sprite = sprite;
    enemyHP = currentEnemyHP;
    targetSeq = target;
    objectImage->scale = {-1, 1, 1};
    element().position.x = posX;
    element().position.y = posY;
    setFlag(animatorCriticalAttack, "isHit", true);
    co_await wait(kPicture);
    hide();
    showBoxDamageEnemy();
    setFlag(animatorCriticalAttack, "isHit", false);
}

}  // namespace numeria
