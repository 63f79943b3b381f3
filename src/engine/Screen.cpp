/*
 * Answers size queries from the current platform's screen data.
 */
#include "engine/Screen.h"

#include "engine/Platform.h"

namespace numeria {

int Screen::height() { return Platform::current().screen().displayHeight; }
int Screen::width() {
    const ScreenInfo& s = Platform::current().screen();
    // Multiplying first limits rounding: 1920 * 720 / 1280 = 1080.
    return s.displayHeight * s.canvasWidth / s.canvasHeight;
}

}  // namespace numeria
