/*
 * Cuts a UTF-8 sentence into pieces that each know their frames, and adds those frames up for the
 * sentence's length. Both public functions rest on the same decoder, so the pieces and the total
 * agree.
 */
#include "story/Typewriter.h"

namespace numeria {
namespace {

// The length of the UTF-8 sequence starting at `at`, and its code point; 1 and no code
// point for a byte that starts no valid sequence.
std::size_t sequenceAt(std::string_view s, std::size_t at, char32_t& codePoint) {
    constexpr char32_t kStray = 0xFFFD;
    const auto lead = static_cast<unsigned char>(s[at]);
    codePoint = kStray;
    std::size_t length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return 1;
    }
    // A sequence cut off by the end of the text counts as one stray byte; without this the loop
    // below would read past the view.
    if (at + length > s.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(s[at + i]);
        if ((next & 0xC0) != 0x80) return 1;
        cp = (cp << 6) | (next & 0x3F);
    }
    codePoint = cp;
    return length;
}

}  // namespace

std::vector<TypedPiece> typingPieces(std::string_view sentence) {
    std::vector<TypedPiece> pieces;
    // Each step is at least one byte, so the loop ends on damaged text too.
    for (std::size_t at = 0; at < sentence.size();) {
        char32_t cp = 0;
        const std::size_t length = sequenceAt(sentence, at, cp);
        // The pieces are views into the caller's text, which must outlive them. A letter followed
        // by an emoji gives 1 + 2 = 3 frames.
        pieces.push_back({sentence.substr(at, length), cp > 0xFFFF ? 2 : 1});
        at += length;
    }
    return pieces;
}

int typedLength(std::string_view sentence) {
    int frames = 0;
    for (const TypedPiece& piece : typingPieces(sentence)) frames += piece.frames;
    return frames;
}

}  // namespace numeria
