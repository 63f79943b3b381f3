// SceneParts: the named parts a controller reaches in its scene.
//
// Controllers find the animators and sound sources of their buttons and panels by
// element name when their scene starts, and keep the pointers (elements live as long as
// the scene). A name the scene lacks gives null, and the setters below accept null, so a
// screen built without one of its parts still runs.
#pragma once

#include <string_view>

#include "engine/Element.h"
#include "engine/Scene.h"

namespace numeria {

// The animator of the named element (made on first use), or null.
inline Animator* animatorOf(Scene& scene, std::string_view name) {
    Element* e = scene.find(name);
    return e ? &e->anim() : nullptr;
}

// The sound source of the named element (made on first use), or null.
inline SoundSource* soundOf(Scene& scene, std::string_view name) {
    Element* e = scene.find(name);
    return e ? &e->snd() : nullptr;
}

inline void setFlag(Animator* animator, std::string_view flag, bool on) {
    if (animator) animator->setBool(flag, on);
}

inline void play(SoundSource* sound) {
    if (sound) sound->play();
}

}  // namespace numeria
