// PictureTable: the picture every sprite name the game asks for is drawn with.
//
// The game's pictures come from a colour emoji font (Noto Color Emoji): one glyph a
// creature, a landscape for every stage, an icon for every currency and hub button.
// The tables in PictureTable.cpp say which, and the generated art (SpriteArt, ArtFactory)
// builds its picture around that glyph: the operator badge and card of a species, the
// sky, horizon and ground of a backdrop, the coin of the gold icon.
//
//   creatures  a species family's picture word ("Dog" of "plusDog", "iconMinusDog")
//              -> its creature;
//   scenes     a word of a backdrop's name ("forest" of "forestBGDisable") -> sky,
//              horizon and ground colours, the landmark and what is strewn about;
//   icons      a word of an icon's name ("Gold" of "iconGold", "Locked" of
//              "flagLocked") -> its glyph.
//
// Words are compared ignoring case, first row first, so a longer word stands above a
// shorter one it contains ("BigSlime" above "Slime").
#pragma once

#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace numeria {

struct CreaturePicture {
    std::string_view family;  // the picture word's family part
    std::string_view glyph;
};

struct ScenePicture {
    std::string_view word;
    Color skyTop, horizon, ground;  // the sky's gradient down to the horizon; the ground below it
    std::string_view landmark;      // one big thing standing on the horizon
    std::string_view scatter;       // small things strewn over the ground, nearer ones larger
    bool scatterInSky = false;      // strewn over the upper sky instead (stars), clear of a title
};

// A story character's portrait: the body's colour and what the character wears on the
// chest; the face is the expression's.
struct PortraitPicture {
    std::string_view character;  // as the sprite catalogue names it ("Phi")
    Color body;
    std::string_view emblem;
};

struct IconPicture {
    std::string_view word;
    std::string_view glyph;
};

// The creature of a species family ("Dog", "LegendDragon"); null for an unknown family.
const CreaturePicture* creatureFor(std::string_view family);
// The scene a name's words choose; null when no word is a scene's.
const ScenePicture* sceneFor(std::string_view name);
// The portrait of a story character; null for an unknown one.
const PortraitPicture* portraitFor(std::string_view character);
// The face of an expression ("Smile" -> a smiling face); a plain face for any other.
std::string_view faceFor(std::string_view expression);
// The icon a name's words choose; null when no word is an icon's.
const IconPicture* iconFor(std::string_view name);

// The display sign of an operator symbol of the rules ("-" -> "−", "=" -> "±").
std::string_view operatorSign(std::string_view op);

}  // namespace numeria
