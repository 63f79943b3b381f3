// FontBook: the DejaVu fonts, opened once per size and weight.
//
// Sizes are canvas pixels (SDL_ttf's point size at its 72 dpi is one pixel per point).
// When no DejaVu font is installed, one log line says where it looked and texts are
// simply not drawn: a missing font never stops the game.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

#include "frontend/SdlHandles.h"

namespace numeria {

class FontBook {
public:
    // `opening`, when given, is held while a font is opened: fonts on other threads take
    // the same lock (FreeType opens one face at a time).
    explicit FontBook(std::mutex* opening = nullptr);
    // Null when no font could be opened. Sizes are clamped to 6..400.
    TTF_Font* font(int size, bool bold);
    bool available() const { return !regular_.empty(); }
    std::mutex* openingLock() const { return opening_; }

private:
    std::filesystem::path regular_, bold_;
    std::map<std::pair<int, bool>, FontPtr> open_;
    bool reported_ = false;
    std::mutex* opening_;
};

}  // namespace numeria
