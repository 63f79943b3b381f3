#include "common/SceneChange.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "common/Transition.h"

namespace numeria {
namespace {

Routine waitThenLoad(std::string scene, SceneWait split) {
    co_await wait(split.first);
    if (split.second > 0) co_await wait(split.second);
    SceneManager::LoadScene(scene);
}

Routine waitThenChooseAndLoad(SceneChoice choose, SceneWait split) {
    co_await wait(split.first);
    if (split.second > 0) co_await wait(split.second);
    SceneManager::LoadScene(choose());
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

void changeScene(Component& owner, Transition* transition, std::string_view scene, SceneWait split) {
    close(owner, transition);
    owner.startRoutine(waitThenLoad(std::string(scene), split));
}

void changeSceneChosenAtLoad(Component& owner, Transition* transition, SceneChoice choose, SceneWait split) {
    close(owner, transition);
    owner.startRoutine(waitThenChooseAndLoad(std::move(choose), split));
}

void openTransitionAfter(Component& owner, Transition* transition, float seconds) {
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
