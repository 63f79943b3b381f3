// SpriteNames: the names of the guardian pictures, and the catalogue of every sprite
// name the guardian screens draw.
//
// A species' pictures are named after its picture word W (SpriteNamesTable.cpp): an
// operator part (Plus, Minus, Multi, Divide; none for 8, 16, 161, 162) and a family
// part that serves the pictures only and differs in places from the display names.
//
//   "icon"     "icon" + W                      iconPlusSlime
//   "preview"  W with a lower-case first letter plusSlime
//   "fit"      preview + "Fit"                 plusSlimeFit
//   "special"  preview + "Sp" for 11-16 and 161; every other species: its preview
//
// Three names keep their capital: LegendBunFit, LegendBunSp, LegendCrossFit. That is
// 163 x 3 + 7 = 496 species pictures in all.
//
// The sprite catalogue knows those 496 names and the frames, badges and button faces of
// the home screen, with what each shows, so that whoever draws a sprite without a PNG
// (the front-end's generated art) can tell a species picture from a grade frame, and a
// test can check that every name a rule produces is one the game can draw.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace numeria {

inline constexpr int kPictureSpeciesCount = 163;  // species ids 0 to 162

// The four picture categories, compared exactly.
inline constexpr std::string_view kPictureCategories[] = {"icon", "preview", "fit", "special"};

// The picture word of a species id ("PlusSlime", "SupremeCalcu", "LegendCross");
// empty outside 0..162.
std::string_view guardianPictureWord(int speciesId);

// The picture of a species and a category, by the rule above; nothing for an id outside
// 0..162 or a category other than the four.
std::optional<std::string> guardianPictureName(int speciesId, std::string_view category);

// What a sprite shows.
enum class SpriteKind {
    SpeciesPicture,  // a guardian's picture (speciesId, category)
    BlankGuardian,   // the empty picture that stands for no guardian
    CardTemplate,    // card frame of a grade (grade)
    GradeBadge,      // grade badge of a grade (grade)
    SlotGradeFrame,  // a grid slot's grade frame (grade)
    SlotFrame,       // a grid slot's frame, plain or chosen
    PageArrow,       // a page arrow, usable or not
    ButtonFace,      // a button's face: usable, picked, not usable
    PickMarker,      // an enhance grid marker: free or picked
    Box,             // an ability slot's background, usable or not
    EquipedMarker,   // the mark on the equipped guardian's grid slot
    StoryBackdrop,   // a dialog scene backdrop (subject: the place)
    Portrait,        // a story character's portrait (subject: the character; expression)
    SkillEffect,     // a picture of a guardian's skill effect in battle (subject: the part it shows)
};

struct SpriteInfo {
    SpriteKind kind = SpriteKind::BlankGuardian;
    int speciesId = -1;          // species pictures only
    std::string category;        // species pictures only: "icon", "preview", "fit", "special"
    std::string grade;           // card frames, badges and slot frames: "D" to "S"
    bool usable = true;          // arrows, faces, markers, boxes: false for the disabled look
    bool picked = false;         // button faces and slot frames: the chosen look
    std::string subject{};       // story backdrops: the place; portraits: the character
    std::string expression{};    // portraits: the expression, or the student's grade look
};

// The dialog scene's fourteen backdrops and twenty-seven portrait pictures
// (SpriteNamesStory.cpp): places and characters as the story names them ("Home",
// "Phi"), expressions as the portraits' operations do ("Normal", "Smile"; the student's
// looks "E" to "A").
struct StoryBackdropSprite {
    std::string_view place;
    std::string_view sprite;
};
struct PortraitSprite {
    std::string_view character;
    std::string_view expression;
    std::string_view sprite;
};
std::span<const StoryBackdropSprite> storyBackdropSprites();
std::span<const PortraitSprite> portraitSprites();
// The sprite of a place or of a character's expression; empty when the story has none.
std::string_view storyBackdropSprite(std::string_view place);
std::string_view portraitSprite(std::string_view character, std::string_view expression);

// The pictures of the guardian's skill effects in battle (SpriteNamesSkills.cpp), each
// with the part of the effect it shows ("paw", "rain drop", "aura token").
struct SkillEffectSprite {
    std::string_view part;
    std::string_view sprite;
};
std::span<const SkillEffectSprite> skillEffectSprites();

// Every sprite name the guardian screens use, built once and never changed.
class SpriteCatalogue {
public:
    static const SpriteCatalogue& shared();

    bool knows(std::string_view name) const { return find(name) != nullptr; }
    const SpriteInfo* find(std::string_view name) const;
    std::size_t size() const { return byName_.size(); }
    const std::vector<std::string>& names() const { return names_; }  // in the order added

private:
    SpriteCatalogue();
    void add(std::string name, SpriteInfo info);

    std::unordered_map<std::string, SpriteInfo> byName_;
    std::vector<std::string> names_;
};

// The home screen's sprite names, as its scene assigns them to the species service.
namespace sprite {
inline constexpr const char* kBlankGuardian = "iconBlankGuardian";
inline constexpr const char* kEquipEnabled = "equipEnabled";
inline constexpr const char* kEquipDark = "equipDark";
inline constexpr const char* kEquipDisabled = "equipDisabled";
inline constexpr const char* kEnhanceSlotEnable = "enhanceSlotEnable";
inline constexpr const char* kEnhanceSlotDisable = "enhanceSlotDisable";
inline constexpr const char* kTransparentBox = "transparentBox";
inline constexpr const char* kTransparentBoxDisabled = "transparentBoxDisabled";
inline constexpr const char* kSlotItem = "SlotItem";
inline constexpr const char* kSlotItemSelected = "SlotItemSelected";
inline constexpr const char* kSlotNavigationEnabled = "SlotNavigationEnabled";
inline constexpr const char* kSlotNavigationDisabled = "SlotNavigationDisabled";
inline constexpr const char* kBlank = "Blank";
inline constexpr const char* kEquipedMarker = "equipedMarker";
// The academy's three button states: not usable, usable, the chosen one.
inline constexpr const char* kButtonDisable = "buttonDisable";
inline constexpr const char* kButtonEnable = "buttonEnable";
inline constexpr const char* kButtonSelected = "buttonSelected";
}  // namespace sprite

}  // namespace numeria
