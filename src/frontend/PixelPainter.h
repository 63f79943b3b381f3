// PixelPainter: anti-aliased shapes painted straight into 32-bit ARGB pixels.
//
// The generated placeholder art is made once per sprite and size and then kept as a
// texture, so it is painted here on the CPU with smooth edges instead of with SDL's
// per-frame primitives (which have no rounded or anti-aliased shapes). Colours are
// straight (not premultiplied) alpha; every shape is composited source-over. Pixel
// (x, y) covers [x, x+1) x [y, y+1), y down, like the surface it paints.
#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace numeria {

struct PixelBox {
    float x = 0, y = 0, w = 0, h = 0;  // y down
};

class PixelPainter {
public:
    // `pixels` is ARGB8888, `pitch` in pixels per row.
    PixelPainter(std::uint32_t* pixels, int width, int height, int pitch)
        : pixels_(pixels), width_(width), height_(height), pitch_(pitch) {}

    int width() const { return width_; }
    int height() const { return height_; }

    void fill(Color c);
    void verticalGradient(Color top, Color bottom);
    void roundedRect(PixelBox box, float radius, Color c);
    // A ring of `thickness` just inside the box's edge.
    void roundedOutline(PixelBox box, float radius, float thickness, Color c);
    void ellipse(float cx, float cy, float rx, float ry, Color c);

    Color at(int x, int y) const;

private:
    template <class Coverage>
    void paint(int x0, int y0, int x1, int y1, Color c, Coverage coverage);
    void blend(std::uint32_t& dst, Color c, float coverage);

    std::uint32_t* pixels_;
    int width_, height_, pitch_;
};

// Colour helpers for the art: scale brightness, mix towards another colour.
Color shade(Color c, float factor);
Color mix(Color a, Color b, float t);
Color withAlpha(Color c, std::uint8_t alpha);

}  // namespace numeria
