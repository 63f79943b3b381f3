// DialogBox: the dialog box's labels and its tap mark, and the slides that bring the
// portraits and the card into view.
//
// DialogName and DialogText copy the dialog player's speaker label and typed sentence
// onto their text elements every frame, so the box shows the sentence growing as it is
// typed. The name plate behind the label is hidden while there is no speaker. The tap
// mark shows while the player waits for a tap, and bobs so that it reads as a prompt.
//
// FlagSlide is the look of a portrait's animator flag: the element slides from its
// place by `away` when the flag is false and back when it is true. The game reads the
// flags; only the picture reads the slide.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace numeria {

class DialogEngine;
class Element;

class DialogName : public Component {
public:
    Element* charName = nullptr;   // its own text element, taken at start
    Element* plate = nullptr;      // the name plate, set by the scene; may be null
    DialogEngine* dialogEngine = nullptr;

    void Start() override;
    void Update() override;
};

class DialogText : public Component {
public:
    Element* charText = nullptr;   // its own text element, taken at start
    DialogEngine* dialogEngine = nullptr;

    void Start() override;
    void Update() override;
};

class DialogTapMark : public Component {
public:
    static constexpr float kBobPixels = 6.0f;
    static constexpr float kBobSeconds = 0.8f;  // one bob up and down

    void Start() override;
    void Update() override;

private:
    DialogEngine* dialogEngine_ = nullptr;
    Vec3 home_{};
    float clock_ = 0;
};

class FlagSlide : public Component {
public:
    static constexpr float kSlideSeconds = 0.25f;

    FlagSlide(std::string flag, Vec2 away) : flag_(std::move(flag)), away_(away) {}

    void Start() override;
    void Update() override;

    float inView() const { return inView_; }  // 0 away .. 1 in place

private:
    void place();

    std::string flag_;
    Vec2 away_;
    Vec3 home_{};
    float inView_ = 0;
};

}  // namespace numeria
