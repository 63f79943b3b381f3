// StandInScene: the stand-in for a scene whose screen the game does not have.
//
// Each stand-in shows its scene's name ("SceneTitle"), opens its transition 1 s after
// it starts, carries the gold, gem and energy header if it is a hub, and offers one way on, a "BackToCity" button, through the same
// scene change as every other screen (common/SceneChange.h). So every scene the others
// lead to can be entered and left; the scene table (GameScenes.cpp) says which scenes
// it builds.
#pragma once

#include "engine/Component.h"
#include "common/SceneId.h"

namespace numeria {

class Scene;
class Transition;

void buildStandInScene(Scene& scene);  // titled by the scene's name

// The stand-in's controller: its buttons change scene.
class StandInController : public Component {
public:
    Transition* transition = nullptr;  // found at start

    void Start() override;
    void goTo(SceneId scene);
};

}  // namespace numeria
