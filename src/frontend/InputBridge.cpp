/*
 * Reduces SDL's mouse and finger events to a single touch and passes key events on by name.
 * `handle` drops events that don't belong to the current touch and converts the rest to canvas
 * points for `press`, `drag` and `release`. Those three share the state of the touch, including
 * whether it belongs to a video or to the game.
 */
#include "frontend/InputBridge.h"

#include <cctype>

#include "engine/Platform.h"
#include "frontend/CanvasSpace.h"
#include "frontend/HitTest.h"
#include "frontend/VideoOverlay.h"

namespace numeria {

std::string InputBridge::keyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // The cast matters because `tolower` is undefined for negative values, which the bytes of a
    // non-ASCII key name can be.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

Element* InputBridge::buttonAt(Vec2 p) {
    Scene* scene = engine_.scene();
    return scene ? hitTest(scene->root(), p) : nullptr;
}

void InputBridge::press(Vec2 p) {
    down_ = true;
    last_ = p;
    // Decided once per touch and kept until the release, so a video that starts or ends mid-touch
    // does not hand the game half a touch.
    videoTouch_ = video_ && video_->isShowing();
    if (videoTouch_) return;
    pressed_ = buttonAt(p);
    engine_.platform().input().touchDown(p);
}

void InputBridge::drag(Vec2 p) {
    last_ = p;
    if (videoTouch_) return;
    engine_.platform().input().touchMove(p);
}

void InputBridge::release(Vec2 p, bool canTap) {
    down_ = false;
    if (videoTouch_) {
        videoTouch_ = false;
        // `videoTouch_` is set only when `video_` is not null, so no null test is needed here. The
        // video may have ended since the press, hence the second `isShowing`.
        if (canTap && video_->isShowing() && video_overlay::onClose(p)) video_->closeEarly();
        return;
    }
    engine_.platform().input().touchUp(p);
    Element* under = canTap ? buttonAt(p) : nullptr;
    // The null test comes first because a press and a release that both miss every button would
    // otherwise compare equal.
    if (under && under == pressed_) engine_.queueTap(*under);
    pressed_ = nullptr;
}

bool InputBridge::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A press during a touch already under way is dropped, yet still reported as input.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || down_) return true;
            byFinger_ = false;
            press(canvasFromLogical(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !down_ || byFinger_) return true;
            drag(canvasFromLogical(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !down_ || byFinger_)
                return true;
            release(canvasFromLogical(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), true);
            return true;
        case SDL_FINGERDOWN:
            if (down_) return true;  // the game follows one finger
            byFinger_ = true;
            finger_ = event.tfinger.fingerId;
            press(canvasFromFinger(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            if (!down_ || !byFinger_ || event.tfinger.fingerId != finger_) return true;
            drag(canvasFromFinger(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERUP:
            if (!down_ || !byFinger_ || event.tfinger.fingerId != finger_) return true;
            release(canvasFromFinger(event.tfinger.x, event.tfinger.y), true);
            return true;
        case SDL_KEYDOWN:
            if (!event.key.repeat) engine_.platform().input().keyDown(keyName(event.key.keysym.sym));
            return true;
        case SDL_KEYUP:
            engine_.platform().input().keyUp(keyName(event.key.keysym.sym));
            return true;
        case SDL_WINDOWEVENT:
            // A focus event carries no position, so the touch ends at its last known point. The
            // result stays false, leaving the window event to the caller as well.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && down_) release(last_, false);
            return false;
        default:
            return false;
    }
}

}  // namespace numeria
