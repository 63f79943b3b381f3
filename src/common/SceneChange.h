// SceneChange: the one way the game changes scene, and the one way a scene opens.
//
// Leaving a scene is always: close the scene's transition, wait two seconds in all,
// load the next scene. A controller does whatever its button needs first (play a
// sound, set a stored setting, write a save file) and then calls
//
//     changeScene(*this, transition, SceneId::City);                              // 2 s
//     changeScene(*this, transition, SceneId::City, SceneWait::shortThenLong());  // 0.2 s + 1.8 s
//     changeScene(*this, transition, SceneId::Dialog, SceneWait::halves());       // 1 s + 1 s
//
// where `transition` is the scene's Transition, found by type in the controller's
// Start() and kept. When the destination can only be settled once the wait is over
// (the story's end and skip read "isBegining" then), changeSceneChosenAtLoad takes a
// function that names the scene at the load. The routine that waits and loads belongs
// to the calling component, so it ends with the scene like any other routine. The split
// of the wait changes nothing the player sees (every split is 120 frames at 60 frames a
// second); the game keeps its split per way out, so each change says which one it uses.
//
// A scene has one way out: the first change begun in a scene is the only one. A later
// call (a second tap during the wait, another button, another component) does nothing
// and returns false, so no controller keeps a "leaving" flag of its own. A way out that
// does something before it changes scene (writes the save, plays a sound, shows a
// tips screen) asks isLeavingScene() first, so a second tap does none of it either.
//
// Entering a scene: the scene's opener opens the transition a fixed time after the
// scene starts, 1 s everywhere (kOpenDelay) except the cover (0.3 s); "LogoStoryScene"
// never opens it. A scene whose controller has nothing else to do at start holds a
// TransitionOpener; a controller that opens the transition itself calls
// openTransitionAfter(*this, transition, kOpenDelay) from its Start(). Each scene has
// exactly one opener.
//
// Routines are never written by hand for either side: grep for changeScene and
// openTransitionAfter to see every scene change and every opening of the game.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "common/SceneId.h"

namespace numeria {

class Transition;

// How the two seconds between closing the transition and the load are waited.
struct SceneWait {
    float first;   // seconds
    float second;  // seconds; 0 is no second step

    static constexpr SceneWait oneStep() { return {2.0f, 0.0f}; }
    static constexpr SceneWait shortThenLong() { return {0.2f, 1.8f}; }
    static constexpr SceneWait halves() { return {1.0f, 1.0f}; }
};

// Seconds after the start of a scene at which its opener opens the transition.
inline constexpr float kOpenDelay = 1.0f;
inline constexpr float kCoverOpenDelay = 0.3f;

// Closes `transition` now and starts, on `owner`, the routine that waits and then loads
// `scene`. A missing transition (a scene built without one) is logged and the change
// still happens, so the player is never stuck. False, and nothing done, when the scene
// is already leaving.
bool changeScene(Component& owner, Transition* transition, SceneId scene,
                 SceneWait split = SceneWait::oneStep());

// The same, for the rare change whose destination is settled only when the wait is
// over (the story's end and its skip read the start-up flag then): `choose` runs just
// before the load, may change stored settings, and returns the scene.
using SceneChoice = std::function<SceneId()>;
bool changeSceneChosenAtLoad(Component& owner, Transition* transition, SceneChoice choose,
                             SceneWait split = SceneWait::oneStep());

// True once a scene change has begun in `owner`'s scene.
bool isLeavingScene(const Component& owner);

// Starts, on `owner`, the routine that opens `transition` after `seconds`.
void openTransitionAfter(Component& owner, Transition* transition, float seconds);

// The opener of a scene that has no controller work at start: finds the scene's
// Transition and opens it `delay` seconds after the scene starts.
class TransitionOpener : public Component {
public:
    explicit TransitionOpener(float delay = kOpenDelay) : delay_(delay) {}
    void Start() override;

    Transition* transition = nullptr;  // found at start

private:
    float delay_;
};

}  // namespace numeria
