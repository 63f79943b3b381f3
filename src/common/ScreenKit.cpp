#include "common/ScreenKit.h"

#include <cstdint>

#include "engine/Component.h"

namespace numeria::ui {
namespace {

class TextTag : public Component {
public:
    explicit TextTag(std::uint8_t alpha) : alpha_(alpha) {}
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
    return e;
}

void tagUnderText(Element& label, Color colour) {
    label.img().panel = true;
    label.img().color = colour;
    if (label.txt().value.empty()) label.img().color.a = 0;
    label.addComponent<TextTag>(colour.a);
}

Element& popup(Element& parent, const std::string& name, const std::string& title, float height) {
    Element& dim = panel(parent, name, {360, 640, 0}, {720, 1280}, kDim);
    dim.bind("popupBackground", [] {});
    Element& body = panel(dim, name + "Panel", {0, 0, 0}, {600, height}, kLightPanel);
    label(body, name + "Title", {0, height / 2 - 40, 0}, {560, 48}, title, {.fontSize = 36, .bold = true});
    dim.setShown(false);
    return body;
}

Element& popupFor(Element*& shown, Element& parent, const std::string& name, const std::string& title, float height) {
    Element& body = popup(parent, name, title, height);
    shown = body.parent();
    return body;
}

}  // namespace numeria::ui
