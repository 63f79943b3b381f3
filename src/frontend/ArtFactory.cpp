#include "frontend/ArtFactory.h"

#include <algorithm>
#include <cmath>

#include "frontend/PixelPainter.h"

namespace numeria {
namespace {

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kInk{30, 30, 40, 255};
constexpr Color kLightPanel{245, 240, 230, 255};

SurfacePtr blankSurface(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888));
    if (s) SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

PixelPainter painterFor(SDL_Surface* s) {
    return PixelPainter(static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4);
}

float cornerFor(float w, float h) { return panelCorner(w, h); }

// The figure: a body of one of four silhouettes, a lighter belly, two eyes.
void figure(PixelPainter& p, const SpriteArt& art, float x, float y, float s, float* letterY) {
    const float cx = x + s * 0.5f;
    const Color body = art.main, edge = art.accent, belly = mix(art.main, kWhite, 0.55f);
    const float line = std::max(2.0f, s * 0.03f);
    PixelBox box;
    float radius = 0;
    switch (art.variant) {
        case 0: box = {x + s * 0.1f, y + s * 0.25f, s * 0.8f, s * 0.68f}; radius = s * 0.34f; break;   // blob
        case 1: box = {x + s * 0.2f, y + s * 0.08f, s * 0.6f, s * 0.86f}; radius = s * 0.28f; break;   // tall
        case 2: box = {x + s * 0.06f, y + s * 0.3f, s * 0.88f, s * 0.6f}; radius = s * 0.22f; break;   // wide, ears
        default: box = {x + s * 0.14f, y + s * 0.18f, s * 0.72f, s * 0.74f}; radius = s * 0.16f; break;  // horned
    }
    if (art.variant == 2) {
        for (const float ex : {box.x + box.w * 0.2f, box.x + box.w * 0.8f}) {
            p.ellipse(ex, box.y + s * 0.02f, s * 0.11f, s * 0.11f, edge);
            p.ellipse(ex, box.y + s * 0.02f, s * 0.11f - line, s * 0.11f - line, body);
        }
    }
    if (art.variant == 3) {
        for (const float hx : {box.x + box.w * 0.22f, box.x + box.w * 0.78f})
            p.ellipse(hx, box.y, s * 0.06f, s * 0.12f, mix(edge, kWhite, 0.4f));
    }
    p.roundedRect(box, radius, edge);
    p.roundedRect({box.x + line, box.y + line, box.w - 2 * line, box.h - 2 * line}, radius - line, body);
    const float bellyY = box.y + box.h * 0.66f;
    p.ellipse(cx, bellyY, box.w * 0.3f, box.h * 0.24f, belly);
    const float eyeY = box.y + box.h * 0.3f, eyeR = s * 0.07f;
    for (const float ex : {cx - box.w * 0.2f, cx + box.w * 0.2f}) {
        p.ellipse(ex, eyeY, eyeR, eyeR * 1.15f, kWhite);
        p.ellipse(ex + eyeR * 0.2f, eyeY + eyeR * 0.15f, eyeR * 0.5f, eyeR * 0.6f, kInk);
    }
    *letterY = bellyY;
}

}  // namespace

float panelCorner(float w, float h) { return w >= 720 ? 0.0f : std::min(16.0f, std::min(w, h) * 0.25f); }

SurfacePtr ArtFactory::disc(int radius) {
    SurfacePtr s = blankSurface(2 * radius, 2 * radius);
    if (!s) return s;
    PixelPainter p = painterFor(s.get());
    const auto r = static_cast<float>(radius);
    p.roundedRect({0, 0, 2 * r, 2 * r}, r, kWhite);
    return s;
}

void ArtFactory::letter(SDL_Surface* surface, const std::string& text, float cx, float cy, float size, Color color) {
    TTF_Font* font = fonts_.font(static_cast<int>(std::lround(size)), true);
    if (!font || text.empty()) return;
    SurfacePtr glyph(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, color.a}));
    if (!glyph) return;
    SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_BLEND);
    SDL_Rect at{static_cast<int>(std::lround(cx - glyph->w * 0.5f)), static_cast<int>(std::lround(cy - glyph->h * 0.5f)),
                glyph->w, glyph->h};
    SDL_BlitSurface(glyph.get(), nullptr, surface, &at);
}

SurfacePtr ArtFactory::panel(int width, int height) {
    SurfacePtr s = blankSurface(width, height);
    if (!s) return s;
    PixelPainter p = painterFor(s.get());
    const auto w = static_cast<float>(s->w), h = static_cast<float>(s->h);
    p.roundedRect({0, 0, w, h}, cornerFor(w, h), kWhite);
    return s;
}

