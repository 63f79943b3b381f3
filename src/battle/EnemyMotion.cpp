/*
 * Moves the enemy pictures and their shadows by adding fixed steps to their positions each frame.
 * The drift functions wander around a stored centre, and the swap components compare their own
 * slot with MainEnemy's enemySeq to slide a picture in or out. A swap component drives its shadow
 * through slideIn, slideOut and restAt, and the shadow then moves itself in its own Update. When
 * an entry ends, restAt gives picture and shadow their new drift centre.
 */
#include "battle/EnemyMotion.h"

#include "battle/MainEnemy.h"
#include "engine/Element.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace numeria {
namespace {

void moveTo(Element& e, float x, float y) { e.position = {x, y, 0}; }

// The sideways drift of an object, for the components that drift only sideways.
void driftSideways(Element& e, float centre, float speed, DriftX& direction) {
    float x = e.position.x;
    if (driftStepX(x, centre, speed, direction)) moveTo(e, x, e.position.y);
}

}  // namespace

// The limit is tested before the step, so a turn uses up a whole call. Around centre 1130 at speed
// 1, x climbs to 1150, the next call only flips the direction and returns false, and the one after
// gives 1149. A speed that does not divide the range overshoots by less than one step.
bool driftStepX(float& x, float centre, float speed, DriftX& direction) {
    if (direction == DriftX::Back) {
        if (x <= centre - kDriftRangeX) {
            direction = DriftX::Front;
            return false;
        }
        x -= speed;
        return true;
    }
    if (x >= centre + kDriftRangeX) {
        direction = DriftX::Back;
        return false;
    }
    x += speed;
    return true;
}

bool driftStepY(float& y, float centre, float speed, DriftY& direction) {
    if (direction == DriftY::Down) {
        if (y <= centre - kDriftRangeY) {
            direction = DriftY::Up;
            return false;
        }
        y -= speed;
        return true;
    }
    if (y >= centre + kDriftRangeY) {
        direction = DriftY::Down;
        return false;
    }
    y += speed;
    return true;
}

// [SECTION] Drift

void AnimationEnemy::Start() {
    posX = element().position.x;
    posY = element().position.y;
}

void AnimationEnemy::Update() {
    Element& e = element();
    float x = e.position.x, y = e.position.y;
    if (!driftStepX(x, posX, speed, direction)) return;
    // Written before the vertical step is tried, so a vertical turn still keeps this frame's
    // sideways move.
    moveTo(e, x, y);
    if (driftStepY(y, posY, speed2, direction2)) moveTo(e, x, y);
}

void AnimationEnemyShadow::Start() {
    posX = element().position.x;
    posY = element().position.y;
}

void AnimationEnemyShadow::Update() {
    Element& e = element();
    const float x = e.position.x;
    // isDead is tested first because slideOut leaves isSwap as it was; a shadow sent out must not
    // be pulled back in.
    if (isDead) {
        if (x < kEnemyOffFieldX) moveTo(e, x + deadSpeed, e.position.y);
    } else if (isSwap) {
        // Stops at the same x as the picture's entry, but isSwap stays on until restAt, so the
        // shadow stands still rather than drifting around its old centre.
        if (x >= kEnemyEntryX) moveTo(e, x - deadSpeed, e.position.y);
    } else {
        driftSideways(e, posX, speed, direction);
    }
}

void AnimationShadow::Start() {
    posX = element().position.x;
    posY = element().position.y;
}

void AnimationEnemy::restAt(float x, float y) {
    posX = x;
    posY = y;
    direction = DriftX::Front;
    direction2 = DriftY::Up;
}

void AnimationEnemyShadow::restAt(float x) {
    isSwap = false;
    posX = x;
    direction = DriftX::Front;
}

void AnimationEnemyShadow::slideOut(float step) {
    deadSpeed = step;
    isDead = true;
}

void AnimationShadow::Update() { driftSideways(element(), posX, speed, direction); }

// [SECTION] Slides

void MainEnemy1Swap::Start() {
    mainEnemy = scene().findObjectOfType<MainEnemy>();
    animationEnemyShadow1 = scene().findObjectOfType<AnimationEnemyShadow1>();
}

void MainEnemy1Swap::Update() {
    if (!mainEnemy) return;
    Element& e = element();
    if (e.position.x < kEnemyOffFieldX && mainEnemy->enemySeq != enemySeq) {
        moveTo(e, e.position.x + speed, e.position.y);
        if (animationEnemyShadow1) animationEnemyShadow1->slideOut(speed);
    }
}

void MainEnemyEntrySwap::Start() {
    Scene& s = scene();
    mainEnemy = s.findObjectOfType<MainEnemy>();
    animationEnemy1 = s.findObjectOfType<AnimationEnemy1>();
    if (enemySeq == 2) {
        animationEnemy = s.findObjectOfType<AnimationEnemy2>();
        animationEnemyShadow = s.findObjectOfType<AnimationEnemyShadow2>();
    } else {
        animationEnemy = s.findObjectOfType<AnimationEnemy3>();
        animationEnemyShadow = s.findObjectOfType<AnimationEnemyShadow3>();
    }
    stopSwap = false;
}

void MainEnemyEntrySwap::Update() {
    if (!mainEnemy) return;
    Element& e = element();
    const bool fighting = mainEnemy->enemySeq == enemySeq;
    // The end of the entry: the picture now drifts around enemy 1's place.
    if (e.position.x < backx && fighting && !stopSwap) {
        // The latch keeps the entry from starting again: drifting around 1130 takes the picture to
        // 1150, which is right of backx (1135) and would otherwise set off the slide below.
        stopSwap = true;
        Log::line("Assign Position x & y");
        // posX is picture 1's stored centre, not its present x, so neither its drift nor its exit
        // slide shifts the place handed on.
        const float restX = animationEnemy1 ? animationEnemy1->posX : e.position.x;
        if (animationEnemyShadow) animationEnemyShadow->restAt(restX);
        if (animationEnemy) {
            const float restY = animationEnemy1 ? animationEnemy1->posY : animationEnemy->posY;
            animationEnemy->restAt(restX, restY);
        }
    }
    // The entry.
    if (e.position.x >= backx && fighting && !stopSwap) {
        if (animationEnemyShadow) animationEnemyShadow->slideIn();
        moveTo(e, e.position.x - speed, e.position.y);
    }
    // Waiting for its turn, or leaving after its fall.
    if (e.position.x < kEnemyOffFieldX && !fighting) {
        // Any picture left of 1700 out of its turn counts as leaving, and slideOut marks its
        // shadow dead for good. A waiting picture therefore has to stay at 1700 or beyond, its
        // drift of 20 to the left included.
        moveTo(e, e.position.x + speed, e.position.y);
        if (animationEnemyShadow) animationEnemyShadow->slideOut(speed);
    }
}

}  // namespace numeria
