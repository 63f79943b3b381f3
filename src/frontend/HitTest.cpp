/*
 * Finds the button under a point by one walk over the element tree, carrying each parent's world
 * position and scale down to its children.
 */
#include "frontend/HitTest.h"

#include <cmath>

namespace numeria {
namespace {

// Each later match overwrites `found`, so children beat their parent and later siblings beat
// earlier ones. With a parent at x 100 and scale 2, a child at x 10 of width 30 spans 90 to 150.
void search(Element& e, Vec3 parentPosition, Vec3 parentScale, Vec2 p, Element*& found) {
    if (!e.active || e.scale.x == 0 || e.scale.y == 0) return;
    const Vec3 position{parentPosition.x + e.position.x * parentScale.x, parentPosition.y + e.position.y * parentScale.y,
                        parentPosition.z + e.position.z};
    const Vec3 scale{e.scale.x * parentScale.x, e.scale.y * parentScale.y, e.scale.z * parentScale.z};
    if (e.button) {
        const float hw = e.size.x * std::abs(scale.x) * 0.5f, hh = e.size.y * std::abs(scale.y) * 0.5f;
        if (hw > 0 && hh > 0 && std::abs(p.x - position.x) <= hw && std::abs(p.y - position.y) <= hh) found = &e;
    }
    for (const auto& child : e.children()) search(*child, position, scale, p, found);
}

}  // namespace

Element* hitTest(Element& root, Vec2 p) {
    Element* found = nullptr;
    search(root, Vec3{0, 0, 0}, Vec3{1, 1, 1}, p, found);
    return found;
}

}  // namespace numeria
