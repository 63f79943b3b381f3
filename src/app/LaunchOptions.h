// LaunchOptions: what the command line asks of a run of the game, shared by the window,
// the headless script runner and the screenshot.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/SceneId.h"

namespace numeria {

struct LaunchOptions {
    std::filesystem::path dataDir;             // the persistent data folder
    std::optional<std::uint32_t> seed;         // random seed; from the clock when absent
    std::optional<std::string> clockStart;     // ISO time the wall clock starts at (headless)
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshot;
    double screenshotAfter = 0;                // seconds of game time before the shot
    std::string firstScene{sceneName(SceneId::LogoStory)};
};

}  // namespace numeria
