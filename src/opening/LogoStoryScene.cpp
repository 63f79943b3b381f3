// The logo and story scene, back to front: backdrop, logo, story panel, skip button,
// then the transition overlay (never opened here, so it starts clear).
#include "engine/Engine.h"
#include "common/CameraEngine.h"
#include "opening/LogoStoryPages.h"
#include "opening/OpeningEngine.h"
#include "opening/StartUpScenes.h"
#include "common/TransitionOverlay.h"

namespace numeria {

void buildLogoStoryScene(Scene& scene) {
    Element& root = scene.root();

    Element& backdrop = root.addChild("Backdrop");
    backdrop.position = {360, 640, 0};
    backdrop.size = {720, 1280};
    backdrop.img().sprite = "backdropStory";

    Element& logo = root.addChild("logoScreen");
    logo.position = {360, 700, 0};
    logo.size = {480, 480};
    logo.img().sprite = "logo";
    logo.txt().value = "Numeria";
    logo.txt().fontSize = 72;
    logo.txt().bold = true;
    logo.txt().color = {255, 225, 140, 255};

    // The story: one page of text at a time over the night landscape, without the logo.
    Element& panel = root.addChild("StoryPanel");
    panel.position = {360, 640, 0};
    panel.size = {720, 1280};
    panel.img().sprite = "backdropStory";
    Element& page = panel.addChild("StoryPage");
    page.position = {0, 80, 0};
    page.size = {600, 760};
    page.txt().color = {255, 255, 255, 255};
    page.txt().fontSize = 36;

    Element& skip = root.addChild("SkipButton");
    skip.position = {596, 68, 0};
    skip.size = {200, 88};
    skip.img().panel = true;
    skip.img().color = {255, 200, 90, 255};
    skip.txt().value = "Skip";
    skip.txt().color = {40, 40, 55, 255};

    Element& narration = root.addChild("historyBegining");
    narration.snd().clip = "historyBegining";
    narration.snd().length = OpeningEngine::kStorySeconds;

    auto& opening = root.addComponent<OpeningEngine>();
    opening.logoScreen = &logo;
    opening.historyBegining = &narration.snd();
    skip.bind("skipHistoryStory", [&opening] { opening.skipHistoryStory(); });

    auto& pages = root.addComponent<StoryPages>();
    pages.narration = &narration.snd();
    pages.panel = &panel;
    pages.page = &page;
    pages.storyLength = OpeningEngine::kStorySeconds;

    root.addComponent<CameraEngine>();

    addTransitionOverlay(scene, false);
}

}  // namespace numeria
