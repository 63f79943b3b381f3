// The battle scene, in draw order: the backdrop; the battle's logic objects; the enemy
// slots with their attack pictures and drops; the guardian with its summon animations,
// weapon parts and boxes; the header band (guardian icon, question count, battle clock,
// exit button, ability badges); the enemy band (type, name, HP, attack countdown); the guardian
// panels (name, level, operators; HP and SP bars, skill); the answer banner; the
// question band; the answer pad; the start screen; the tutorial panel, the exit popup,
// the result popup (results, drop row, video button, hub buttons), the level-up box and
// the ads-not-ready popup over it; the sounds and the music.
//
// The clocks sit on their texts (the battle clock in the header, the enemy's countdown
// in the enemy band, the SP gauge in the guardian panel), so they update after the
// logic objects: the question loop reads the input of a frame before the clocks move.
// Whatever lands in a routine (a hit on the enemy, an enemy's blow) comes after all of
// them.
//
// Layout (720 x 1280): header band 1184-1280; ability badges at 1150; the enemy band at
// 1090; the enemy fighting around (360, 860), a little above the hit pictures' and
// effects' (360, 820) so that a large one stays clear of the guardian; the guardian at
// y 610 between its two panels (524-710); the question band at y 480; the pad's four rows between
// 46 and 434.
#include "battle/BattleScene.h"

#include <string>

#include "battle/BackgroundBattle.h"
#include "battle/BattleBackdrops.h"
#include "battle/EnemyMotion.h"
#include "battle/BattleHud.h"
#include "battle/BattlePopups.h"
#include "battle/Calculate.h"
#include "battle/CounterTime.h"
#include "battle/DropCardGuardian.h"
#include "battle/EnemyParts.h"
#include "battle/EnemySpecialsScene.h"
#include "battle/GuardianParts.h"
#include "battle/HitScene.h"
#include "battle/MainEnemy.h"
#include "battle/MainEnemyTimer.h"
#include "battle/MainSummon.h"
#include "battle/MainSummonSp.h"
#include "battle/TouchController.h"
#include "battle/TutorialBattleScene.h"
#include "engine/PictureHolder.h"
#include "engine/Scene.h"
#include "common/ScreenKit.h"
#include "common/AdMobEngine.h"
#include "common/GuardianMasterData.h"
#include "common/TransitionOverlay.h"
#include "battle/ShowMonsterEngine.h"
#include "battle/SkillEffectScene.h"
#include "battle/SummonPieces.h"

