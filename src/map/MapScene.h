// MapScene: the quest map screen.
//
// Back to front: the map with its stage flags and the stage popup (StagePanel.h), the
// Stadium sign, the level marks, the ways to the city, shop and home, the currency
// header, the not-enough-energy popup and the full-slots warning, the tips overlays
// shown while the map is left, and the transition.
#pragma once

#include "engine/Scene.h"

namespace numeria {

void buildMapScene(Scene& scene);

}  // namespace numeria
