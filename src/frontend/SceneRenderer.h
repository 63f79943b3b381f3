// SceneRenderer: draws a scene tree onto an SDL renderer.
//
// One frame is: black everywhere (the letterbox bars too); then, unless the camera is
// off, the canvas: a light ground and every shown element in tree order (parents
// before children, children in the order they were added), each as its image, then its
// slider, then its text; then, while the ad network shows a video, the "Video"
// overlay; and last, while the data folder cannot be written, its notice in a band
// across the top. When the camera's rectangle is smaller than the canvas the canvas is drawn
// into that rectangle (the debug view).
//
// A button held down (the finger on it, or its animator's "isClicked") sinks 4 px and
// darkens; an element whose animator says "isActive" (the selected tab) carries a bar
// at its foot.
//
// An element is drawn at its world position, size times world scale; a negative x
// scale mirrors it. A hidden element (inactive, or a zero scale anywhere up the tree)
// and everything under it is skipped. Images draw a PNG named after the sprite when
// one is in the asset folder, otherwise generated art (SpriteArt), tinted by the image
// colour; an image with no sprite is a plain rectangle in its colour, or a rounded
// panel when it is marked as one. Texts are DejaVu Sans, wrapped inside the element's
// width, aligned as asked and centred vertically.
//
// The window and the screenshot share this class; it keeps its textures between frames,
// so an unchanged frame only copies them (within the caches' bounds).
//
// What an opaque element over the whole canvas hides (a closed screen transition) is
// not drawn. With spreadWork on (the window), making pictures and texts is held to a
// few milliseconds a frame: what a closed transition hides is made in its frames, so
// the scene is ready when it opens, and what is still missing when a frame's share is
// spent (a popup's first showing, a page of new cards) is drawn in the next frames.
#pragma once

#include <cstdint>
#include <mutex>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Platform.h"
#include "engine/Scene.h"
#include "frontend/FontBook.h"
#include "frontend/SdlHandles.h"
#include "frontend/SpriteCache.h"
#include "frontend/TextAudit.h"
#include "frontend/TextCache.h"

namespace numeria {

std::filesystem::path defaultAssetFolder();

class SceneRenderer {
public:
    static constexpr Color kGround{235, 230, 220, 255};  // the canvas where no element draws
    static constexpr Color kNoticeBand{150, 20, 20, 255};  // the band of the data folder's notice
    static constexpr float kNoticeHeight = 36;

    explicit SceneRenderer(SDL_Renderer* renderer, std::filesystem::path assetDir = defaultAssetFolder());

    // A whole frame as described above. `seconds` is the time the overlay animates by.
    void drawFrame(Scene* scene, Platform& platform, double seconds);
    // A fingerprint of everything a frame would draw (every shown element's place,
    // picture, text and bar, the camera, a showing video): equal keys draw equal frames,
    // so the window skips drawing while the screen stands still.
    std::uint64_t frameKey(Scene* scene, Platform& platform);
    // The canvas alone, onto the renderer's current target.
    void drawScene(Scene& scene);
    // Holds the making of new textures to a share of each frame (see above). Off: every
    // frame is drawn whole (the screenshot).
    void spreadWork(bool on) {
        spread_ = on;
        sprites_.paintAside(on);
    }
    // The last frame left something to make: draw again even if nothing changed.
    bool pending() const { return pending_ || sprites_.waiting(); }
    static constexpr double kMakeSeconds = 0.006;  // a frame's share for making textures
    // After the GPU lost its textures (SDL_RENDER_DEVICE_RESET).
    void dropTextures();

    // The surface a software renderer draws on (OffscreenCanvas::surface()): wide
    // translucent fills (the dim behind a popup) are then blended straight into its
    // pixels, several times faster than SDL's per-pixel blend fill.
    void useSoftwareTarget(SDL_Surface* surface) { softwareTarget_ = surface; }

    // While set, every text drawn is measured into `reports` (TextAudit: fit, contrast,
    // what hides it; the last two need a software target). Null stops it.
    void auditTexts(std::vector<TextReport>* reports) { audit_ = reports; }

    bool hasFonts() const { return fonts_.available(); }
    std::size_t cachedTexts() const { return texts_.size(); }

private:
    void drawElement(const Element& e, Vec3 parentPosition, Vec3 parentScale);
    bool isPressed(const Element& e, Vec2 centre, Vec2 size) const;
    void drawImage(const Element& e, const SDL_Rect& rect, SDL_RendererFlip flip);
    void drawSlider(const Element& e, const SDL_Rect& rect, bool mirrored);
    void drawText(const Element& e, Vec2 centre, Vec2 size, Vec3 scale, SDL_RendererFlip flip);
    void drawLabel(const Element& e, std::string_view label, const SDL_Rect& rect);
    void drawPanel(const SDL_Rect& rect, Color tint);
    void drawVideoOverlay(double elapsed);
    void drawNotice(std::string_view notice);
    bool blendDirectly(const SDL_Rect& rect, Color tint);
    const Element* coverOf(const Element& root) const;
    bool mayMake();
    TextStyle textStyle(const Element& e) const;
    const std::string& labelFor(std::string_view elementName);

    SdlLibraries libraries_;  // first: fonts close before SDL_ttf does
    SDL_Renderer* renderer_;
    SDL_Surface* softwareTarget_ = nullptr;
    std::vector<TextReport>* audit_ = nullptr;
    std::optional<TextAudit> frameAudit_;  // while a frame is audited
    std::mutex fontOpening_;  // held while any font is opened, here or on the painter's thread
    FontBook fonts_;
    SpriteCache sprites_;
    TextCache texts_;
    TexturePtr cameraTarget_;
    std::optional<double> videoSince_;
    std::optional<Vec2> touch_;  // the finger held on the canvas this frame
    float shade_ = 1.0f;         // the image tint's brightness (a pressed button's is lower)
    int insidePressed_ = 0;      // pressed buttons around the element being drawn
    std::uint64_t videoFrames_ = 0;
    bool spread_ = false;
    bool pending_ = false;
    Uint64 makeUntil_ = 0;             // the performance counter at which this frame's share ends
    const Element* cover_ = nullptr;   // the last element hiding the whole canvas, if any
    bool hidden_ = false;              // the element being drawn lies under cover_
    bool preparing_ = false;           // making textures for hidden elements, not drawing
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> labels_;
};

}  // namespace numeria
