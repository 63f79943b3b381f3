// Frontend: the SDL2 window, renderer, input and sound around the engine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace numeria {

struct LaunchOptions {
    std::filesystem::path dataDir;             // the persistent data folder
    std::optional<std::uint32_t> seed;         // random seed; from the clock when absent
    std::optional<std::string> clockStart;     // ISO time the wall clock starts at (headless)
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshot;
    double screenshotAfter = 0;                // seconds of game time before the shot
    std::string firstScene = "LogoStoryScene";
};

// Opens the window and plays until it is closed. Returns the process exit code.
int runWindowed(const LaunchOptions& options);

// Renders the game headless after the script and the given seconds, to a PNG.
int renderScreenshot(const LaunchOptions& options);

}  // namespace numeria
