// The game's scenes, registered with the engine by name. The program and the headless
// driver both call this, so every run knows the same scenes.
#pragma once

namespace numeria {
class Engine;
void registerGameScenes(Engine& engine);
}  // namespace numeria
