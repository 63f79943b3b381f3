/*
 * Looks up face and look names and changes a portrait's scale and sprite, with put as the single
 * place where the image is written.
 */
#include "story/DialogPortraits.h"

#include "engine/Element.h"

namespace numeria {
namespace {

// In the order of story::Face. The scene builder also looks up sprites by these names, so their
// spelling matters.
constexpr std::array<std::string_view, kFaceCount> kFaceNames = {
    "Normal", "Smile", "Sad", "Shock", "Shy", "Focus", "Angry", "Serious", "Wounded",
};
constexpr std::array<std::string_view, kLookCount> kLookNames = {"E", "D", "C", "B", "A"};

}  // namespace

std::string_view faceName(story::Face face) { return kFaceNames[static_cast<std::size_t>(face)]; }
std::string_view lookName(story::Look look) { return kLookNames[static_cast<std::size_t>(look)]; }

void DialogPortrait::Awake() { image = &element().img(); }

void DialogPortrait::show() {
    if (objectDisable) objectDisable->scale = showScale_;
}

void DialogPortrait::hide() {
    // Only the scale changes; the sprite and the slide flag stay untouched.
    if (objectDisable) objectDisable->scale = {0, 0, 0};
}

void DialogPortrait::put(const std::string& picture) {
    // Covers a picture put on before Awake has taken the image.
    if (!image) image = &element().img();
    image->sprite = picture;
}

bool CharacterPortrait::setExpression(story::Face face) {
    if (!hasExpression(face)) return false;
    put(pictures[static_cast<std::size_t>(face)]);
    return true;
}

}  // namespace numeria
