// OpeningEngine: drives "LogoStoryScene", the first scene of every launch.
//
// When the scene starts it loads the game progress record (on a fresh install this
// creates "/game.ksv"), reads the start-up flag "isBegining" and runs one of two paths:
//   logo path (flag not 1):  1.5 s on the logo, the narrated story (41 s), then the
//                            scene change to "CoverScene": 44.5 s from start to load;
//   story path (flag 1, a new game started from the cover): the logo hidden at once,
//                            the story, then "DialogScene" with the flag back at 0:
//                            43 s from start to load.
// The skip button leaves early by the same rule; it stops neither the story routine
// nor the narration, and whichever load comes first ends the scene. This scene never
// opens its transition; it only closes it when it leaves.
#pragma once

#include "engine/Component.h"

namespace numeria {

class Element;
class SoundSource;
class Transition;

class OpeningEngine : public Component {
public:
    static constexpr float kLogoSeconds = 1.5f;    // the logo alone, before the story
    static constexpr float kStorySeconds = 41.0f;  // the narration's length

    Element* logoScreen = nullptr;          // the logo, shown as set in the scene
    SoundSource* historyBegining = nullptr; // the narrated history story
    Transition* transition = nullptr;       // found at start

    void Start() override;
    // Bound to the story's skip button.
    void skipHistoryStory();

private:
    Routine logoPath();
    Routine storyPath();
    void playStory();
};

}  // namespace numeria
