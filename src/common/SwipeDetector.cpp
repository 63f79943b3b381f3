/*
 * Measures a touch from where it began to where it ended and turns the movement into a direction.
 * The rule works on a plain state struct; the component copies its fields into one each frame,
 * applies the rule to the engine's first touch and copies the results back, so the state carries
 * over between frames.
 */
#include "common/SwipeDetector.h"

#include <cmath>

namespace numeria {

const char* swipeName(Swipe swipe) {
    switch (swipe) {
        case Swipe::None: return "None";
        case Swipe::Up: return "Up";
        case Swipe::Down: return "Down";
        case Swipe::Left: return "Left";
        case Swipe::Right: return "Right";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "None";
}

void detectSwipe(SwipeState& state, int touchCount, const Touch& first) {
    if (touchCount <= 0) {
        state.swipeDirection = Swipe::None;
        state.pressSeen = false;
        return;
    }
    if (first.phase == TouchPhase::Began) {
        state.firstPressPos = first.position;
        state.pressSeen = true;
    }
    if (first.phase != TouchPhase::Ended) return;

    if (!state.pressSeen) {
        state.swipeDirection = Swipe::None;
        return;
    }
    // Cleared at the lift, so the next lift counts only after a new beginning.
    state.pressSeen = false;
    state.secondPressPos = first.position;
    const Vec2 move{state.secondPressPos.x - state.firstPressPos.x, state.secondPressPos.y - state.firstPressPos.y};
    state.currentSwipe = move;
    const float length = std::sqrt(move.x * move.x + move.y * move.y);
    // A zero-length touch is a tap even when a scene sets the shortest swipe to 0.
    if (length < state.minSwipeLength || length == 0) {
        state.swipeDirection = Swipe::None;
        return;
    }
    // The length is above 0 here, so the division is sound. A move of (120, 50) has length 130 and
    // gives about (0.92, 0.38): Right. A move of (100, 100) gives about 0.71 on both axes and
    // matches no branch.
    const float x = move.x / length;
    const float y = move.y / length;
    state.currentSwipe = {x, y};
    const bool nearVertical = -0.5f < x && x < 0.5f;
    const bool nearHorizontal = -0.5f < y && y < 0.5f;
    if (y > 0 && nearVertical) {
        state.swipeDirection = Swipe::Up;
    } else if (y < 0 && nearVertical) {
        state.swipeDirection = Swipe::Down;
    } else if (nearHorizontal && x < 0) {
        state.swipeDirection = Swipe::Left;
    } else if (nearHorizontal && x > 0) {
        state.swipeDirection = Swipe::Right;
    }
}

void TouchSwap::DetectSwipe() {
    // The values follow SwipeState's field order; the three positions share a type, so a swap
    // among them would still compile.
    SwipeState state{minSwipeLength, firstPressPos, secondPressPos, currentSwipe, swipeDirection, pressSeen_};
    const int count = Input::touchCount();
    detectSwipe(state, count, count > 0 ? Input::getTouch(0) : Touch{});
    firstPressPos = state.firstPressPos;
    secondPressPos = state.secondPressPos;
    currentSwipe = state.currentSwipe;
    swipeDirection = state.swipeDirection;
    pressSeen_ = state.pressSeen;
}

}  // namespace numeria