SurfacePtr ArtFactory::paint(const SpriteArt& art, int width, int height) {
    SurfacePtr s = blankSurface(width, height);
    if (!s) return s;
    PixelPainter p = painterFor(s.get());
    const auto w = static_cast<float>(s->w), h = static_cast<float>(s->h);
    const float side = std::min(w, h);
    const float x = (w - side) * 0.5f, y = (h - side) * 0.5f;
    const float line = std::max(2.0f, side * 0.04f);

    switch (art.kind) {
        case ArtKind::Species: {
            if (art.picture == SpeciesPicture::Icon) {
                // A small square tile: the family's letter on the operator's colour.
                p.roundedRect({x, y, side, side}, side * 0.16f, art.accent);
                p.roundedRect({x + line, y + line, side - 2 * line, side - 2 * line}, side * 0.16f - line, kLightPanel);
                const float inner = side * 0.64f;
                p.roundedRect({x + (side - inner) / 2, y + (side - inner) / 2, inner, inner}, inner * 0.22f, art.main);
                letter(s.get(), art.letter, x + side / 2, y + side / 2, inner * 0.62f, kWhite);
                break;
            }
            if (art.picture == SpeciesPicture::Fit)
                p.roundedRect({0, 0, w, h}, cornerFor(w, h), mix(art.main, kWhite, 0.75f));
            if (art.picture == SpeciesPicture::Special) {
                p.ellipse(w / 2, h / 2, side * 0.5f, side * 0.5f, Color{255, 220, 120, 70});
                p.ellipse(w / 2, h / 2, side * 0.42f, side * 0.42f, Color{255, 235, 160, 90});
            }
            float letterY = 0;
            figure(p, art, x, y, side, &letterY);
            letter(s.get(), art.letter, x + side / 2, letterY, side * 0.24f, art.accent);
            break;
        }
        case ArtKind::GradeFrame:
            p.roundedRect({0, 0, w, h}, cornerFor(w, h), withAlpha(art.main, 45));
            p.roundedOutline({0, 0, w, h}, cornerFor(w, h), std::max(3.0f, side * 0.06f), art.main);
            break;
        case ArtKind::GradeBadge:
            p.ellipse(w / 2, h / 2, side / 2, side / 2, kWhite);
            p.ellipse(w / 2, h / 2, side / 2 - line, side / 2 - line, art.main);
            letter(s.get(), art.letter, w / 2, h / 2, side * 0.6f, kWhite);
            break;
        case ArtKind::Icon:
            p.ellipse(w / 2, h / 2, side / 2, side / 2, art.accent);
            p.ellipse(w / 2, h / 2, side / 2 - line, side / 2 - line, art.main);
            p.ellipse(w / 2 - side * 0.15f, h / 2 - side * 0.18f, side * 0.14f, side * 0.09f, withAlpha(kWhite, 110));
            letter(s.get(), art.letter, w / 2, h / 2, side * 0.55f, kWhite);
            break;
        case ArtKind::Backdrop:
            p.verticalGradient(art.main, art.accent);
            // A low hill across the bottom, so a backdrop reads as a place rather than a fill.
            p.ellipse(w * 0.5f, h * 1.1f, w * 0.95f, h * 0.38f, withAlpha(mix(art.accent, kWhite, 0.2f), 60));
            break;
        case ArtKind::Shadow:
            p.ellipse(w / 2, h / 2, w / 2, h / 2, art.main);
            break;
        case ArtKind::Outline:
            p.roundedRect({0, 0, w, h}, cornerFor(w, h), art.main);
            p.roundedOutline({0, 0, w, h}, cornerFor(w, h), 2, art.accent);
            break;
        case ArtKind::Button: {
            // Raised: a darker lip under the face.
            const float lip = std::max(3.0f, h * 0.08f);
            p.roundedRect({0, 0, w, h}, cornerFor(w, h), art.accent);
            p.roundedRect({2, 2, w - 4, h - 2 - lip}, cornerFor(w, h) - 2, art.main);
            break;
        }
        case ArtKind::Frame:
            p.roundedRect({0, 0, w, h}, cornerFor(w, h), art.main);
            p.roundedOutline({0, 0, w, h}, cornerFor(w, h), std::max(2.0f, side * 0.03f), art.accent);
            break;
        case ArtKind::Plain:
            p.roundedRect({0, 0, w, h}, cornerFor(w, h), art.main);
            p.roundedOutline({0, 0, w, h}, cornerFor(w, h), 2, art.accent);
            break;
    }
    return s;
}

}  // namespace numeria
