#include "frontend/TextAudit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "frontend/CanvasSpace.h"

namespace numeria {
namespace {

double channel(std::uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(Color c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }
double luminance(std::uint32_t argb) {
    return luminance(Color{static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                           static_cast<std::uint8_t>(argb), 255});
}
double ratioOf(double la, double lb) { return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05); }

// Two pixels differ when a channel moved by more than a faint anti-aliased fringe does.
bool differ(std::uint32_t a, std::uint32_t b) {
    constexpr int kFringe = 24;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int ca = static_cast<int>(a >> shift & 0xff), cb = static_cast<int>(b >> shift & 0xff);
        if (std::abs(ca - cb) > kFringe) return true;
    }
    return false;
}

bool coversCanvas(const SDL_Rect& r) { return r.x <= 0 && r.y <= 0 && r.x + r.w >= kCanvasWidth && r.y + r.h >= kCanvasHeight; }

}  // namespace

double contrastRatio(Color a, Color b) { return ratioOf(luminance(a), luminance(b)); }

Color legibleInk(Color ink, Color ground, double ratio) {
    if (contrastRatio(ink, ground) >= ratio) return ink;
    // Towards black first when the ground is light enough for black to read on it.
    const bool darker = contrastRatio(Color{0, 0, 0, 255}, ground) >= ratio;
    const Color end = darker ? Color{0, 0, 0, ink.a} : Color{255, 255, 255, ink.a};
    const auto mixed = [&](double t) {
        const auto ch = [&](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
        };
        return Color{ch(ink.r, end.r), ch(ink.g, end.g), ch(ink.b, end.b), ink.a};
    };
    // The least shift that reads: the contrast grows with t on the way to `end`.
    double low = 0, high = 1;
    for (int step = 0; step < 12; ++step) {
        const double t = (low + high) / 2;
        (contrastRatio(mixed(t), ground) >= ratio ? high : low) = t;
    }
    return mixed(high);
}

TextAudit::TextAudit(SDL_Renderer* renderer, SDL_Surface* target, FontBook& fonts, std::vector<TextReport>& reports)
    : renderer_(renderer), target_(target), fonts_(fonts), reports_(reports) {}

bool TextAudit::readable() const {
    return target_ && target_->format->format == SDL_PIXELFORMAT_ARGB8888 && SDL_GetRenderTarget(renderer_) == nullptr;
}

// The pixels of `area` (inside the target), row by row, once SDL has drawn what it queued.
std::vector<std::uint32_t> TextAudit::read(const SDL_Rect& area) const {
    SDL_RenderFlush(renderer_);
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h));
    const auto* rows = static_cast<const std::uint32_t*>(target_->pixels);
    const int pitch = target_->pitch / 4;
    for (int y = area.y; y < area.y + area.h; ++y) out.insert(out.end(), rows + y * pitch + area.x, rows + y * pitch + area.x + area.w);
    return out;
}

// What lies wholly under a layer over the whole canvas, or under a surface that takes
// the taps of what it covers (a popup's dim, a page, a panel shielding a grid), is
// hidden on purpose: a player can neither see nor touch it.
void TextAudit::drawing(const Element& e, const SDL_Rect& rect) {
    const bool surface = e.button && static_cast<long>(rect.w) * rect.h >= kCanvasWidth * kCanvasHeight / 4;
    if ((coversCanvas(rect) || surface) && !watches_.empty()) settle(e.name(), &rect);
    drawings_.push_back(Drawn{&e, rect});
}

