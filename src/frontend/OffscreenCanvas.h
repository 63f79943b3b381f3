// OffscreenCanvas: a 720 x 1280 picture in memory with a software renderer on it.
//
// The screenshot, the tests and the benchmark draw here: no window, no display, no
// video driver needed. Pixels read back in canvas coordinates (origin bottom left).
#pragma once

#include <filesystem>
#include <string>

#include "engine/Math.h"
#include "frontend/SdlHandles.h"

namespace numeria {

class OffscreenCanvas {
public:
    OffscreenCanvas();
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    SDL_Renderer* renderer() { return renderer_.get(); }
    SDL_Surface* surface() { return surface_.get(); }

    // The pixel whose centre is nearest to canvas point (x, y), y up.
    Color canvasPixel(float x, float y) const;
    // "" when saved; else why not.
    std::string savePng(const std::filesystem::path& file) const;

private:
    SurfacePtr surface_;
    RendererPtr renderer_;  // after the surface: destroyed first
    std::string error_;
};

}  // namespace numeria
