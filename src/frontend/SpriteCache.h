// SpriteCache: the texture that draws a sprite name.
//
// A PNG in the asset folder named after the sprite ("plusSlime.png") wins; otherwise
// the generated art is painted once per (name, size, on a button) and kept. Whether a
// PNG exists is asked once per name. Names that could reach outside the asset folder
// (a slash, a dot-dot) never look for a file. Pictures not drawn for a while are let go
// once they together outgrow kMaxBytes, least recently drawn first (CacheBound), so a
// whole story's session keeps a flat footprint.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frontend/ArtFactory.h"
#include "frontend/SdlHandles.h"

namespace numeria {

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    bool fromAsset = false;     // a PNG: scaled into the element's rectangle
    bool labelled = false;      // generated art that carries the element's label
    bool opaque = false;        // generated art with no transparent pixel (a backdrop)
};

class SpriteCache {
public:
    SpriteCache(SDL_Renderer* renderer, FontBook& fonts, std::filesystem::path assetDir);

    SpriteTexture sprite(std::string_view name, int width, int height, bool onButton);
    // Whether sprite() would find the picture already made (no painting, no file read).
    bool has(std::string_view name, int width, int height, bool onButton) const;
    SDL_Texture* panel(int width, int height);
    SDL_Texture* disc(int radius);
    // Called once a frame: lets the least recently drawn go while over the bound.
    void endFrame();
    void clear();
    std::size_t bytes() const { return bytes_; }

    static constexpr std::size_t kMaxBytes = 40u << 20;  // a few screens of pictures, backdrops included

private:
    struct Generated {
        int width, height;
        bool onButton;
        TexturePtr texture;
        bool labelled;
        bool opaque;
        std::int64_t lastUsed = 0;
        std::size_t bytes = 0;
    };
    struct Entry {
        bool assetChecked = false;
        TexturePtr asset;
        std::int64_t assetUsed = 0;
        std::size_t assetBytes = 0;
        std::vector<Generated> generated;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    TexturePtr loadAsset(std::string_view name, std::size_t& bytes);
    TexturePtr upload(SurfacePtr surface, std::size_t& bytes);
    void dropOldest();

    SDL_Renderer* renderer_;
    ArtFactory art_;
    std::filesystem::path assetDir_;
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
    std::vector<Generated> panels_;
    std::vector<Generated> discs_;  // by radius, in `width`
    std::int64_t frame_ = 0;
    std::size_t bytes_ = 0;  // of the sprites' textures (panels and discs are few and small)
};

}  // namespace numeria
