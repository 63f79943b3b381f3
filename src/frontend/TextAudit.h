// TextAudit: how every text of one drawn frame reads (SceneRenderer::auditTexts).
//
// A test-time measure, not part of drawing: the renderer tells it where each element
// draws, in draw order, and calls it around every text it copies (an element's own, or
// the label of a button's generated art). For each text it reports
//   - whether the text fits its element (wider or taller than it, or a word wider than
//     the wrap width and so broken inside);
//   - its contrast against the pixels beneath it, read just before it is drawn;
//   - what hides it: the elements drawn after it that change pixels of its ink box
//     (the box of the pixels the text itself changed). A text on its own button or panel
//     is drawn after that background and so is never hidden by it;
//   - whether it lies wholly beneath a layer drawn after it over the whole canvas (a
//     popup's dim, a closed curtain) or beneath a surface that takes the taps of what it
//     covers (an element with a button over a quarter of the canvas or more: a page, a
//     panel shielding a grid): what lies under a popup is hidden on purpose, so what
//     hides such a text is measured only up to that layer, and the layer is named.
// Contrast and hiding need the pixels: a software target drawn directly (not the
// camera's texture). Without them only the fit is measured.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Element.h"
#include "frontend/FontBook.h"
#include "frontend/TextCache.h"

namespace numeria {

struct TextReport {
    std::string element;
    std::string text;
    double contrast = 21;      // WCAG contrast ratio against the pixels beneath, 1..21
    bool overflows = false;    // wider or taller than its element
    bool splitsAWord = false;  // a word wider than the wrap width, so broken inside
    std::vector<std::string> coveredBy;  // elements drawn later over part of its ink, in draw order
    std::string beneath;       // the layer drawn after it that wholly hides it (a popup's dim), or empty
};

// The WCAG contrast ratio of two opaque colours, 1 (the same) to 21 (black on white).
double contrastRatio(Color a, Color b);
// `ink` as it is, when it stands out from `ground` by `ratio`; else the same hue made
// darker (or, where no darker shade would do, lighter) just enough that it does.
Color legibleInk(Color ink, Color ground, double ratio = 4.5);

class TextAudit {
public:
    // Pixels of the ink box another element may change before the text counts as hidden:
    // the anti-aliased rim of a panel that just touches a text is not a cover.
    static constexpr int kToleratedPixels = 6;

    TextAudit(SDL_Renderer* renderer, SDL_Surface* target, FontBook& fonts, std::vector<TextReport>& reports);

    // Before `e` draws its picture, panel, slider or bar into `rect`. A layer closes the
    // watch on every text drawn before it that lies wholly under it.
    void drawing(const Element& e, const SDL_Rect& rect);
    // Around the copy of `text` (`e`'s own, or the label its generated art carries) into
    // `rect`; `size` is the element's drawn size and `width` x `height` the text's own.
    void beforeText(const Element& e, std::string_view text, const SDL_Rect& rect, Vec2 size, const TextStyle& style,
                    int width, int height);
    void afterText();
    // Once the canvas is drawn (before anything the platform lays over it).
    void finish();

private:
    struct Drawn {
        const Element* element;
        SDL_Rect rect;
    };
    struct Watch {
        std::size_t report;
        std::size_t drawnBefore;      // drawings_ made up to and including the text's own
        SDL_Rect ink{};
        std::vector<std::uint32_t> pixels;  // the ink box as the text left it
    };

    bool readable() const;
    std::vector<std::uint32_t> read(const SDL_Rect& area) const;
    void settle(const std::string& layer, const SDL_Rect* under);  // what hid each watched text so far

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    FontBook& fonts_;
    std::vector<TextReport>& reports_;
    std::vector<Drawn> drawings_;
    std::vector<Watch> watches_;
    SDL_Rect textArea_{};                 // the text being drawn, clipped to the canvas
    std::vector<std::uint32_t> under_;    // its pixels before it was drawn
};

}  // namespace numeria
