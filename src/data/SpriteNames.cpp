/*
 * Builds guardian picture names from a species' picture word, and a catalogue that maps each
 * sprite name to what it shows. The catalogue's constructor runs the same naming function over the
 * species and categories, then adds the fixed names and the story and skill tables, so rule and
 * catalogue cannot drift apart. All entries pass through add, which keeps the map and the ordered
 * name list in step; after construction the shared catalogue is only read.
 */
#include "data/SpriteNames.h"

#include <cctype>

namespace numeria {
namespace {

// Species with a special-form picture of their own; the others show their preview.
bool hasSpecialPicture(int speciesId) { return (speciesId >= 11 && speciesId <= 16) || speciesId == 161; }

// Only the first letter changes, so PlusSlime gives plusSlime. The cast to unsigned char is needed
// because tolower is undefined for negative char values.
std::string previewName(std::string_view word) {
    std::string name(word);
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

// Runs parallel to the frame list below: index 0 pairs D with slotGradeGreen, so both need the
// same length and order.
constexpr std::string_view kGrades[] = {"D", "C", "B", "A", "S"};
// Grid slot frames by grade, D to S.
constexpr std::string_view kSlotGradeFrames[] = {"slotGradeGreen", "slotGradeBlue", "slotGradeRed",
                                                 "slotGradeYellow", "slotGradePurple"};

}  // namespace

std::optional<std::string> guardianPictureName(int speciesId, std::string_view category) {
    const std::string_view word = guardianPictureWord(speciesId);
    if (word.empty()) return std::nullopt;
    if (category == "icon") return "icon" + std::string(word);
    if (category == "preview") return previewName(word);
    // The legend bun and cross keep the capital of their word in these two pictures.
    const bool keepsCapital = speciesId == 161 || speciesId == 162;
    if (category == "fit") return (keepsCapital ? std::string(word) : previewName(word)) + "Fit";
    // Species 11 to 16 get the lower-case form plus Sp, 161 gives LegendBunSp, and 162 has no
    // special picture and falls back to legendCross.
    if (category == "special") {
        if (!hasSpecialPicture(speciesId)) return previewName(word);
        return (keepsCapital ? std::string(word) : previewName(word)) + "Sp";
    }
    return std::nullopt;
}

// The catalogue is built on the first call and lives until the program ends, so pointers from find
// on it stay valid that long.
const SpriteCatalogue& SpriteCatalogue::shared() {
    static const SpriteCatalogue catalogue;
    return catalogue;
}

const SpriteInfo* SpriteCatalogue::find(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : &it->second;
}

// The first entry for a name wins: a repeated name changes neither the map nor the list, which
// keeps size() equal to names().size(). The map gets a copy of the name, so it can still be moved
// into the list afterwards.
void SpriteCatalogue::add(std::string name, SpriteInfo info) {
    if (byName_.emplace(name, std::move(info)).second) names_.push_back(std::move(name));
}

SpriteCatalogue::SpriteCatalogue() {
    // Species pictures. "special" of a species without one is its preview, already in.
    for (int id = 0; id < kPictureSpeciesCount; ++id) {
        for (const std::string_view category : kPictureCategories) {
            if (category == "special" && !hasSpecialPicture(id)) continue;
            // The dereference relies on every id below kPictureSpeciesCount having a picture word;
            // an empty result here would be undefined behaviour.
            add(*guardianPictureName(id, category), {SpriteKind::SpeciesPicture, id, std::string(category), "", true});
        }
    }

    add(sprite::kBlankGuardian, {SpriteKind::BlankGuardian, -1, "", "", true});
    for (std::size_t g = 0; g < std::size(kGrades); ++g) {
        const std::string grade(kGrades[g]);
        add("cardTemplate" + grade, {SpriteKind::CardTemplate, -1, "", grade, true});
        add("cardGrade" + grade, {SpriteKind::GradeBadge, -1, "", grade, true});
        add(std::string(kSlotGradeFrames[g]), {SpriteKind::SlotGradeFrame, -1, "", grade, true});
    }

    add(sprite::kSlotItem, {SpriteKind::SlotFrame, -1, "", "", true});
    // Values follow SpriteInfo's field order: the fifth is usable and the sixth picked, which
    // stays false where it is left out.
    add(sprite::kSlotItemSelected, {SpriteKind::SlotFrame, -1, "", "", true, true});
    add(sprite::kSlotNavigationEnabled, {SpriteKind::PageArrow, -1, "", "", true});
    add(sprite::kSlotNavigationDisabled, {SpriteKind::PageArrow, -1, "", "", false});
    add(sprite::kBlank, {SpriteKind::BlankGuardian, -1, "", "", false});
    add(sprite::kEquipEnabled, {SpriteKind::ButtonFace, -1, "", "", true});
    add(sprite::kEquipDark, {SpriteKind::ButtonFace, -1, "", "", true, true});
    add(sprite::kEquipDisabled, {SpriteKind::ButtonFace, -1, "", "", false});
    add(sprite::kEnhanceSlotEnable, {SpriteKind::PickMarker, -1, "", "", true});
    add(sprite::kEnhanceSlotDisable, {SpriteKind::PickMarker, -1, "", "", false});
    add(sprite::kTransparentBox, {SpriteKind::Box, -1, "", "", true});
    add(sprite::kTransparentBoxDisabled, {SpriteKind::Box, -1, "", "", false});
    add(sprite::kEquipedMarker, {SpriteKind::EquipedMarker, -1, "", "", true});
    add(sprite::kButtonEnable, {SpriteKind::ButtonFace, -1, "", "", true});
    add(sprite::kButtonSelected, {SpriteKind::ButtonFace, -1, "", "", true, true});
    add(sprite::kButtonDisable, {SpriteKind::ButtonFace, -1, "", "", false});

    // The tables hold views, so names and subjects are copied into strings the catalogue owns. If
    // two rows share a sprite, the first row's subject stays.
    for (const StoryBackdropSprite& b : storyBackdropSprites())
        add(std::string(b.sprite), {SpriteKind::StoryBackdrop, -1, "", "", true, false, std::string(b.place), ""});
    for (const PortraitSprite& p : portraitSprites())
        add(std::string(p.sprite), {SpriteKind::Portrait, -1, "", "", true, false, std::string(p.character),
                                    std::string(p.expression)});
    for (const SkillEffectSprite& e : skillEffectSprites())
        add(std::string(e.sprite), {SpriteKind::SkillEffect, -1, "", "", true, false, std::string(e.part), ""});
}

}  // namespace numeria
