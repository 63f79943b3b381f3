/*
 * Paints one sprite description into a fresh transparent surface, back to front, so the order of
 * the calls is the layering. paint first offers the surface to paintPicture, which works with
 * emoji glyphs; when that returns false it has drawn nothing, and paint's own switch fills the
 * same surface with shapes and letters. Shapes are written straight into the pixels through
 * PixelPainter or gradientRows, while letter and glyph blit rendered text over them and leave the
 * surface as it is when a font or glyph is missing. Nearly all measures are fractions of the
 * surface's size, with pixel minimums for thin lines.
 */
#include "frontend/ArtFactory.h"

#include <algorithm>
#include <cmath>

#include "frontend/PixelPainter.h"
#include "frontend/SpriteArt.h"

namespace numeria {
namespace {

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kInk{30, 30, 40, 255};
constexpr Color kLightPanel{245, 240, 230, 255};

// Raises both sides to at least 1, so a size of zero or less still gives a surface, and clears it
// to transparent so that unpainted parts let the screen behind show. Null when SDL cannot create
// it, which callers test before painting.
SurfacePtr blankSurface(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888));
    if (s) SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

// SDL gives the pitch in bytes and may pad a row, so the painter gets it in 32-bit pixels instead
// of assuming the width. This holds only for surfaces of 4 bytes a pixel, and the painter works in
// the surface's own memory, so the surface must outlive it.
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
    // Ears and horns go down before the body, which then covers their lower parts and makes them
    // look attached; drawn later they would lie on top of the head.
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
    // The rim is what still shows of the edge-coloured shape around this smaller one. The radius
    // shrinks by the same line as the sides to keep the rim even round the corners: at s = 100
    // variant 2 has an 88 x 60 box with radius 22, filled by 82 x 54 with radius 19.
    p.roundedRect({box.x + line, box.y + line, box.w - 2 * line, box.h - 2 * line}, radius - line, body);
    // Handed back through letterY, so that paint can centre the letter on the belly whichever
    // silhouette was chosen.
    const float bellyY = box.y + box.h * 0.66f;
    p.ellipse(cx, bellyY, box.w * 0.3f, box.h * 0.24f, belly);
    const float eyeY = box.y + box.h * 0.3f, eyeR = s * 0.07f;
    for (const float ex : {cx - box.w * 0.2f, cx + box.w * 0.2f}) {
        p.ellipse(ex, eyeY, eyeR, eyeR * 1.15f, kWhite);
        p.ellipse(ex + eyeR * 0.2f, eyeY + eyeR * 0.15f, eyeR * 0.5f, eyeR * 0.6f, kInk);
    }
    *letterY = bellyY;
}

// A portrait's body: shoulders and chest in the character's colour, standing on the
// picture's bottom edge, with a lighter collar; the head goes above it. Returns the
// head's centre and size.
struct Head {
    float cx, cy, size;
};
Head portraitBody(PixelPainter& p, const SpriteArt& art, float w, float h) {
    const float line = std::max(3.0f, w * 0.02f);
    // The box ends at 1.06 of the height, below the picture, so the chest runs off the bottom
    // instead of closing with a rim. The fill below is inset at the sides and top but keeps the
    // full height for the same reason.
    const PixelBox body{w * 0.1f, h * 0.56f, w * 0.8f, h * 0.5f};
    p.roundedRect(body, w * 0.2f, art.accent);
    p.roundedRect({body.x + line, body.y + line, body.w - 2 * line, body.h}, w * 0.2f - line, art.main);
    p.ellipse(w * 0.5f, body.y + line, w * 0.16f, h * 0.035f, mix(art.main, kWhite, 0.5f));
    // The tighter of width and height limits the head, and its square reaches 0.08 of its size
    // below the shoulder line so that no gap shows. For 100 x 150: size is min(62, 63) = 62, the
    // shoulders start at 84, the centre is at 57.96 and the square ends at 88.96.
    const float size = std::min(w * 0.62f, h * 0.42f);
    return {w * 0.5f, h * 0.56f - size * 0.42f, size};
}

// Rows of one colour blend, straight into the pixels: a gradient from `top` at row y0 to
// `bottom` at row y1 (exclusive).
void gradientRows(SDL_Surface* s, int y0, int y1, Color top, Color bottom) {
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    const int pitch = s->pitch / 4;
    y0 = std::clamp(y0, 0, s->h);
    y1 = std::clamp(y1, 0, s->h);
    for (int y = y0; y < y1; ++y) {
        // Dividing by the row count less one makes the last row exactly `bottom`: five rows get 0,
        // 0.25, 0.5, 0.75 and 1. A single row would divide by zero, so it takes `top`.
        const float t = y1 - y0 > 1 ? static_cast<float>(y - y0) / static_cast<float>(y1 - y0 - 1) : 0.0f;
        const Color c = mix(top, bottom, t);
        // Alpha is forced to opaque and the old pixels are replaced, not blended. landscape relies
        // on this to cut its hills off at the horizon.
        const std::uint32_t v = 0xff000000u | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
        std::fill(px + y * pitch, px + y * pitch + s->w, v);
    }
}

