// EnemyMotion: the enemies' movement by code, a fixed step every frame.
//
// Besides their animations the enemy pictures and their shadows move in the enemy
// field, frame by frame (not by time: the battle asks for 60 frames a second):
//
//   - idle drift: each picture wanders about 20 to either side of its centre at 1 a
//     frame and about 10 up and down at 2 a frame; each turn costs the frame's move, and
//     a horizontal turn also skips that frame's vertical move. Shadows drift sideways
//     only (AnimationEnemy1..3, AnimationEnemyShadow1..3; AnimationIddleUpDown and
//     AnimationShadow do the same for whatever the scene puts them on);
//   - slides (MainEnemy1Swap..3Swap): when the fighting enemy changes
//     (MainEnemy::enemySeq), the fallen enemy's picture and shadow slide off to the
//     right at 15 a frame until x 1700, and the next enemy's picture and shadow, waiting
//     right of 1700, slide in until they first stand left of 1135; the picture then
//     drifts around the place where enemy 1 stood and hands its shadow the same centre
//     (the log line "Assign Position x & y"). Picture 1 never comes back in.
//
// Where a drift and a slide act on one object, their steps add up in each frame. The
// positions are the objects' local x and y in the enemy field, whose x 1130 is where
// the fighting enemy stands; every move writes the new x and y and a depth of 0.
#pragma once

#include "engine/Component.h"

namespace numeria {

class Element;
class MainEnemy;

inline constexpr float kEnemyOffFieldX = 1700;  // right of this an enemy is off the field
inline constexpr float kEnemyEntryX = 1135;     // an entering enemy stops at the first x left of it
inline constexpr float kDriftRangeX = 20;
inline constexpr float kDriftRangeY = 10;

enum class DriftX { Front, Back };  // x rising, x falling
enum class DriftY { Up, Down };     // y rising, y falling

// One frame of the sideways drift of `x` around `centre`: false when the frame's step
// ends with a turn (no move, and no vertical step after it).
bool driftStepX(float& x, float centre, float speed, DriftX& direction);
// One frame of the vertical drift; false on a turn.
bool driftStepY(float& y, float centre, float speed, DriftY& direction);

// The drift of an enemy picture: sideways, then up and down.
class AnimationEnemy : public Component {
public:
    float speed = 1;    // horizontal step a frame
    float speed2 = 2;   // vertical step a frame
    float posX = 0, posY = 0;  // the drift's centre: the object's position at scene start
    DriftX direction = DriftX::Front;
    DriftY direction2 = DriftY::Up;

    void Start() override;
    void Update() override;
    // The drift from now on around (x, y), starting forwards and up (an entry's end).
    void restAt(float x, float y);
};
class AnimationEnemy1 final : public AnimationEnemy {};
class AnimationEnemy2 final : public AnimationEnemy {};
class AnimationEnemy3 final : public AnimationEnemy {};
class AnimationIddleUpDown final : public AnimationEnemy {
public:
    AnimationIddleUpDown() {
        direction = DriftX::Back;
        direction2 = DriftY::Down;
    }
};

// An enemy shadow: sideways drift, the exit slide once its enemy has fallen (isDead, which
// nothing clears, wins over the rest) and, for shadows 2 and 3, the entry slide (isSwap).
class AnimationEnemyShadow : public Component {
public:
    float speed = 1;
    float posX = 0, posY = 0;
    DriftX direction = DriftX::Front;
    bool isDead = false;   // exit slide on
    bool isSwap = false;   // entry slide on (shadows 2 and 3)
    float deadSpeed = 15;  // slide step a frame

    void Start() override;
    void Update() override;
    // The entry slide (its enemy comes on).
    void slideIn() { isSwap = true; }
    // The entry's end: the drift from now on around x, starting forwards.
    void restAt(float x);
    // The exit slide at `step` a frame, for good (its enemy has fallen).
    void slideOut(float step);
};
class AnimationEnemyShadow1 final : public AnimationEnemyShadow {};
class AnimationEnemyShadow2 final : public AnimationEnemyShadow {};
class AnimationEnemyShadow3 final : public AnimationEnemyShadow {};

// Sideways drift only, for whatever the scene puts it on.
class AnimationShadow final : public Component {
public:
    float speed = 1;
    float posX = 0, posY = 0;
    DriftX direction = DriftX::Back;

    void Start() override;
    void Update() override;
};

// Picture 1's exit: once enemy 1 is no longer fighting it slides right until 1700 and
// sends its shadow after it.
class MainEnemy1Swap final : public Component {
public:
    float speed = 15;
    float backx = kEnemyEntryX;  // picture 1 never enters
    int enemySeq = 1;
    MainEnemy* mainEnemy = nullptr;
    AnimationEnemyShadow* animationEnemyShadow1 = nullptr;

    void Start() override;
    void Update() override;
};

// Pictures 2 and 3: waiting right of 1700, entering when their slot fights, drifting in
// enemy 1's place, leaving once it has fallen.
class MainEnemyEntrySwap : public Component {
public:
    float speed = 15;
    float backx = kEnemyEntryX;  // the entering picture stops at the first x left of it
    int enemySeq;                // the slot it serves
    MainEnemy* mainEnemy = nullptr;
    bool stopSwap = false;       // the entry has ended and the drift centre was handed over
    AnimationEnemy* animationEnemy1 = nullptr;
    AnimationEnemy* animationEnemy = nullptr;  // its own picture's drift
    AnimationEnemyShadow* animationEnemyShadow = nullptr;

    void Start() override;
    void Update() override;

protected:
    explicit MainEnemyEntrySwap(int slot) : enemySeq(slot) {}
};
class MainEnemy2Swap final : public MainEnemyEntrySwap {
public:
    MainEnemy2Swap() : MainEnemyEntrySwap(2) {}
};
class MainEnemy3Swap final : public MainEnemyEntrySwap {
public:
    MainEnemy3Swap() : MainEnemyEntrySwap(3) {}
};

}  // namespace numeria
