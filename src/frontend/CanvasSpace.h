// CanvasSpace: the one conversion between the game's canvas and SDL's pixels.
//
// The game's canvas is 720 x 1280 with the origin at the bottom left and y up; SDL (and
// the logical size set on the window's renderer) counts y down from the top. Mouse
// positions arrive in logical pixels, finger positions as fractions of the logical
// viewport (SDL maps both once SDL_RenderSetLogicalSize is set).
#pragma once

#include <SDL.h>

#include <cmath>

#include "engine/Math.h"

namespace numeria {

inline constexpr int kCanvasWidth = 720;
inline constexpr int kCanvasHeight = 1280;

inline Vec2 canvasFromLogical(float x, float y) { return {x, static_cast<float>(kCanvasHeight) - y}; }

inline Vec2 canvasFromFinger(float fractionX, float fractionY) {
    return {fractionX * static_cast<float>(kCanvasWidth), (1.0f - fractionY) * static_cast<float>(kCanvasHeight)};
}

// The SDL rectangle (y down) of a box given by its centre and size in canvas space.
inline SDL_Rect logicalRect(Vec2 centre, Vec2 size) {
    const float left = centre.x - size.x * 0.5f;
    const float top = static_cast<float>(kCanvasHeight) - (centre.y + size.y * 0.5f);
    const int x = static_cast<int>(std::lround(left));
    const int y = static_cast<int>(std::lround(top));
    return SDL_Rect{x, y, static_cast<int>(std::lround(left + size.x)) - x, static_cast<int>(std::lround(top + size.y)) - y};
}

// A camera rectangle (origin bottom left, like the canvas) as an SDL rectangle.
inline SDL_Rect logicalRect(const PixelRect& r) {
    return SDL_Rect{r.x, kCanvasHeight - (r.y + r.height), r.width, r.height};
}

}  // namespace numeria
