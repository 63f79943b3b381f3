// TouchControllerCover: the cover's controller, whose one operation its tap target calls.
//
// A tap anywhere on the cover chooses the way out by game progress: 3 or more the city,
// 1 or 2 the dialog scene, 0 (a new game) back to "LogoStoryScene", whose story path then
// runs because "isBegining" is 1 by the time it loads. The tap plays the click. Only the
// first tap counts: once the scene is leaving, the cover ignores further taps.
#pragma once

#include "engine/Component.h"

namespace numeria {

class SoundSource;
class Transition;

class TouchControllerCover : public Component {
public:
    SoundSource* buttonClick = nullptr;  // handed over by the scene's builder
    Transition* transition = nullptr;    // found at start

    void Start() override;

    // Bound to the cover's tap target.
    void clickFromCover();
};

}  // namespace numeria
