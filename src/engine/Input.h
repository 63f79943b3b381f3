// Input: touches and keys of the current frame.
//
// The front-end (or the headless driver) feeds events between frames; the engine
// latches them at the start of each frame, so during a frame every component sees the
// same input. Touch positions are canvas pixels with the origin at the bottom left and
// y up. Keys are named in lower case as SDL names them ("h", "1", "return",
// "backspace", "keypad 1").
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace numeria {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

class InputState {
public:
    // Feeding, between frames.
    void touchDown(Vec2 position);
    void touchMove(Vec2 position);
    void touchUp(Vec2 position);
    void keyDown(std::string_view key);
    void keyUp(std::string_view key);

    // Called by the engine at the start of a frame: turns the fed events into this
    // frame's state.
    void beginFrame();

    // Reading, during a frame.
    int touchCount() const { return current_.empty() ? 0 : 1; }
    Touch getTouch(int index) const;
    bool getKey(std::string_view key) const;      // held
    bool getKeyDown(std::string_view key) const;  // went down this frame
    bool getKeyUp(std::string_view key) const;    // went up this frame

private:
    struct Event {
        enum Kind { Down, Move, Up, KeyDown, KeyUp } kind;
        Vec2 position;
        std::string key;
    };
    void apply(const Event& e);

    std::vector<Event> pending_;
    std::vector<Touch> current_;  // 0 or 1 touch: the game reads one finger
    bool touching_ = false;
    Vec2 lastPosition_;
    std::set<std::string, std::less<>> held_, down_, up_;
};

class Input {
public:
    static int touchCount();
    static Touch getTouch(int index);
    static bool getKey(std::string_view key);
    static bool getKeyDown(std::string_view key);
    static bool getKeyUp(std::string_view key);
};

}  // namespace numeria
