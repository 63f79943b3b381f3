// InputBridge: SDL's mouse, finger and key events as the game's input.
//
// A press, drag and release of the left mouse button or of one finger become
// touchDown / touchMove / touchUp at canvas coordinates (origin bottom left, y up); the
// mouse events SDL makes up from touches are ignored, so a finger is never seen twice.
// A press and a release on the same button (HitTest) queue a tap on it, which the
// engine delivers next frame if the button is still shown. Keys go to the input by
// their SDL names in lower case ("return", "keypad 1"); held-key repeats are dropped.
// Losing the window's focus mid-press ends the touch without a tap.
//
// The pressed button is only remembered to compare with the one under the release,
// never used itself, so a scene change in between cannot leave a stale pointer in use.
//
// While the stand-in network's video plays, a touch is the video's, not the game's: a
// release on its close button (VideoOverlay.h) closes it early.
#pragma once

#include <SDL.h>

#include <string>

#include "engine/Ads.h"
#include "engine/Engine.h"

namespace numeria {

class InputBridge {
public:
    explicit InputBridge(Engine& engine, StandInAdNetwork* video = nullptr) : engine_(engine), video_(video) {}

    // True when the event was input (and was handled here).
    bool handle(const SDL_Event& event);

    static std::string keyName(SDL_Keycode key);

private:
    void press(Vec2 p);
    void drag(Vec2 p);
    void release(Vec2 p, bool canTap);
    Element* buttonAt(Vec2 p);

    Engine& engine_;
    StandInAdNetwork* video_;  // the stand-in network whose video takes the touches, or none
    bool videoTouch_ = false;  // the touch began on the playing video
    bool down_ = false;
    bool byFinger_ = false;
    SDL_FingerID finger_ = 0;
    const Element* pressed_ = nullptr;
    Vec2 last_;
};

}  // namespace numeria
