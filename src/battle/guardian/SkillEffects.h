// SkillEffects: the pictures of the guardian's skills, as tables.
//
// A skill first picks its pictures with a sprite selector (SpSelector), which puts fixed
// pictures on a fixed set of picture holders, then shows its effect (SpShow), which
// shows the effect's elements and the skill-name box and raises its animation flags. A
// timed effect hides itself after its wait; an effect that lasts while the SP gauge
// drains is ended by a persistent hide (SpHide) or by the skill's finishing effect.
// AttackGuardianSpecial plays them; the rows are in SkillEffectTable.cpp.
//
// Elements, holders and animators are named in the scene (SkillEffectScene.cpp) as the
// tables here name them: the effect elements ("Paw1", "Claw1", "AuraUp1"), the picture
// holders ("ShowAttackSpPaw", "ShowAttackSpClawLeft") and the animated parts without a
// holder ("LaserBodyGreen", "BoltUp1"). The pictures are the sprite catalogue's skill
// effect pictures (SpriteNames.h, skillEffectSprites()).
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace numeria {

// [SECTION] Sprite selectors

enum class SpSelector {
    None,
    PawCat, PawDog, PawToad, PawBat,
    Sting, Horn, Drill, Bubbles, Water,
    ClawMole, ClawCrab, ClawSalamander, ClawMantis, ClawCross,
    BiteAnt, BiteSnake, BiteTyrano,
    RapidRhino, RapidTricera,
    RainBirdFeather, RainCrystalGreen, RainCrystalBlue, RainCrystalRed, RainCrystalYellow,
    RainBigCrystalGreen, RainBigCrystalBlue, RainBigCrystalRed, RainBigCrystalYellow, RainDarkFire,
    AuraHealGreen, AuraUpRed, AuraUpRobotAttack, AuraUpRobotBigAttack, AuraUpGreenUp, AuraShellDarkGreen,
    AuraShellDarkBrownSmall, AuraShellDarkBrown, AuraUpSeaDragon, AuraUpDarkBun, AuraUpLegendBlazon,
    AuraEnemySpiderDarkWhite, AuraEnemyPurple,
    DefenceImune, DefenceNeedle,
};

// The holders a selector fills. Each group has one or more places; a place is one or
// more holders that take the same picture.
enum class SpHolderGroup { Paw, Throw, Claws, Bite, Rapid, Rain, GuardianAura, EnemyAura, Shield };

struct SpSelectorRow {
    SpSelector selector;
    std::string_view name;              // the selector's operation name, for logs and tests
    SpHolderGroup group;
    std::vector<std::string_view> pictures;  // one per place of the group, in its order
    bool largeBackground;               // the aura's background to (1.3, 1.3, 1)
    bool auraFlags;                     // "isUp" on the six guardian-aura tokens
};

std::span<const SpSelectorRow> spSelectorRows();
const SpSelectorRow* spSelectorRow(SpSelector selector);
// The holders of each place of a group, by element name.
std::span<const std::vector<std::string_view>> spHolderPlaces(SpHolderGroup group);

// [SECTION] Show operations and their timed hides

enum class SpShow {
    None,
    Paw, Sting, StingStraight, Claw, Bite, RapidAttack, Explossion, RainCystal, Heal, HealL, HealXL,
    AuraActivated, AuraEnemyActivated, DefenceImune, DefenceActivated, WaveOceanAttack, WaveDarkBoneAttack,
    LaserUp, BinaryActivated, LaserBinaryFire, FireLaser, FireLaserBun,
};

struct SpFlag {
    std::string_view element;  // the animated element
    std::string_view flag;
};

struct SpShowRow {
    SpShow show;
    std::string_view name;                 // the show operation's name
    bool showsBox;                         // the skill-name box comes up with it
    std::vector<std::string_view> shows;   // the effect's elements
    float scale;                           // the scale they show at
    std::vector<SpFlag> raises;
    std::string_view circlePicture;        // the wave circle's own picture; "" for none
    bool playsLaserSounds;                 // the finishing laser's wind and explosion
    float hideAfter;                       // seconds to its hide; 0: no timed hide
    std::vector<std::string_view> endHides;  // elements its hide takes away
    std::vector<SpFlag> endLowers;         // flags its hide lowers
    bool endHidesBox;
};

std::span<const SpShowRow> spShowRows();
const SpShowRow* spShowRow(SpShow show);

// The bomb of "Explosion": shown at once, the explosion at 0.5 s, all gone at 1.0 s.
inline constexpr float kBombFlight = 0.5f;
inline constexpr float kBombBlast = 0.5f;

// [SECTION] Persistent hides

enum class SpHide { Aura, AuraEnemy, Defence, ZeroOne };

struct SpHideRow {
    SpHide hide;
    std::string_view name;
    std::vector<std::string_view> hides;  // in order; "SkillNameBox" is the box
};

std::span<const SpHideRow> spHideRows();
const SpHideRow* spHideRow(SpHide hide);

// The element names the tables share.
inline constexpr std::string_view kSkillNameBox = "SkillNameBox";
inline constexpr std::string_view kAuraBackground = "ShowAttackSpAuraBg";
inline constexpr std::string_view kEnemyAuraBackground = "ShowAttackSpAuraEnemyBg";
inline constexpr std::string_view kWaveCircle = "ShowAttackSpCircle";

}  // namespace numeria
