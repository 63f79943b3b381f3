#include "frontend/SpriteArt.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

#include "data/SpriteNames.h"

namespace numeria {
namespace {

using namespace std::string_view_literals;

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool contains(std::string_view haystack, std::string_view needle) { return haystack.find(needle) != std::string_view::npos; }

bool containsAny(std::string_view haystack, std::initializer_list<std::string_view> needles) {
    return std::any_of(needles.begin(), needles.end(), [&](std::string_view n) { return contains(haystack, n); });
}

Color fromHsv(float hue, float saturation, float value) {
    const float c = value * saturation;
    const float h = std::fmod(hue, 360.0f) / 60.0f;
    const float x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    if (h < 1) { r = c; g = x; }
    else if (h < 2) { r = x; g = c; }
    else if (h < 3) { g = c; b = x; }
    else if (h < 4) { g = x; b = c; }
    else if (h < 5) { r = x; b = c; }
    else { r = c; b = x; }
    const float m = value - c;
    auto byte = [&](float v) { return static_cast<std::uint8_t>(std::lround((v + m) * 255)); };
    return Color{byte(r), byte(g), byte(b), 255};
}

Color darken(Color c, float f) {
    return Color{static_cast<std::uint8_t>(c.r * f), static_cast<std::uint8_t>(c.g * f), static_cast<std::uint8_t>(c.b * f), c.a};
}

Color towardsGrey(Color c, float t) {
    const auto grey = static_cast<float>((c.r + c.g + c.b) / 3);
    auto ch = [&](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v + (grey - v) * t)); };
    return Color{ch(c.r), ch(c.g), ch(c.b), c.a};
}

// Grade letters and the colour words the slot frames are named with.
struct GradeColour {
    char letter;
    std::string_view word;
    Color color;
};
constexpr std::array kGrades = {
    GradeColour{'D', "Green"sv,  Color{70, 170, 80, 255}},
    GradeColour{'C', "Blue"sv,   Color{60, 120, 210, 255}},
    GradeColour{'B', "Red"sv,    Color{200, 60, 60, 255}},
    GradeColour{'A', "Yellow"sv, Color{230, 190, 40, 255}},
    GradeColour{'S', "Purple"sv, Color{150, 80, 190, 255}},
};

// Words of a backdrop's name and the gradient they choose (top, bottom).
struct Backdrop {
    std::string_view word;
    Color top, bottom;
};
constexpr std::array kBackdrops = {
    Backdrop{"grass"sv,   Color{150, 215, 120, 255}, Color{60, 130, 70, 255}},
    Backdrop{"green"sv,   Color{150, 215, 120, 255}, Color{60, 130, 70, 255}},
    Backdrop{"forest"sv,  Color{90, 160, 100, 255},  Color{25, 70, 45, 255}},
    Backdrop{"river"sv,   Color{140, 200, 240, 255}, Color{30, 90, 160, 255}},
    Backdrop{"island"sv,  Color{150, 220, 240, 255}, Color{230, 210, 150, 255}},
    Backdrop{"sea"sv,     Color{140, 200, 240, 255}, Color{20, 60, 130, 255}},
    Backdrop{"desert"sv,  Color{250, 220, 150, 255}, Color{200, 140, 70, 255}},
    Backdrop{"ruins"sv,   Color{190, 180, 160, 255}, Color{90, 80, 70, 255}},
    Backdrop{"volcano"sv, Color{240, 120, 60, 255},  Color{70, 20, 20, 255}},
    Backdrop{"castle"sv,  Color{170, 160, 190, 255}, Color{60, 55, 80, 255}},
    Backdrop{"portal"sv,  Color{180, 120, 230, 255}, Color{40, 20, 80, 255}},
    Backdrop{"stadium"sv, Color{250, 190, 110, 255}, Color{120, 70, 40, 255}},
    Backdrop{"summon"sv,  Color{120, 80, 200, 255},  Color{20, 10, 50, 255}},
    Backdrop{"battle"sv,  Color{120, 180, 230, 255}, Color{90, 140, 80, 255}},
    Backdrop{"chat"sv,    Color{250, 230, 200, 255}, Color{190, 150, 120, 255}},
    Backdrop{"black"sv,   Color{40, 40, 50, 255},    Color{0, 0, 0, 255}},
    Backdrop{"brown"sv,   Color{140, 100, 60, 255},  Color{60, 40, 20, 255}},
    Backdrop{"yellow"sv,  Color{250, 220, 90, 255},  Color{160, 120, 30, 255}},
    Backdrop{"map"sv,     Color{200, 230, 170, 255}, Color{120, 170, 110, 255}},
    Backdrop{"city"sv,    Color{200, 220, 250, 255}, Color{150, 140, 180, 255}},
};

