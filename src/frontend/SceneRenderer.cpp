#include "frontend/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Fnv1a.h"
#include "frontend/ArtFactory.h"
#include "frontend/CanvasSpace.h"
#include "frontend/SpriteArt.h"
#include "frontend/VideoOverlay.h"

namespace numeria {
namespace {

constexpr Color kLabelInk{40, 40, 55, 255};
constexpr Color kSelectedBar{40, 40, 55, 255};
constexpr float kPressDepth = 4;     // canvas pixels a pressed button sinks
constexpr float kPressShade = 0.8f;  // and how much darker it is
constexpr Color kTrack{60, 60, 75, 220};

void setDrawColor(SDL_Renderer* r, Color c) { SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a); }

int roundedSize(float v) { return static_cast<int>(std::lround(std::abs(v))); }

// Plain copies stay on the renderer's fast path; only mirrored ones need RenderCopyEx.
void copy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect& rect, SDL_RendererFlip flip) {
    if (flip == SDL_FLIP_NONE) SDL_RenderCopy(r, t, nullptr, &rect);
    else SDL_RenderCopyEx(r, t, nullptr, &rect, 0, nullptr, flip);
}

}  // namespace

std::filesystem::path defaultAssetFolder() {
#ifdef NUMERIA_ASSET_DIR
    return NUMERIA_ASSET_DIR;
#else
    return "assets";
#endif
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::filesystem::path assetDir)
    : renderer_(renderer), fonts_(&fontOpening_), sprites_(renderer, fonts_, std::move(assetDir)), texts_(renderer, fonts_) {}

void SceneRenderer::dropTextures() {
    sprites_.clear();
    texts_.clear();
    cameraTarget_.reset();
}

void SceneRenderer::drawFrame(Scene* scene, Platform& platform, double seconds) {
    pending_ = false;
    makeUntil_ = SDL_GetPerformanceCounter() +
                 static_cast<Uint64>(kMakeSeconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    sprites_.takePainted(makeUntil_);
    touch_.reset();
    if (platform.input().touchCount() > 0) {
        const Touch t = platform.input().getTouch(0);
        // A finger lifted this frame presses nothing any more.
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) touch_ = t.position;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    setDrawColor(renderer_, Color{0, 0, 0, 255});
    SDL_RenderClear(renderer_);

    const CameraState& camera = platform.camera();
    const PixelRect full{0, 0, kCanvasWidth, kCanvasHeight};
    if (scene && camera.enabled && camera.rect.width > 0 && camera.rect.height > 0) {
        if (camera.rect == full || !SDL_RenderTargetSupported(renderer_)) {
            drawScene(*scene);
        } else {
            if (!cameraTarget_) {
                cameraTarget_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                      kCanvasWidth, kCanvasHeight));
            }
            if (cameraTarget_ && SDL_SetRenderTarget(renderer_, cameraTarget_.get()) == 0) {
                drawScene(*scene);
                SDL_SetRenderTarget(renderer_, nullptr);
                const SDL_Rect into = logicalRect(camera.rect);
                SDL_RenderCopy(renderer_, cameraTarget_.get(), nullptr, &into);
            } else {
                drawScene(*scene);
            }
        }
    }

    // The video is the ad network's own full-screen view, over whatever the camera shows.
    if (platform.ads().isShowing()) {
        if (!videoSince_) videoSince_ = seconds;
        drawVideoOverlay(seconds - *videoSince_);
    } else {
        videoSince_.reset();
    }
    // Over everything: a player whose progress is not being saved must be told so.
    if (const std::string& notice = platform.files().notice(); !notice.empty()) drawNotice(notice);
    texts_.endFrame();
    sprites_.endFrame();
}

bool SceneRenderer::mayMake() {
    if (!spread_ || SDL_GetPerformanceCounter() < makeUntil_) return true;
    pending_ = true;
    return false;
}

