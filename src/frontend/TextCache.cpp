/*
 * Answers each request for a text in a style with a texture, rendering it the first time and
 * handing back the kept one afterwards. Texts are the map's keys and each holds a list of
 * variants, one per style. get() stamps a variant with the current frame, and endFrame(), called
 * once per frame, advances that count and uses the stamps to choose what to drop. bytes_ follows
 * the sum of the variants' sizes, so code that removes a variant must subtract its bytes too.
 */
#include "frontend/TextCache.h"

#include <algorithm>

#include "frontend/CacheBound.h"

namespace numeria {

// Asking does not stamp lastUsed, so a text that is only asked about still ages out. An empty text
// counts as present because get() has nothing to render for it.
bool TextCache::has(std::string_view text, const TextStyle& style) const {
    if (text.empty()) return true;
    const auto it = entries_.find(text);
    return it != entries_.end() &&
           std::any_of(it->second.begin(), it->second.end(), [&](const Variant& v) { return v.style == style; });
}

// The texture pointer returned is still owned by the cache: fetch it again each frame rather than
// keeping it, since endFrame() or clear() may drop its variant.
TextTexture TextCache::get(std::string_view text, const TextStyle& style) {
    if (text.empty()) return {};
    auto it = entries_.find(text);
    if (it == entries_.end()) it = entries_.emplace(std::string(text), std::vector<Variant>{}).first;
    for (Variant& v : it->second) {
        if (v.style == style) {
            v.lastUsed = frame_;
            return TextTexture{v.texture.get(), v.width, v.height};
        }
    }
    Variant made{style, nullptr, 0, 0, frame_};
    if (TTF_Font* font = fonts_.font(style.size, style.bold)) {
        TTF_SetFontWrappedAlign(font, style.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                      : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                        : TTF_WRAPPED_ALIGN_CENTER);
        // Glyphs are rendered opaque and the style's alpha is applied to the whole texture further
        // down, so it is not counted twice.
        const SDL_Color fg{style.color.r, style.color.g, style.color.b, 255};
        // The fonts have no glyph for a tab (the game's detail lines use "Grade\t: "):
        // it is drawn as spaces.
        std::string owned;
        owned.reserve(text.size());
        for (const char c : text) {
            if (c == '\t') owned += "    ";
            else owned += c;
        }
        // A negative width would turn into a huge unsigned one in the cast, so it is raised to 0
        // first.
        SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), fg,
                                                          static_cast<Uint32>(std::max(style.wrapWidth, 0))));
        if (surface) {
            made.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            made.width = surface->w;
            made.height = surface->h;
            // Four bytes a pixel: a 200 by 50 text counts as 40,000 bytes.
            made.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
            bytes_ += made.bytes;
            if (made.texture) {
                SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureAlphaMod(made.texture.get(), style.color.a);
            }
        }
    }
    // Stored even when no font or surface was available, so the same request finds the null
    // texture next time instead of trying again.
    it->second.push_back(std::move(made));
    const Variant& v = it->second.back();
    return TextTexture{v.texture.get(), v.width, v.height};
}

void TextCache::endFrame() {
    ++frame_;
    // The size limit is checked every frame, ahead of the return below; the sweep by age runs only
    // on every 300th frame.
    if (bytes_ > kMaxBytes) dropOldest();
    if (frame_ % kKeepFrames != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto& variants = it->second;
        std::erase_if(variants, [&](const Variant& v) {
            // With sweeps 300 frames apart, a variant goes once it has been unused for 301 to 600
            // frames: last used at 10, it survives the sweep at 300 (age 290) and goes at 600 (age
            // 590).
            if (frame_ - v.lastUsed <= kKeepFrames) return false;
            bytes_ -= v.bytes;
            return true;
        });
        it = variants.empty() ? entries_.erase(it) : std::next(it);
    }
}

void TextCache::dropOldest() {
    std::vector<CachedUse> uses;
    for (const auto& [text, variants] : entries_)
        for (const Variant& v : variants) uses.push_back({v.lastUsed, v.bytes});
    // endFrame() has already advanced frame_, so frame_ - 1 is the frame just finished.
    const std::int64_t cut = dropUpTo(std::move(uses), bytes_, kMaxBytes, frame_ - 1);
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto& variants = it->second;
        std::erase_if(variants, [&](const Variant& v) {
            // The cut is a frame number, so variants last used in the same frame stay or go
            // together.
            if (v.lastUsed > cut) return false;
            bytes_ -= v.bytes;
            return true;
        });
        it = variants.empty() ? entries_.erase(it) : std::next(it);
    }
}

std::size_t TextCache::size() const {
    std::size_t n = 0;
    for (const auto& [text, variants] : entries_) n += variants.size();
    return n;
}

}  // namespace numeria
