// Generated art and generated sound: what each name turns into, and that different
// names never turn into the same thing.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/PixelPainter.h"
#include "frontend/SpriteArt.h"
#include "frontend/ToneSynth.h"
#include "data/SpriteNames.h"

namespace numeria {
namespace {

// One row of the table below. The op and picture fields are compared only for species; in other
// rows they are fillers. The letter is compared in every row, and an empty one means that the art
// carries no letter.
struct Case {
    const char* sprite;
    ArtKind kind;
    const char* op;  // species only
    SpeciesPicture picture;
    const char* letter;
};

TEST(SpriteArt, NamesChooseTheirKindOfArt) {
    // Several rows are near misses: plusSlimy is one letter away from a species and must stay
    // Plain, and plusButton starts like a species but is a button. A species without an operator
    // in its name gets "=", as LegendBunFit does, and its letter comes from what follows any icon
    // or operator prefix, so iconPlusSlime gives S.
    const std::vector<Case> cases = {
        {"iconPlusSlime",          ArtKind::Species,    "+", SpeciesPicture::Icon,    "S"},
        {"plusSlime",              ArtKind::Species,    "+", SpeciesPicture::Preview, "S"},
        {"minusCalcuFit",          ArtKind::Species,    "-", SpeciesPicture::Fit,     "C"},
        {"multiNinjaSp",           ArtKind::Species,    "×", SpeciesPicture::Special, "N"},
        {"iconDivideLegendDragon", ArtKind::Species,    "÷", SpeciesPicture::Icon,    "L"},
        {"DividePlesioth",         ArtKind::Species,    "÷", SpeciesPicture::Preview, "P"},
        {"phiLegendDragonSp",      ArtKind::Species,    "=", SpeciesPicture::Special, "P"},
        {"LegendBunFit",           ArtKind::Species,    "=", SpeciesPicture::Fit,     "L"},
        {"iconSupremeCalcu",       ArtKind::Species,    "=", SpeciesPicture::Icon,    "S"},
        {"cardTemplateB",          ArtKind::GradeFrame, "",  SpeciesPicture::Preview, ""},
        {"slotGradePurple",        ArtKind::GradeFrame, "",  SpeciesPicture::Preview, ""},
        {"cardGradeS",             ArtKind::GradeBadge, "",  SpeciesPicture::Preview, "S"},
        {"backgroundBattle",       ArtKind::Backdrop,   "",  SpeciesPicture::Preview, ""},
        {"forestBGDisable",        ArtKind::Backdrop,   "",  SpeciesPicture::Preview, ""},
        {"bgSummonS",              ArtKind::Backdrop,   "",  SpeciesPicture::Preview, ""},
        {"AuraBgDarkGreen",        ArtKind::Backdrop,   "",  SpeciesPicture::Preview, ""},
        {"iconGold",               ArtKind::Icon,       "",  SpeciesPicture::Preview, "G"},
        {"shadowM",                ArtKind::Shadow,     "",  SpeciesPicture::Preview, ""},
        {"iconBlankGuardian",      ArtKind::Outline,    "",  SpeciesPicture::Preview, ""},
        {"transparentBoxDisabled", ArtKind::Frame,      "",  SpeciesPicture::Preview, ""},
        {"enhanceSlotDisable",     ArtKind::Icon,       "",  SpeciesPicture::Preview, "✓"},  // picked: ticked
        {"enhanceSlotEnable",      ArtKind::Outline,    "",  SpeciesPicture::Preview, ""},   // free: no mark
        {"equipedMarker",          ArtKind::Icon,       "",  SpeciesPicture::Preview, "E"},
        {"equipEnabled",           ArtKind::Button,     "",  SpeciesPicture::Preview, ""},
        {"plusButton",             ArtKind::Button,     "",  SpeciesPicture::Preview, ""},
        {"popupFrame",             ArtKind::Frame,      "",  SpeciesPicture::Preview, ""},
        {"plusSlimy",              ArtKind::Plain,      "",  SpeciesPicture::Preview, ""},
        {"logoNumeria",            ArtKind::Plain,      "",  SpeciesPicture::Preview, ""},
    };
    for (const Case& c : cases) {
        // Adds the sprite's name to any failure in this round, since the checks themselves don't
        // say which row they belong to.
        SCOPED_TRACE(c.sprite);
        const SpriteArt art = describeSprite(c.sprite, false);
        EXPECT_EQ(art.kind, c.kind);
        EXPECT_EQ(art.letter, c.letter);
        if (c.kind == ArtKind::Species) {
            EXPECT_EQ(art.picture, c.picture);
            EXPECT_EQ(parseSpeciesSprite(c.sprite).op, c.op);
            EXPECT_FALSE(art.labelled);
        }
    }
    // On a button any unknown picture is a button, and it carries the element's label.
    EXPECT_EQ(describeSprite("logoNumeria", true).kind, ArtKind::Button);
    EXPECT_TRUE(describeSprite("logoNumeria", true).labelled);
    // The disabled state shows in the main colour, an exact grey, and not only in the kind of art.
    EXPECT_EQ(describeSprite("equipDisabled", false).main, (Color{150, 150, 150, 255}));
}

TEST(SpriteArt, TheFourShadowSizesGrowFromExtraSmallToLarge) {
    // Starts below zero so that the smallest shadow may have variant 0. Each size must then be
    // strictly larger than the one before, so two equal sizes fail.
    int last = -1;
    for (const char* shadow : {"shadowXS", "shadowS", "shadowM", "shadowL"}) {
        const SpriteArt art = describeSprite(shadow, false);
        EXPECT_EQ(art.kind, ArtKind::Shadow) << shadow;
        EXPECT_GT(art.variant, last) << shadow;
        last = art.variant;
    }
}

TEST(SpriteArt, SpeciesOfOneOperatorAndLetterStillLookDifferent) {
    // Every species' preview, grouped by the operator its picture shows: no two alike.
    std::map<std::string, std::set<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t, int, std::string>>> looks;
    for (int id = 0; id < kPictureSpeciesCount; ++id) {
        // Every id below the count must have a preview name, because the result is dereferenced
        // without a check.
        const std::string name = *guardianPictureName(id, "preview");
        const SpriteArt art = describeSprite(name, false);
        ASSERT_EQ(art.kind, ArtKind::Species) << name;
        const std::string op = parseSpeciesSprite(name).op;
        // The set refuses an entry it already holds, so second is false when colour, variant and
        // letter all match an earlier species. Two species may share a colour or a letter, just
        // not the whole combination. Each operator has its own set, so looks are not compared
        // across operators.
        EXPECT_TRUE(looks[op].emplace(art.main.r, art.main.g, art.main.b, art.variant, art.letter).second)
            << name << " looks like another species";
    }
    // The map gains an entry for each operator met, so this also shows that the loop reached all
    // five groups: +, -, ×, ÷ and =.
    EXPECT_EQ(looks.size(), 5u) << "four operators and the species of every operator";
    // The operator sets the hue: a plus species is green, a minus one blue.
    const SpriteArt plus = describeSprite("plusBat", false), minus = describeSprite("minusBat", false);
    EXPECT_GT(plus.main.g, plus.main.r);
    EXPECT_GT(minus.main.b, minus.main.r);
}

// Every picture the species service can hand out draws as that species, in the
// category asked for; every other sprite of its catalogue draws as something else.
TEST(SpriteArt, EverySpeciesPictureOfTheCatalogueIsAFigure) {
    const SpriteCatalogue& catalogue = SpriteCatalogue::shared();
    int species = 0;
    for (const std::string& name : catalogue.names()) {
        SCOPED_TRACE(name);
        // The name was just listed by the same catalogue, so the lookup is expected to find it and
        // the result is used directly.
        const SpriteInfo& info = *catalogue.find(name);
        const SpriteArt art = describeSprite(name, false);
        // The check works in both directions: a sprite that the catalogue doesn't call a species
        // picture must not be drawn as one either, however its name begins.
        if (info.kind != SpriteKind::SpeciesPicture) {
            EXPECT_NE(art.kind, ArtKind::Species);
            continue;
        }
        ++species;
        ASSERT_EQ(art.kind, ArtKind::Species);
        // Any category other than icon, fit and special is expected to draw as the preview.
        const SpeciesPicture want = info.category == "icon"      ? SpeciesPicture::Icon
                                    : info.category == "fit"     ? SpeciesPicture::Fit
                                    : info.category == "special" ? SpeciesPicture::Special
                                                                 : SpeciesPicture::Preview;
        EXPECT_EQ(art.picture, want);
    }
    // A lower limit of 489 pictures. Without it an empty catalogue would pass, because the loop
    // would have nothing to check.
    EXPECT_GE(species, 163 * 3);
}

TEST(SpriteArt, LabelsAreElementNamesInWords) {
    // A leading Button, Show or btn_ is dropped and the rest is split at capitals and before
    // digits, with 12 kept together. A name that is nothing but the prefix stays whole, so the
    // label doesn't end up empty. Letter case is kept: btn_close gives "close", not "Close".
    EXPECT_EQ(labelFromName("ButtonBackToCity"), "Back To City");
    EXPECT_EQ(labelFromName("ShowSlot12"), "Slot 12");
    EXPECT_EQ(labelFromName("btn_close"), "close");
    EXPECT_EQ(labelFromName("Button"), "Button");
    EXPECT_EQ(labelFromName("ArrowLeft"), "◀");
    EXPECT_EQ(labelFromName("PageNext"), "▶");
    EXPECT_EQ(labelFromName(""), "");
}

TEST(PixelPainter, RoundedShapesHaveSoftEdgesAndEmptyCorners) {
    // Starts as all zeros, which is fully transparent. The corner check below needs that, since an
    // untouched pixel must read back with alpha 0.
    std::array<std::uint32_t, 40 * 20> pixels{};
    PixelPainter p(pixels.data(), 40, 20, 40);
    p.roundedRect({0, 0, 40, 20}, 8, Color{200, 30, 30, 255});
    EXPECT_EQ(p.at(20, 10), (Color{200, 30, 30, 255}));
    EXPECT_EQ(p.at(0, 0).a, 0);                     // the corner is cut
    EXPECT_EQ(p.at(20, 0).a, 255);                  // the straight edge is not
    // The centre of pixel (2, 2) is about 7.8 px from the corner circle's centre at (8, 8), just
    // inside the radius of 8, so it is covered only in part. Pixel (0, 0) is about 10.6 px away
    // and stays empty.
    const std::uint8_t edge = p.at(2, 2).a;         // on the curve: partly covered
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
    p.ellipse(20, 10, 5, 5, Color{0, 0, 255, 128});  // half-transparent blue over red
    const Color over = p.at(20, 10);
    EXPECT_EQ(over.a, 255);
    // Alpha 128 is about 0.5, so red falls from 200 to about 200 x 0.5 = 100. The margin of 2
    // allows for rounding, and the result stays opaque because the red beneath was.
    EXPECT_NEAR(over.r, 100, 2);
    EXPECT_NEAR(over.b, 143, 2);  // 255 x 0.5 + 30 x 0.5
}

TEST(ToneSynth, EveryClipHasItsOwnTone) {
    const std::vector<std::string> clips = {"buttonClick", "attack", "hit", "levelUp", "summon", "coin", "wrong", "right"};
    std::set<std::tuple<float, float, float>> tones;
    for (const std::string& c : clips) {
        const ToneRecipe r = toneFor(c, false);
        EXPECT_FALSE(r.pad);
        EXPECT_LE(r.length, 0.25f) << c << ": button sounds are short";
        // Two clips may share a pitch, a length or a glide, but not all three. If they did, the
        // set would end up smaller than the list of clips.
        tones.emplace(r.hz[0], r.length, r.glide);
    }
    EXPECT_EQ(tones.size(), clips.size());
    EXPECT_TRUE(toneFor("bgmCity", true).pad);
    EXPECT_EQ(toneFor("bgmCity", true).hz, toneFor("bgmCity", true).hz);  // the same on every run
}

TEST(ToneSynth, BlipsEndByThemselvesAndPadsPlayUntilReleased) {
    // A low sample rate keeps the loops short: one second is only 8000 samples.
    constexpr float kRate = 8000;
    ToneVoice blip;
    blip.start(1, toneFor("buttonClick", false), kRate);
    int samples = 0;
    float loudest = 0;
    // The limit of ten seconds' worth of samples lets a blip that never ends fail the check below
    // instead of hanging the test.
    while (blip.active() && samples < 10 * 8000) {
        loudest = std::max(loudest, std::abs(blip.next()));
        ++samples;
    }
    EXPECT_FALSE(blip.active());
    // A quarter of a second is 0.25 x 8000 = 2000 samples, with one more allowed for the call on
    // which the voice notices that it is over.
    EXPECT_LE(samples, static_cast<int>(0.25f * kRate) + 1);
    // Guards against a voice that ends on time but was silent throughout, which the other checks
    // would accept.
    EXPECT_GT(loudest, 0.05f);
    EXPECT_LE(loudest, 1.0f);

    ToneVoice pad;
    const ToneRecipe music = toneFor("bgmBattle", true);
    pad.start(2, music, kRate);
    // Five seconds, or 40000 samples, twenty times the longest blip. Stopping at the first sample
    // that is too loud avoids thousands of repeated failures.
    for (int i = 0; i < 5 * 8000; ++i) ASSERT_LE(std::abs(pad.next()), 1.0f);
    EXPECT_TRUE(pad.active()) << "music loops";
    // Release starts a fade and does not cut the sound off, so the voice stays active until the
    // fade has run out.
    pad.release();
    int tail = 0;
    // The loop gives up after one second, so a pad whose release takes longer than that would
    // still be active and fail the next check.
    while (pad.active() && tail < 8000) {
        pad.next();
        ++tail;
    }
    EXPECT_FALSE(pad.active());
    // The fade may take no longer than the recipe's release time in samples, plus two for rounding
    // and for noticing the end.
    EXPECT_LE(tail, static_cast<int>(music.release * kRate) + 2);
}

}  // namespace
}  // namespace numeria
