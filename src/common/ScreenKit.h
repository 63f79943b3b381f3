// ScreenKit: the building blocks of every screen's builder, in the game's one look.
//
// Colours, panels, pictures, labels, buttons bound to a controller operation, and the
// popup (a dim layer that takes the taps missing the popup, and a centred light panel
// with a title): so that every screen looks like one game and no builder writes them
// again. Builders use them with `using namespace ui;` and keep only what is theirs.
#pragma once

#include <optional>
#include <string>

#include "engine/Element.h"

namespace numeria::ui {

inline constexpr Color kLightPanel{245, 240, 230, 255};
inline constexpr Color kDarkPanel{40, 40, 55, 255};
inline constexpr Color kButton{255, 200, 90, 255};
inline constexpr Color kDim{0, 0, 0, 150};
inline constexpr Color kDarkText{40, 40, 55, 255};
inline constexpr Color kLightText{255, 255, 255, 255};
inline constexpr Color kTextTag{40, 40, 55, 200};  // a dark tag under words on a backdrop
inline constexpr Color kUntinted{255, 255, 255, 255};  // a picture in its own colours (a button's tint would dull it)

// A plain rounded panel in `colour`.
Element& panel(Element& parent, const std::string& name, Vec3 position, Vec2 size, Color colour);
// An element showing a sprite.
Element& picture(Element& parent, const std::string& name, Vec3 position, Vec2 size, const std::string& sprite);
// How a label's text looks; every field has the screens' usual value, so a label
// names only what differs: label(..., "Energy", {.fontSize = 22, .bold = true}).
struct TextStyle {
    float fontSize = 28;
    Color colour = kDarkText;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    // The panel colour the label stands on, for a label the logic colours by its rules:
    // it is then drawn readable on it, whatever colour the rules give (Text::ground).
    std::optional<Color> ground = std::nullopt;
};

// A text.
Element& label(Element& parent, const std::string& name, Vec3 position, Vec2 size, const std::string& value,
               const TextStyle& style = {});
// Gives a label a rounded tag of `colour` under its words, shown only while it has some:
// words over a backdrop whose colours vary need a ground of their own, and an empty tag
// would read as something missing.
void tagUnderText(Element& label, Color colour = kTextTag);
// A popup, hidden: returns its body panel (600 wide, `height` high), whose title is
// `titleName` ("<name>Title" when empty); the element `name` is the dim layer to show
// and hide.
Element& popup(Element& parent, const std::string& name, const std::string& title, float height,
               const std::string& titleName = "");
// The same popup, handing its dim layer (the element a controller shows and hides) to `shown`.
Element& popupFor(Element*& shown, Element& parent, const std::string& name, const std::string& title, float height);

// Gives a button the icon of where it leads or what it opens: a picture of `sprite`
// ("iconCity") across its upper part and its text along its foot, the two apart. The
// picture is the element "<button>Icon"; returns the button.
Element& withIcon(Element& button, const std::string& sprite);

// A button panel bound to `operation` of `ctrl`. A button without a text carries the
// label its art gives it.
template <class Ctrl>
Element& button(Element& parent, const std::string& name, Vec3 position, Vec2 size, const std::string& text,
                Ctrl& ctrl, const std::string& operation, void (Ctrl::*op)(), Color colour = kButton) {
    Element& e = panel(parent, name, position, size, colour);
    if (!text.empty()) {
        e.txt().value = text;
        e.txt().color = kDarkText;
        e.txt().bold = true;
    }
    e.bind(operation, [&ctrl, op] { (ctrl.*op)(); });
    return e;
}

}  // namespace numeria::ui
