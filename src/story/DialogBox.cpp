/*
 * Each frame these components read state kept elsewhere and turn it into what the dialog box
 * shows. The labels and the tap mark find the DialogEngine at start and poll it; FlagSlide polls a
 * flag on its own element's animator instead. Both movers remember their starting position and
 * offset from it, so no drift builds up.
 */
#include "story/DialogBox.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Element.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "story/DialogEngine.h"

namespace numeria {

void DialogName::Start() {
    charName = &element();
    dialogEngine = scene().findObjectOfType<DialogEngine>();
}

void DialogName::Update() {
    if (!dialogEngine) return;
    charName->txt().value = dialogEngine->charname;
    if (plate) plate->setShown(!dialogEngine->charname.empty());
}

void DialogText::Start() {
    charText = &element();
    dialogEngine = scene().findObjectOfType<DialogEngine>();
}

void DialogText::Update() {
    if (dialogEngine) charText->txt().value = dialogEngine->chartext;
}

void DialogTapMark::Start() {
    dialogEngine_ = scene().findObjectOfType<DialogEngine>();
    home_ = element().position;
}

void DialogTapMark::Update() {
    const bool waiting = dialogEngine_ && dialogEngine_->isWaitingForTap();
    element().setShown(waiting);
    // Wraps every 0.8 s and rests at 0 while hidden, so each bob starts from the home position. At
    // 0.2 s the sine is 1 and the mark stands 6 above home.
    clock_ = waiting ? std::fmod(clock_ + Time::deltaTime(), kBobSeconds) : 0.0f;
    const float phase = 2 * std::numbers::pi_v<float> * clock_ / kBobSeconds;
    element().position = {home_.x, home_.y + kBobPixels * std::sin(phase), home_.z};
}

void FlagSlide::Start() {
    home_ = element().position;
    // Starts at the end the flag names, so nothing slides on the first frame.
    inView_ = element().anim().getBool(flag_) ? 1.0f : 0.0f;
    place();
}

void FlagSlide::Update() {
    const float target = element().anim().getBool(flag_) ? 1.0f : 0.0f;
    const float step = Time::deltaTime() / kSlideSeconds;
    // A 0.05 s frame moves 0.2 of the way; min and max stop it at the target.
    inView_ = target > inView_ ? std::min(target, inView_ + step) : std::max(target, inView_ - step);
    place();
}

void FlagSlide::place() {
    const float out = 1.0f - inView_;
    element().position = {home_.x + away_.x * out, home_.y + away_.y * out, home_.z};
}

}  // namespace numeria
