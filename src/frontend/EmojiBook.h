// EmojiBook: the colour emoji font the game's pictures are drawn with.
//
// Debian's fonts-noto-color-emoji holds its glyphs as colour bitmaps of one size (109
// px), so the font is opened once at that size and every glyph is rendered there and
// then scaled smoothly to the size asked for. Without the font (or without SDL_ttf
// colour support) one log line says so and the art falls back to generated shapes.
#pragma once

#include <filesystem>
#include <mutex>
#include <string_view>

#include "frontend/SdlHandles.h"

namespace numeria {

class EmojiBook {
public:
    // Looks for the font in the usual places; `file` overrides them (tests).
    // `opening`: the lock held while a font is opened (see FontBook).
    explicit EmojiBook(std::filesystem::path file = {}, std::mutex* opening = nullptr);

    bool available();
    // The glyph fitted into a side x side square (aspect kept, centred), ARGB8888;
    // null when the font is missing or has no such glyph.
    SurfacePtr glyph(std::string_view text, int side);

    static constexpr int kBitmapSize = 109;  // the only size the font's bitmaps come in

private:
    TTF_Font* font();

    std::filesystem::path file_;
    FontPtr font_;
    bool tried_ = false;
    std::mutex* opening_;
};

// A copy of `source` scaled into a width x height ARGB surface with bilinear filtering.
SurfacePtr scaledSurface(SDL_Surface* source, int width, int height);

}  // namespace numeria
