/*
 * Turns each shape into a coverage from 0 to 1 per pixel and composites its colour by that amount.
 * The shape methods hand paint a bounding box and a coverage function, mostly built on a signed
 * distance to the edge; paint clips the box to the picture and passes covered pixels to blend.
 * fill and verticalGradient skip that path and overwrite every pixel, alpha included, so they
 * belong before the shapes. The pixels are borrowed and must outlive the painter.
 */
#include "frontend/PixelPainter.h"

#include <algorithm>
#include <cmath>

namespace numeria {
namespace {

// Clamped before the cast, so a brightened channel of 300 becomes 255 instead of wrapping to 44.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Signed distance from (px, py) to a rounded box: negative inside.
float roundedBoxDistance(float px, float py, const PixelBox& b, float radius) {
    const float hx = b.w * 0.5f, hy = b.h * 0.5f;
    // Capped at half the shorter side, or the inner box below would get a negative size: a 10 x 4
    // box takes at most 2.
    radius = std::clamp(radius, 0.0f, std::min(hx, hy));
    const float qx = std::abs(px - (b.x + hx)) - (hx - radius);
    const float qy = std::abs(py - (b.y + hy)) - (hy - radius);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    // The root measures outside the inner box, the min term inside it. The centre of a 10 x 10 box
    // with radius 2 has qx = qy = -3, giving -3 - 2 = -5.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Softens the edge over one pixel: distance -0.5 is full, 0 is half, 0.5 is nothing.
float coverageOf(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

}  // namespace

Color shade(Color c, float f) {
    return Color{toByte(c.r * f), toByte(c.g * f), toByte(c.b * f), c.a};
}

Color mix(Color a, Color b, float t) {
    return Color{toByte(a.r + (b.r - a.r) * t), toByte(a.g + (b.g - a.g) * t), toByte(a.b + (b.b - a.b) * t),
                 toByte(a.a + (b.a - a.a) * t)};
}

Color withAlpha(Color c, std::uint8_t alpha) { return Color{c.r, c.g, c.b, alpha}; }

void PixelPainter::blend(std::uint32_t& dst, Color c, float coverage) {
    const float sa = (c.a / 255.0f) * coverage;
    // Also keeps oa above zero for the division below.
    if (sa <= 0) return;
    const float da = static_cast<float>(dst >> 24) / 255.0f;
    const float oa = sa + da * (1 - sa);
    auto channel = [&](int shift, std::uint8_t s) {
        const float d = static_cast<float>((dst >> shift) & 0xFF);
        // Dividing by oa undoes the alpha weighting: red 200 at half coverage over a clear pixel
        // stays 200, with alpha 128.
        return static_cast<std::uint32_t>(toByte((s * sa + d * da * (1 - sa)) / oa));
    };
    dst = static_cast<std::uint32_t>(toByte(oa * 255)) << 24 | channel(16, c.r) << 16 | channel(8, c.g) << 8 |
          channel(0, c.b);
}

template <class Coverage>
void PixelPainter::paint(int x0, int y0, int x1, int y1, Color c, Coverage coverage) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_;
        for (int x = x0; x < x1; ++x) {
            // Sampled at the pixel's centre, hence the half.
            const float k = coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (k > 0) blend(row[x], c, k);
        }
    }
}

void PixelPainter::fill(Color c) {
    const std::uint32_t v = static_cast<std::uint32_t>(c.a) << 24 | c.r << 16 | c.g << 8 | c.b;
    for (int y = 0; y < height_; ++y) std::fill_n(pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_, width_, v);
}

void PixelPainter::verticalGradient(Color top, Color bottom) {
    for (int y = 0; y < height_; ++y) {
        // Dividing by height - 1 lands the last row exactly on bottom; a single row takes top and
        // avoids 0 / 0.
        const float t = height_ > 1 ? static_cast<float>(y) / static_cast<float>(height_ - 1) : 0.0f;
        const Color c = mix(top, bottom, t);
        const std::uint32_t v = static_cast<std::uint32_t>(c.a) << 24 | c.r << 16 | c.g << 8 | c.b;
        std::fill_n(pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_, width_, v);
    }
}

void PixelPainter::roundedRect(PixelBox b, float radius, Color c) {
    paint(static_cast<int>(std::floor(b.x)), static_cast<int>(std::floor(b.y)), static_cast<int>(std::ceil(b.x + b.w)),
          static_cast<int>(std::ceil(b.y + b.h)), c,
          [&](float px, float py) { return coverageOf(roundedBoxDistance(px, py, b, radius)); });
}

void PixelPainter::roundedOutline(PixelBox b, float radius, float thickness, Color c) {
    paint(static_cast<int>(std::floor(b.x)), static_cast<int>(std::floor(b.y)), static_cast<int>(std::ceil(b.x + b.w)),
          static_cast<int>(std::ceil(b.y + b.h)), c, [&](float px, float py) {
              const float d = roundedBoxDistance(px, py, b, radius);
              // The box's coverage less that of the same box shrunk by the thickness: with
              // thickness 2, d = -1 gives 1 and d = -3 gives 0.
              return coverageOf(d) - coverageOf(d + thickness);
          });
}

void PixelPainter::ellipse(float cx, float cy, float rx, float ry, Color c) {
    if (rx <= 0 || ry <= 0) return;
    const float scale = std::min(rx, ry);
    paint(static_cast<int>(std::floor(cx - rx)), static_cast<int>(std::floor(cy - ry)),
          static_cast<int>(std::ceil(cx + rx)), static_cast<int>(std::ceil(cy + ry)), c, [&](float px, float py) {
              const float nx = (px - cx) / rx, ny = (py - cy) / ry;
              // Exact for a circle, approximate otherwise: with radii 20 and 5, a point one pixel
              // inside the long end counts as -0.25.
              return coverageOf((std::sqrt(nx * nx + ny * ny) - 1.0f) * scale);
          });
}

// Not clipped as the shapes are: x and y must lie inside the picture.
Color PixelPainter::at(int x, int y) const {
    const std::uint32_t v = pixels_[static_cast<std::ptrdiff_t>(y) * pitch_ + x];
    return Color{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v),
                 static_cast<std::uint8_t>(v >> 24)};
}

}  // namespace numeria
