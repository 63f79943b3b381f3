// HomeElements: small helpers for the home screen's logic to touch its elements.
//
// The home screen's logic keeps pointers to the elements it fills, found by name when
// the scene starts. An element missing from the scene is a null pointer, and these
// helpers then do nothing, so a screen laid out without some text still works.
#pragma once

#include <string>
#include <string_view>

#include "engine/Element.h"
#include "engine/Math.h"

namespace numeria {

inline void setText(Element* e, std::string_view value) {
    if (e) e->txt().value = std::string(value);
}
inline void setTextColor(Element* e, Color color) {
    if (e) e->txt().color = color;
}
inline void setShown(Element* e, bool shown) {
    if (e) e->setShown(shown);
}
inline bool isShown(const Element* e) { return e && e->isShown(); }
inline void playSound(Element* e) {
    if (e) e->snd().play();
}
inline void setFlag(Element* e, std::string_view flag, bool value) {
    if (e) e->anim().setBool(flag, value);
}

inline constexpr Color kTextBlack{0, 0, 0, 255};
inline constexpr Color kTextRed{163, 26, 33, 255};  // a full collection's slot count

}  // namespace numeria
