// StartUpScenes: the builders of the two scenes a launch begins with.
//
//   "LogoStoryScene"  the logo, the history story as text pages with its narration, a
//                     skip button; driven by OpeningEngine.
//   "CoverScene"      the game's cover; a tap anywhere goes on by game progress
//                     (TouchControllerCover), CoverEngine opens its transition.
// Both hold the debug camera (key H).
#pragma once

namespace numeria {

class Scene;

void buildLogoStoryScene(Scene& scene);
void buildCoverScene(Scene& scene);

}  // namespace numeria
