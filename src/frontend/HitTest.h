// HitTest: which button a touch at a canvas point lands on.
//
// The topmost in draw order wins, which is the last shown element in tree order that
// has a button and whose rectangle (world position as centre, size times world scale)
// contains the point; edges count as inside. Hidden elements, and everything under a
// hidden parent, never take a touch. A disabled button still takes it (the engine then
// ignores the tap), so it shields what lies beneath, as it covers it on screen.
#pragma once

#include "engine/Element.h"

namespace numeria {

Element* hitTest(Element& root, Vec2 canvasPoint);

}  // namespace numeria
