// TutorialBattleScene: the tutorial battles' layer of the battle scene (hidden until the
// summon's end at game progress 0 and 1): two dimming overlays, the pointer arrows, and
// the speaker's panel that takes the taps (ShowTutorialBattleEvent, TutorialBattle.h).
//
// Each overlay is a set of dim pieces that tile its part of the screen; a piece tied to
// some of its overlay's flags stands aside while one of them is on (TutorialDimming), so
// the panel it covered, and only that, shows through. The overlays take no taps: only the panel does, and in the
// skill tutorial the skill button beneath.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace numeria {

class Element;

class TutorialDimming : public Component {
public:
    struct Piece {
        Element* dim = nullptr;
        std::vector<std::string> liftedBy;  // empty for a piece that always dims
    };
    std::vector<Piece> pieces;  // set by the builder

    void Update() override;
};

// Adds the layer to `root`; the panel's taps go to the layer's ShowTutorialBattleEvent.
void addTutorialLayer(Element& root);

}  // namespace numeria
