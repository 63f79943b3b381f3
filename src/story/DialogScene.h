// DialogScene: the story dialog scene ("DialogScene").
//
// The visual novel screen: a backdrop filling the screen, the portraits of whoever
// takes part standing in front of it, and the dialog box along the bottom with the
// speaker's name plate, the sentence being typed and a mark that a tap goes on. The
// dialog player (DialogEngine.h) plays the story script on it.
#pragma once

#include "engine/Scene.h"
#include "story/StoryScript.h"

namespace numeria {

// The game's dialog scene, playing the game's story.
void buildDialogScene(Scene& scene);
// The same scene playing another script (tests play small ones); `script` must outlive
// the scene.
void buildDialogSceneWith(Scene& scene, const story::Script& script);

}  // namespace numeria
