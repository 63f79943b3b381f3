/*
 * Finds and opens the colour emoji font and turns a piece of text into a square picture of the
 * requested side. font() does the opening on first need and remembers the outcome, and both
 * available() and glyph() go through it, so whichever comes first pays for the file. glyph()
 * renders at the font's fixed size, lets scaledSurface shrink or enlarge the result and centres
 * that on a transparent square. Every failure ends in a null surface, never an exception from the
 * file checks.
 */
#include "frontend/EmojiBook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/Log.h"

namespace numeria {
namespace {

constexpr std::array<const char*, 3> kFontFiles = {
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/google-noto-emoji/NotoColorEmoji.ttf",
};

// Takes the first path that exists. The error_code overload keeps an unreadable folder from
// throwing, and an empty path tells font() that there is nothing to open.
std::filesystem::path findEmojiFont() {
    for (const char* file : kFontFiles) {
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) return file;
    }
    return {};
}

}  // namespace

// Only settles the path; no font is opened here, so a book may be built before SDL_ttf is started.
// The mutex is borrowed and must outlive the book.
EmojiBook::EmojiBook(std::filesystem::path file, std::mutex* opening)
    : file_(file.empty() ? findEmojiFont() : std::move(file)), opening_(opening) {}

bool EmojiBook::available() { return font() != nullptr; }

TTF_Font* EmojiBook::font() {
    // Before TTF_Init the answer is null but tried_ stays false, so a later call can still
    // succeed. After one real attempt the result stands, which also keeps the log to one line.
    if (tried_ || TTF_WasInit() == 0) return font_.get();
    tried_ = true;
    std::error_code ec;
    if (file_.empty() || !std::filesystem::exists(file_, ec)) {
        Log::player("FRONTEND: no NotoColorEmoji.ttf (install fonts-noto-color-emoji); pictures are drawn as plain shapes");
        return nullptr;
    }
    {
        // A default unique_lock holds nothing, so without a mutex the font opens unlocked.
        std::unique_lock<std::mutex> lock;
        if (opening_) lock = std::unique_lock(*opening_);
        font_.reset(TTF_OpenFont(file_.c_str(), kBitmapSize));
    }
    if (!font_) {
        Log::line("FRONTEND: cannot open " + file_.string() + " (" + TTF_GetError() +
                  "); pictures are drawn as plain shapes");
    }
    return font_.get();
}

SurfacePtr EmojiBook::glyph(std::string_view text, int side) {
    TTF_Font* f = font();
    if (!f || text.empty() || side <= 0) return nullptr;
    // A string_view need not end in a zero byte, which SDL_ttf's C string requires.
    const std::string owned(text);
    SurfacePtr rendered(TTF_RenderUTF8_Blended(f, owned.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!rendered) return nullptr;
    SurfacePtr argb(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return nullptr;
    // The longer side decides, so the whole glyph fits: 136 x 128 into 64 becomes 64 x 60, set 2
    // pixels down. The minimum of 1 below keeps a very thin glyph from rounding to nothing.
    const float fit = static_cast<float>(side) / static_cast<float>(std::max(argb->w, argb->h));
    const int w = std::max(1, static_cast<int>(std::lround(argb->w * fit)));
    const int h = std::max(1, static_cast<int>(std::lround(argb->h * fit)));
    SurfacePtr scaled = scaledSurface(argb.get(), w, h);
    if (!scaled) return nullptr;
    SurfacePtr square(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!square) return nullptr;
    SDL_FillRect(square.get(), nullptr, 0);
    // Copies colour and alpha as they are; blending onto the empty square would alter the soft
    // edges.
    SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_NONE);
    SDL_Rect at{(side - w) / 2, (side - h) / 2, w, h};
    SDL_BlitSurface(scaled.get(), nullptr, square.get(), &at);
    return square;
}

// Straight-alpha bilinear filtering, weighting colour by alpha so that the transparent
// edge of a glyph does not darken its outline.
SurfacePtr scaledSurface(SDL_Surface* source, int width, int height) {
    if (!source || width <= 0 || height <= 0) return nullptr;
    SurfacePtr src(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0));
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!src || !out) return nullptr;
    const auto* in = static_cast<const std::uint32_t*>(src->pixels);
    auto* px = static_cast<std::uint32_t*>(out->pixels);
    const int inPitch = src->pitch / 4, outPitch = out->pitch / 4;
    const float sx = static_cast<float>(src->w) / static_cast<float>(width);
    const float sy = static_cast<float>(src->h) / static_cast<float>(height);
    // Shrinking a lot averages a box of source pixels, so small icons stay smooth.
    const int boxX = std::max(1, static_cast<int>(sx)), boxY = std::max(1, static_cast<int>(sy));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The box is centred on the target pixel's centre. Shrinking by 4, pixel 0 starts at
            // 0.5 * 4 - 2 = 0 and covers source pixels 0 to 3.
            const float fx = (static_cast<float>(x) + 0.5f) * sx - 0.5f * static_cast<float>(boxX);
            const float fy = (static_cast<float>(y) + 0.5f) * sy - 0.5f * static_cast<float>(boxY);
            float a = 0, r = 0, g = 0, b = 0, weight = 0;
            for (int j = 0; j <= boxY; ++j) {
                for (int i = 0; i <= boxX; ++i) {
                    const float px0 = fx + static_cast<float>(i), py0 = fy + static_cast<float>(j);
                    // Positions past the border repeat the edge pixel. floor is needed because a
                    // plain cast would round negative positions towards zero.
                    const int ix = std::clamp(static_cast<int>(std::floor(px0)), 0, src->w - 1);
                    const int iy = std::clamp(static_cast<int>(std::floor(py0)), 0, src->h - 1);
                    // The first and last samples share one pixel's weight by the fraction the box
                    // is shifted, so the weights across add up to boxX. With a box of 1 this is
                    // ordinary bilinear filtering.
                    const float wx = (i == 0) ? 1 - (px0 - std::floor(px0)) : (i == boxX ? px0 - std::floor(px0) : 1);
                    const float wy = (j == 0) ? 1 - (py0 - std::floor(py0)) : (j == boxY ? py0 - std::floor(py0) : 1);
                    const float w = wx * wy;
                    const std::uint32_t p = in[iy * inPitch + ix];
                    const float pa = static_cast<float>(p >> 24) / 255.0f;
                    a += pa * w;
                    r += static_cast<float>((p >> 16) & 0xff) * pa * w;
                    g += static_cast<float>((p >> 8) & 0xff) * pa * w;
                    b += static_cast<float>(p & 0xff) * pa * w;
                    weight += w;
                }
            }
            std::uint32_t value = 0;
            if (a > 0 && weight > 0) {
                const auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
                // Colour is divided by the summed alpha, alpha by the weight. Half opaque red and
                // half transparent give a = 0.5 and r = 127.5, so red stays 255 and alpha becomes
                // 128.
                value = byte(a / weight * 255) << 24 | byte(r / a) << 16 | byte(g / a) << 8 | byte(b / a);
            }
            px[y * outPitch + x] = value;
        }
    }
    return out;
}

}  // namespace numeria
