// StagePanel: the map's stage content, as the stage component StageInfoEngine expects it.
//
// buildStagePanel() adds under `mapLayer` the map background and the nine stage flags
// with their lock overlays, and under `popupLayer` the stage popup (hidden until a
// stage is picked): stage info labels, the three difficulty buttons and their note, the six
// preview icons with their fragment and rare marks and labels, the large encounter
// picture with its caption, the first-clear badge, and the level areas (eight level
// buttons with their locks for every stage, one for the Portal). Last it adds the
// StageInfoEngine component itself, on the map layer. Every element carries the name the component
// looks up; the buttons are bound by the map's controller.
#pragma once

#include "engine/Element.h"

namespace numeria {

class StageInfoEngine;

StageInfoEngine& buildStagePanel(Element& mapLayer, Element& popupLayer);

}  // namespace numeria
