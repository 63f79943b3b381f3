/*
 * Builds screen elements by adding a child to a parent, filling in its image or text, and
 * returning it for further changes. The larger pieces are made from the smaller ones: a popup is
 * two panels and a label, an icon button gains a picture. Only the tag under a text keeps working
 * afterwards, through a component that follows the text each frame.
 */
#include "common/ScreenKit.h"

#include <algorithm>
#include <cstdint>

#include "engine/Component.h"

namespace numeria::ui {
namespace {

class TextTag : public Component {
public:
    explicit TextTag(std::uint8_t alpha) : alpha_(alpha) {}
    // Rewrites the image's alpha every frame, so a text set or cleared later shows or hides its
    // tag, and an alpha set elsewhere does not last.
    void Update() override {
        Element& e = element();
        e.img().color.a = e.txt().value.empty() ? 0 : alpha_;
    }

private:
    std::uint8_t alpha_;
};

}  // namespace

Element& panel(Element& parent, const std::string& name, Vec3 position, Vec2 size, Color colour) {
    Element& e = parent.addChild(name);
    e.position = position;
    e.size = size;
    e.img().panel = true;
    e.img().color = colour;
    return e;
}

Element& picture(Element& parent, const std::string& name, Vec3 position, Vec2 size, const std::string& sprite) {
    Element& e = parent.addChild(name);
    e.position = position;
    e.size = size;
    e.img().sprite = sprite;
    return e;
}

Element& label(Element& parent, const std::string& name, Vec3 position, Vec2 size, const std::string& value,
               const TextStyle& style) {
    Element& e = parent.addChild(name);
    e.position = position;
    e.size = size;
    e.txt().value = value;
    e.txt().fontSize = style.fontSize;
    e.txt().align = style.align;
    e.txt().color = style.colour;
    e.txt().bold = style.bold;
    e.txt().ground = style.ground;
    return e;
}

void tagUnderText(Element& label, Color colour) {
    label.img().panel = true;
    label.img().color = colour;
    // Hides an empty label's tag at once instead of at the first Update; the component gets the
    // alpha from `colour`, as the image's may now be 0.
    if (label.txt().value.empty()) label.img().color.a = 0;
    label.addComponent<TextTag>(colour.a);
}

Element& withIcon(Element& button, const std::string& sprite) {
    Text& text = button.txt();
    text.place = TextPlace::Foot;
    // The text's line stands a tenth of the height above the foot; the icon fills what is
    // left above it, a margin all round.
    const Vec2 size = button.size;
    // Size and font size are read once, so set both before the call. A 200 x 100 button with font
    // size 28 has margin 6 and text top 45, so the icon's side is min(43, 120) = 43 and its centre
    // stands 22.5 above the button's.
    const float margin = size.y * 0.06f;
    const float textTop = size.y * 0.1f + text.fontSize * 1.25f;
    const float side = std::min(size.y - textTop - 2 * margin, size.x * 0.6f);
    picture(button, button.name() + "Icon", {0, size.y * 0.5f - margin - side * 0.5f, 0}, {side, side}, sprite);
    return button;
}

Element& popup(Element& parent, const std::string& name, const std::string& title, float height,
               const std::string& titleName) {
    Element& dim = panel(parent, name, {360, 640, 0}, {720, 1280}, kDim);
    // The empty operation is there so that the dim layer takes taps.
    dim.bind("popupBackground", [] {});
    Element& body = panel(dim, name + "Panel", {0, 0, 0}, {600, height}, kLightPanel);
    label(body, titleName.empty() ? name + "Title" : titleName, {0, height / 2 - 40, 0}, {560, 48}, title, {.fontSize = 36, .bold = true});
    dim.setShown(false);
    return body;
}

Element& popupFor(Element*& shown, Element& parent, const std::string& name, const std::string& title, float height) {
    Element& body = popup(parent, name, title, height);
    // The body's parent is the dim layer, which popup() has hidden.
    shown = body.parent();
    return body;
}

}  // namespace numeria::ui
