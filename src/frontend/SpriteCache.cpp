/*
 * Turns a sprite name and size into a texture: a PNG if the asset folder has one, else art painted
 * here or on the painter's thread. sprite() answers from the cache or starts the work; with a
 * painter, takePainted() later uploads the finished surfaces and files them under the same name
 * and size, where a later sprite() finds them. Each use stamps a sprite's picture with the current
 * frame, and endFrame() compares bytes_ with the bound and drops by those stamps. Panels and discs
 * are kept apart, uncounted and not dropped by age.
 */
#include "frontend/SpriteCache.h"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "frontend/CacheBound.h"

namespace numeria {
namespace {

// Longest side of a generated picture: at 4 bytes a pixel one takes at most 2048 x 2048 x 4 = 16
// MiB.
constexpr int kMaxSide = 2048;

bool safeFileName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, FontBook& fonts, std::filesystem::path assetDir)
    : renderer_(renderer), art_(fonts), assetDir_(std::move(assetDir)), fontOpening_(fonts.openingLock()) {}

void SpriteCache::clear() {
    painted_.clear();
    entries_.clear();
    panels_.clear();
    discs_.clear();
    bytes_ = 0;
}

// Takes the surface over, so its pixels are freed on return. `bytes` counts 4 a pixel (100 x 50
// gives 20000) and stays 0 when no texture came of it, so the callers can add it to their sum
// either way.
TexturePtr SpriteCache::upload(SurfacePtr surface, std::size_t& bytes) {
    bytes = 0;
    if (!surface) return nullptr;
    TexturePtr t(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!t) return t;
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    return t;
}

TexturePtr SpriteCache::loadAsset(std::string_view name, std::size_t& bytes) {
    bytes = 0;
    if (assetDir_.empty() || !safeFileName(name)) return nullptr;
    const std::filesystem::path file = assetDir_ / (std::string(name) + ".png");
    std::error_code ec;
    // The error_code form answers false where the plain one would throw, so a folder that cannot
    // be read just means generated art.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        Log::line("FRONTEND: cannot read " + file.string() + " (" + IMG_GetError() + "); drawing generated art instead");
        return nullptr;
    }
    return upload(std::move(loaded), bytes);
}

SpriteCache::Entry& SpriteCache::entryOf(std::string_view name) {
    auto it = entries_.find(name);
    // The string is built only for a new name. References to the map's values survive a rehash, so
    // a caller may hold its Entry while other names are added.
    if (it == entries_.end()) it = entries_.emplace(std::string(name), Entry{}).first;
    return it->second;
}

