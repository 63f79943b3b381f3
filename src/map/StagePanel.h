// StagePanel: the map's stage content, as the stage component StageInfoEngine expects it.
//
// buildStagePanel() adds under `mapLayer` the map background and the nine stage flags
// with their lock overlays, and under `popupLayer` the stage popup (hidden until a
// stage is picked): stage info labels, the three difficulty buttons and their note, the six
// preview icons with their fragment and rare marks and labels, the large encounter
// picture with its caption, the first-clear badge, and the level areas (eight level
// buttons with their marks and locks for every stage, one for the Portal). It adds the
// StageInfoEngine component itself, on the map layer, and hands it every part it fills;
// the buttons come back to the map's builder, which binds them to its controller.
#pragma once

#include <array>

#include "engine/Element.h"

namespace numeria {

class StageInfoEngine;

// What the map's builder binds or adds to. The stage flags and the difficulty buttons
// are the engine's own parts (its `flag` and `showEnable`).
struct StagePanelParts {
    StageInfoEngine& engine;
    Element& popup;       // "stagePopup"
    Element& levelStage;  // the eight level buttons' area
    std::array<Element*, 8> levelButtons{};
    std::array<Element*, 8> levelCards{};  // the picked level's mark, behind its button
    Element* portalButton = nullptr;
    Element* battleButton = nullptr;
};

StagePanelParts buildStagePanel(Element& mapLayer, Element& popupLayer);

}  // namespace numeria
