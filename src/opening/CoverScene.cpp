// The cover, back to front: backdrop, title, the call to tap, the full-screen tap
// target, then the transition overlay (opened 0.3 s after the start).
#include "engine/Engine.h"
#include "common/CameraEngine.h"
#include "opening/CoverEngine.h"
#include "opening/StartUpScenes.h"
#include "opening/TouchControllerCover.h"
#include "common/TransitionOverlay.h"

namespace numeria {

void buildCoverScene(Scene& scene) {
    Element& root = scene.root();

    Element& backdrop = root.addChild("Backdrop");
    backdrop.position = {360, 640, 0};
    backdrop.size = {720, 1280};
    backdrop.img().sprite = "backdropCover";

    Element& title = root.addChild("CoverTitle");
    title.position = {360, 860, 0};
    title.size = {600, 160};
    title.txt().value = "Numeria";
    title.txt().fontSize = 96;
    title.txt().bold = true;
    title.txt().color = {255, 255, 255, 255};

    Element& call = root.addChild("TapToStart");
    call.position = {360, 320, 0};
    call.size = {600, 60};
    call.txt().value = "Tap to start";
    call.txt().fontSize = 36;
    call.txt().color = {255, 255, 255, 255};

    Element& click = root.addChild("buttonClick");
    click.snd().clip = "buttonClick";
    click.snd().length = 0.2f;

    root.addComponent<CoverEngine>();
    auto& controller = root.addComponent<TouchControllerCover>();
    controller.buttonClick = &click.snd();
    root.addComponent<CameraEngine>();

    // The whole cover is the tap target.
    Element& tap = root.addChild("CoverTap");
    tap.position = {360, 640, 0};
    tap.size = {720, 1280};
    tap.bind("clickFromCover", [&controller] { controller.clickFromCover(); });

    addTransitionOverlay(scene);
}

}  // namespace numeria
