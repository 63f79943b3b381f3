// SpriteArt: what a sprite name should look like while no picture of it exists.
//
// Every sprite the game names draws as generated art until a PNG of that name is put in
// assets/. The art is a pure function of the name (and of whether it sits on a button),
// so it stays the same from run to run and two names never share a look by accident.
// The guardian screens' sprites are looked up in the species service's catalogue
// (data/SpriteNames.h), which says what each shows; other names are read by words:
//   - species pictures ("iconPlusSlime", "plusSlime", "plusSlimeFit", "multiNinjaSp"):
//     a rounded figure in the operator's colour with the family's first letter; "icon"
//     is a small square tile, "Fit" sits on a tinted card, "Sp" glows;
//   - grade frames and badges ("cardTemplateB", "slotGradeRed", "cardGradeS"): outlined
//     panels or round badges in the grade's colour;
//   - backdrops ("backgroundBattle", "forestBGDisable", "bgSummonS"): vertical gradients
//     chosen from words in the name;
//   - other icons ("iconGold", "iconEnergy", "flagLocked", "circlePurple"): their
//     glyph, or a round token with the word's initial;
//   - shadows, blank and transparent boxes: soft shapes;
//   - buttons and frames: panels that carry the element's label;
//   - anything else: a panel in a colour hashed from the name, also labelled.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "frontend/PictureTable.h"

namespace numeria {

enum class ArtKind { Species, GradeFrame, GradeBadge, Icon, Backdrop, Portrait, Shadow, Outline, Button, Frame, Plain };
enum class SpeciesPicture { Icon, Preview, Fit, Special };

struct SpriteArt {
    ArtKind kind = ArtKind::Plain;
    Color main{};            // body, fill or gradient top
    Color accent{};          // outline, details or gradient bottom
    std::string letter;      // the family's initial on a species, the grade on a badge or
                             // the word's initial on an icon
    SpeciesPicture picture = SpeciesPicture::Preview;
    int variant = 0;         // 0..3: which silhouette a species family has; a shadow's size
    bool labelled = false;   // carries the element's label (buttons, frames, plain panels)
    // The picture (PictureTable): drawn when the emoji font is there, else the shapes above.
    std::string_view glyph;  // the creature of a species, the glyph of an icon
    std::string_view sign;   // a species' operator badge: "+", "−", "×", "÷", "±"
    const ScenePicture* scene = nullptr;  // a backdrop's landscape
    bool glow = false;       // an icon on a soft halo of `main` (summon circles and lights)
    bool raised = false;     // the glyph in the upper part, clear of a title across the middle
    std::string_view emblem; // what a portrait wears on the chest (its face is `glyph`)
};

SpriteArt describeSprite(std::string_view sprite, bool onButton);

// A species picture name split into its parts; empty family when it is not one.
struct SpeciesWord {
    std::string op;          // "+", "-", "×", "÷" or "="
    std::string family;      // "Slime", "LegendDragon", "SupremeCalcu"
    SpeciesPicture picture = SpeciesPicture::Preview;
};
SpeciesWord parseSpeciesSprite(std::string_view sprite);

// The label a generated panel carries for an element: its name split into words, the
// role words ("Button", "Show") left out: "ButtonBackToCity" -> "Back To City"; a page
// arrow's is an arrow: "ArrowLeft" -> "◀".
std::string labelFromName(std::string_view elementName);

// FNV-1a: a hash that is the same on every run and machine.
std::uint32_t stableHash(std::string_view text);

Color operatorColor(std::string_view op);

}  // namespace numeria