// A linear congruential generator whose unsigned arithmetic wraps at 32 bits, so one seed gives
// the same sequence on every machine.
std::uint32_t nextRandom(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat quickly: with an odd factor and an odd step, bit 0
    // simply flips each time. Starting from landscape's odd seed, an unshifted first `% 2` would
    // come out 0 for every scene and put each landmark on the left.
    return state >> 8;
}

}  // namespace

// Below a shorter side of 64 the radius shrinks with the panel: 100 x 40 gets 10, while 200 x 100
// would get 25 and is held at 16.
float panelCorner(float w, float h) { return w >= 720 ? 0.0f : std::min(16.0f, std::min(w, h) * 0.25f); }

SurfacePtr ArtFactory::disc(int radius) {
    SurfacePtr s = blankSurface(2 * radius, 2 * radius);
    if (!s) return s;
    PixelPainter p = painterFor(s.get());
    const auto r = static_cast<float>(radius);
    // A square whose corner radius is half its side has no straight edge left, which makes it a
    // disc.
    p.roundedRect({0, 0, 2 * r, 2 * r}, r, kWhite);
    return s;
}

void ArtFactory::letter(SDL_Surface* surface, const std::string& text, float cx, float cy, float size, Color color) {
    // The font belongs to the font book and is not closed here. The book holds sizes within its
    // own limits, so a very small or large request comes back at the nearest size it allows.
    TTF_Font* font = fonts_.font(static_cast<int>(std::lround(size)), true);
    if (!font || text.empty()) return;
    SurfacePtr glyph(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, color.a}));
    if (!glyph) return;
    SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_BLEND);
    // Centres on the size of the rendered text, known only now, rather than on the size asked for,
    // since the width depends on the string.
    SDL_Rect at{static_cast<int>(std::lround(cx - glyph->w * 0.5f)), static_cast<int>(std::lround(cy - glyph->h * 0.5f)),
                glyph->w, glyph->h};
    SDL_BlitSurface(glyph.get(), nullptr, surface, &at);
}

void ArtFactory::glyph(SDL_Surface* surface, std::string_view text, float x, float y, float side) {
    // The surface comes back as a full square with the glyph already centred in it, so placing its
    // top left corner is enough.
    SurfacePtr g = emoji_.glyph(text, static_cast<int>(std::lround(side)));
    if (!g) return;
    SDL_SetSurfaceBlendMode(g.get(), SDL_BLENDMODE_BLEND);
    SDL_Rect at{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), g->w, g->h};
    SDL_BlitSurface(g.get(), nullptr, surface, &at);
}

// A round operator badge: the sign in white on the operator's colour, ringed in white.
void ArtFactory::badge(SDL_Surface* surface, std::string_view sign, Color colour, float cx, float cy, float radius) {
    // Below a radius of 6 the badge is left out altogether. As paintPicture sizes it, that happens
    // for icon tiles with a side under about 35 pixels and for other species pictures under about
    // 46.
    if (sign.empty() || radius < 6) return;
    PixelPainter p = painterFor(surface);
    p.ellipse(cx, cy, radius, radius, kWhite);
    p.ellipse(cx, cy, radius * 0.84f, radius * 0.84f, shade(colour, 0.85f));
    letter(surface, std::string(sign), cx, cy, radius * 1.5f, kWhite);
}

