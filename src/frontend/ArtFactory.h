// ArtFactory: paints the generated placeholder art of a sprite at one size.
//
// SpriteArt says what a name looks like; this turns that into pixels (an ARGB surface
// of exactly the element's size, so drawing it needs no scaling). Pictures are the
// emoji book's glyphs: a species' creature with its operator badge, a backdrop's
// landscape (sky, horizon, landmark, ground strewn with small things), an icon's glyph.
// Without the emoji font the same names draw as shapes with letters from the font book;
// without any font the shapes still draw.
#pragma once

#include "frontend/EmojiBook.h"
#include "frontend/FontBook.h"
#include "frontend/SdlHandles.h"
#include "frontend/SpriteArt.h"

namespace numeria {

// The corner radius of a panel of this size; bands as wide as the canvas (headers,
// full-screen layers) keep square corners, so no corner of the screen shows through.
float panelCorner(float width, float height);

class ArtFactory {
public:
    explicit ArtFactory(FontBook& fonts, std::filesystem::path emojiFont = {})
        : fonts_(fonts), emoji_(std::move(emojiFont), fonts.openingLock()) {}

    SurfacePtr paint(const SpriteArt& art, int width, int height);
    // A white rounded panel, tinted by the element's colour when drawn.
    SurfacePtr panel(int width, int height);
    // A white disc of the given radius: the four corners of an opaque panel.
    SurfacePtr disc(int radius);

    bool hasPictures() { return emoji_.available(); }

private:
    void letter(SDL_Surface* surface, const std::string& text, float cx, float cy, float size, Color color);
    // The glyph fitted into a side x side square whose top left is (x, y).
    void glyph(SDL_Surface* surface, std::string_view text, float x, float y, float side);
    void badge(SDL_Surface* surface, std::string_view sign, Color colour, float cx, float cy, float radius);
    bool paintPicture(SDL_Surface* surface, const SpriteArt& art);
    void landscape(SDL_Surface* surface, const ScenePicture& scene, std::uint32_t seed);

    FontBook& fonts_;
    EmojiBook emoji_;
};

}  // namespace numeria
