// ArtFactory: paints the generated placeholder art of a sprite at one size.
//
// SpriteArt says what a name looks like; this turns that into pixels (an ARGB surface
// of exactly the element's size, so drawing it needs no scaling). Letters on species
// and badges come from the font book; without fonts the shapes still draw.
#pragma once

#include "frontend/FontBook.h"
#include "frontend/SdlHandles.h"
#include "frontend/SpriteArt.h"

namespace numeria {

// The corner radius of a panel of this size; bands as wide as the canvas (headers,
// full-screen layers) keep square corners, so no corner of the screen shows through.
float panelCorner(float width, float height);

class ArtFactory {
public:
    explicit ArtFactory(FontBook& fonts) : fonts_(fonts) {}

    SurfacePtr paint(const SpriteArt& art, int width, int height);
    // A white rounded panel, tinted by the element's colour when drawn.
    SurfacePtr panel(int width, int height);
    // A white disc of the given radius: the four corners of an opaque panel.
    SurfacePtr disc(int radius);

private:
    void letter(SDL_Surface* surface, const std::string& text, float cx, float cy, float size, Color color);

    FontBook& fonts_;
};

}  // namespace numeria
