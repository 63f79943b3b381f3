// MapScene: the quest map screen.
//
// Back to front: the map with its stage flags (StagePanel.h) and the Stadium sign; the
// ways to the city, shop and home; the currency header; the stage popup with its level
// marks and energy cost; the not-enough-energy popup and the full-slots warning; the
// tips overlays shown while the map is left; the transition.
#pragma once

#include "engine/Scene.h"

namespace numeria {

void buildMapScene(Scene& scene);

}  // namespace numeria