// A place: the sky down to the horizon, hills on it, the landmark standing to a side, and
// the ground below with small things strewn over it, larger the nearer they are.
void ArtFactory::landscape(SDL_Surface* s, const ScenePicture& scene, std::uint32_t seed) {
    const auto w = static_cast<float>(s->w), h = static_cast<float>(s->h);
    const int horizon = static_cast<int>(std::lround(h * 0.5f));
    gradientRows(s, 0, horizon, scene.skyTop, scene.horizon);
    PixelPainter p = painterFor(s);
    const Color far = mix(scene.ground, scene.horizon, 0.45f), near = mix(scene.ground, scene.horizon, 0.2f);
    // The hills are whole ellipses centred on or just under the horizon, the far ones first so
    // that the near one overlaps them. Their lower halves vanish under the ground gradient painted
    // next, so that call has to follow them.
    p.ellipse(w * 0.18f, static_cast<float>(horizon), w * 0.42f, h * 0.07f, far);
    p.ellipse(w * 0.82f, static_cast<float>(horizon), w * 0.38f, h * 0.05f, far);
    p.ellipse(w * 0.5f, static_cast<float>(horizon) + h * 0.01f, w * 0.5f, h * 0.035f, near);
    // Starts in the near hill's own colour, so hill and ground join without a seam.
    gradientRows(s, horizon, s->h, near, shade(scene.ground, 0.62f));
    const float side = std::min(w, h);
    // Every draw advances this one state, so the order of the nextRandom calls fixes the layout:
    // adding, removing or swapping one moves everything placed after it, also in scenes that exist
    // already.
    std::uint32_t state = seed | 1u;
    if (!scene.landmark.empty()) {
        // To one side: the middle is where a battle's fighters and a hub's panels stand.
        const float size = side * 0.36f;
        // The parity of the first draw picks left or right. Placed at 0.86 of its size above the
        // horizon, the glyph sinks 14 % into the ground and seems to stand on it instead of
        // floating.
        const float x = w * (nextRandom(state) % 2 == 0 ? 0.2f : 0.8f) - size / 2;
        glyph(s, scene.landmark, x, static_cast<float>(horizon) - size * 0.86f, size);
    }
    if (scene.scatter.empty()) return;
    if (scene.scatterInSky) {
        // Small and far: over the top quarter, above a title in the sky's middle.
        for (int i = 0; i < 10; ++i) {
            // Sizes run from 3 to 6 % of the shorter side, centres from 5 to 94 % of the width and
            // tops from 3 to 22 % of the height.
            const float size = side * (0.03f + static_cast<float>(nextRandom(state) % 4) / 100.0f);
            const float x = w * static_cast<float>(nextRandom(state) % 90 + 5) / 100.0f - size / 2;
            const float y = h * static_cast<float>(nextRandom(state) % 20 + 3) / 100.0f;
            glyph(s, scene.scatter, x, y, size);
        }
        return;
    }
    constexpr int kRows = 4;
    // Far rows come first, so nearer and larger things overlap them.
    for (int row = 0; row < kRows; ++row) {
        const float depth = (static_cast<float>(row) + 0.5f) / kRows;  // 0 far .. 1 near
        const float size = side * (0.05f + 0.09f * depth);
        // Subtracting the size makes the row's line the foot of the glyph, not its top. On 720 x
        // 1280 the first row has depth 0.125, size 44.1 and its foot at 755.2; the last has depth
        // 0.875, size 92.7 and its foot at 1139.2.
        const float y = static_cast<float>(horizon) + (h - static_cast<float>(horizon)) * (0.08f + 0.8f * depth) - size;
        for (int i = 0; i < 2; ++i) {
            const float x = w * static_cast<float>(nextRandom(state) % 90 + 5) / 100.0f - size / 2;
            glyph(s, scene.scatter, x, y, size);
        }
    }
}

