/*
 * Builds the two curtains of a scene and runs their fades by polling. The builder hands each
 * curtain's animator to the `Transition`, whose calls set the flags; each curtain's `Update` reads
 * its own flag every frame until it is set, then fades by elapsed time. The two curtains share no
 * state.
 */
#include "common/TransitionOverlay.h"

#include <algorithm>

#include "engine/Engine.h"
#include "common/Transition.h"

namespace numeria {
namespace {

constexpr Color kCurtainColor{40, 40, 55, 255};  // the dark panel colour

Element& addCurtain(Element& parent, const char* name, bool shown, bool closes) {
    Element& curtain = parent.addChild(name);
    curtain.size = {720, 1280};
    curtain.img().panel = true;
    curtain.img().color = kCurtainColor;
    if (closes) curtain.img().color.a = 0;
    curtain.anim();
    curtain.setShown(shown);
    curtain.addComponent<TransitionCurtain>(closes);
    return curtain;
}

}  // namespace

Transition& addTransitionOverlay(Scene& scene, bool coveredAtStart) {
    Element& overlay = scene.root().addChild("Transition");
    overlay.position = {360, 640, 0};
    overlay.size = {720, 1280};
    Element& open = addCurtain(overlay, "animatorOpen", coveredAtStart, false);
    Element& close = addCurtain(overlay, "animatorClose", false, true);
    Transition& transition = overlay.addComponent<Transition>();
    transition.animatorOpen = &open.anim();
    transition.animatorClose = &close.anim();
    return transition;
}

void TransitionCurtain::Update() {
    Element& curtain = element();
    if (!playing_) {
        // The flag is read only until the fade begins. `playing_` is never cleared, so a curtain
        // fades once and later changes of the flag have no effect.
        if (!curtain.anim().getBool(closes_ ? "isClosed" : "isOpen")) return;
        playing_ = true;
        elapsed_ = 0;
        curtain.setShown(true);
    }
    if (elapsed_ >= kFadeSeconds) return;
    // The first step is taken in the same update that sees the flag. With 0.1 s elapsed, `done` is
    // 0.2: a closing curtain gets alpha 51, an opening one 204.
    elapsed_ = std::min(kFadeSeconds, elapsed_ + Time::deltaTime());
    const float done = elapsed_ / kFadeSeconds;
    const float opacity = closes_ ? done : 1.0f - done;
    curtain.img().color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 1.0f) * 255.0f + 0.5f);
    // An open curtain that has faded away is hidden, so it is neither drawn nor listed.
    if (!closes_ && elapsed_ >= kFadeSeconds) curtain.setShown(false);
}

}  // namespace numeria
