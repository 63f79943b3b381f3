/*
 * Runs a scene's way out and its way in as routines on a component. Both change functions first
 * mark the scene's root, and that mark turns a later caller away; then they close the transition
 * and start a routine that waits and loads by name. Opening neither sets nor reads the mark.
 */
#include "common/SceneChange.h"

#include <utility>

#include "engine/Element.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "common/Transition.h"

namespace numeria {
namespace {

Routine waitThenLoad(SceneId scene, SceneWait split) {
    co_await wait(split.first);
    if (split.second > 0) co_await wait(split.second);
    SceneManager::LoadScene(sceneName(scene));
}

// `choose` is taken by value because the routine outlives the call that starts it: the coroutine
// keeps its own copy across the waits, where a reference could dangle.
Routine waitThenChooseAndLoad(SceneChoice choose, SceneWait split) {
    co_await wait(split.first);
    if (split.second > 0) co_await wait(split.second);
    SceneManager::LoadScene(sceneName(choose()));
}

// Marks a scene that has begun its change; it lives on the scene's root and goes with
// the scene, so the next scene starts unmarked.
class LeavingMark : public Component {};

// Marks the owner's scene; false when it was marked already.
bool beginLeaving(Component& owner) {
    Element& root = owner.scene().root();
    if (root.getComponent<LeavingMark>()) return false;
    root.addComponent<LeavingMark>();
    return true;
}

void close(Component& owner, Transition* transition) {
    if (transition) {
        transition->closeScreen();
    } else {
        Log::line("SCENE: " + owner.scene().name() + " has no Transition to close; the scene changes without it");
    }
}

Routine openLater(Transition* transition, float seconds) {
    co_await wait(seconds);
    transition->openScreen();
}

}  // namespace

bool changeScene(Component& owner, Transition* transition, SceneId scene, SceneWait split) {
    // Marking comes first, so a refused call neither closes the transition again nor starts a
    // second load.
    if (!beginLeaving(owner)) return false;
    close(owner, transition);
    owner.startRoutine(waitThenLoad(scene, split));
    return true;
}

bool changeSceneChosenAtLoad(Component& owner, Transition* transition, SceneChoice choose, SceneWait split) {
    if (!beginLeaving(owner)) return false;
    close(owner, transition);
    owner.startRoutine(waitThenChooseAndLoad(std::move(choose), split));
    return true;
}

bool isLeavingScene(const Component& owner) {
    return owner.scene().root().getComponent<LeavingMark>() != nullptr;
}

void openTransitionAfter(Component& owner, Transition* transition, float seconds) {
    // Tested before the routine starts, since openLater uses the pointer unchecked after its wait.
    if (!transition) {
        Log::line("SCENE: " + owner.scene().name() + " has no Transition to open");
        return;
    }
    owner.startRoutine(openLater(transition, seconds));
}

void TransitionOpener::Start() {
    transition = scene().findObjectOfType<Transition>();
    openTransitionAfter(*this, transition, delay_);
}

}  // namespace numeria
