/*
 * Queues touch and key events as they arrive and turns them into per-frame state. The feeding
 * methods only append to pending_; beginFrame takes events off its front and passes them to apply,
 * which updates the touch and the key sets. The static Input calls forward to the bound Platform's
 * InputState, so a platform must be bound first.
 */
#include "engine/Input.h"

#include "engine/Platform.h"

namespace numeria {

void InputState::touchDown(Vec2 p) { pending_.push_back({Event::Down, p, {}}); }
void InputState::touchMove(Vec2 p) { pending_.push_back({Event::Move, p, {}}); }
void InputState::touchUp(Vec2 p) { pending_.push_back({Event::Up, p, {}}); }
void InputState::keyDown(std::string_view key) { pending_.push_back({Event::KeyDown, {}, std::string(key)}); }
void InputState::keyUp(std::string_view key) { pending_.push_back({Event::KeyUp, {}, std::string(key)}); }

void InputState::beginFrame() {
    // Key edges last one frame, while held_ carries over until the key's up event.
    down_.clear();
    up_.clear();
    // A touch that ended last frame is gone; one still down is stationary unless it moves.
    if (!touching_) {
        current_.clear();
    } else {
        current_ = {Touch{lastPosition_, TouchPhase::Stationary}};
    }
    // One touch edge per frame, so that even a quick tap is seen as Began, Moved and
    // Ended on frames of their own. Moves within one frame merge; keys never wait.
    std::size_t used = 0;
    bool edge = false, moved = false;
    while (used < pending_.size()) {
        const Event& e = pending_[used];
        const bool isEdge = e.kind == Event::Down || e.kind == Event::Up;
        // Events are taken in arrival order, and the rest stay queued. Down, Move, Up fed together
        // take three frames: the Move stops behind the Down's edge, then the Up stops behind the
        // Move.
        if ((isEdge || e.kind == Event::Move) && edge) break;
        if (isEdge && moved) break;
        apply(e);
        edge = edge || isEdge;
        moved = moved || e.kind == Event::Move;
        ++used;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
}

void InputState::apply(const Event& e) {
    switch (e.kind) {
        case Event::Down:
            touching_ = true;
            lastPosition_ = e.position;
            current_ = {Touch{e.position, TouchPhase::Began}};
            break;
        case Event::Move:
            if (!touching_) break;
            lastPosition_ = e.position;
            current_ = {Touch{e.position, TouchPhase::Moved}};
            break;
        case Event::Up:
            if (!touching_) break;
            touching_ = false;
            lastPosition_ = e.position;
            // The ended touch stays in current_ for this frame, so touchCount is still 1; the next
            // beginFrame clears it.
            current_ = {Touch{e.position, TouchPhase::Ended}};
            break;
        case Event::KeyDown:
            // Tested before the insert below, so a repeated down event for a held key gives no
            // second edge.
            if (!held_.contains(e.key)) down_.insert(e.key);
            held_.insert(e.key);
            break;
        case Event::KeyUp:
            if (held_.erase(e.key) > 0) up_.insert(e.key);
            break;
    }
}

Touch InputState::getTouch(int index) const {
    // The default Touch has phase Began, so only touchCount tells a missing touch from a new one.
    if (index != 0 || current_.empty()) return Touch{};
    return current_[0];
}

bool InputState::getKey(std::string_view key) const { return held_.contains(key); }
bool InputState::getKeyDown(std::string_view key) const { return down_.contains(key); }
bool InputState::getKeyUp(std::string_view key) const { return up_.contains(key); }

int Input::touchCount() { return Platform::current().input().touchCount(); }
Touch Input::getTouch(int index) { return Platform::current().input().getTouch(index); }
bool Input::getKey(std::string_view key) { return Platform::current().input().getKey(key); }
bool Input::getKeyDown(std::string_view key) { return Platform::current().input().getKeyDown(key); }
bool Input::getKeyUp(std::string_view key) { return Platform::current().input().getKeyUp(key); }

}  // namespace numeria
