// TouchController: the controller of the battle scene, and of the cover's tap.
//
// "CoverScene" holds one too, for the tap on the cover: clickFromCover() chooses the
// way out by game progress (3 or more the city, 1 or 2 the dialog scene, 0 a new game
// back through the story) and plays the click. The battle's own partners (its enemies,
// questions and results) are absent from the cover, so Start() finds only what the
// scene has and everything works without them.
//
// Every way out closes the transition and loads after two seconds in all, through
// changeScene (persistence/SceneChange.h).
#pragma once

#include "engine/Component.h"

namespace numeria {

class SoundSource;
class Transition;

class TouchController : public Component {
public:
    SoundSource* buttonClick = nullptr;  // set in the scene; the cover tap plays it
    Transition* transition = nullptr;    // found at start

    void Start() override;

    // Bound to the cover's tap target.
    void clickFromCover();
    // The new-game way out of the cover: back to "LogoStoryScene" after 2 s, where the
    // story path runs ("isBegining" is 1 by then).
    void toLogoStory();
    // Closes the transition and loads "CityScene" after 0.2 s + 1.8 s.
    void toCity();
    // Closes the transition and loads "DialogScene" after 1 s + 1 s.
    void toDialog();
};

}  // namespace numeria
