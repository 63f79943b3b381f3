/*
 * Provides a canvas-sized picture in memory, with a software renderer drawing into it, that can be
 * read by pixel or saved as PNG. If a step of the setup fails, the reason is kept in `error_`.
 */
#include "frontend/OffscreenCanvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "frontend/CanvasSpace.h"

namespace numeria {

OffscreenCanvas::OffscreenCanvas() {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface_) {
        error_ = std::string("cannot make a picture in memory: ") + SDL_GetError();
        return;
    }
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) error_ = std::string("cannot make the software renderer: ") + SDL_GetError();
}

// Canvas y runs upwards while rows count from the top, so y is flipped; y 0 lands one past the
// last row and is clamped onto it. Points outside read the nearest edge pixel. Needs a surface.
Color OffscreenCanvas::canvasPixel(float x, float y) const {
    const int px = std::clamp(static_cast<int>(std::floor(x)), 0, surface_->w - 1);
    const int py = std::clamp(static_cast<int>(std::floor(static_cast<float>(kCanvasHeight) - y)), 0, surface_->h - 1);
    // `pitch` counts bytes, so the row is found through a byte pointer before being read as 32-bit
    // pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(py) * surface_->pitch;
    const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[px];
    return Color{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v),
                 static_cast<std::uint8_t>(v >> 24)};
}

std::string OffscreenCanvas::savePng(const std::filesystem::path& file) const {
    if (!surface_) return error_;
    if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) return IMG_GetError();
    return {};
}

}  // namespace numeria
