// Element: one node of a scene tree.
//
// An element has a name (the one game code and tests find it by), an active flag, a
// local position, a scale (shown (1,1,1), hidden (0,0,0), mirrored (-1,1,1)), a size,
// children in the order they were added, and optional parts: an image, a text, a
// slider, a button bound to a controller operation, an animator with named flags, and a
// sound source. Components attach to elements and live as long as the scene.
//
// An element is shown when it and every parent are active and none has a zero scale;
// only shown elements are drawn and take taps. Elements are never deleted while their
// scene runs, so a pointer to one stays good for the scene's life.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Math.h"

namespace numeria {

class Component;
class Scene;

enum class TextAlign { Left, Center, Right };
// Where a text stands up and down its element: in the middle, or along its foot (under
// the picture of an icon button).
enum class TextPlace { Middle, Foot };

struct Image {
    std::string sprite;     // sprite name; "" draws nothing but the colour
    Color color{};          // tint, RGBA
    bool panel = false;     // draws as a plain rounded panel in `color` when no sprite
};

struct Text {
    std::string value;      // UTF-8
    Color color{0, 0, 0, 255};
    float fontSize = 28;    // canvas pixels
    TextAlign align = TextAlign::Center;
    bool bold = false;
    TextPlace place = TextPlace::Middle;
    // The colour the text is known to stand on, where the screen knows it. The logic may
    // colour the text as its rules say (a grade's colour); it is drawn as near that colour
    // as still reads on this ground.
    std::optional<Color> ground;
};

struct Slider {
    float min = 0, max = 1, value = 0;
    Color fill{80, 170, 90, 255};
    float normalized() const { return max > min ? (value - min) / (max - min) : 0.f; }
};

struct Button {
    std::string operation;           // the controller operation it is bound to
    std::function<void()> onClick;   // calls it
    bool interactable = true;
};

// Named bool and int flags that drive an element's animation. The front-end reads a
// few well-known flags to animate; game logic and tests read them back.
class Animator {
public:
    void setBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
    bool getBool(std::string_view name) const;
    bool hasBool(std::string_view name) const { return bools_.contains(name); }
    bool hasInteger(std::string_view name) const { return ints_.contains(name); }
    void setInteger(std::string_view name, int value) { ints_[std::string(name)] = value; }
    int getInteger(std::string_view name) const;
    void setTrigger(std::string_view name) { triggers_.emplace_back(name); }
    const std::vector<std::string>& triggers() const { return triggers_; }

private:
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, int, std::less<>> ints_;
    std::vector<std::string> triggers_;
};

// A sound source keeps its playing state in game time: a clip plays for its length
// (loops until stopped), so isPlaying() is the same headless and with real sound.
// It also tells the bound platform's audio backend when its sound starts and when it
// ends (stopped, run out in game time, or gone with its scene), so real sound follows.
class SoundSource {
public:
    SoundSource() = default;
    ~SoundSource();
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    std::string clip;
    float length = 1.0f;  // seconds one play lasts
    bool loop = false;

    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    void advance(float seconds);  // the engine calls this each frame
    int voice() const { return voice_; }

private:
    bool playing_ = false;
    float elapsed_ = 0;
    int voice_ = nextVoice();
    static int nextVoice();
};

class Element {
public:
    explicit Element(std::string name) : name_(std::move(name)) {}
    ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const std::string& name() const { return name_; }

    bool active = true;
    Vec3 position{};              // local, canvas pixels; y up
    Vec3 scale{1, 1, 1};
    Vec2 size{0, 0};              // canvas pixels; (0,0) for a pure group
    std::unique_ptr<Image> image;
    std::unique_ptr<Text> text;
    std::unique_ptr<Slider> slider;
    std::unique_ptr<Button> button;
    std::unique_ptr<Animator> animator;
    std::unique_ptr<SoundSource> sound;  // made by snd(), which the frame's sound pass counts on

    // Tree.
    Element& addChild(std::string name);
    Element* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Element>>& children() const { return children_; }
    Element* find(std::string_view name);  // this element or a descendant, depth first
    Scene* scene() const { return scene_; }

    // Visibility and placement.
    void setShown(bool shown) { scale = shown ? Vec3{1, 1, 1} : Vec3{0, 0, 0}; }
    bool isShown() const;  // active, non-zero scale, all the way up
    Vec3 worldPosition() const;
    Vec3 worldScale() const;

    // Parts, made on first use.
    Image& img();
    Text& txt();
    Slider& slide();
    Animator& anim();
    SoundSource& snd();
    Button& bind(std::string operation, std::function<void()> onClick);

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Visits this element and its descendants in tree order.
    template <class F>
    void visit(F&& f);
    // The same walk, leaving out the branches that hold no component (or no sound
    // source): the frame's passes run over a few controllers among many pictures.
    template <class F>
    void visitWithComponents(F&& f);
    template <class F>
    void visitWithSounds(F&& f);

private:
    friend class Scene;
    void attach(Scene* scene);
    Component& adopt(std::unique_ptr<Component> component);

    std::string name_;
    Element* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Element>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // Components and sound sources in this branch. Elements are only ever added, as
    // empty leaves, so the counts only grow, up the parent chain.
    int componentsBelow_ = 0;
    int soundsBelow_ = 0;
};

template <class F>
void Element::visit(F&& f) {
    f(*this);
    // Index loop: a visitor may add children (a builder, a grid filling itself).
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->visit(f);
}

template <class F>
void Element::visitWithComponents(F&& f) {
    if (componentsBelow_ == 0) return;
    f(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->visitWithComponents(f);
}

template <class F>
void Element::visitWithSounds(F&& f) {
    if (soundsBelow_ == 0) return;
    f(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->visitWithSounds(f);
}

}  // namespace numeria

#include "engine/Component.h"

namespace numeria {

template <class T, class... Args>
T& Element::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    adopt(std::move(component));
    return ref;
}

template <class T>
T* Element::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

}  // namespace numeria
