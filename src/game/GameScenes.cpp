#include "game/GameScenes.h"

#include "engine/Engine.h"

namespace numeria {

// Until the real start-up scenes exist, a small stand-in greets the player.
static void buildDemo(Scene& scene) {
    Element& title = scene.root().addChild("Title");
    title.position = {360, 800, 0};
    title.size = {600, 120};
    title.txt().value = "Numeria";
    title.txt().fontSize = 72;
}

void registerGameScenes(Engine& engine) { engine.registerScene("LogoStoryScene", buildDemo); }

}  // namespace numeria