// The currencies' icons keep their usual colours.
struct IconColour {
    std::string_view word;
    Color color;
};
constexpr std::array kIconColours = {
    IconColour{"gold"sv,   Color{240, 190, 40, 255}},
    IconColour{"coin"sv,   Color{240, 190, 40, 255}},
    IconColour{"gem"sv,    Color{80, 200, 230, 255}},
    IconColour{"energy"sv, Color{120, 210, 80, 255}},
};

constexpr Color kButton{255, 200, 90, 255};
constexpr Color kButtonDisabled{150, 150, 150, 255};
constexpr Color kLightPanel{245, 240, 230, 255};

std::optional<Color> gradeColourAfter(std::string_view name, std::string_view marker, bool* isLetter) {
    const auto at = name.rfind(marker);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view rest = name.substr(at + marker.size());
    for (const GradeColour& g : kGrades) {
        if (rest.size() == 1 && rest[0] == g.letter) {
            *isLetter = true;
            return g.color;
        }
        if (rest == g.word) {
            *isLetter = false;
            return g.color;
        }
    }
    return std::nullopt;
}

SpriteArt speciesArt(const SpeciesWord& word) {
    SpriteArt art;
    art.kind = ArtKind::Species;
    const std::uint32_t h = stableHash(word.family);
    art.main = darken(operatorColor(word.op), 1.0f);
    // Families of one operator differ in shade and silhouette, so two names never look alike.
    const float factor = 0.8f + static_cast<float>(h % 41) / 100.0f;
    art.main = Color{static_cast<std::uint8_t>(std::min(255.0f, art.main.r * factor)),
                     static_cast<std::uint8_t>(std::min(255.0f, art.main.g * factor)),
                     static_cast<std::uint8_t>(std::min(255.0f, art.main.b * factor)), 255};
    art.accent = darken(art.main, 0.55f);
    art.letter = std::string(1, word.family[0]);
    if (const CreaturePicture* creature = creatureFor(word.family)) art.glyph = creature->glyph;
    art.sign = operatorSign(word.op);
    art.picture = word.picture;
    art.variant = static_cast<int>((h >> 8) % 4);
    return art;
}

std::optional<Color> gradeColour(std::string_view letter) {
    for (const GradeColour& g : kGrades)
        if (letter.size() == 1 && letter[0] == g.letter) return g.color;
    return std::nullopt;
}

