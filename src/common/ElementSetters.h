// ElementSetters: small helpers for a screen's logic to touch the elements it keeps.
//
// Logic components keep pointers to the elements they fill, handed over by the scene's
// builder or found by name when the scene starts. An element missing from the scene is
// a null pointer, and these helpers then do nothing, so a screen laid out without some
// text still runs.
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

}  // namespace numeria
