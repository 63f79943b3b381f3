// WindowModes: the two ways the program uses the SDL2 front-end: the window, and a headless PNG.
#pragma once

#include "app/LaunchOptions.h"

namespace numeria {

// Opens the window and plays until it is closed. Returns the process exit code.
int runWindowed(const LaunchOptions& options);

// Renders the game headless after the script and the given seconds, to a PNG.
int renderScreenshot(const LaunchOptions& options);

}  // namespace numeria
