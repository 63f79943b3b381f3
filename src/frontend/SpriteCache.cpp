#include "frontend/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

namespace numeria {
namespace {

constexpr int kMaxSide = 2048;

bool safeFileName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, FontBook& fonts, std::filesystem::path assetDir)
    : renderer_(renderer), art_(fonts), assetDir_(std::move(assetDir)) {}

void SpriteCache::clear() {
    entries_.clear();
    panels_.clear();
    discs_.clear();
}

TexturePtr SpriteCache::upload(SurfacePtr surface) {
    if (!surface) return nullptr;
    TexturePtr t(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t;
}

TexturePtr SpriteCache::loadAsset(std::string_view name) {
    if (assetDir_.empty() || !safeFileName(name)) return nullptr;
    const std::filesystem::path file = assetDir_ / (std::string(name) + ".png");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        Log::line("FRONTEND: cannot read " + file.string() + " (" + IMG_GetError() + "); drawing generated art instead");
        return nullptr;
    }
    return upload(std::move(loaded));
}

SpriteTexture SpriteCache::sprite(std::string_view name, int width, int height, bool onButton) {
    auto it = entries_.find(name);
    if (it == entries_.end()) it = entries_.emplace(std::string(name), Entry{}).first;
    Entry& entry = it->second;
    if (!entry.assetChecked) {
        entry.assetChecked = true;
        entry.asset = loadAsset(name);
    }
    if (entry.asset) return SpriteTexture{entry.asset.get(), true, false};

    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    for (const Generated& g : entry.generated)
        if (g.width == width && g.height == height && g.onButton == onButton)
            return {g.texture.get(), false, g.labelled, g.opaque};
    const SpriteArt art = describeSprite(name, onButton);
    const bool opaque = art.kind == ArtKind::Backdrop;
    entry.generated.push_back(
        Generated{width, height, onButton, upload(art_.paint(art, width, height)), art.labelled, opaque});
    return SpriteTexture{entry.generated.back().texture.get(), false, art.labelled, opaque};
}

SDL_Texture* SpriteCache::panel(int width, int height) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    for (const Generated& g : panels_)
        if (g.width == width && g.height == height) return g.texture.get();
    panels_.push_back(Generated{width, height, false, upload(art_.panel(width, height)), false, false});
    return panels_.back().texture.get();
}

SDL_Texture* SpriteCache::disc(int radius) {
    radius = std::clamp(radius, 1, kMaxSide / 2);
    for (const Generated& g : discs_)
        if (g.width == radius) return g.texture.get();
    discs_.push_back(Generated{radius, radius, false, upload(art_.disc(radius)), false, false});
    return discs_.back().texture.get();
}

}  // namespace numeria