namespace numeria {
namespace {

using namespace ui;

using Ctrl = TouchController;

constexpr Color kMinusButton{50, 90, 170, 255};  // deep enough for its white sign

// [SECTION] Backdrops

// The ten stage backdrops, all off until the stage's comes on (BackgroundBattle), and the
// stages' decorations on the ground behind the enemies, hidden until shown.
void addBackdrops(Element& root) {
    Element& backdrops = root.addChild("Backdrops");
    backdrops.position = {360, 640, 0};
    for (const BattleBackdropLook& look : battleBackdropLooks()) {
        Element& e = backdrops.addChild(std::string(look.element));
        e.size = {720, 1280};
        e.img().sprite = look.sprite;
        e.active = false;
    }
    struct Place {
        BattleDecoration decoration;
        Vec3 at;
        Vec2 size;
    };
    const Place places[] = {
        {BattleDecoration::DesertCactus, {-270, 160, 0}, {110, 150}},
        {BattleDecoration::VolcanoStone, {270, 140, 0}, {120, 100}},
        {BattleDecoration::PortalStone1, {-280, 150, 0}, {100, 120}},
        {BattleDecoration::PortalStone2, {280, 150, 0}, {100, 120}},
    };
    for (const Place& place : places) {
        const BattleDecorationLook& look = battleDecorationLooks()[static_cast<std::size_t>(place.decoration)];
        Element& e = backdrops.addChild(std::string(look.element));
        e.position = place.at;
        e.size = place.size;
        e.img().sprite = look.sprite;
        e.setShown(false);
    }
}

// [SECTION] Field

// The enemy field: the three enemy slots in field units, where x 1130 is the middle of
// the screen; enemy 1 stands there, enemies 2 and 3 wait off the screen to the right
// (right of 1700) until their turn, and slide in and out by EnemyMotion.h.
constexpr float kFieldOffsetX = 360 - 1130;  // field x 1130 on the canvas's middle
constexpr float kEnemyRestX = 1130;
constexpr float kEnemyWaitX = 1740;          // off the field even at the drift's left turn

// One enemy slot: the object the set-up moves up and down holds the shadow (drawn
// first, at the feet) and the moving picture, which holds the object the set-up scales
// and the picture itself. The motion components sit on the shadow and the picture.
template <class Drift, class Swap, class ShadowDrift>
void addEnemySlot(Element& field, int slot, float x) {
    const std::string n = std::to_string(slot);
    Element& object = field.addChild("enemyObject" + n);
    object.position = {0, 860, 0};
    Element& shadow = object.addChild("ShowEnemyBattleShadow" + n);
    shadow.position = {x, -100, 0};
    shadow.size = {180, 40};
    shadow.img().sprite = "shadowXS";
    shadow.addComponent<PictureHolder>("ShowEnemyBattleShadow" + n);
    shadow.addComponent<ShadowDrift>();
    Element& mover = object.addChild("Enemy" + n);
    mover.position = {x, 0, 0};
    mover.addComponent<Drift>();
    mover.addComponent<Swap>();
    Element& size = mover.addChild("sizeObject" + n);
    Element& picture = size.addChild("ShowEnemy" + n);
    picture.size = {180, 180};
    picture.img().sprite = "blankGuardian";
    picture.addComponent<PictureHolder>("ShowEnemy" + n);
    picture.anim();
    shadow.anim();
}

void addEnemyField(Element& enemies) {
    Element& field = enemies.addChild("EnemyField");
    field.position = {kFieldOffsetX, 0, 0};
    addEnemySlot<AnimationEnemy1, MainEnemy1Swap, AnimationEnemyShadow1>(field, 1, kEnemyRestX);
    addEnemySlot<AnimationEnemy2, MainEnemy2Swap, AnimationEnemyShadow2>(field, 2, kEnemyWaitX);
    addEnemySlot<AnimationEnemy3, MainEnemy3Swap, AnimationEnemyShadow3>(field, 3, kEnemyWaitX);
}

// What the enemy side shows around the slots: the rare encounter's effect over slot 3,
// the drop pictures of a fall, the enemy's normal attack flying at the guardian and the
// guardian's own normal attack, all hidden until used.
void addEnemyEffects(Element& parent) {
    Element& rare = parent.addChild("EnemyRare");
    rare.position = {360, 860, 0};
    rare.size = {260, 260};
    rare.anim();
    const auto hidden = [&parent](const char* name, Vec3 at, Vec2 size, const char* sprite) -> Element& {
        Element& e = parent.addChild(name);
        e.position = at;
        e.size = size;
        e.img().sprite = sprite;
        e.setShown(false);
        return e;
    };
    hidden("CardGet", {300, 900, 0}, {80, 110}, "cardGet");
    hidden("FragmentGet", {360, 900, 0}, {80, 80}, "fragmentGet");
    Element& gold = hidden("GoldGet", {420, 900, 0}, {80, 80}, "goldGet");
    gold.anim();
    Element& shine = gold.addChild("GoldGetShine");  // the coins' sparkle, its own animation
    shine.size = {80, 80};
    shine.anim();
    hidden("NormalAttack", {360, 700, 0}, {140, 140}, "attackNormal").anim();
    parent.find("NormalAttack")->addComponent<PictureHolder>("AttackEnemyNormal");
    hidden("AttackGuardianNormal", {360, 780, 0}, {140, 140}, "attackNormal_guardian")
        .addComponent<PictureHolder>("AttackGuardianNormal");
    // The legendary enemies' own weapons, beside the enemy fighting; shown by its attack picture.
    hidden("EnemyBunBone1", {250, 760, 0}, {70, 70}, "attackNormal_bun");
    hidden("EnemyBunBone2", {470, 760, 0}, {70, 70}, "attackNormal_bun");
    hidden("EnemyBlazonWeapon", {440, 880, 0}, {120, 120}, "attackNormal_blazon");
}

// The guardian and the animations of its summon, back to front. The summoning pictures
// take their grade colour's sprites at the start button; the card drop is only its
// animation flags.
void addGuardian(Element& root) {
    Element& field = root.addChild("GuardianField");
    field.position = {360, 610, 0};
    const auto animated = [&field](const char* name, Vec3 at, Vec2 size) -> Element& {
        Element& e = field.addChild(name);
        e.position = at;
        e.size = size;
        e.anim();
        return e;
    };
    // The summoning pictures of the guardian's grade colour (set at the start button).
    const auto coloured = [&animated](const char* name, const char* holder, Vec3 at, Vec2 size) {
        Element& e = animated(name, at, size);
        e.addComponent<PictureHolder>(holder);
        e.addComponent<SummonPiece>();
    };
    coloured("SummonOperatorsBack", "ShowSummoningOpBack", {0, 0, 0}, {220, 220});
    coloured("SummonCircle", "ShowSummoningCircle", {0, -60, 0}, {240, 80});
    coloured("SummonAura", "ShowSummoningAura", {0, 0, 0}, {200, 200});
    // The guardian: its anchor (moved by its species' placement) holds its shadow and its
    // body (scaled and mirrored by the placement), which holds its picture and weapons.
    // The picture and the shadow idle by drifting a little.
    Element& anchor = field.addChild("SummonObjectLoc");
    Element& shadow = anchor.addChild("SummonShadow");
    shadow.position = {0, -70, 0};
    shadow.size = {150, 34};
    shadow.img().sprite = "shadowXS";
    shadow.anim();
    shadow.addComponent<PictureHolder>("ShowSummonBattleShadow");
    shadow.addComponent<AnimationShadow>();
    Element& body = anchor.addChild("SummonObject");
    Element& guardian = body.addChild("SummonGuardian");
    guardian.size = {140, 140};
    guardian.img().sprite = "blankGuardian";
    guardian.anim();
    guardian.addComponent<AnimationIddleUpDown>();

    // Weapon parts of the three species with a special form, shown by their placement.
    const auto weapon = [&body](const char* name, Vec3 at, Vec2 size, const char* sprite) -> Element& {
        Element& e = body.addChild(name);
        e.position = at;
        e.size = size;
        e.img().sprite = sprite;
        e.setShown(false);
        return e;
    };
    weapon("BunBone1", {-80, 20, 0}, {60, 60}, "attackNormal_bun");
    weapon("BunBone2", {80, 20, 0}, {60, 60}, "attackNormal_bun");
    // Emperon's and Blazon's weapons are their animated parts, with no picture of their own.
    body.addChild("PhiWeapon1").setShown(false);
    Element& blazon = body.addChild("WeaponBlazon");
    blazon.size = {200, 200};
    blazon.setShown(false);
    for (int i = 1; i <= 4; ++i) blazon.addChild("WeaponBlazon" + std::to_string(i)).anim();
    for (const char* part : {"WeaponEmperonShield", "WeaponEmperonBladeBack", "WeaponEmperonBladeFront"})
        body.addChild(part).anim();

    animated("SummonCardDrop", {0, 40, 0}, {100, 140}).addComponent<SummonPiece>();
    coloured("SummonOperatorsFront", "ShowSummoningOpFront", {0, 0, 0}, {220, 220});
    coloured("SummonParticle", "ShowSummoningParticle", {0, 0, 0}, {240, 240});

    // The blow's effect, the received-damage boxes and the heal number over the guardian.
    // A blow, a special hit and a heal may land together: the two damage boxes stand
    // apart on either side of its head, between the guardian's panels, and the heal box
    // above both, so that none covers another.
    Element& effect = field.addChild("NormalAttackEffect");
    effect.size = {180, 180};
    effect.img().sprite = "attackNormalEffect";
    effect.setShown(false);
    Element& box = panel(field, "DamageReceivedBox", {85, 90, 0}, {120, 56}, kDarkPanel);
    box.addComponent<DamageReceivedBox>();
    label(box, "DamageReceived", {0, 0, 0}, {110, 50}, "", {.fontSize = 32, .colour = kLightText, .bold = true});
    Element& boxSp = panel(field, "DamageReceivedBoxSp", {-85, 90, 0}, {120, 56}, kDarkPanel);
    boxSp.addComponent<DamageReceivedBoxSp>();
    label(boxSp, "DamageReceivedSP", {0, 0, 0}, {110, 50}, "", {.fontSize = 32, .colour = kLightText, .bold = true});
    Element& heal = panel(field, "HealBoxGuardian", {0, 152, 0}, {120, 56}, kLightPanel);
    heal.addComponent<HealBoxGuardian>();
    label(heal, "HealBoxGuardianText", {0, 0, 0}, {110, 50}, "", {.fontSize = 32, .bold = true});
}

// [SECTION] Header, banner and question band

void addHeader(Element& root, Ctrl& ctrl) {
    Element& band = panel(root, "HeaderBand", {360, 1232, 0}, {720, 96}, kDarkPanel);
    Element& icon = band.addChild("MainSummonIcon");
    icon.position = {-310, 0, 0};
    icon.size = {72, 72};
    icon.img().sprite = "blankGuardian";
    icon.addComponent<PictureHolder>("ShowMainSummonIcon");
    label(band, "TotalQuestionLabel", {-200, 0, 0}, {140, 48}, "Question", {.fontSize = 22, .colour = kLightText});
    label(band, "TotalQuestion", {-100, 0, 0}, {80, 48}, "0", {.fontSize = 36, .colour = kLightText, .bold = true});
    // The battle clock; black on its light plate, red at 30 s or less.
    panel(band, "CounterTimePlate", {100, 0, 0}, {140, 64}, kLightPanel);
    Element& clock = label(band, "CounterTime", {100, 0, 0}, {130, 60}, "--", {.fontSize = 40});
    clock.txt().bold = true;
    clock.addComponent<CounterTime>();
    button(band, "ButtonExit", {290, 0, 0}, {88, 88}, "X", ctrl, "popupExitShow", &Ctrl::popupExitShow).anim();
    Element& badges = root.addChild("AbilityBadges");
    badges.position = {360, 1150, 0};
    for (int i = 0; i < 4; ++i) {
        label(badges, "Ability" + std::to_string(i + 1), {-255.0f + 170.0f * static_cast<float>(i), 0, 0}, {160, 36},
              "", {.fontSize = 22, .colour = kLightText})
            .anim();  // lit by the hit box when its ability acted
    }
}

// The enemy now fighting: its operator, name, HP and the seconds to its next attack.
// The name has room for the longest ("Legend Multiply Dragon"); the countdown is
// labelled as a wait, not as an attack value.
void addEnemyBand(Element& root) {
    Element& band = panel(root, "EnemyBand", {360, 1090, 0}, {672, 60}, kDarkPanel);
    label(band, "EnemyType", {-300, 0, 0}, {50, 50}, "", {.fontSize = 32, .colour = kLightText, .bold = true});
    label(band, "EnemyName", {-120, 0, 0}, {300, 50}, "", {.fontSize = 24, .colour = kLightText});
    label(band, "EnemyHPLabel", {50, 0, 0}, {40, 50}, "HP", {.fontSize = 22, .colour = kLightText});
    Element& hp = label(band, "MainEnemyHP", {115, 0, 0}, {90, 50}, "", {.colour = kLightText});
    hp.txt().bold = true;
    hp.addComponent<MainEnemyHP>();
    label(band, "EnemyTimerLabel", {215, 0, 0}, {110, 50}, "Attack in", {.fontSize = 22, .colour = kLightText});
    Element& countdown = label(band, "EnemyTimer", {300, 0, 0}, {60, 50}, "", {.fontSize = 32, .colour = kLightText});
    countdown.txt().bold = true;
    countdown.addComponent<MainEnemyTimer>();
}

// Left of the guardian: who it is. Right of it: its HP and SP bars and its skill.
// Both panels' feet stay clear of the question band's top (516), which is drawn after
// them and would hide what lies there. The longest names ("Legend Divide Thundron",
// "Super Power Reprogram") take two lines; the skill button, shown while the gauge is
// full, stands under the skill's name, not over it.
void addGuardianPanels(Element& root, Ctrl& ctrl) {
    const TextStyle small{.fontSize = 20, .colour = kLightText};
    const TextStyle sign{.fontSize = 24, .colour = kLightText, .bold = true};
    Element& who = panel(root, "GuardianInfo", {112, 617, 0}, {200, 186}, kDarkPanel);
    label(who, "TextSummonName", {0, 64, 0}, {190, 52}, "", {.fontSize = 18, .colour = kLightText, .bold = true});
    label(who, "TextSummonLevelLabel", {-40, 20, 0}, {60, 32}, "Lv", {.fontSize = 22, .colour = kLightText});
    label(who, "TextSummonLevel", {20, 20, 0}, {80, 32}, "", sign);
    label(who, "TextSummonType", {0, -14, 0}, {190, 36}, "", {.fontSize = 28, .colour = kLightText, .bold = true});
    label(who, "TextSummonStrongLabel", {-50, -48, 0}, {90, 30}, "Strong", small);
    label(who, "TextSummonStrong", {40, -48, 0}, {60, 30}, "", sign);
    label(who, "TextSummonWeakLabel", {-50, -78, 0}, {90, 30}, "Weak", small);
    label(who, "TextSummonWeak", {40, -78, 0}, {60, 30}, "", sign);

    Element& bars = panel(root, "GuardianBars", {608, 617, 0}, {200, 186}, kDarkPanel);
    Element& hpBar = bars.addChild("HpSlider");
    hpBar.position = {0, 77, 0};
    hpBar.size = {180, 22};
    hpBar.slide();
    Element& hpText = label(bars, "MainSummonHP", {0, 51, 0}, {190, 28}, "", small);
    hpText.addComponent<MainSummonHP>();
    Element& spBar = bars.addChild("SpSlider");
    spBar.position = {0, 25, 0};
    spBar.size = {180, 22};
    spBar.slide().fill = {70, 120, 200, 255};
    Element& spText = label(bars, "MainSummonSp", {0, -1, 0}, {190, 28}, "", small);
    spText.addComponent<MainSummonSp>();
    label(bars, "TextSummonSkill", {0, -36, 0}, {190, 42}, "", {.fontSize = 18, .colour = kLightText});
    // Shown while the gauge is full, over its bar; the button fires the guardian's skill.
    Element& meter = panel(bars, "SpMeter", {0, 25, 0}, {190, 26}, {255, 200, 90, 120});
    meter.setShown(false);
    Element& skill = button(bars, "ButtonUseSkill", {0, -76, 0}, {180, 34}, "Skill", ctrl, "UseBattleSkill",
                            &Ctrl::UseBattleSkill);
    skill.txt().bold = true;
    skill.txt().fontSize = 24;
    skill.setShown(false);
}

void addAnswerBanner(Element& root) {
    Element& banner = root.addChild("AnswerResult");
    banner.position = {360, 1010, 0};
    banner.size = {440, 64};
    banner.anim();
    Element& text = label(banner, "AnswerResultText", {0, 0, 0}, {420, 56}, "", {.fontSize = 36, .colour = kLightText});
    text.txt().bold = true;
    // The white words stand over the stage's sky, which may be as light as they are.
    tagUnderText(text);
}

void addQuestionBand(Element& root) {
    Element& band = panel(root, "QuestionBand", {360, 480, 0}, {672, 72}, kLightPanel);
    label(band, "Number1", {-250, 0, 0}, {140, 60}, "0", {.fontSize = 36}).addComponent<Number1>();
    label(band, "Operation", {-160, 0, 0}, {50, 60}, "", {.fontSize = 36}).addComponent<Operation>();
    label(band, "Number2", {-70, 0, 0}, {140, 60}, "0", {.fontSize = 36}).addComponent<Number2>();
    label(band, "Equals", {20, 0, 0}, {40, 60}, "=", {.fontSize = 36});
    label(band, "Answer", {180, 0, 0}, {240, 60}, "", {.fontSize = 36}).addComponent<Answer>();
    for (const char* text : {"Number1", "Operation", "Number2", "Answer"}) band.find(text)->txt().bold = true;
}

// [SECTION] Answer pad: three columns of digits, the sign, delete and OK on the right.

void addPad(Element& root, Ctrl& ctrl) {
    Element& pad = root.addChild("AnswerPad");
    pad.position = {0, 0, 0};
    const Vec2 key{150, 88};
    const float rowY[] = {390, 290, 190, 90};
    const float columnX[] = {110, 270, 430};
    using Op = void (Ctrl::*)();
    const Op digits[] = {&Ctrl::Press1, &Ctrl::Press2, &Ctrl::Press3, &Ctrl::Press4, &Ctrl::Press5,
                         &Ctrl::Press6, &Ctrl::Press7, &Ctrl::Press8, &Ctrl::Press9};
    for (int i = 0; i < 9; ++i) {
        const std::string n = std::to_string(i + 1);
        button(pad, "Button" + n, {columnX[i % 3], rowY[i / 3], 0}, key, n, ctrl, "Press" + n, digits[i]).anim();
    }
    button(pad, "Button0", {columnX[1], rowY[3], 0}, key, "0", ctrl, "Press0", &Ctrl::Press0).anim();
    Element& sign = button(pad, "ButtonMinus", {columnX[0], rowY[3], 0}, key, "+/-", ctrl, "PressMinus",
                           &Ctrl::PressMinus, kMinusButton);
    sign.anim();
    sign.txt().color = kLightText;
    button(pad, "ButtonDelete", {610, rowY[0], 0}, {180, 88}, "Delete", ctrl, "PressDelete", &Ctrl::PressDelete).anim();
    button(pad, "ButtonOK", {610, 190, 0}, {180, 188}, "OK", ctrl, "PressOK", &Ctrl::PressOK).anim();
}

// [SECTION] Start screen, tutorial panel, popups

void addStartScreen(Element& root, Ctrl& ctrl) {
    // Nearly opaque: the battle behind it is not filled in until the start.
    Element& screen = panel(root, "InitiateScreen", {360, 640, 0}, {720, 1280}, Color{15, 15, 30, 225});
    screen.anim();
    screen.bind("startScreenBackground", [] {});  // nothing behind it is tapped before the start
    // The equipped guardian waits on the start screen in its grade's colour.
    Element& colour = screen.addChild("SummonColor");
    colour.position = {0, 80, 0};
    colour.size = {360, 360};
    colour.img().sprite = "colorBlank";
    colour.addComponent<PictureHolder>("ShowSummonColor");
    // On a tag of its own, above the picture over the empty field: below it the name
    // would lie across the question band that the curtain lets show through.
    tagUnderText(label(screen, "TextInitiateSummonName", {0, 300, 0}, {480, 64}, "",
                       {.fontSize = 36, .colour = kLightText, .bold = true}));
    button(screen, "ButtonStartSummon", {0, -340, 0}, {320, 120}, "Start", ctrl, "PressStartBattle",
           &Ctrl::PressStartBattle).anim();
}

void addExitPopup(Element& root, Ctrl& ctrl) {
    Element& body = popup(root, "PopupExit", "Leave the battle?", 320);
    label(body, "PopupExitText", {0, 30, 0}, {560, 80}, "What you earned in this battle is lost.", {.fontSize = 22});
    button(body, "ButtonExitNo", {-150, -100, 0}, {240, 88}, "No", ctrl, "popupExitCancel", &Ctrl::popupExitCancel);
    button(body, "ButtonExitYes", {150, -100, 0}, {240, 88}, "Yes", ctrl, "toCity", &Ctrl::toCity);
}

// The level-up box after a battle end (or the extra-reward video) that raised the
// guardian's level: the guardian, old level to new, and the old HP, SP, time and attack
// beside their gains. It stands over the result popup.
void addLevelUpBox(Element& root, Ctrl& ctrl) {
    // Its own dim, like every popup's: the result popup beneath is neither half seen
    // around the box nor tapped through it.
    Element& dim = panel(root, "BoxLevelup", {360, 640, 0}, {720, 1280}, kDim);
    dim.bind("levelUpBackground", [] {});
    Element& box = panel(dim, "BoxLevelupPanel", {0, 60, 0}, {520, 500}, {255, 232, 190, 255});
    label(box, "LevelupTitle", {0, 215, 0}, {480, 48}, "Level Up!", {.fontSize = 36, .bold = true});
    Element& fit = box.addChild("LevelupGuardian");
    fit.position = {0, 120, 0};
    fit.size = {140, 140};
    fit.addComponent<PictureHolder>("ShowLevelupGuardian");
    label(box, "LevelPreviousLabel", {-180, 25, 0}, {80, 44}, "Lv");
    label(box, "LevelPrevious", {-90, 25, 0}, {100, 44}, "", {.fontSize = 36, .bold = true});
    label(box, "LevelArrow", {0, 25, 0}, {60, 44}, ">", {.fontSize = 36});
    label(box, "LevelCurrent", {90, 25, 0}, {100, 44}, "", {.fontSize = 36, .bold = true});
    label(box, "LevelStatLabels", {-150, -85, 0}, {120, 130}, "HP\nSP\nTime\nATK", {.fontSize = 24});
    label(box, "LevelPrevStat", {0, -85, 0}, {140, 130}, "", {.fontSize = 24});
    label(box, "LevelAddStat", {140, -85, 0}, {140, 130}, "", {.fontSize = 24, .colour = {30, 110, 45, 255}});
    button(box, "ButtonCloseLevelup", {0, -200, 0}, {200, 70}, "OK", ctrl, "closePopupLevelUp",
           &Ctrl::closePopupLevelUp);
    dim.setShown(false);
}

// What the video button says when no video is ready; it closes on its button.
void addAdsNotReadyPopup(Element& root, Ctrl& ctrl) {
    Element& body = popup(root, "PopupAdsNotReady", "No video yet", 300);
    label(body, "PopupAdsNotReadyText", {0, 20, 0}, {560, 80}, "No video is ready. Please try again in a moment.",
          {.fontSize = 24});
    button(body, "ButtonAdsNotReadyClose", {0, -90, 0}, {200, 80}, "OK", ctrl, "closePopupAdsNotReady",
           &Ctrl::closePopupAdsNotReady);
}

// The result popup's drop row: four places for the drops' icons, each with a sold and a
// fragment marker (hidden until the drop award shows one). The fourth stays empty.
void addDropRow(Element& body) {
    Element& row = body.addChild("DropRow");
    row.position = {0, -130, 0};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        Element& icon = row.addChild("showDrop" + n);
        icon.position = {-165.0f + 110.0f * static_cast<float>(i), 0, 0};
        icon.size = {90, 90};
        icon.img().sprite = "blankGuardian";
        icon.addComponent<PictureHolder>("showDrop" + n);
        const TextStyle sold{.fontSize = 20, .colour = {200, 40, 40, 255}};
        const TextStyle piece{.fontSize = 20, .colour = {70, 120, 200, 255}};
        label(icon, "soldReward" + n, {0, -30, 0}, {90, 30}, "SOLD", sold).setShown(false);
        label(icon, "fragmentReward" + n, {0, 30, 0}, {90, 30}, "PIECE", piece).setShown(false);
    }
}

// The battle's end fills this popup (its frame BoxPopup, its result panel
// BoxPopupQuestComplete); its button leads on by game progress, and the row of hub
// buttons above it straight to a hub (each shows "isClicked" as the scene closes).
void addResultPopup(Element& root, Ctrl& ctrl) {
    // Top to bottom, each clear of the next: title, Phi, the battle's rows, the rewards,
    // Phi's words, the drops, the video button, the hub buttons, the way on.
    Element& body = popup(root, "PopupResult", "Battle over", 1040, "TextLevelEnd");
    root.find("PopupResult")->addComponent<BoxPopup>();
    Element& results = body.addChild("PopupResultQuest");
    results.addComponent<BoxPopupQuestComplete>();
    // The failed-quest panel: hidden from the start, and no battle rule opens it (a loss
    // shows its texts on the results panel above), so it holds nothing to read.
    body.addChild("PopupResultQuestFailed").addComponent<BoxPopupQuestFailed>();
    const float rowY[] = {250, 215, 180, 145};
    const char* rowNames[][2] = {{"TextLocationLabel", "Stage"}, {"TextLevelLabel", "Level"},
                                 {"TextDifficultyLabel", "Difficulty"}, {"TextTimeLabel", "Time"}};
    const char* rowValues[] = {"TextLocation", "TextLevel", "TextDifficulty", "TextTime"};
    for (int i = 0; i < 4; ++i) {
        label(results, rowNames[i][0], {-150, rowY[i], 0}, {200, 36}, rowNames[i][1]);
        label(results, rowValues[i], {100, rowY[i], 0}, {300, 36}, "");
    }
    label(results, "TextRewardLabel", {-150, 65, 0}, {200, 110}, "Exp\nGold\nGems");
    label(results, "TextReward", {100, 65, 0}, {300, 110}, "");
    label(results, "TextPhiQuotes", {0, -30, 0}, {560, 70}, "");
    Element& phi = results.addChild("PhiResult");
    phi.position = {0, 370, 0};
    phi.size = {120, 120};
    phi.img().sprite = "iconPhiWin";
    phi.addComponent<PictureHolder>("ShowPhiResult");
    addDropRow(results);
    // The video button: half the rewards again after a win, a revive after a loss.
    Element& video = button(results, "ButtonRewardRevive", {0, -235, 0}, {320, 80}, "", ctrl, "clickAdRewardRevive",
                            &Ctrl::clickAdRewardRevive);
    video.img().sprite = "buttonVideoEnable";
    video.txt();  // its words are its label's below, not the art's own
    video.addComponent<PictureHolder>("ShowButtonRewardRevive");
    label(video, "TextRewardOrRevive", {0, 0, 0}, {300, 76}, "", {.fontSize = 22, .bold = true});
    struct HubWay {
        const char* name;
        const char* text;
        const char* icon;
        const char* operation;
        void (Ctrl::*op)();
        Animator* Ctrl::*animator;  // the controller's handle on the button's animation
    };
    const HubWay ways[] = {
        {"CircleHome",    "Home",    "iconHome",    "toHome",         &Ctrl::toHome,         &Ctrl::circleHomeAnimate},
        {"CircleSummon",  "Summon",  "iconSummon",  "toSummonCircle", &Ctrl::toSummonCircle, &Ctrl::circleSummonAnimate},
        {"CircleShop",    "Shop",    "iconShop",    "toShop",         &Ctrl::toShop,         &Ctrl::circleShopAnimate},
        {"CircleAcademy", "Academy", "iconAcademy", "toAcademy",      &Ctrl::toAcademy,      &Ctrl::circleAcademyAnimate},
        {"CircleMap",     "Map",     "iconQuest",   "toQuest",        &Ctrl::toQuest,        &Ctrl::circleMapAnimate},
    };
    for (int i = 0; i < 5; ++i) {
        const HubWay& way = ways[i];
        Element& hub = button(body, way.name, {-224.0f + 112.0f * static_cast<float>(i), -350, 0}, {104, 112}, way.text,
                              ctrl, way.operation, way.op);
        hub.txt().fontSize = 20;
        withIcon(hub, way.icon);
        ctrl.*way.animator = &hub.anim();
    }
    button(body, "ButtonResult", {0, -460, 0}, {280, 80}, "Continue", ctrl, "afterBatleRedirect",
           &Ctrl::afterBatleRedirect);
}

void addSounds(Element& root) {
    Element& sounds = root.addChild("Sounds");
    for (const char* name : {"DamageTRUE1", "DamageTRUE2", "DamageFALSE", "DamageReceived1", "DamageBLOCKED", "EnemyDie", "SummonDie",
                             "SmallExplosion", "SummonCardSet", "SummonCircleEffect", "SummonSoundD", "SummonSoundC",
                             "SummonSoundB", "SummonSoundA", "SummonSoundS", "ButtonClick", "GetCoins",
                             "GetCard"}) {
        Element& e = sounds.addChild(name);
        std::string clip = name;
        clip[0] = static_cast<char>(clip[0] - 'A' + 'a');
        e.snd().clip = clip;
    }
    // The battle's ten tracks (BackgroundBattle).
    for (const BattleTrackSource& track : battleTrackSources())
        sounds.addChild(std::string(track.element)).snd().clip = track.clip;
}

}  // namespace

