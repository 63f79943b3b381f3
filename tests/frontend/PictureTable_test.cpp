// Every sprite name the game can ask for has a picture: the species pictures of the
// catalogue, the looks the summon and map tables hand out, and every sprite any scene
// holds once it has been played a little. And the pictures really draw: from the emoji
// font when it is there, from generated shapes (with one log line) when it is not.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/Driver.h"
#include "battle/enemies/EnemySpecials.h"
#include "city/CityEngine.h"
#include "city/EncyclopediaTable.h"
#include "data/SpriteNames.h"
#include "frontend/ArtFactory.h"
#include "frontend/PictureTable.h"
#include "frontend/PixelPainter.h"
#include "frontend/SpriteArt.h"
#include "map/StageTable.h"
#include "summon/FragmentRules.h"
#include "summon/SummonDraws.h"

namespace numeria {
namespace {

// name -> whether some element shows it on a button.
using SpriteNames = std::map<std::string, bool>;

// Adds the sprite of each element in the scene's tree. A name seen for the first time starts as
// false, and |= can only raise the flag: a sprite shown once on a button and later on a plain
// picture stays marked as a button's.
void collect(Scene& scene, SpriteNames& names) {
    scene.root().visit([&](Element& e) {
        if (e.image && !e.image->sprite.empty()) names[e.image->sprite] |= e.button != nullptr;
    });
}

// Names come from two sides: from tables, for pictures that may show only after some event, and
// from scenes loaded and run. The tables go first because they assign false outright; after the
// scenes they would wipe out button flags that collect had set. A new table belongs above the loop
// over the scenes.
SpriteNames spritesTheGameAsksFor() {
    SpriteNames names;
    for (const std::string& name : SpriteCatalogue::shared().names()) names[name] = false;
    for (const Grade grade : {Grade::D, Grade::C, Grade::B, Grade::A, Grade::S}) {
        const FragmentGradeLook* look = fragmentGradeLook(grade);
        const SummonGradeArt* art = summonGradeArt(grade);
        for (const std::string_view n : {look->slotFrame, look->circle, look->light, look->background, art->circle,
                                         art->spread, art->gradeImage, art->background})
            names[std::string(n)] = false;
    }
    for (int icon = -4; icon < 0; ++icon) names[std::string(fixedIconSprite(icon))] = false;
    // The enemies' strikes put theirs on only when they strike.
    for (const EnemyStrike& strike : enemyStrikeTable())
        for (const std::string_view sprite : strike.sprites)
            if (!sprite.empty()) names[std::string(sprite)] = false;
    // The encyclopedia's habitat pictures show once a species of theirs is looked at.
    {
        Driver driver;
        // The habitat lookup gives a pointer to a member of CityEngine, so the sprite name itself
        // has to be read from the engine of a loaded scene.
        if (driver.load("CityScene"))
            if (const CityEngine* engine = driver.find("CityEngine")->getComponent<CityEngine>())
                for (const char* habitat : {"Grassland", "Forest", "River", "Desert", "Ruins", "Volcano", "Castle",
                                            "Island", "Portal"})
                    names[engine->*encyclopediaHabitat(habitat)] = false;
    }
    for (const char* scene : {"LogoStoryScene", "CoverScene", "CityScene", "HomeScene", "MapScene", "ShopScene",
                              "SummonScene", "BattleScene", "DialogScene", "AcademyScene"}) {
        Driver driver;
        if (!driver.load(scene)) continue;
        // Collected twice, as the scene opens and after three seconds: running it may swap one
        // sprite for another, and both need a picture.
        collect(*driver.engine().scene(), names);
        driver.runFor(3);
        collect(*driver.engine().scene(), names);
    }
    return names;
}

TEST(PictureTable, EverySpriteTheGameAsksForHasAPicture) {
    const SpriteNames names = spritesTheGameAsksFor();
    // Keeps the test from passing on a short list: with few names collected, both sets below could
    // stay empty for want of anything to check.
    ASSERT_GT(names.size(), 520u);  // 496 species pictures and the screens' own
    // The first set takes names that came out as Plain, the second those whose kind was recognised
    // but whose content is missing: no glyph for a species or an icon, no scene for a backdrop.
    // Other kinds need neither. Both are filled before anything is reported, so one run names
    // every gap.
    std::set<std::string> unknown, bare;
    for (const auto& [name, onButton] : names) {
        const SpriteArt art = describeSprite(name, onButton);
        if (art.kind == ArtKind::Plain) unknown.insert(name);
        const bool needsGlyph = art.kind == ArtKind::Species || art.kind == ArtKind::Icon;
        if ((needsGlyph && art.glyph.empty()) || (art.kind == ArtKind::Backdrop && !art.scene)) bare.insert(name);
    }
    std::string list;
    for (const auto& n : unknown) list += " " + n;
    EXPECT_TRUE(unknown.empty()) << "no picture for:" << list;
    list.clear();
    for (const auto& n : bare) list += " " + n;
    EXPECT_TRUE(bare.empty()) << "a species, icon or backdrop without its glyph or scene:" << list;
}

TEST(PictureTable, SpeciesShowTheirFamilysCreatureAndTheirOperatorsBadge) {
    struct Case {
        const char* sprite;
        const char* glyph;
        const char* sign;
    };
    // An icon in front of a name, or Fit or Sp at its end, does not keep it from being read as a
    // species. Big can matter: divideSlime and iconDivideBigSlime have different creatures but the
    // same sign. Strings are compared byte for byte, and the minus is U+2212, not the keyboard's
    // hyphen.
    const Case cases[] = {
        {"plusDog",               "🐶", "+"},
        {"iconMinusCrab",         "🦀", "−"},
        {"multiLegendDragonFit",  "🐉", "×"},
        {"iconDivideBigSlime",    "🪼", "÷"},
        {"divideSlime",           "🦠", "÷"},
        {"phiLegendDragonSp",     "🐲", "±"},
        {"iconSupremeCalcu",      "📟", "±"},
        {"LegendBunFit",          "🐰", "±"},
        {"minusBigRock",          "⛰️", "−"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        const SpriteArt art = describeSprite(c.sprite, false);
        EXPECT_EQ(art.kind, ArtKind::Species);
        EXPECT_EQ(art.glyph, c.glyph);
        EXPECT_EQ(art.sign, c.sign);
    }
}

TEST(PictureTable, EachFamilyHasACreatureOfItsOwn) {
    // Maps a glyph to the first family seen with it; emplace leaves that entry alone when the
    // glyph comes up again, so a later family is compared with the first.
    std::map<std::string, std::string> familyOfGlyph;
    for (int id = 0; id < kPictureSpeciesCount; ++id) {
        const SpriteArt art = describeSprite(*guardianPictureName(id, "preview"), false);
        SCOPED_TRACE(id);
        ASSERT_FALSE(art.glyph.empty());
        // The operator is cut off at the first capital from index 1 on: plusDog gives Dog. Index 0
        // is skipped so that a capital at the very start is not taken for the family's. A ±
        // species keeps its whole word. Any other word needs a capital further in, as substr
        // throws when none is found.
        const std::string word(guardianPictureWord(id));
        // The four operators of a family share it; two families never do.
        const std::string family = art.sign == "±" ? word : word.substr(word.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1));
        const auto [it, added] = familyOfGlyph.emplace(std::string(art.glyph), family);
        EXPECT_TRUE(added || it->second == family) << art.glyph << " is both " << it->second << " and " << family;
    }
}

TEST(PictureTable, StagesAndCurrenciesHaveTheirOwnPictures) {
    for (const char* stage : {"grassBGDisable", "forestBGDisable", "riverBGDisable", "desertBGDisable", "ruinsBGDisable",
                              "volcanoBGDisable", "castleBGDisable", "islandBGDisable", "portalBGDisable",
                              "stadiumBGDisable"}) {
        SCOPED_TRACE(stage);
        const SpriteArt art = describeSprite(stage, false);
        ASSERT_EQ(art.kind, ArtKind::Backdrop);
        ASSERT_NE(art.scene, nullptr);
        EXPECT_FALSE(art.scene->landmark.empty());
    }
    for (const auto& [habitat, landmark] : {std::pair{"habitatGrassLand", "🌳"}, std::pair{"habitatVolcano", "🌋"},
                                             std::pair{"habitatPortal", "🌀"}}) {
        SCOPED_TRACE(habitat);
        const SpriteArt art = describeSprite(habitat, false);
        ASSERT_EQ(art.kind, ArtKind::Backdrop);
        ASSERT_NE(art.scene, nullptr);
        EXPECT_EQ(art.scene->landmark, landmark);
    }
    EXPECT_EQ(describeSprite("iconGold", false).glyph, "🪙");
    EXPECT_EQ(describeSprite("iconGem", false).glyph, "💎");
    EXPECT_EQ(describeSprite("iconEnergy", false).glyph, "⚡");
    EXPECT_EQ(describeSprite("flagStage6_volcano", true).glyph, "🌋");
    EXPECT_EQ(describeSprite("flagLocked", false).glyph, "🔒");
    EXPECT_EQ(describeSprite("equipedMarker", false).glyph, "🛡️") << "the equipped guardian's mark";
    EXPECT_EQ(describeSprite("gemReadyMarker", false).glyph, "💎");
    EXPECT_EQ(describeSprite("fragmentMarker", false).glyph, "🧩") << "an enemy that leaves a fragment";
    EXPECT_EQ(describeSprite("levelMarker", false).glyph, "🚩") << "the picked level";
}

TEST(PictureTable, TheBattlesPiecesHaveTheirOwnPictures) {
    struct Case {
        const char* sprite;
        const char* glyph;
    };
    // One name stands for each group of battle sprites, except that attackNormal comes twice: the
    // name with the longer ending must lead to the same picture as the short one.
    const Case cases[] = {
        {"auraPurple", "🌟"},  {"circleGreen", "🔮"}, {"operatorsRed", "➗"},          {"particleYellow", "✨"},
        {"colorBlue", "🌀"},   {"attackNormal", "💥"}, {"attackNormal_blazon_sp", "💥"}, {"goldGet", "🪙"},
        {"fragmentGet", "🧩"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        const SpriteArt art = describeSprite(c.sprite, false);
        EXPECT_EQ(art.kind, ArtKind::Icon);
        EXPECT_EQ(art.glyph, c.glyph);
    }
}

// The sprite is read from the loaded scene, not from the table, so a row fails both when the scene
// gives an element the wrong sprite and when the right sprite has the wrong glyph.
TEST(PictureTable, EveryHubButtonAndCurrencyShowsItsIcon) {
    struct Case {
        const char* scene;
        const char* element;  // a button (its icon is "<button>Icon") or a currency's picture
        const char* glyph;
    };
    const Case cases[] = {
        {"CityScene",    "ToMap",              "🗺️"},
        {"CityScene",    "ToHome",             "🏠"},
        {"CityScene",    "ToAcademy",          "🏫"},
        {"CityScene",    "ToSummon",           "🔮"},
        {"CityScene",    "ToShop",             "🛒"},
        {"CityScene",    "ButtonEncyclopedia", "📖"},
        {"CityScene",    "iconGold",           "🪙"},
        {"CityScene",    "iconGem",            "💎"},
        {"CityScene",    "iconEnergy",         "⚡"},
        {"HomeScene",    "BackToCity",         "🏙️"},
        {"HomeScene",    "ButtonShop",         "🛒"},
        {"MapScene",     "BackToCity",         "🏙️"},
        {"MapScene",     "buttonToShop",       "🛒"},
        {"MapScene",     "buttonToHome",       "🏠"},
        {"MapScene",     "buttonStadium",      "🏟️"},
        {"ShopScene",    "BackToCity",         "🏙️"},
        {"ShopScene",    "ButtonHome",         "🏠"},
        {"ShopScene",    "ButtonCardStore",    "🃏"},
        {"SummonScene",  "BackToCity",         "🏙️"},
        {"SummonScene",  "ButtonHome",         "🏠"},
        {"SummonScene",  "ButtonShop",         "🛒"},
        {"AcademyScene", "BackToCity",         "🏙️"},
        {"AcademyScene", "ButtonShop",         "🛒"},
        {"BattleScene",  "CircleHome",         "🏠"},
        {"BattleScene",  "CircleSummon",       "🔮"},
        {"BattleScene",  "CircleShop",         "🛒"},
        {"BattleScene",  "CircleAcademy",      "🏫"},
        {"BattleScene",  "CircleMap",          "🗺️"},
        {"SummonScene",  "buttonBackResult",   "↩️"},
        {"SummonScene",  "buttonDrawDetail",   "📊"},
        {"SummonScene",  "buttonFragments",    "🧩"},
        {"ShopScene",    "ButtonBackMainMenu", "🛒"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.element);
        Driver driver;
        ASSERT_TRUE(driver.load(c.scene));
        const Element* e = driver.find(c.element);
        ASSERT_NE(e, nullptr);
        // For ToMap, a button, the picture is on the element ToMapIcon; iconGold is no button and
        // is its own picture. The loaded element decides which it is, so the table needs no column
        // for it.
        const Element* icon = e->button ? driver.find(std::string(c.element) + "Icon") : e;
        ASSERT_NE(icon, nullptr) << "the button has no icon";
        ASSERT_TRUE(icon->image);
        const SpriteArt art = describeSprite(icon->image->sprite, false);
        EXPECT_EQ(art.kind, ArtKind::Icon) << icon->image->sprite;
        EXPECT_EQ(art.glyph, c.glyph) << icon->image->sprite;
    }
}

// The share of a surface's pixels that are opaque and coloured (not grey).
double colourfulShare(SDL_Surface* s) {
    PixelPainter p(static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4);
    int colourful = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Color c = p.at(x, y);
            // The gap between the strongest and the weakest channel measures colour: (200, 40, 40)
            // gives 160 and counts, while a grey of (120, 120, 120) gives 0, as any grey does.
            const int spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
            colourful += c.a > 200 && spread > 60;
        }
    return static_cast<double>(colourful) / (s->w * s->h);
}

TEST(PictureTable, WithTheEmojiFontACreatureIsDrawnInItsOwnColours) {
    // Declared first so that it is destroyed last: the fonts and surfaces made below need the
    // libraries to be open still.
    const SdlLibraries libraries;
    FontBook fonts;
    ArtFactory art(fonts);
    if (!art.hasPictures()) GTEST_SKIP() << "fonts-noto-color-emoji is not installed";
    // The crab is red: most of its picture is red, not the operator's green.
    SurfacePtr crab = art.paint(describeSprite("plusCrab", false), 160, 160);
    ASSERT_TRUE(crab);
    PixelPainter p(static_cast<std::uint32_t*>(crab->pixels), crab->w, crab->h, crab->pitch / 4);
    // A pixel is red when red leads both other channels by more than 80: (220, 60, 50) counts, the
    // orange (220, 150, 40) does not, as 150 + 80 is 230.
    int red = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x) {
            const Color c = p.at(x, y);
            red += c.a > 200 && c.r > c.g + 80 && c.r > c.b + 80;
        }
    EXPECT_GT(red, 160 * 160 / 10);
}

// The battle's blank picture (an enemy slot before its enemy, the guardian before its
// summon, an empty drop place) shows nothing, with or without the emoji font; the empty
// slots of the guardian grids keep their outline.
TEST(PictureTable, TheBattlesBlankPictureDrawsNothing) {
    const SdlLibraries libraries;
    FontBook fonts;
    for (const bool withEmoji : {true, false}) {
        // A path that does not exist gives the state without the font on any machine, whether or
        // not it is installed there.
        ArtFactory art(fonts, withEmoji ? std::filesystem::path{} : "/nonexistent/NotoColorEmoji.ttf");
        // Counts the pixels with any ink, however faint. A failed paint gives -1, not 0, so it
        // cannot pass for a blank picture, and it fails the check of the outlined slot as well.
        const auto inked = [&art](const char* sprite) {
            SurfacePtr s = art.paint(describeSprite(sprite, false), 180, 180);
            if (!s) return -1;
            PixelPainter p(static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4);
            int n = 0;
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x) n += p.at(x, y).a > 0;
            return n;
        };
        EXPECT_EQ(inked("blankGuardian"), 0) << (withEmoji ? "with" : "without") << " the emoji font";
        EXPECT_GT(inked("iconBlankGuardian"), 0);
    }
}

TEST(PictureTable, WithoutTheEmojiFontTheShapesDrawAndTheLogSaysSoOnce) {
    Driver driver;  // binds a platform, so log lines are kept
    const SdlLibraries libraries;
    FontBook fonts;
    ArtFactory art(fonts, "/nonexistent/NotoColorEmoji.ttf");
    EXPECT_FALSE(art.hasPictures());
    // A species, an icon and a backdrop, so that the generated shapes are tried for each kind that
    // carries a glyph or a scene.
    for (const char* sprite : {"plusCrab", "iconGold", "forestBGDisable"}) {
        SurfacePtr s = art.paint(describeSprite(sprite, false), 120, 120);
        ASSERT_TRUE(s);
        EXPECT_GT(colourfulShare(s.get()), 0.2) << sprite << " drew nothing";
    }
    // The font is missing for the factory and for all three paints, yet exactly one line may say
    // so: none would leave the plain shapes unexplained, and one per picture would fill the log.
    int said = 0;
    for (const std::string& line : driver.logLines()) said += line.find("fonts-noto-color-emoji") != std::string::npos;
    EXPECT_EQ(said, 1);
}

}  // namespace
}  // namespace numeria
