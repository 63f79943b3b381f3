// SpriteCache: the texture that draws a sprite name.
//
// A PNG in the asset folder named after the sprite ("plusSlime.png") wins; otherwise
// the generated art is painted once per (name, size, on a button) and kept. Whether a
// PNG exists is asked once per name. Names that could reach outside the asset folder
// (a slash, a dot-dot) never look for a file. Pictures not drawn for a while are let go
// once they together outgrow kMaxBytes, least recently drawn first (CacheBound), so a
// whole story's session keeps a flat footprint.
//
// With paintAside on (the window), generated art is painted on the SpritePainter's
// thread: sprite() answers no texture until the picture is done, and takePainted(),
// once a frame, turns the finished ones into textures.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frontend/ArtFactory.h"
#include "frontend/SdlHandles.h"
#include "frontend/SpritePainter.h"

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
    void paintAside(bool on);
    bool paintsAside() const { return painter_ != nullptr; }
    // Makes textures of the pictures the painter finished, until the performance counter
    // reaches `until`; the rest wait for the next call.
    void takePainted(Uint64 until);
    // Pictures asked of the painter that are not textures yet.
    bool waiting() const { return !painted_.empty() || (painter_ && painter_->busy()); }
    void clear();
    std::size_t bytes() const { return bytes_; }

    static constexpr std::size_t kMaxBytes = 24u << 20;  // a few screens of pictures, backdrops included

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
    Entry& entryOf(std::string_view name);

    SDL_Renderer* renderer_;
    ArtFactory art_;
    std::filesystem::path assetDir_;
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
    std::vector<Generated> panels_;
    std::vector<Generated> discs_;  // by radius, in `width`
    std::int64_t frame_ = 0;
    std::size_t bytes_ = 0;  // of the sprites' textures (panels and discs are few and small)
    std::mutex* fontOpening_;
    std::deque<SpritePainter::Painted> painted_;  // finished, not yet textures
    std::unique_ptr<SpritePainter> painter_;  // last: its thread ends before the rest goes
};

}  // namespace numeria