// Found the way drawElement places elements: the last plain opaque fill over the whole
// canvas (a closed transition's curtain, a full-width panel has no rounded corners).
// Buttons and what they hold are left out: a pressed one sinks.
const Element* SceneRenderer::coverOf(const Element& root) const {
    const Element* cover = nullptr;
    const auto visit = [&](const auto& self, const Element& e, Vec3 parentPosition, Vec3 parentScale) -> void {
        if (!e.active || e.scale.x == 0 || e.scale.y == 0 || e.button) return;
        const Vec3 position{parentPosition.x + e.position.x * parentScale.x,
                            parentPosition.y + e.position.y * parentScale.y, 0};
        const Vec3 scale{e.scale.x * parentScale.x, e.scale.y * parentScale.y, 1};
        const Vec2 size{e.size.x * std::abs(scale.x), e.size.y * std::abs(scale.y)};
        if (e.image && e.image->sprite.empty() && e.image->color.a == 255 && std::isfinite(position.x) &&
            std::isfinite(position.y) && std::isfinite(size.x) && std::isfinite(size.y) &&
            (!e.image->panel || panelCorner(size.x, size.y) == 0)) {
            const SDL_Rect r = logicalRect(Vec2{position.x, position.y}, size);
            if (r.x <= 0 && r.y <= 0 && r.x + r.w >= kCanvasWidth && r.y + r.h >= kCanvasHeight) cover = &e;
        }
        for (const auto& child : e.children()) self(self, *child, position, scale);
    };
    visit(visit, root, Vec3{0, 0, 0}, Vec3{1, 1, 1});
    return cover;
}

// A dark red band across the top of the canvas with one line of white text.
void SceneRenderer::drawNotice(std::string_view notice) {
    const SDL_Rect band = logicalRect(Vec2{kCanvasWidth / 2.0f, kCanvasHeight - kNoticeHeight / 2.0f},
                                      Vec2{static_cast<float>(kCanvasWidth), kNoticeHeight});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    setDrawColor(renderer_, kNoticeBand);
    SDL_RenderFillRect(renderer_, &band);
    TextStyle style;
    style.size = 18;
    style.color = Color{255, 255, 255, 255};
    style.wrapWidth = band.w - 16;
    if (const TextTexture t = texts_.get(notice, style); t.texture) {
        const SDL_Rect at{band.x + (band.w - t.width) / 2, band.y + (band.h - t.height) / 2, t.width,
                          std::min(t.height, band.h)};
        SDL_RenderCopy(renderer_, t.texture, nullptr, &at);
    }
}

namespace {

// A frame's fingerprint: what it shows, hashed.
struct KeyHash : Fnv1a {
    using Fnv1a::add;
    void add(const void* identity) { add(reinterpret_cast<std::uintptr_t>(identity)); }
    void add(Color c) { add(std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | c.a); }
};

void hashElement(KeyHash& k, const Element& e) {
    if (!e.active || e.scale.x == 0 || e.scale.y == 0) return;
    k.add(&e);
    k.add(e.position.x), k.add(e.position.y), k.add(e.scale.x), k.add(e.scale.y), k.add(e.size.x), k.add(e.size.y);
    if (e.image) k.add(e.image->sprite), k.add(e.image->color), k.add(e.image->panel);
    if (e.text) {
        k.add(e.text->value), k.add(e.text->color), k.add(e.text->fontSize), k.add(e.text->bold);
        k.add(static_cast<int>(e.text->align)), k.add(static_cast<int>(e.text->place));
        k.add(e.text->ground.has_value()), k.add(e.text->ground.value_or(Color{}));
    }
    if (e.slider) k.add(e.slider->normalized()), k.add(e.slider->fill);
    if (e.animator) k.add(e.animator->getBool("isClicked")), k.add(e.animator->getBool("isActive"));
    k.add(e.children().size());
    for (const auto& child : e.children()) hashElement(k, *child);
}

}  // namespace

std::uint64_t SceneRenderer::frameKey(Scene* scene, Platform& platform) {
    KeyHash k;
    const CameraState& camera = platform.camera();
    k.add(camera.enabled), k.add(camera.rect.x), k.add(camera.rect.y), k.add(camera.rect.width), k.add(camera.rect.height);
    k.add(scene);
    // Where a finger rests decides which button shows pressed.
    const bool touching = platform.input().touchCount() > 0;
    k.add(touching);
    if (touching) {
        const Touch t = platform.input().getTouch(0);
        k.add(t.position.x), k.add(t.position.y), k.add(static_cast<int>(t.phase));
    }
    if (scene) hashElement(k, scene->root());
    k.add(platform.files().notice());
    // A showing video counts down every frame.
    if (platform.ads().isShowing()) k.add(++videoFrames_);
    return k.value();
}

