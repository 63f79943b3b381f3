// Canvas 720 x 1280, y up. Back to front: the fourteen backdrops and the dark layer;
// the portraits standing on the dialog box (Phi on the left facing right, the others
// on the right), the enemy and the dragon in the middle; the card reveal; the chapter
// and to-be-continued banners; the dialog box along the bottom with its name plate,
// text and tap mark; the skip button (top right) and the way to the city (top left,
// only without a story event); the grade-up popup; the sounds; the transition.
#include "story/DialogScene.h"

#include <string>

#include "engine/Element.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"
#include "data/SpriteNames.h"
#include "common/ScreenKit.h"
#include "common/TransitionOverlay.h"
#include "story/BackgroundChat.h"
#include "story/DialogBox.h"
#include "story/DialogEngine.h"
#include "story/DialogPortraits.h"
#include "story/TouchControllerDialog.h"

namespace numeria {
namespace {

using namespace ui;
using story::Place;

constexpr Vec2 kCanvas{720, 1280};
// Half the canvas in each direction, which places a canvas-sized picture exactly over the screen.
constexpr Vec3 kCentre{360, 640, 0};
constexpr Vec2 kPortraitSize{400, 620};
// A portrait is 620 high, so its lower edge lies at 640 - 310 = 330. The dialog box is centred at
// 180 and 300 high, which puts its top at 180 + 150 = 330 as well. Moving or resizing either one
// means working this out again.
constexpr float kPortraitY = 640;          // feet on the dialog box's top edge
// These three are offsets from the slot's own position and must clear the canvas. Phi stands at x
// 200 and is 400 wide, so his right edge ends at 200 - 600 + 200 = -200.
constexpr Vec2 kLeftAway{-600, 0};          // where Phi goes out of view
// From x 520 the left edge ends at 520 + 600 - 200 = 920, beyond the canvas width of 720.
constexpr Vec2 kRightAway{600, 0};          // where the others go
// The card frame is the tallest case to check against its height: centred at 760 and 480 high, its
// top ends at 760 - 1100 + 240 = -100.
constexpr Vec2 kBelowAway{0, -1100};        // the card and the middle pictures
constexpr Color kBoxColour{30, 30, 45, 255};
constexpr Color kBanner{40, 40, 55, 248};  // all but opaque: the characters behind it would show through

std::string speciesPicture(int speciesId, std::string_view category) {
    // A species without a picture in the category falls back to the blank guardian, so the caller
    // gets a usable sprite name either way.
    return guardianPictureName(speciesId, category).value_or(sprite::kBlankGuardian);
}

// [SECTION] Backdrops
void buildBackdrops(Element& root, BackgroundChat& backgrounds) {
    Element& layer = root.addChild("Backdrops");
    // Pointers to members, so that one loop can fill fourteen separately named fields. This table
    // and the names below must both follow the order of story::Place, because the loop uses one
    // index for the field, the element name and the sprite.
    Element* BackgroundChat::*const fields[story::kPlaceCount] = {
        &BackgroundChat::homeObjectDisable,      &BackgroundChat::cityObjectDisable,
        &BackgroundChat::academyObjectDisable,   &BackgroundChat::QuestObjectDisable,
        &BackgroundChat::GrasslandObjectDisable, &BackgroundChat::ForestObjectDisable,
        &BackgroundChat::RiverObjectDisable,     &BackgroundChat::DesertObjectDisable,
        &BackgroundChat::RuinsObjectDisable,     &BackgroundChat::VolcanoObjectDisable,
        &BackgroundChat::CastleObjectDisable,    &BackgroundChat::PortalObjectDisable,
        &BackgroundChat::IslandObjectDisable,    &BackgroundChat::StadiumObjectDisable,
    };
    const char* const names[story::kPlaceCount] = {
        "homeObjectDisable",   "cityObjectDisable",  "academyObjectDisable", "QuestObjectDisable",
        "GrasslandObjectDisable", "ForestObjectDisable", "RiverObjectDisable", "DesertObjectDisable",
        "RuinsObjectDisable",  "VolcanoObjectDisable", "CastleObjectDisable", "PortalObjectDisable",
        "IslandObjectDisable", "StadiumObjectDisable",
    };
    for (int i = 0; i < story::kPlaceCount; ++i) {
        const auto place = static_cast<Place>(i);
        Element& e = picture(layer, names[i], kCentre, kCanvas, std::string(storyBackdropSprite(placeName(place))));
        // The start step shows Home and hides four; the other nine start hidden.
        e.setShown(false);
        // Stores the element in the field chosen by the index: at i = 0 that is homeObjectDisable,
        // at i = 1 cityObjectDisable.
        backgrounds.*fields[i] = &e;
    }
}

// [SECTION] Portraits
template <class Portrait>
Portrait& portrait(Element& layer, const char* slotName, const char* name, float x, Vec2 away, std::string_view flag) {
    // Two levels on purpose: the slot carries the animator flag and the slide, and the image
    // inside it carries the scale changed by show and hide. Each can change without disturbing the
    // other, so a portrait is seen only when it is both scaled up and slid in.
    Element& slot = layer.addChild(slotName);
    slot.position = {x, kPortraitY, 0};
    slot.anim().setBool(flag, false);
    slot.addComponent<FlagSlide>(std::string(flag), away);
    Element& image = picture(slot, name, {0, 0, 0}, kPortraitSize, "");
    Portrait& p = image.addComponent<Portrait>();
    // Without this link show and hide would do nothing, since they skip a null objectDisable.
    p.objectDisable = &image;
    return p;
}

void givePictures(CharacterPortrait& p) {
    // An expression the catalogue lacks is stored as an empty string, which is what hasExpression
    // tests for.
    for (int f = 0; f < kFaceCount; ++f)
        p.pictures[static_cast<std::size_t>(f)] = std::string(portraitSprite(p.character(), faceName(static_cast<story::Face>(f))));
    // Has to come after the loop: before it, the picture would still be empty and setExpression
    // would change nothing.
    p.expressionNormal();
}

void buildPortraits(Element& root, DialogEngine& engine) {
    Element& layer = root.addChild("Portraits");
    using story::Who;

    // The middle pictures first, so that a speaking character stands in front of them.
    Element& enemySlot = layer.addChild("animatorEnemy1");
    enemySlot.position = {360, 700, 0};
    enemySlot.addComponent<FlagSlide>(std::string(portraitFlag(Who::Enemy)), kBelowAway);
    // This species is only the starting picture; the EnemyPicture action replaces it with
    // guardianCross.
    picture(enemySlot, "ShowDialogEnemy1", {0, 0, 0}, {460, 460}, speciesPicture(18, "preview"))  // Minus Cyclop
        .addComponent<ShowDialogEnemy1>();
    engine.animatorEnemy1 = &enemySlot.anim();

    Element& dragonSlot = layer.addChild("animatorPhiDragon");
    dragonSlot.position = {360, 720, 0};
    dragonSlot.addComponent<FlagSlide>(std::string(portraitFlag(Who::Dragon)), kBelowAway);
    // Species 16 is the number DialogEngine.cpp keeps as kLentSpecies, so the dragon pictured here
    // is the one the player borrows. The two have to be changed together.
    picture(dragonSlot, "PhiDragon", {0, 0, 0}, {540, 540}, speciesPicture(16, "preview"));
    engine.animatorPhiDragon = &dragonSlot.anim();

    auto& phi = portrait<CharPhiNormal>(layer, "animatorPhi", "CharPhiNormal", 200, kLeftAway, portraitFlag(Who::Phi));
    // Beth, the professor, Vector and the student all stand at x 520, so two of them in view at
    // once would cover each other. The script's Show and Hide actions decide which one is in.
    auto& beth = portrait<CharBethNormal>(layer, "animatorBeth", "CharBethNormal", 520, kRightAway, portraitFlag(Who::Beth));
    auto& prof = portrait<CharProfNormal>(layer, "animatorProf", "CharProfNormal", 520, kRightAway, portraitFlag(Who::Prof));
    auto& vector = portrait<CharVectorNormal>(layer, "animatorVector", "CharVectorNormal", 520, kRightAway,
                                              portraitFlag(Who::Vector));
    auto& student = portrait<CharStudentD>(layer, "animatorD", "CharStudentD", 520, kRightAway, portraitFlag(Who::Student));
    // The casts give the list one common pointer type. The student is not in it, because its
    // pictures go by look and are filled in by the loop below.
    for (CharacterPortrait* p : {static_cast<CharacterPortrait*>(&phi), static_cast<CharacterPortrait*>(&beth),
                                 static_cast<CharacterPortrait*>(&prof), static_cast<CharacterPortrait*>(&vector)})
        givePictures(*p);
    for (int l = 0; l < kLookCount; ++l)
        student.pictures[static_cast<std::size_t>(l)] = std::string(portraitSprite("Student", lookName(static_cast<story::Look>(l))));
    // Needs the pictures from the loop above, since setLook puts on whatever the array holds, even
    // an empty name.
    student.changeStudentD();

    // portrait() returns the component on the inner image, so the slots with the animators are
    // fetched again by name. These names must match the ones passed above: find has no fallback
    // here, and its result is dereferenced at once.
    engine.animatorPhi = &layer.find("animatorPhi")->anim();
    engine.animatorBeth = &layer.find("animatorBeth")->anim();
    engine.animatorProf = &layer.find("animatorProf")->anim();
    engine.animatorVector = &layer.find("animatorVector")->anim();
    engine.animatorD = &layer.find("animatorD")->anim();
}

// [SECTION] Card reveal and banners
void buildCardReveal(Element& root, DialogEngine& engine) {
    // The whole reveal moves as one, because the slide sits on this parent and both the frame and
    // the picture are its children.
    Element& reveal = root.addChild("getCard");
    reveal.position = {360, 760, 0};
    reveal.anim().setBool("isGet", false);
    reveal.addComponent<FlagSlide>("isGet", kBelowAway);
    // The frame is 40 larger than the picture each way, which leaves a border of 20 on every side.
    // It is added first so that it lies behind the picture.
    panel(reveal, "cardRevealFrame", {0, 0, 0}, {360, 480}, {255, 230, 150, 255});
    // Starts without a picture; the CardReveal action sets one just before it raises the flag.
    picture(reveal, "ShowDialogGetCard", {0, 0, 0}, {320, 440}, "").addComponent<ShowDialogGetCard>();
    engine.getCard = &reveal.anim();
    engine.cardMinusDog = speciesPicture(42, "fit");
    // Species 16 and 161 repeat kLentSpecies and kRewardSpecies of DialogEngine.cpp, so the card
    // shown is the guardian that is really given. A change there has to be made here too.
    engine.cardBinaryPhi = speciesPicture(16, "fit");
    engine.cardBun = speciesPicture(161, "fit");
    engine.guardianCross = speciesPicture(162, "preview");
}

// A banner across the middle that takes no tap, so the dialog box beneath goes on.
Element& banner(Element& root, const char* name, const char* title, const char* text) {
    Element& b = panel(root, name, {360, 820, 0}, {640, 240}, kBanner);
    // The child names are built from the banner's own name, so the labels of the two banners stay
    // distinct.
    label(b, std::string(name) + "Title", {0, 40, 0}, {600, 70}, title, {.fontSize = 48, .colour = kLightText, .bold = true});
    label(b, std::string(name) + "Text", {0, -50, 0}, {600, 50}, text, {.colour = kLightText});
    b.setShown(false);
    return b;
}

// [SECTION] Dialog box and buttons
void buildDialogBox(Element& root, TouchControllerDialog& ctrl) {
    // The whole box is the button, so a tap anywhere on it counts. It reaches the controller's
    // chatDialog rather than the player directly.
    Element& box = button(root, "DialogBox", {360, 180, 0}, {688, 300}, "", ctrl, "chatDialog",
                          &TouchControllerDialog::chatDialog, kBoxColour);
    // Positions inside the box count from its centre. At y 150, half the box height, the plate
    // straddles the top edge with 32 above it and 32 below.
    Element& plate = panel(box, "DialogNamePlate", {-190, 150, 0}, {280, 64}, kButton);
    Element& name = label(plate, "DialogName", {0, 0, 0}, {260, 56}, "", {.fontSize = 30, .bold = true});
    name.addComponent<DialogName>().plate = &plate;
    // Starts with the same text that the player's Start gives chartext, so the box does not change
    // when the copying begins.
    label(box, "DialogText", {0, -20, 0}, {620, 210}, "....", {.fontSize = 30, .colour = kLightText, .align = TextAlign::Left}).addComponent<DialogText>();
    label(box, "DialogTapMark", {304, -118, 0}, {40, 40}, "▼", {.fontSize = 30, .colour = kButton}).addComponent<DialogTapMark>();
}

void buildGradeUpPopup(Element& root, DialogEngine& engine, TouchControllerDialog& ctrl) {
    Element& body = popup(root, "popupGradeUp", "Grade Up!", 420);
    // The three texts start empty and are filled by the GradeUpSet action, which finds them
    // through these pointers.
    engine.prevGrade = &label(body, "prevGrade", {-140, 60, 0}, {140, 110}, "", {.fontSize = 80, .bold = true});
    label(body, "gradeArrow", {0, 60, 0}, {100, 80}, "→", {.fontSize = 60});
    engine.currGrade = &label(body, "currGrade", {140, 60, 0}, {140, 110}, "", {.fontSize = 80, .bold = true});
    engine.currGradeDesc = &label(body, "currGradeDesc", {0, -50, 0}, {560, 60}, "", {.fontSize = 30});
    button(body, "buttonCloseGradeUp", {0, -150, 0}, {200, 88}, "Close", ctrl, "closeGradeUpPopup",
           &TouchControllerDialog::closeGradeUpPopup);
    // The player and the controller share the one element: the player's popup actions show and
    // hide it, and the controller has it for its Close button. The name must match the one given
    // to popup above.
    engine.popupGradeUp = ctrl.popupGradeUp = root.find("popupGradeUp");
}

// [SECTION] Sounds
SoundSource* sound(Element& root, const char* name, bool loop) {
    // The element name doubles as the clip name, so renaming one of these sounds also changes
    // which clip it asks for.
    SoundSource& s = root.addChild(name).snd();
    s.clip = name;
    s.loop = loop;
    return &s;
}

void buildSounds(Element& root, DialogEngine& engine) {
    Element& sounds = root.addChild("Sounds");
    engine.musicPeacefull = sound(sounds, "musicPeacefull", true);
    engine.musicSad = sound(sounds, "musicSad", true);
    engine.musicEnemy = sound(sounds, "musicEnemy", true);
    engine.musicQuest = sound(sounds, "musicQuest", true);
    engine.musicCity = sound(sounds, "musicCity", true);
    engine.musicLegendaryPhi = sound(sounds, "musicLegendaryPhi", true);
    engine.musicOpening = sound(sounds, "musicOpening", true);
    // The only sound here that does not loop: it is played once for a gift, and nothing in the
    // player stops it.
    engine.soundGetCard = sound(sounds, "soundGetCard", false);
    // Loops because sentences differ in length; TypeSentence stops it after the last character.
    engine.soundTyping = sound(sounds, "soundTyping", true);
}

}  // namespace

void buildDialogScene(Scene& scene) { buildDialogSceneWith(scene, story::gameStoryScript()); }

// The player keeps a reference to the script, not a copy, so the script must live at least as long
// as the scene.
void buildDialogSceneWith(Scene& scene, const story::Script& script) {
    Element& root = scene.root();
    // The player stands first: its Start chooses the event that the controller's Start
    // reads.
    DialogEngine& engine = root.addChild("DialogEngine").addComponent<DialogEngine>(script);
    TouchControllerDialog& ctrl = root.addChild("TouchControllerDialog").addComponent<TouchControllerDialog>();

    // Created with its fields still null; buildBackdrops sets all fourteen of them.
    BackgroundChat& backgrounds = root.addChild("BackgroundChat").addComponent<BackgroundChat>();
    buildBackdrops(root, backgrounds);
    // Added between the backdrops and the portraits, so dimming darkens the place but not the
    // characters. The order of the calls from here on is the drawing order, and moving one changes
    // what covers what.
    engine.BackgroundBlackBlur = &panel(root, "BackgroundBlackBlur", kCentre, kCanvas, kDim);
    engine.BackgroundBlackBlur->setShown(false);

    buildPortraits(root, engine);
    buildCardReveal(root, engine);
    engine.popupChapter1 = &banner(root, "popupChapter1", "Chapter 1", "The Beginning");
    engine.popupTobeContinue = &banner(root, "popupTobeContinue", "To be continued...", "Thank you for playing!");

    buildDialogBox(root, ctrl);
    // The skip goes straight to the player, while the dialog box and the city button go through
    // the controller.
    button(root, "buttonSkip", {620, 1220, 0}, {160, 80}, "Skip", engine, "skipDialog", &DialogEngine::skipDialog);
    ctrl.buttonToCity = &button(root, "buttonToCity", {100, 1220, 0}, {160, 80}, "City", ctrl, "toCity",
                                &TouchControllerDialog::toCity);
    buildGradeUpPopup(root, engine, ctrl);
    buildSounds(root, engine);
    // Comes last so that the closed transition covers everything built before it, buttons and
    // popup included.
    addTransitionOverlay(scene);
}

}  // namespace numeria