// The text against the pixels under its rectangle: the darker and the lighter tenth of
// them, so that a text half over a light and half over a dark ground reads as badly as
// its worse half.
void TextAudit::beforeText(const Element& e, std::string_view text, const SDL_Rect& rect, Vec2 size,
                           const TextStyle& style, int width, int height) {
    TextReport report;
    report.element = e.name();
    report.text = std::string(text);
    report.overflows = (size.x > 0 && width > size.x + 1) || (size.y > 0 && height > size.y + 1);
    if (style.wrapWidth > 0) {
        if (TTF_Font* font = fonts_.font(style.size, style.bold)) {
            std::string word;
            const auto check = [&] {
                int w = 0, h = 0;
                if (!word.empty() && TTF_SizeUTF8(font, word.c_str(), &w, &h) == 0 && w > style.wrapWidth)
                    report.splitsAWord = true;
                word.clear();
            };
            for (const char c : text) {
                if (c == ' ' || c == '\n' || c == '\t') check();
                else word += c;
            }
            check();
        }
    }
    under_.clear();
    const SDL_Rect bounds{0, 0, target_ ? target_->w : 0, target_ ? target_->h : 0};
    if (readable() && SDL_IntersectRect(&rect, &bounds, &textArea_)) {
        under_ = read(textArea_);
        std::vector<double> beneath;
        for (int y = 0; y < textArea_.h; y += 2)
            for (int x = 0; x < textArea_.w; x += 2) beneath.push_back(luminance(under_[static_cast<std::size_t>(y * textArea_.w + x)]));
        std::sort(beneath.begin(), beneath.end());
        const double dark = beneath[beneath.size() / 10], light = beneath[beneath.size() * 9 / 10];
        // A translucent text is its colour over the ground.
        const double a = style.color.a / 255.0;
        const double ink = luminance(style.color);
        report.contrast = std::min(ratioOf(ink * a + dark * (1 - a), dark), ratioOf(ink * a + light * (1 - a), light));
    }
    reports_.push_back(std::move(report));
    drawings_.push_back(Drawn{&e, rect});
}

// The ink box: the pixels the text changed. It is kept as drawn, to be compared later.
void TextAudit::afterText() {
    if (under_.empty() || !readable()) return;
    const std::vector<std::uint32_t> drawn = read(textArea_);
    int left = textArea_.w, right = -1, top = textArea_.h, bottom = -1;
    for (int y = 0; y < textArea_.h; ++y)
        for (int x = 0; x < textArea_.w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * textArea_.w + x);
            if (!differ(under_[i], drawn[i])) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    under_.clear();
    if (right < 0) return;  // nothing showed (a text the colour of its ground reads as contrast 1)
    Watch watch{reports_.size() - 1, drawings_.size(), SDL_Rect{textArea_.x + left, textArea_.y + top, right - left + 1, bottom - top + 1}, {}};
    watch.pixels.reserve(static_cast<std::size_t>(watch.ink.w) * static_cast<std::size_t>(watch.ink.h));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) watch.pixels.push_back(drawn[static_cast<std::size_t>(y * textArea_.w + x)]);
    watches_.push_back(std::move(watch));
}

void TextAudit::finish() { settle({}, nullptr); }

// Each later drawing that overlaps a watched ink box and changed more than a tolerated
// few of its pixels there hides that text. With a layer, only the texts wholly under it
// are settled (as beneath it); the others are watched on.
void TextAudit::settle(const std::string& layer, const SDL_Rect* under) {
    if (!readable()) {
        watches_.clear();
        return;
    }
    std::vector<Watch> watching;
    for (Watch& w : watches_) {
        SDL_Rect inside{};
        if (under && !(SDL_IntersectRect(under, &w.ink, &inside) && inside.w == w.ink.w && inside.h == w.ink.h)) {
            watching.push_back(std::move(w));
            continue;
        }
        TextReport& report = reports_[w.report];
        report.beneath = layer;
        const std::vector<std::uint32_t> now = read(w.ink);
        for (std::size_t d = w.drawnBefore; d < drawings_.size(); ++d) {
            SDL_Rect overlap{};
            if (!SDL_IntersectRect(&drawings_[d].rect, &w.ink, &overlap)) continue;
            int changed = 0;
            for (int y = overlap.y; y < overlap.y + overlap.h; ++y)
                for (int x = overlap.x; x < overlap.x + overlap.w; ++x) {
                    const std::size_t i = static_cast<std::size_t>((y - w.ink.y) * w.ink.w + (x - w.ink.x));
                    if (differ(w.pixels[i], now[i])) ++changed;
                }
            const std::string& name = drawings_[d].element->name();
            if (changed > kToleratedPixels && std::find(report.coveredBy.begin(), report.coveredBy.end(), name) == report.coveredBy.end())
                report.coveredBy.push_back(name);
        }
    }
    watches_ = std::move(watching);
}

}  // namespace numeria
