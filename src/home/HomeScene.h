// HomeScene: the builder of the home screen ("HomeScene"), where the player manages the
// guardian collection (see TouchControllerHome.h for what the screen does).
#pragma once

namespace numeria {

class Scene;

void buildHomeScene(Scene& scene);

}  // namespace numeria