// The guardian screens' own sprites are known by the species service's catalogue,
// which says what each shows; names it does not know are read by their words below.
std::optional<SpriteArt> fromCatalogue(std::string_view sprite) {
    const SpriteInfo* info = SpriteCatalogue::shared().find(sprite);
    if (!info) return std::nullopt;
    SpriteArt art;
    const Color grade = gradeColour(info->grade).value_or(kButtonDisabled);
    switch (info->kind) {
        case SpriteKind::SpeciesPicture:
            return std::nullopt;  // the name itself says operator, family and category
        case SpriteKind::BlankGuardian:
            art.kind = ArtKind::Outline;
            art.main = Color{255, 255, 255, 40};
            art.accent = info->usable ? Color{255, 255, 255, 170} : Color{150, 150, 150, 160};
            return art;
        case SpriteKind::CardTemplate:
        case SpriteKind::SlotGradeFrame:
            art.kind = ArtKind::GradeFrame;
            art.main = grade;
            art.accent = darken(grade, 0.7f);
            return art;
        case SpriteKind::GradeBadge:
            art.kind = ArtKind::GradeBadge;
            art.main = grade;
            art.accent = darken(grade, 0.7f);
            art.letter = info->grade;
            return art;
        case SpriteKind::SlotFrame:
            art.kind = ArtKind::Frame;
            art.main = kLightPanel;
            art.accent = info->picked ? Color{230, 150, 30, 255} : Color{150, 140, 125, 255};
            return art;
        case SpriteKind::PageArrow:
        case SpriteKind::ButtonFace:
            art.kind = ArtKind::Button;
            // Picked: paler, not darker, so its dark label keeps reading.
            art.main = !info->usable ? kButtonDisabled : info->picked ? Color{235, 225, 200, 255} : kButton;
            art.accent = darken(art.main, 0.6f);
            art.labelled = true;
            return art;
        case SpriteKind::PickMarker:
            // A free guardian carries no mark; a picked one (base or offer) is ticked.
            if (info->usable) {
                art.kind = ArtKind::Outline;
                art.main = Color{0, 0, 0, 0};
                art.accent = Color{0, 0, 0, 0};
                return art;
            }
            art.kind = ArtKind::Icon;
            art.main = Color{80, 170, 90, 255};
            art.accent = darken(art.main, 0.6f);
            art.letter = "✓";
            art.glyph = "✅";
            return art;
        case SpriteKind::Box:
            art.kind = ArtKind::Frame;
            art.main = info->usable ? kLightPanel : Color{200, 200, 200, 255};
            art.accent = Color{150, 140, 125, 255};
            art.labelled = true;
            return art;
        case SpriteKind::StoryBackdrop:
            // The quest map's backdrop is the map's landscape.
            art.kind = ArtKind::Backdrop;
            art.scene = sceneFor(info->subject == "Quest" ? "map" : info->subject);
            if (art.scene) {
                art.main = art.scene->skyTop;
                art.accent = art.scene->ground;
            }
            return art;
        case SpriteKind::Portrait: {
            art.kind = ArtKind::Portrait;
            const PortraitPicture* look = portraitFor(info->subject);
            const bool student = info->subject == "Student";
            // The exam students wear their grade's colour and letter.
            art.main = student ? gradeColour(info->expression).value_or(Color{150, 150, 150, 255})
                               : look ? look->body : kButtonDisabled;
            art.accent = darken(art.main, 0.6f);
            art.glyph = faceFor(student ? "Normal" : info->expression);
            art.emblem = look ? look->emblem : "";
            art.letter = student ? info->expression : std::string(info->subject.substr(0, 1));
            return art;
        }
        default:
            return std::nullopt;
    }
}

// The map's stage flags and lock, the summon's circles and lights, the stage objects and
// the logo: a glyph of the picture table, on a halo where it is a light.
std::optional<SpriteArt> markOrPiece(std::string_view sprite, const std::string& low) {
    SpriteArt art;
    art.kind = ArtKind::Icon;
    art.letter = sprite.empty() ? "" : std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(sprite[0]))));
    if (low.starts_with("flag")) {
        const IconPicture* lock = contains(low, "locked") ? iconFor("locked") : nullptr;
        const ScenePicture* scene = lock ? nullptr : sceneFor(low);
        if (!lock && !scene) return std::nullopt;
        art.glyph = lock ? lock->glyph : scene->landmark;
        art.main = scene ? scene->ground : Color{150, 150, 150, 255};
        art.accent = darken(art.main, 0.6f);
        if (contains(low, "disable")) art.main = towardsGrey(art.main, 0.8f);
        return art;
    }
    // The shop card's glow ("blurYellow"): a soft halo of its grade's colour with
    // nothing on it (a label there would be the sprite's name, under the card's icon).
    if (low.starts_with("blur")) {
        art.letter.clear();
        art.main = Color{255, 220, 120, 255};
        for (const GradeColour& g : kGrades)
            if (contains(sprite, g.word)) art.main = g.color;
        art.glow = true;
        return art;
    }
    // The battle's pieces: the summoning's aura, operators, particles and colour, the
    // attack pictures, and the drops of a fallen enemy.
    const bool battlePiece = low.starts_with("aura") || low.starts_with("operators") || low.starts_with("particle") ||
                             low.starts_with("color") || low.starts_with("attack") || low.starts_with("goldget") ||
                             low.starts_with("fragmentget");
    const bool piece = low.starts_with("circle") || low.starts_with("light") || low.starts_with("spread") ||
                       low.starts_with("object") || low == "logo" || low.ends_with("marker") || battlePiece;
    if (!piece) return std::nullopt;
    const IconPicture* icon = iconFor(low);
    if (!icon) return std::nullopt;
    art.glyph = icon->glyph;
    art.main = Color{255, 220, 120, 255};
    for (const GradeColour& g : kGrades)
        if (contains(sprite, g.word)) art.main = g.color;
    art.accent = darken(art.main, 0.6f);
    // A grade's colour (the battle's start screen) is a halo of it too, its swirl small inside.
    art.glow = low.starts_with("circle") || low.starts_with("light") || low.starts_with("spread") ||
               low.starts_with("color");
    art.raised = low == "logo";  // the game's name is written across its middle
    return art;
}

}  // namespace

