// CameraEngine: a debug view for checking the screens at a phone's full resolution.
//
// Releasing key H switches a second camera, drawing into 1080 x 2160 pixels, on or off;
// while it is on it is the camera that shows the picture. Each switch logs the pixel
// size of the camera that then shows the picture. The second camera is off when its
// scene starts, and the main camera is put back when the scene ends, so the debug view
// never outlives its scene. It changes no game state.
#pragma once

#include "engine/Component.h"
#include "engine/Screen.h"

namespace numeria {

class CameraEngine : public Component {
public:
    CameraState secondCamera{false, {0, 0, 1080, 2160}};

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    CameraState mainCamera_;  // the platform camera as the scene found it
};

}  // namespace numeria