// The picture of a name, when it has one and the emoji font is there.
bool ArtFactory::paintPicture(SDL_Surface* s, const SpriteArt& art) {
    const bool wantsGlyph = !art.glyph.empty() || art.scene != nullptr;
    // Every false in this method is returned before a pixel is touched, because paint goes on with
    // shapes on the same surface. Asking available() may open the emoji font on the first call.
    if (!wantsGlyph || !emoji_.available()) return false;
    PixelPainter p = painterFor(s);
    const auto w = static_cast<float>(s->w), h = static_cast<float>(s->h);
    const float side = std::min(w, h);
    const float x = (w - side) * 0.5f, y = (h - side) * 0.5f;
    switch (art.kind) {
        case ArtKind::Species: {
            const Color op = art.main;
            float inner = side * 0.9f;
            if (art.picture == SpeciesPicture::Icon) {
                // A tile edged in the operator's colour.
                const float line = std::max(2.0f, side * 0.05f);
                p.roundedRect({x, y, side, side}, side * 0.18f, op);
                p.roundedRect({x + line, y + line, side - 2 * line, side - 2 * line}, side * 0.18f - line,
                              mix(op, kWhite, 0.82f));
                inner = side * 0.74f;
            } else if (art.picture == SpeciesPicture::Fit) {
                p.roundedRect({0, 0, w, h}, cornerFor(w, h), mix(op, kWhite, 0.72f));
                p.ellipse(w / 2, h * 0.8f, side * 0.38f, side * 0.08f, withAlpha(shade(op, 0.5f), 70));
            } else {
                // The operator's aura: which family of sums a creature belongs to shows
                // at a glance, whatever colour the creature itself is.
                if (art.picture == SpeciesPicture::Special)
                    p.ellipse(w / 2, h / 2, side * 0.5f, side * 0.5f, Color{255, 220, 120, 90});
                p.ellipse(w / 2, h / 2, side * 0.46f, side * 0.46f, withAlpha(op, 110));
                p.ellipse(w / 2, h / 2, side * 0.34f, side * 0.34f, withAlpha(mix(op, kWhite, 0.4f), 90));
            }
            glyph(s, art.glyph, x + (side - inner) / 2, y + (side - inner) / 2, inner);
            // Drawn after the creature to lie over its corner. A centre 1.1 radii in from both
            // edges keeps the ring inside the square: with side 100 and r = 13 it is at 85.7 and
            // reaches 98.7.
            const float r = side * (art.picture == SpeciesPicture::Icon ? 0.17f : 0.13f);
            badge(s, art.sign, op, x + side - r * 1.1f, y + side - r * 1.1f, r);
            return true;
        }
        case ArtKind::Backdrop:
            if (!art.scene) return false;
            // Seeding from the scene's word gives a place the same arrangement each time it is
            // painted, and since positions are fractions of the surface, at other sizes too.
            landscape(s, *art.scene, stableHash(art.scene->word));
            return true;
        case ArtKind::Portrait: {
            const Head head = portraitBody(p, art, w, h);
            glyph(s, art.glyph, head.cx - head.size / 2, head.cy - head.size / 2, head.size);
            const float e = w * 0.2f;
            if (!art.emblem.empty()) glyph(s, art.emblem, w * 0.5f - e / 2, h * 0.7f, e);
            return true;
        }
        case ArtKind::Icon:
            // Glow is tested before raised, so an icon with both flags is drawn glowing.
            if (art.glow) {
                for (int ring = 0; ring < 4; ++ring) {
                    // Four discs of radius 0.5, 0.42, 0.34 and 0.26 of the side, with alpha 40,
                    // 65, 90 and 115, lie over each other, so the light builds up towards the
                    // centre.
                    const float r = side * (0.5f - 0.08f * static_cast<float>(ring));
                    p.ellipse(w / 2, h / 2, r, r, withAlpha(art.main, static_cast<std::uint8_t>(40 + 25 * ring)));
                }
                glyph(s, art.glyph, x + side * 0.2f, y + side * 0.2f, side * 0.6f);
                return true;
            }
            if (art.raised) {
                glyph(s, art.glyph, x + side * 0.31f, y + side * 0.02f, side * 0.38f);
                return true;
            }
            glyph(s, art.glyph, x + side * 0.04f, y + side * 0.04f, side * 0.92f);
            return true;
        case ArtKind::Button: {
            const float lip = std::max(3.0f, h * 0.08f);
            p.roundedRect({0, 0, w, h}, cornerFor(w, h), art.accent);
            // The face stops one lip above the bottom, where the accent colour stays visible: at h
            // = 100 the lip is 8 and the face runs from 2 to 92.
            p.roundedRect({2, 2, w - 4, h - 2 - lip}, cornerFor(w, h) - 2, art.main);
            // In the corner, clear of the label across the middle.
            const float g = h * 0.36f;
            glyph(s, art.glyph, w - g - h * 0.04f, h * 0.04f, g);
            return true;
        }
        default:
            return false;
    }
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
    // A true result means the picture is complete; anything drawn after it would cover the glyphs.
    if (paintPicture(s.get(), art)) return s;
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
            // Fit and Special only add a background and go on to the shared figure below, unlike
            // Icon, which is finished in its own branch.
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
            // A translucent highlight up and to the left, put down before the letter so that it
            // does not veil it.
            p.ellipse(w / 2 - side * 0.15f, h / 2 - side * 0.18f, side * 0.14f, side * 0.09f, withAlpha(kWhite, 110));
            letter(s.get(), art.letter, w / 2, h / 2, side * 0.55f, kWhite);
            break;
        case ArtKind::Backdrop:
            p.verticalGradient(art.main, art.accent);
            // A low hill across the bottom, so a backdrop reads as a place rather than a fill.
            p.ellipse(w * 0.5f, h * 1.1f, w * 0.95f, h * 0.38f, withAlpha(mix(art.accent, kWhite, 0.2f), 60));
            break;
        case ArtKind::Portrait: {
            // Without the emoji font: a round head with the character's initial.
            const Head head = portraitBody(p, art, w, h);
            p.ellipse(head.cx, head.cy, head.size * 0.42f, head.size * 0.46f, art.accent);
            p.ellipse(head.cx, head.cy, head.size * 0.42f - line, head.size * 0.46f - line, Color{250, 215, 180, 255});
            letter(s.get(), art.letter, w / 2, h * 0.78f, w * 0.2f, kWhite);
            break;
        }
        case ArtKind::Shadow: {
            // Extra small to large: 55 % to all of the box's width.
            const float width = 0.55f + 0.15f * static_cast<float>(art.variant);
            p.ellipse(w / 2, h / 2, w / 2 * width, h / 2 * (0.8f + 0.2f * width), art.main);
            break;
        }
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
