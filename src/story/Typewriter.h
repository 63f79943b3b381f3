// Typewriter: how a sentence is typed into the dialog box, one character a frame.
//
// A character is one 16-bit unit of the sentence, as the game has always counted them:
// a letter, a space, a line break, "×" or "é" each take one frame; a character beyond
// the 16-bit range (an emoji) takes two, and shows whole on the first of them. Our
// texts are UTF-8, so typing goes by code points and each code point knows its frames.
// A byte that is no part of valid UTF-8 is typed as one character of its own, so a
// damaged line still types out instead of stalling.
//
// The sentence of n characters: the first is on screen in the tap's frame, the last n-1
// frames later, and the typing ends one frame after that.
#pragma once

#include <string_view>
#include <vector>

namespace numeria {

struct TypedPiece {
    std::string_view text;  // one code point (or one stray byte) of the sentence
    int frames = 1;         // 1, or 2 for a code point outside the 16-bit range
};

std::vector<TypedPiece> typingPieces(std::string_view sentence);

// The number of characters (16-bit units) of a sentence: the frames it takes to type.
int typedLength(std::string_view sentence);

}  // namespace numeria