void SpriteCache::paintAside(bool on) {
    if (!on) {
        painter_.reset();
        return;
    }
    if (painter_) return;
    painter_ = std::make_unique<SpritePainter>(fontOpening_);
#ifdef __GLIBC__
    // Pictures come and go by megabytes. Memory fresh from the system costs a page fault
    // a page on first touch (13 us a page on a virtual machine: 12 ms for one backdrop's
    // texture), so the heap keeps what a dropped picture freed for the next one instead
    // of handing it back and asking again.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // The 32 MiB above exceeds the 16 MiB of the largest picture, so its pixels come from the
    // heap, and free memory at the heap's top is handed back only beyond 128 MiB.
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

void SpriteCache::takePainted(Uint64 until) {
    if (!painter_) return;
    for (SpritePainter::Painted& p : painter_->takePainted()) painted_.push_back(std::move(p));
    // The clock is read before each upload, so one may run past `until`, and with the time already
    // up none is made.
    while (!painted_.empty() && SDL_GetPerformanceCounter() < until) {
        SpritePainter::Painted p = std::move(painted_.front());
        painted_.pop_front();
        const SpriteOrder& o = p.order;
        // Made anew if dropOldest() removed the name meanwhile; sprite() then looks for its file
        // again.
        Entry& entry = entryOf(o.name);
        std::size_t bytes = 0;
        TexturePtr texture = upload(std::move(p.surface), bytes);
        bytes_ += bytes;
        entry.generated.push_back(Generated{o.width, o.height, o.onButton, std::move(texture), p.art.labelled,
                                            p.art.kind == ArtKind::Backdrop, frame_, bytes});
    }
}

SpriteTexture SpriteCache::sprite(std::string_view name, int width, int height, bool onButton) {
    Entry& entry = entryOf(name);
    if (!entry.assetChecked) {
        entry.assetChecked = true;
        entry.asset = loadAsset(name, entry.assetBytes);
        bytes_ += entry.assetBytes;
    }
    if (entry.asset) {
        entry.assetUsed = frame_;
        return SpriteTexture{entry.asset.get(), true, false};
    }

    // Clamped before both the search and the order, so a finished picture is found under the size
    // it was painted at: 3000 means 2048 throughout.
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    for (Generated& g : entry.generated) {
        if (g.width == width && g.height == height && g.onButton == onButton) {
            g.lastUsed = frame_;
            return {g.texture.get(), false, g.labelled, g.opaque};
        }
    }
    const SpriteArt art = describeSprite(name, onButton);
    if (painter_) {
        // Not asked again while it waits to become a texture.
        const auto same = [&](const SpritePainter::Painted& p) {
            return p.order.name == name && p.order.width == width && p.order.height == height && p.order.onButton == onButton;
        };
        if (std::none_of(painted_.begin(), painted_.end(), same))
            painter_->ask(SpriteOrder{std::string(name), width, height, onButton}, art);
        return {};
    }
    const bool opaque = art.kind == ArtKind::Backdrop;
    std::size_t bytes = 0;
    TexturePtr texture = upload(art_.paint(art, width, height), bytes);
    bytes_ += bytes;
    // Kept even when the upload gave no texture, so a failed picture is not painted again every
    // frame.
    entry.generated.push_back(Generated{width, height, onButton, std::move(texture), art.labelled, opaque, frame_, bytes});
    return SpriteTexture{entry.generated.back().texture.get(), false, art.labelled, opaque};
}

bool SpriteCache::has(std::string_view name, int width, int height, bool onButton) const {
    const auto it = entries_.find(name);
    if (it == entries_.end() || !it->second.assetChecked) return false;
    const Entry& entry = it->second;
    if (entry.asset) return true;
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    return std::any_of(entry.generated.begin(), entry.generated.end(), [&](const Generated& g) {
        return g.width == width && g.height == height && g.onButton == onButton;
    });
}

void SpriteCache::endFrame() {
    ++frame_;
    if (bytes_ > kMaxBytes) dropOldest();
}

void SpriteCache::dropOldest() {
    std::vector<CachedUse> uses;
    for (const auto& [name, entry] : entries_) {
        if (entry.asset) uses.push_back({entry.assetUsed, entry.assetBytes});
        for (const Generated& g : entry.generated) uses.push_back({g.lastUsed, g.bytes});
    }
    // endFrame() has already raised frame_, so frame_ - 1 is the frame just drawn. Everything
    // stamped at or before `cut` goes, so pictures last used in the same frame leave together.
    const std::int64_t cut = dropUpTo(std::move(uses), bytes_, kMaxBytes, frame_ - 1);
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        if (entry.asset && entry.assetUsed <= cut) {
            // Read again from the file when next drawn.
            entry.asset.reset();
            entry.assetChecked = false;
            bytes_ -= entry.assetBytes;
            entry.assetBytes = 0;
        }
        std::erase_if(entry.generated, [&](const Generated& g) {
            if (g.lastUsed > cut) return false;
            bytes_ -= g.bytes;
            return true;
        });
        // A name left with no picture is forgotten whole. erase() hands back the next iterator,
        // since the erased one can no longer be advanced.
        it = !entry.asset && entry.generated.empty() ? entries_.erase(it) : std::next(it);
    }
}

SDL_Texture* SpriteCache::panel(int width, int height) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    for (const Generated& g : panels_)
        if (g.width == width && g.height == height) return g.texture.get();
    std::size_t bytes = 0;
    panels_.push_back(Generated{width, height, false, upload(art_.panel(width, height), bytes), false, false});
    return panels_.back().texture.get();
}

SDL_Texture* SpriteCache::disc(int radius) {
    // The radius stops at 1024 to keep the diameter within 2048.
    radius = std::clamp(radius, 1, kMaxSide / 2);
    for (const Generated& g : discs_)
        if (g.width == radius) return g.texture.get();
    std::size_t bytes = 0;
    discs_.push_back(Generated{radius, radius, false, upload(art_.disc(radius), bytes), false, false});
    return discs_.back().texture.get();
}

}  // namespace numeria
