// TextCache: rendered texts kept as textures.
//
// Rendering a line with SDL_ttf costs far more than drawing its texture, and most texts
// stay the same for many frames, so each (text, size, colour, wrap width, weight,
// alignment) is rendered once. Texts that change (a timer) leave old textures behind:
// those unused for a few seconds of frames are let go, and whenever the textures
// together outgrow kMaxBytes the least recently drawn go first, so that a long session
// keeps a flat footprint.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Element.h"
#include "frontend/FontBook.h"

namespace numeria {

struct TextStyle {
    int size = 28;           // canvas pixels
    Color color{0, 0, 0, 255};
    int wrapWidth = 0;       // 0: lines break only at '\n'
    bool bold = false;
    TextAlign align = TextAlign::Center;
    bool operator==(const TextStyle&) const = default;
};

struct TextTexture {
    SDL_Texture* texture = nullptr;  // null for an empty text or no font
    int width = 0, height = 0;
};

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontBook& fonts) : renderer_(renderer), fonts_(fonts) {}

    TextTexture get(std::string_view text, const TextStyle& style);
    // Whether get() would find the text already made (no rendering).
    bool has(std::string_view text, const TextStyle& style) const;
    // Called once a frame: every so often drops what was not used lately.
    void endFrame();
    void clear() {
        entries_.clear();
        bytes_ = 0;
    }
    std::size_t size() const;
    std::size_t bytes() const { return bytes_; }

    static constexpr std::int64_t kKeepFrames = 300;  // ~5 s at 60 fps
    static constexpr std::size_t kMaxBytes = 8u << 20;   // several screens' worth of texts

private:
    struct Variant {
        TextStyle style;
        TexturePtr texture;
        int width = 0, height = 0;
        std::int64_t lastUsed = 0;
        std::size_t bytes = 0;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    SDL_Renderer* renderer_;
    FontBook& fonts_;
    std::unordered_map<std::string, std::vector<Variant>, Hash, std::equal_to<>> entries_;
    void dropOldest();

    std::int64_t frame_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace numeria