void buildBattleScene(Scene& scene) {
    Element& root = scene.root();
    addBackdrops(root);
    addSkillBackdrop(root);

    // The battle's logic objects: the question loop runs before the HUD redraws.
    root.addChild("GuardianMasterData").addComponent<GuardianMasterData>();
    root.addChild("MainEnemy").addComponent<MainEnemy>();
    root.addChild("ShowMonsterEngine").addComponent<ShowMonsterEngine>();
    root.addChild("MainSummon").addComponent<MainSummon>();
    root.addChild("BackgroundBattle").addComponent<BackgroundBattle>();
    root.addChild("Calculate").addComponent<Calculate>();
    root.addChild("DropCardGuardian").addComponent<DropCardGuardian>();
    root.addChild("AdMobEngine").addComponent<AdMobEngine>();
    auto& ctrl = root.addChild("TouchController").addComponent<TouchController>();

    Element& enemies = root.addChild("Enemies");
    addEnemyField(enemies);
    addEnemyEffects(enemies);
    addHitResolution(enemies);
    addGuardian(root);
    addEnemySpecialEffects(root);
    addSkillEffects(root);

    addHeader(root, ctrl);
    addEnemyBand(root);
    addGuardianPanels(root, ctrl);
    addAnswerBanner(root);
    addQuestionBand(root);
    addPad(root, ctrl);
    addStartScreen(root, ctrl);
    addTutorialLayer(root);
    addExitPopup(root, ctrl);
    addResultPopup(root, ctrl);
    addLevelUpBox(root, ctrl);
    addAdsNotReadyPopup(root, ctrl);
    addSounds(root);
    ctrl.buttonClick = &scene.find("ButtonClick")->snd();

    // Operation (in the question band) opens the transition 1 s after the start.
    addTransitionOverlay(scene);
}

}  // namespace numeria
