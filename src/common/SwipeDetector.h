// SwipeDetector: turns a one-finger swipe into a direction the menu screens page by.
//
// One TouchSwap stands in each scene whose screen pages by swipe (the home grids, the
// city's encyclopedia, the card shop's cards, the summon screen's fragments). Each frame
// it reads the first touch and publishes `swipeDirection`: None in every frame without
// a touch, unchanged while a touch is held, and the touch's direction in the frame the
// finger lifts. So one swipe reads Left or Right for exactly one frame, and a screen
// that acts on it turns one page per swipe. The detector only publishes; each screen
// decides what a direction means (no screen acts on Up or Down).
//
// Readers find the scene's TouchSwap by type in their Start() and read its
// `swipeDirection` in their own Update(). Either order within a frame works: a reader
// that runs before the detector sees the lift one frame later, still exactly once.
//
// The rule itself is the pure detectSwipe() below, so that it can be tested with any
// touch the platform could report (a cancelled touch, a second finger).
#pragma once

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"

namespace numeria {

enum class Swipe { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

const char* swipeName(Swipe swipe);

struct SwipeState {
    float minSwipeLength = 100;  // shortest movement, in canvas pixels, that is a swipe
    Vec2 firstPressPos;          // where the current touch began
    Vec2 secondPressPos;         // where the last touch ended
    Vec2 currentSwipe;           // end minus start of the last touch, scaled to length 1
    Swipe swipeDirection = Swipe::None;
    bool pressSeen = false;      // the current touch began while this detector watched
};

// One frame of detection. `first` is the first touch; it is read only when
// `touchCount` > 0, and any further fingers are ignored.
//   - no touch: None;
//   - a touch that began: its position is the start;
//   - a touch that ended: end minus start; shorter than minSwipeLength gives None (a tap),
//     otherwise, on the unit vector (x, y): Up when y > 0 and |x| < 0.5, Down when y < 0
//     and |x| < 0.5, Left when |y| < 0.5 and x < 0, Right when |y| < 0.5 and x > 0 (each
//     within 30 degrees of its axis); a movement between 30 and 60 degrees from the
//     horizontal changes nothing;
//   - a touch that ended without its start having been seen (the finger was already
//     down when the scene came up) gives None: there is no start to measure from;
//   - a touch held, moved or cancelled: the direction stays.
void detectSwipe(SwipeState& state, int touchCount, const Touch& first);

class TouchSwap : public Component {
public:
    float minSwipeLength = 100;
    Vec2 firstPressPos;
    Vec2 secondPressPos;
    Vec2 currentSwipe;
    Swipe swipeDirection = Swipe::None;  // what the screens read

    void Update() override { DetectSwipe(); }
    // One frame of detection from the engine's input.
    void DetectSwipe();

private:
    bool pressSeen_ = false;
};

}  // namespace numeria
