// Frontend: the SDL2 window, renderer, input and sound around the engine.
#pragma once

#include "game/LaunchOptions.h"

namespace numeria {

// Opens the window and plays until it is closed. Returns the process exit code.
int runWindowed(const LaunchOptions& options);

// Renders the game headless after the script and the given seconds, to a PNG.
int renderScreenshot(const LaunchOptions& options);

}  // namespace numeria
