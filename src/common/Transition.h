// Transition: the screen-transition component that every scene holds.
//
// An overlay closes over the screen before the game leaves a scene and opens from it
// after a scene has come up. The component only starts the two animations, by setting
// "isClosed" on `animatorClose` and "isOpen" on `animatorOpen`; it never resets a flag,
// waits, or looks at the other's state, and when its scene starts it does nothing.
// Both animators are set by the scene builder (see TransitionOverlay.h, which builds
// the overlay and this component together).
//
// Leaving and entering scenes through the transition is one convention for the whole
// game, written once in common/SceneChange.h: use that, never a hand-made
// "close, wait, load".
#pragma once

#include "engine/Component.h"

namespace numeria {

class Animator;

class Transition : public Component {
public:
    Animator* animatorClose = nullptr;  // plays the closing of the overlay ("isClosed")
    Animator* animatorOpen = nullptr;   // plays the opening of the overlay ("isOpen")

    // Logs "====Closed Transition", then sets "isClosed" on the close animator.
    void closeScreen();
    // Logs "====Open Transition", then sets "isOpen" on the open animator.
    void openScreen();
};

}  // namespace numeria
