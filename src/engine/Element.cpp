/*
 * Builds and searches the element tree, places its nodes and keeps the state of their parts.
 * Parents own their children, while the pointers back to parent and scene own nothing. adopt() and
 * snd() raise counts along the parent chain, and the walks in the header use these to skip whole
 * branches.
 */
#include "engine/Element.h"

#include "engine/Platform.h"
#include "engine/Scene.h"

namespace numeria {

bool Animator::getBool(std::string_view name) const {
    const auto it = bools_.find(name);
    // A flag never set reads as false; hasBool() tells the two apart.
    return it != bools_.end() && it->second;
}

int Animator::getInteger(std::string_view name) const {
    const auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

int SoundSource::nextVoice() {
    static int next = 1;  // voice numbers only tell sources apart for the audio backend
    return next++;
}

// The backend hears only edges: a start, and the end of a sound that was playing.
// Without a bound platform (a bare element in a unit test) only the state changes.
void SoundSource::play() {
    playing_ = true;
    elapsed_ = 0;
    if (Platform::hasCurrent()) Platform::current().audio().play(voice_, clip, loop);
}

void SoundSource::stop() {
    if (!playing_) return;
    playing_ = false;
    if (Platform::hasCurrent()) Platform::current().audio().stop(voice_);
}

// A source destroyed while playing still tells the backend to stop its voice.
SoundSource::~SoundSource() { stop(); }

void SoundSource::advance(float seconds) {
    if (!playing_ || loop) return;
    elapsed_ += seconds;
    // The margin makes up for frame times that add up to slightly less than the length.
    if (elapsed_ + 1e-6f >= length) stop();
}

Element::~Element() = default;

Element& Element::addChild(std::string name) {
    auto child = std::make_unique<Element>(std::move(name));
    child->parent_ = this;
    Element& ref = *child;
    children_.push_back(std::move(child));
    // A branch built outside a scene stays without one until attach() runs on an element above it
    // and passes the scene down.
    if (scene_) ref.attach(scene_);
    return ref;
}

void Element::attach(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->attach(scene);
}

Component& Element::adopt(std::unique_ptr<Component> component) {
    component->element_ = this;
    components_.push_back(std::move(component));
    // Counts this element as well: a component on a grandchild adds one to the grandchild, the
    // child and the root.
    for (Element* e = this; e; e = e->parent_) ++e->componentsBelow_;
    return *components_.back();
}

// With duplicate names, the first in tree order wins.
Element* Element::find(std::string_view name) {
    if (name_ == name) return this;
    for (auto& c : children_)
        if (Element* found = c->find(name)) return found;
    return nullptr;
}

bool Element::isShown() const {
    for (const Element* e = this; e; e = e->parent_) {
        if (!e->active) return false;
        if (e->scale.x == 0 || e->scale.y == 0) return false;
    }
    return true;
}

Vec3 Element::worldScale() const {
    Vec3 s = scale;
    for (const Element* p = parent_; p; p = p->parent_) s = {s.x * p->scale.x, s.y * p->scale.y, s.z * p->scale.z};
    return s;
}

// The offset is scaled by the parents, not by the element's own scale: under a root at x 100 with
// scale 2, a child at x 10 stands at 120. Depth is added unscaled.
Vec3 Element::worldPosition() const {
    if (!parent_) return position;
    const Vec3 origin = parent_->worldPosition();
    const Vec3 s = parent_->worldScale();
    return {origin.x + position.x * s.x, origin.y + position.y * s.y, origin.z + position.z};
}

Image& Element::img() {
    if (!image) image = std::make_unique<Image>();
    return *image;
}
Text& Element::txt() {
    if (!text) text = std::make_unique<Text>();
    return *text;
}
Slider& Element::slide() {
    if (!slider) slider = std::make_unique<Slider>();
    return *slider;
}
Animator& Element::anim() {
    if (!animator) animator = std::make_unique<Animator>();
    return *animator;
}
SoundSource& Element::snd() {
    if (!sound) {
        sound = std::make_unique<SoundSource>();
        // Counted only on creation. A source put into `sound` directly would go uncounted, and
        // visitWithSounds() could pass it by.
        for (Element* e = this; e; e = e->parent_) ++e->soundsBelow_;
    }
    return *sound;
}
Button& Element::bind(std::string operation, std::function<void()> onClick) {
    // Binding again replaces the button, so a reference from an earlier bind() no longer holds.
    button = std::make_unique<Button>(Button{std::move(operation), std::move(onClick), true});
    return *button;
}

}  // namespace numeria