void SceneRenderer::drawScene(Scene& scene) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    setDrawColor(renderer_, kGround);
    const SDL_Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    SDL_RenderFillRect(renderer_, &canvas);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (audit_) frameAudit_.emplace(renderer_, softwareTarget_, fonts_, *audit_);
    // An audit looks at every text, hidden ones too.
    cover_ = audit_ ? nullptr : coverOf(scene.root());
    hidden_ = cover_ != nullptr;
    drawElement(scene.root(), Vec3{0, 0, 0}, Vec3{1, 1, 1});
    hidden_ = false;
    if (frameAudit_) {
        frameAudit_->finish();
        frameAudit_.reset();
    }
}

// World placement is built on the way down, the same as Element::worldPosition and
// worldScale, without walking up from every element.
void SceneRenderer::drawElement(const Element& e, Vec3 parentPosition, Vec3 parentScale) {
    if (!e.active || e.scale.x == 0 || e.scale.y == 0) return;
    const Vec3 position{parentPosition.x + e.position.x * parentScale.x, parentPosition.y + e.position.y * parentScale.y,
                        parentPosition.z + e.position.z};
    const Vec3 scale{e.scale.x * parentScale.x, e.scale.y * parentScale.y, e.scale.z * parentScale.z};
    const Vec2 centre{position.x, position.y};
    const Vec2 size{e.size.x * std::abs(scale.x), e.size.y * std::abs(scale.y)};
    const int flip = (scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);

    // A position or size that is not a number (a bad animation value) draws nothing.
    const bool placed = std::isfinite(centre.x) && std::isfinite(centre.y) && std::isfinite(size.x) && std::isfinite(size.y);
    // A button held down (by the finger on it, or by its own click animation) sinks a
    // little and darkens; a selected tab carries a bar along its foot.
    const bool pressed = placed && e.button && isPressed(e, centre, size);
    const bool selected = e.animator && e.animator->getBool("isActive");
    const Vec2 at{centre.x, pressed ? centre.y - kPressDepth : centre.y};
    if (&e == cover_) hidden_ = false;
    // Under the cover nothing shows: its pictures and texts are only made ready, in
    // this frame's share, when work is spread.
    if (hidden_) {
        if (spread_) {
            preparing_ = true;
            if (placed && size.x > 0 && size.y > 0 && e.image) drawImage(e, logicalRect(at, size), SDL_FLIP_NONE);
            if (placed && e.text && !e.text->value.empty()) drawText(e, at, size, scale, SDL_FLIP_NONE);
            preparing_ = false;
        }
    } else if (placed && size.x > 0 && size.y > 0) {
        const SDL_Rect rect = logicalRect(at, size);
        const bool draws = (e.image && e.image->color.a > 0) || e.slider || selected;
        if (frameAudit_ && draws) frameAudit_->drawing(e, rect);
        shade_ = pressed || insidePressed_ > 0 ? kPressShade : 1.0f;
        if (e.image) drawImage(e, rect, static_cast<SDL_RendererFlip>(flip));
        shade_ = 1.0f;
        if (e.slider) drawSlider(e, rect, scale.x < 0);
        if (selected) {
            const SDL_Rect bar{rect.x + rect.w / 5, rect.y + rect.h - 10, rect.w * 3 / 5, 6};
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            setDrawColor(renderer_, kSelectedBar);
            SDL_RenderFillRect(renderer_, &bar);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
    }
    if (!hidden_ && placed && e.text && !e.text->value.empty())
        drawText(e, at, size, scale, static_cast<SDL_RendererFlip>(flip));

    // What a pressed button holds (its icon, its price) sinks and darkens with it.
    const Vec3 base{position.x, pressed ? position.y - kPressDepth : position.y, position.z};
    insidePressed_ += pressed;
    for (const auto& child : e.children()) drawElement(*child, base, scale);
    insidePressed_ -= pressed;
}

bool SceneRenderer::isPressed(const Element& e, Vec2 centre, Vec2 size) const {
    if (e.animator && e.animator->getBool("isClicked")) return true;
    if (!touch_) return false;
    return std::abs(touch_->x - centre.x) <= size.x * 0.5f && std::abs(touch_->y - centre.y) <= size.y * 0.5f;
}

void SceneRenderer::drawImage(const Element& e, const SDL_Rect& rect, SDL_RendererFlip flip) {
    const Image& image = *e.image;
    const auto darker = [&](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * shade_)); };
    const Color tint{darker(image.color.r), darker(image.color.g), darker(image.color.b), image.color.a};
    if (tint.a == 0) return;
    if (image.sprite.empty()) {
        if (image.panel) {
            drawPanel(rect, tint);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            setDrawColor(renderer_, tint);
            SDL_RenderFillRect(renderer_, &rect);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        return;
    }
    const int w = roundedSize(e.size.x), h = roundedSize(e.size.y);
    // Pictures painted aside are only asked for here: asking costs nothing.
    if (!sprites_.paintsAside() && !sprites_.has(image.sprite, w, h, e.button != nullptr) && !mayMake()) return;
    const SpriteTexture st = sprites_.sprite(image.sprite, w, h, e.button != nullptr);
    if (!st.texture) return;  // nothing to draw, or not painted yet
    const bool small = e.size.x <= 200 && e.size.y <= 200;
    const bool labelled = st.labelled && !e.text && (e.button || small);
    if (preparing_) {
        if (labelled) drawLabel(e, labelFor(e.name()), rect);
        return;
    }
    SDL_SetTextureColorMod(st.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(st.texture, tint.a);
    // An opaque backdrop needs no blending, which the software renderer does per pixel.
    SDL_SetTextureBlendMode(st.texture, st.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    copy(renderer_, st.texture, rect, flip);
    // Buttons always say what they are; a frame or panel only while it is small enough
    // that a label names it rather than sits in the middle of what it holds.
    if (labelled) drawLabel(e, labelFor(e.name()), rect);
}

void SceneRenderer::drawSlider(const Element& e, const SDL_Rect& rect, bool mirrored) {
    const Slider& s = *e.slider;
    if (!e.image) drawPanel(rect, kTrack);
    const float value = std::clamp(std::isfinite(s.normalized()) ? s.normalized() : 0.0f, 0.0f, 1.0f);
    const int inset = std::min({3, rect.w / 4, rect.h / 4});
    const int inner = rect.w - 2 * inset;
    const int fill = static_cast<int>(std::lround(static_cast<float>(inner) * value));
    if (fill <= 0) return;
    // A mirrored slider fills from its right edge, as its picture would.
    const SDL_Rect bar{mirrored ? rect.x + inset + inner - fill : rect.x + inset, rect.y + inset, fill, rect.h - 2 * inset};
    SDL_SetRenderDrawBlendMode(renderer_, s.fill.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    setDrawColor(renderer_, s.fill);
    SDL_RenderFillRect(renderer_, &bar);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::drawText(const Element& e, Vec2 centre, Vec2 size, Vec3 scale, SDL_RendererFlip flip) {
    const Text& text = *e.text;
    if (text.color.a == 0) return;
    const TextStyle style = textStyle(e);
    if (!texts_.has(text.value, style) && !mayMake()) return;
    const TextTexture t = texts_.get(text.value, style);
    if (!t.texture || preparing_) return;
    const float w = static_cast<float>(t.width) * std::abs(scale.x);
    const float h = static_cast<float>(t.height) * std::abs(scale.y);
    float cx = centre.x;
    if (size.x > 0 && text.align != TextAlign::Center) {
        const bool leftEdge = (text.align == TextAlign::Left) != (scale.x < 0);
        cx = leftEdge ? centre.x - size.x * 0.5f + w * 0.5f : centre.x + size.x * 0.5f - w * 0.5f;
    }
    float cy = centre.y;
    // Along the foot, a little above the edge (clear of a selected tab's bar).
    if (size.y > 0 && text.place == TextPlace::Foot) cy = centre.y - size.y * 0.5f + h * 0.5f + size.y * 0.1f;
    // A text ending in a line break is drawn a line short (its last, empty line is not
    // rendered): it stands as high as if the line were there, so that it keeps in line
    // with a column beside it of as many lines.
    if (text.value.size() > 1 && text.value.back() == '\n' && text.place == TextPlace::Middle)
        if (TTF_Font* font = fonts_.font(style.size, style.bold))
            cy += static_cast<float>(TTF_FontLineSkip(font)) * std::abs(scale.y) * 0.5f;
    const SDL_Rect rect = logicalRect(Vec2{cx, cy}, Vec2{w, h});
    if (frameAudit_) frameAudit_->beforeText(e, text.value, rect, size, style, t.width, t.height);
    copy(renderer_, t.texture, rect, flip);
    if (frameAudit_) frameAudit_->afterText();
}

TextStyle SceneRenderer::textStyle(const Element& e) const {
    const Text& text = *e.text;
    TextStyle style;
    style.size = std::max(1, static_cast<int>(std::lround(text.fontSize)));
    style.color = text.ground ? legibleInk(text.color, *text.ground) : text.color;
    style.wrapWidth = e.size.x > 0 ? roundedSize(e.size.x) : 0;
    style.bold = text.bold;
    style.align = text.align;
    return style;
}

// A rounded panel: three plain fills and four tinted corners. A translucent one is
// filled the same way with blending, which the software renderer does with its fast
// fill; copying a whole tinted panel texture instead took it 12 ms for a full-screen dim.
void SceneRenderer::drawPanel(const SDL_Rect& rect, Color tint) {
    const bool opaque = tint.a == 255;
    if (!opaque && panelCorner(static_cast<float>(rect.w), static_cast<float>(rect.h)) == 0 && blendDirectly(rect, tint))
        return;
    const int r = std::min({static_cast<int>(std::lround(panelCorner(static_cast<float>(rect.w), static_cast<float>(rect.h)))),
                            rect.w / 2, rect.h / 2});
    SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    setDrawColor(renderer_, tint);
    if (r <= 0) {
        SDL_RenderFillRect(renderer_, &rect);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    const SDL_Rect bands[3] = {{rect.x, rect.y + r, rect.w, std::max(0, rect.h - 2 * r)},
                               {rect.x + r, rect.y, std::max(0, rect.w - 2 * r), r},
                               {rect.x + r, rect.y + rect.h - r, std::max(0, rect.w - 2 * r), r}};
    SDL_RenderFillRects(renderer_, bands, 3);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_Texture* corner = sprites_.disc(r);
    if (!corner) return;
    SDL_SetTextureColorMod(corner, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(corner, tint.a);
    for (const auto& [qx, qy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        const SDL_Rect from{qx * r, qy * r, r, r};
        const SDL_Rect to{qx ? rect.x + rect.w - r : rect.x, qy ? rect.y + rect.h - r : rect.y, r, r};
        SDL_RenderCopy(renderer_, corner, &from, &to);
    }
}

// Source-over of one colour on the software target's ARGB pixels, two channels a
// multiply. Only onto the canvas itself (not the camera's texture), after SDL has
// drawn what it queued before.
bool SceneRenderer::blendDirectly(const SDL_Rect& rect, Color tint) {
    if (!softwareTarget_ || softwareTarget_->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    if (SDL_GetRenderTarget(renderer_) != nullptr || rect.w * rect.h < 64 * 64) return false;
    SDL_Rect clipped{};
    const SDL_Rect bounds{0, 0, softwareTarget_->w, softwareTarget_->h};
    if (!SDL_IntersectRect(&rect, &bounds, &clipped)) return true;
    SDL_RenderFlush(renderer_);
    if (SDL_MUSTLOCK(softwareTarget_) && SDL_LockSurface(softwareTarget_) != 0) return false;
    const std::uint32_t a = tint.a, keep = 255 - a;
    // Each channel's sum (dst * keep + colour * a) stays below 2^16, so red and blue
    // share one multiply without spilling into each other.
    const std::uint32_t addRB = (std::uint32_t{tint.r} << 16 | tint.b) * a;
    const std::uint32_t addG = std::uint32_t{tint.g} * a << 8;
    const int pitch = softwareTarget_->pitch / 4;
    auto* rows = static_cast<std::uint32_t*>(softwareTarget_->pixels);
    for (int y = clipped.y; y < clipped.y + clipped.h; ++y) {
        std::uint32_t* px = rows + y * pitch + clipped.x;
        for (int x = 0; x < clipped.w; ++x) {
            const std::uint32_t v = px[x];
            const std::uint32_t rb = ((v & 0x00ff00ffu) * keep + addRB) >> 8 & 0x00ff00ffu;
            const std::uint32_t g = ((v & 0x0000ff00u) * keep + addG) >> 8 & 0x0000ff00u;
            px[x] = 0xff000000u | rb | g;
        }
    }
    if (SDL_MUSTLOCK(softwareTarget_)) SDL_UnlockSurface(softwareTarget_);
    return true;
}

void SceneRenderer::drawLabel(const Element& e, std::string_view label, const SDL_Rect& rect) {
    if (rect.w < 40 || rect.h < 24) return;
    TextStyle style;
    style.size = std::clamp(rect.h * 2 / 5, 12, 22);
    style.color = kLabelInk;
    style.wrapWidth = rect.w - 8;
    if (!texts_.has(label, style) && !mayMake()) return;
    const TextTexture t = texts_.get(label, style);
    if (!t.texture || preparing_ || t.height > rect.h - 4) return;  // a label that does not fit is left out
    const SDL_Rect at{rect.x + (rect.w - t.width) / 2, rect.y + (rect.h - t.height) / 2, t.width, t.height};
    if (frameAudit_) {
        const Vec2 size{static_cast<float>(rect.w), static_cast<float>(rect.h)};
        frameAudit_->beforeText(e, label, at, size, style, t.width, t.height);
    }
    SDL_RenderCopy(renderer_, t.texture, nullptr, &at);
    if (frameAudit_) frameAudit_->afterText();
}

const std::string& SceneRenderer::labelFor(std::string_view elementName) {
    auto it = labels_.find(elementName);
    if (it == labels_.end()) it = labels_.emplace(std::string(elementName), labelFromName(elementName)).first;
    return it->second;
}

// The stand-in network's video: a dark full-screen card, the word "Video", a number
// counting down and a bar running out, so it reads as an ad that will end by itself.
void SceneRenderer::drawVideoOverlay(double elapsed) {
    constexpr double kCycle = 3.0;  // the stand-in network's default video length
    const double into = std::fmod(std::max(elapsed, 0.0), kCycle);
    const int count = static_cast<int>(std::ceil(kCycle - into));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    setDrawColor(renderer_, Color{10, 10, 20, 235});
    const SDL_Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    SDL_RenderFillRect(renderer_, &canvas);

    drawPanel(logicalRect(video_overlay::kPanelAt, video_overlay::kPanelSize), Color{40, 40, 55, 255});
    TextStyle title;
    title.size = 72;
    title.bold = true;
    title.color = Color{255, 255, 255, 255};
    if (const TextTexture t = texts_.get("Video", title); t.texture) {
        const SDL_Rect at = logicalRect(Vec2{360, 740}, Vec2{static_cast<float>(t.width), static_cast<float>(t.height)});
        SDL_RenderCopy(renderer_, t.texture, nullptr, &at);
    }
    TextStyle digit = title;
    digit.size = 96;
    digit.color = Color{255, 200, 90, 255};
    static constexpr const char* kDigits[] = {"0", "1", "2", "3"};
    if (const TextTexture t = texts_.get(kDigits[std::clamp(count, 0, 3)], digit); t.texture) {
        const SDL_Rect at = logicalRect(Vec2{360, 610}, Vec2{static_cast<float>(t.width), static_cast<float>(t.height)});
        SDL_RenderCopy(renderer_, t.texture, nullptr, &at);
    }
    // Its close button: the video ends early, without its reward (InputBridge).
    drawPanel(logicalRect(video_overlay::kCloseAt, video_overlay::kCloseSize), Color{90, 90, 110, 255});
    TextStyle close = title;
    close.size = 28;
    if (const TextTexture t = texts_.get("Close", close); t.texture) {
        const SDL_Rect at = logicalRect(video_overlay::kCloseAt, Vec2{static_cast<float>(t.width), static_cast<float>(t.height)});
        SDL_RenderCopy(renderer_, t.texture, nullptr, &at);
    }
    const SDL_Rect track = logicalRect(Vec2{360, 500}, Vec2{480, 16});
    setDrawColor(renderer_, Color{90, 90, 110, 255});
    SDL_RenderFillRect(renderer_, &track);
    SDL_Rect left = track;
    left.w = static_cast<int>(std::lround(track.w * (1.0 - into / kCycle)));
    setDrawColor(renderer_, Color{255, 200, 90, 255});
    SDL_RenderFillRect(renderer_, &left);
}

}  // namespace numeria