std::uint32_t stableHash(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

Color operatorColor(std::string_view op) {
    if (op == "+") return Color{80, 170, 90, 255};
    if (op == "-") return Color{70, 120, 200, 255};
    if (op == "×") return Color{200, 70, 70, 255};
    if (op == "÷") return Color{220, 170, 40, 255};
    return Color{140, 90, 180, 255};  // "=": every operator
}

SpeciesWord parseSpeciesSprite(std::string_view s) {
    // The species service's catalogue is the one list of picture names; a name with its
    // first letter in the other case (as some art files are named) is the same picture.
    const SpriteCatalogue& catalogue = SpriteCatalogue::shared();
    const SpriteInfo* info = catalogue.find(s);
    if ((!info || info->kind != SpriteKind::SpeciesPicture) && !s.empty()) {
        std::string other(s);
        const auto first = static_cast<unsigned char>(other[0]);
        other[0] = static_cast<char>(std::islower(first) ? std::toupper(first) : std::tolower(first));
        info = catalogue.find(other);
    }
    if (!info || info->kind != SpriteKind::SpeciesPicture) return {};

    SpeciesPicture picture = SpeciesPicture::Preview;
    if (info->category == "icon") picture = SpeciesPicture::Icon;
    else if (info->category == "fit") picture = SpeciesPicture::Fit;
    else if (info->category == "special" && s.ends_with("Sp")) picture = SpeciesPicture::Special;

    const std::string_view word = guardianPictureWord(info->speciesId);
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kOperators = {{
        {"Plus", "+"}, {"Minus", "-"}, {"Multi", "×"}, {"Divide", "÷"},
    }};
    for (const auto& [prefix, symbol] : kOperators) {
        if (word.size() > prefix.size() && word.starts_with(prefix))
            return SpeciesWord{std::string(symbol), std::string(word.substr(prefix.size())), picture};
    }
    return SpeciesWord{"=", std::string(word), picture};  // a species of every operator
}

SpriteArt describeSprite(std::string_view sprite, bool onButton) {
    if (const SpeciesWord word = parseSpeciesSprite(sprite); !word.family.empty()) return speciesArt(word);

    // A grid slot is a button too, but its picture covers it: no label there.
    if (auto known = fromCatalogue(sprite)) return *known;

    const std::string low = lower(sprite);
    const std::uint32_t h = stableHash(sprite);
    SpriteArt art;

    bool letter = false;
    if (auto c = gradeColourAfter(sprite, "Template", &letter)) {
        art.kind = ArtKind::GradeFrame;
        art.main = *c;
        art.accent = darken(*c, 0.7f);
        return art;
    }
    if (auto c = gradeColourAfter(low.starts_with("grade") ? "Grade" + std::string(sprite.substr(5)) : std::string(sprite),
                                  "Grade", &letter)) {
        art.kind = letter ? ArtKind::GradeBadge : ArtKind::GradeFrame;
        art.main = *c;
        art.accent = darken(*c, 0.7f);
        if (letter) art.letter = std::string(1, sprite.back());
        return art;
    }
    // A stage's own word alone ("grassland") is its landscape, as the map's preview shows it.
    const ScenePicture* namedScene = sceneFor(low);
    const bool sceneWord = namedScene && namedScene->word == low;
    // So is a species' habitat ("habitatGrassLand"), as the encyclopedia shows it.
    if (sceneWord || containsAny(low, {"background", "backdrop"}) || low.starts_with("bg") ||
        low.starts_with("habitat") || containsAny(sprite, {"Bg", "BG"})) {
        art.kind = ArtKind::Backdrop;
        const auto it = std::find_if(kBackdrops.begin(), kBackdrops.end(),
                                     [&](const Backdrop& b) { return contains(low, b.word); });
        if (it != kBackdrops.end()) {
            // Names sharing a word (bgSummonS, bgSummonD) still differ a little.
            const float f = 0.9f + static_cast<float>(h % 21) / 100.0f;
            art.main = Color{static_cast<std::uint8_t>(std::min(255.0f, it->top.r * f)),
                             static_cast<std::uint8_t>(std::min(255.0f, it->top.g * f)),
                             static_cast<std::uint8_t>(std::min(255.0f, it->top.b * f)), 255};
            art.accent = it->bottom;
        } else {
            const float hue = static_cast<float>(h % 360);
            art.main = fromHsv(hue, 0.35f, 0.95f);
            art.accent = fromHsv(hue + 30, 0.7f, 0.35f);
        }
        // "...BGDisable" is what the battle's stage backdrops are called, not a greyed look.
        art.scene = sceneFor(low);
        return art;
    }
    if (auto picture = markOrPiece(sprite, low)) return *picture;
    if (sprite.size() > 4 && sprite.starts_with("icon") && std::isupper(static_cast<unsigned char>(sprite[4])) &&
        !containsAny(low, {"blank", "transparent"})) {
        art.kind = ArtKind::Icon;
        const auto it = std::find_if(kIconColours.begin(), kIconColours.end(),
                                     [&](const IconColour& c) { return contains(low, c.word); });
        art.main = it != kIconColours.end() ? it->color : fromHsv(static_cast<float>(h % 360), 0.55f, 0.85f);
        art.accent = darken(art.main, 0.6f);
        art.letter = std::string(1, sprite[4]);
        if (const IconPicture* icon = iconFor(low)) art.glyph = icon->glyph;
        return art;
    }
    if (low.starts_with("shadow")) {
        art.kind = ArtKind::Shadow;
        art.main = Color{0, 0, 0, 90};
        // The battle's four shadow sizes: the extra-small one is the narrowest in its box.
        const std::string size = low.substr(6);  // a view would outlive substr's temporary
        art.variant = size == "xs" ? 0 : size == "s" ? 1 : size == "m" ? 2 : 3;
        return art;
    }
    // The battle's blank picture stands where there is nothing to show (an enemy slot
    // before its enemy, the guardian before its summon, a drop place left empty): drawn
    // as an outline it reads as a placeholder box, so it draws nothing at all.
    if (low == "blankguardian") {
        art.kind = ArtKind::Outline;
        art.main = Color{0, 0, 0, 0};
        art.accent = Color{0, 0, 0, 0};
        return art;
    }
    if (containsAny(low, {"blank", "transparent"})) {
        art.kind = ArtKind::Outline;
        art.main = Color{255, 255, 255, 40};
        art.accent = contains(low, "disable") ? Color{150, 150, 150, 160} : Color{255, 255, 255, 170};
        return art;
    }
    const bool disabled = contains(low, "disable");
    if (onButton || containsAny(low, {"button", "btn", "equip", "enabled"})) {
        art.kind = ArtKind::Button;
        art.main = disabled ? kButtonDisabled : contains(low, "dark") ? Color{235, 225, 200, 255} : kButton;
        art.accent = darken(art.main, 0.6f);
        art.labelled = true;
        if (contains(low, "boss")) art.glyph = iconFor("boss")->glyph;
        return art;
    }
    if (containsAny(low, {"frame", "panel", "box", "window", "popup", "slot", "card", "template", "badge"})) {
        art.kind = ArtKind::Frame;
        art.main = disabled ? Color{200, 200, 200, 255} : kLightPanel;
        art.accent = fromHsv(static_cast<float>(h % 360), 0.35f, 0.55f);
        art.labelled = true;
        return art;
    }
    art.kind = ArtKind::Plain;
    art.main = fromHsv(static_cast<float>(h % 360), 0.45f, 0.9f);
    art.accent = darken(art.main, 0.6f);
    art.labelled = true;
    return art;
}

std::string labelFromName(std::string_view name) {
    // Page arrows say where they go with an arrow, not with words.
    const std::string low = lower(name);
    if (contains(low, "arrow") || contains(low, "page")) {
        if (containsAny(low, {"left", "prev"})) return "◀";
        if (containsAny(low, {"right", "next"})) return "▶";
    }
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c == '_' || c == ' ' || c == '-') {
            flush();
            continue;
        }
        if (!word.empty()) {
            const auto prev = static_cast<unsigned char>(word.back());
            const bool upperAfterLower = std::isupper(c) && std::islower(prev);
            const bool digitEdge = std::isdigit(c) != 0 && std::isdigit(prev) == 0;
            const bool letterAfterDigit = std::isalpha(c) != 0 && std::isdigit(prev) != 0;
            if (upperAfterLower || digitEdge || letterAfterDigit) flush();
        }
        word.push_back(static_cast<char>(c));
    }
    flush();
    std::string out;
    for (const std::string& w : words) {
        if (w == "Button" || w == "Btn" || w == "Show" || w == "button" || w == "btn") continue;
        if (!out.empty()) out += ' ';
        out += w;
    }
    return out.empty() ? std::string(name) : out;
}

}  // namespace numeria
