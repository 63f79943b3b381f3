// Screen and Camera: what the game knows of the display.
//
// The canvas is always 720 x 1280 portrait; the display height is the real screen's
// height in pixels (the enemy placement moves enemies on small screens). The camera's
// enabled flag and pixel rectangle exist for the debug view that shrinks the picture.
#pragma once

#include "engine/Math.h"

namespace numeria {

struct ScreenInfo {
    int canvasWidth = 720;
    int canvasHeight = 1280;
    int displayHeight = 1280;  // pixels of the real display (the window, on desktop)
};

struct CameraState {
    bool enabled = true;
    PixelRect rect{0, 0, 720, 1280};  // where on the display the camera draws, in pixels
};

class Screen {
public:
    static int height();  // the display's height in pixels
    static int width();
    static int canvasWidth() { return 720; }
    static int canvasHeight() { return 1280; }
};

}  // namespace numeria
