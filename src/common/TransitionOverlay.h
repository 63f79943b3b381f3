// TransitionOverlay: builds a scene's transition overlay and its `Transition`.
//
// Every scene builder calls addTransitionOverlay() last, so that the overlay is drawn
// on top of everything else. The overlay is a group "Transition" holding the
// `Transition` component and two full-canvas curtains:
//   "animatorOpen"   covers the screen when the scene starts and fades away once its
//                    animator gets "isOpen" (the scene's opener asks for that);
//   "animatorClose"  is hidden when the scene starts and fades in over everything once
//                    its animator gets "isClosed"; it then stays closed.
// A scene that never opens its transition ("LogoStoryScene") passes
// coveredAtStart = false, so its first frames show the scene itself.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace numeria {

class Scene;
class Transition;

Transition& addTransitionOverlay(Scene& scene, bool coveredAtStart = true);

// Plays one curtain of the overlay: a fade of its panel's alpha, started by its
// animator flag. Only the look; the game reads the flags, never the fade.
class TransitionCurtain : public Component {
public:
    static constexpr float kFadeSeconds = 0.5f;  // length of either fade

    // `closes`: fades in on "isClosed"; otherwise fades out on "isOpen".
    explicit TransitionCurtain(bool closes) : closes_(closes) {}

    void Update() override;

private:
    bool closes_;
    bool playing_ = false;
    float elapsed_ = 0;  // seconds since the fade began
};

}  // namespace numeria
