// Every species' skill, one row a skill: the instant skills (heals, shields, delayed
// hits), then the effect skills that drain the gauge. Species ids are inclusive ranges.
#include <algorithm>

#include "battle/guardian/GuardianSkills.h"

#include "battle/hits/BattleNumbers.h"

namespace numeria {
namespace {

using I = InstantKind;
using S = SpSelector;
using H = SpShow;
using C = EffectChange;
using F = EffectFlag;
using End = EffectEnd;

// Rows fill InstantSkill by position, so the columns must stay in the struct's field order. The
// kind decides which numbers count: a heal reads flat or share, a shield reads seconds, and a
// delayed hit reads share, seconds and the outright bound. The shield rows have share 0 and the
// hit rows flat 0. The bound is exclusive and rolls start at 1, so 5 is met by rolls 1 to 4 and 9
// by rolls 1 to 8.
constexpr InstantSkill kInstant[] = {
    // species    skill                  kind           selector                 show                 sound            flat share   seconds outright
    {  0,   3,  "Slime Rest",          I::Heal,       S::None,                 H::Heal,             "SoundSpHeal",        5,   0.0f,   0.0f,   0},
    { 85,  88,  "Slime Sleep",         I::Heal,       S::None,                 H::Heal,             "SoundSpHeal",        0,   0.1f,   0.0f,   0},
    {113, 116,  "Nature Heal",         I::Heal,       S::None,                 H::HealL,            "SoundSpHeal",        0,   0.15f,  0.0f,   0},
    {157, 160,  "Speed Recovery",      I::Heal,       S::None,                 H::HealXL,           "SoundSpHeal",        0,   0.25f,  0.0f,   0},
    {  4,   7,  "Calculate Defence",   I::Shield,     S::DefenceImune,         H::DefenceImune,     "SoundSpDefenceUp",   0,   0.0f,   5.0f,   0},
    {  8,   8,  "Supreme Defence",     I::Shield,     S::DefenceImune,         H::DefenceImune,     "SoundSpDefenceUp",   0,   0.0f,  10.0f,   0},
    {  9,  10,  "Cat Paw",             I::DelayedHit, S::PawCat,               H::Paw,              "SoundSpPaw",         0,   3.0f,   0.2f,   0},
    { 17,  20,  "Eye Laser",           I::DelayedHit, S::None,                 H::LaserUp,          "SoundSpLaserMini",   0,   2.5f,   0.3f,   0},
    { 25,  28,  "Bubble Shot",         I::DelayedHit, S::Bubbles,              H::StingStraight,    "SoundSpTrow",        0,   1.0f,   0.4f,   0},
    { 29,  32,  "Tail Drill",          I::DelayedHit, S::Drill,                H::Sting,            "SoundSpTrow",        0,   1.0f,   0.4f,   0},
    { 33,  36,  "Bat Kick",            I::DelayedHit, S::PawBat,               H::Paw,              "SoundSpPaw",         0,   1.0f,   0.2f,   0},
    { 41,  44,  "Dog Paw",             I::DelayedHit, S::PawDog,               H::Paw,              "SoundSpPaw",         0,   2.0f,   0.2f,   0},
    { 45,  48,  "Horn Spike",          I::DelayedHit, S::Horn,                 H::Sting,            "SoundSpTrow",        0,   1.5f,   0.4f,   0},
    { 49,  52,  "Bee Sting",           I::DelayedHit, S::Sting,                H::Sting,            "SoundSpTrow",        0,   1.0f,   0.4f,   0},
    { 57,  60,  "Water Shot",          I::DelayedHit, S::Water,                H::StingStraight,    "SoundSpTrow",        0,   2.0f,   0.4f,   0},
    { 61,  64,  "Double Claw",         I::DelayedHit, S::ClawMole,             H::Claw,             "SoundSpDoubleSlash", 0,   2.0f,   0.7f,   0},
    { 69,  72,  "Explosion",           I::DelayedHit, S::None,                 H::Explossion,       "EnemyDie",      0,   5.0f,   0.8f,   0},
    { 73,  76,  "Feather Rain",        I::DelayedHit, S::RainBirdFeather,      H::RainCystal,       "SoundSpRain",        0,   2.0f,   0.6f,   0},
    { 77,  80,  "Toad Kick",           I::DelayedHit, S::PawToad,              H::Paw,              "SoundSpPaw",         0,   1.5f,   0.2f,   0},
    { 89,  92,  "Ant Bite",            I::DelayedHit, S::BiteAnt,              H::Bite,             "SoundSpBiteJaw",     0,   1.0f,   0.4f,   0},
    { 97,  97,  "Crystal Fall",        I::DelayedHit, S::RainCrystalGreen,     H::RainCystal,       "SoundSpRain",        0,   2.0f,   0.6f,   0},
    { 98,  98,  "Crystal Fall",        I::DelayedHit, S::RainCrystalBlue,      H::RainCystal,       "SoundSpRain",        0,   2.0f,   0.6f,   0},
    { 99,  99,  "Crystal Fall",        I::DelayedHit, S::RainCrystalRed,       H::RainCystal,       "SoundSpRain",        0,   2.0f,   0.6f,   0},
    {100, 100,  "Crystal Fall",        I::DelayedHit, S::RainCrystalYellow,    H::RainCystal,       "SoundSpRain",        0,   2.0f,   0.6f,   0},
    {101, 104,  "Snake Bite",          I::DelayedHit, S::BiteSnake,            H::Bite,             "SoundSpBiteJaw",     0,   1.8f,   0.4f,   0},
    {109, 112,  "Horn Rush",           I::DelayedHit, S::RapidRhino,           H::RapidAttack,      "SoundSpRapid",       0,   2.5f,   0.7f,   0},
    {117, 120,  "Cross Pincer",        I::DelayedHit, S::ClawCrab,             H::Claw,             "SoundSpDoubleSlash", 0,   3.0f,   0.7f,   0},
    {125, 128,  "Triple Spike",        I::DelayedHit, S::RapidTricera,         H::RapidAttack,      "SoundSpRapid",       0,   3.0f,   0.7f,   0},
    {133, 136,  "Sharp Claw",          I::DelayedHit, S::ClawSalamander,       H::Claw,             "SoundSpDoubleSlash", 0,   1.5f,   0.7f,   0},
    {141, 144,  "Death Bite",          I::DelayedHit, S::BiteTyrano,           H::Bite,             "SoundSpBiteJaw",     0,   2.0f,   0.4f,   5},
    {145, 145,  "Crystal Rain",        I::DelayedHit, S::RainBigCrystalGreen,  H::RainCystal,       "SoundSpRain",        0,   2.5f,   0.6f,   0},
    {146, 146,  "Crystal Rain",        I::DelayedHit, S::RainBigCrystalBlue,   H::RainCystal,       "SoundSpRain",        0,   2.5f,   0.6f,   0},
    {147, 147,  "Crystal Rain",        I::DelayedHit, S::RainBigCrystalRed,    H::RainCystal,       "SoundSpRain",        0,   2.5f,   0.6f,   0},
    {148, 148,  "Crystal Rain",        I::DelayedHit, S::RainBigCrystalYellow, H::RainCystal,       "SoundSpRain",        0,   2.5f,   0.6f,   0},
    {149, 152,  "Sharp Cutter",        I::DelayedHit, S::ClawMantis,           H::Claw,             "SoundSpDoubleSlash", 0,   1.5f,   0.7f,   0},
    {162, 162,  "Death Cross",         I::DelayedHit, S::ClawCross,            H::Claw,             "SoundSpDoubleSlash", 0,   2.5f,   0.7f,   9},
};

// The unit of amount depends on the change beside it: for Attack 1.7 is a factor, while 15 is
// above 10 and so a flat bonus, turning an attack of 20 into 35. For Defence 0.2 leaves a factor
// of 0.8. Several rows share a flag, such as the four attack boosts under GigantShuriken, so the
// flag alone does not tell which skill is running. A persistent end must match its show:
// AuraActivated pairs with HideAura, AuraEnemyActivated with HideAuraEnemy, DefenceActivated with
// HideDefence. Finisher rows name no hide, because the timed hide of their end show takes the
// first picture away too.
constexpr EffectSkill kEffect[] = {
    // species    skill                    flag                  selector                      show                   change                 amount special sound           end               end selector      end show               finisher delay  wind
    { 11,  11,  "Gigant Shuriken",       F::GigantShuriken,    S::AuraUpRed,                 H::AuraActivated,      C::Attack,             1.7,   true,  "SoundSpAttackUp",  End::HideAura,      S::None,          H::None,               0.0f,    0.0f,  false},
    { 21,  24,  "Leaf Growth",           F::GigantShuriken,    S::AuraUpGreenUp,             H::AuraActivated,      C::Attack,             1.3,   false, "SoundSpAttackUp",  End::HideAura,      S::None,          H::None,               0.0f,    0.0f,  false},
    { 65,  68,  "Power Reprogram",       F::GigantShuriken,    S::AuraUpRobotAttack,         H::AuraActivated,      C::Attack,             15,    false, "SoundSpAttackUp",  End::HideAura,      S::None,          H::None,               0.0f,    0.0f,  false},
    {129, 132,  "Super Power Reprogram", F::GigantShuriken,    S::AuraUpRobotBigAttack,      H::AuraActivated,      C::Attack,             1.5,   false, "SoundSpAttackUp",  End::HideAura,      S::None,          H::None,               0.0f,    0.0f,  false},
    { 37,  40,  "Hard Stone",            F::TurtleShell,       S::AuraShellDarkBrownSmall,   H::AuraActivated,      C::Defence,            0.2,   false, "SoundSpDefenceUp", End::HideAura,      S::None,          H::None,               0.0f,    0.0f,  false},
    {105, 108,  "Turtle Shell",          F::TurtleShell,       S::AuraShellDarkGreen,        H::AuraActivated,      C::Defence,            0.4,   false, "SoundSpDefenceUp", End::HideAura,      S::None,          H::None,               0.0f,    0.0f,  false},
    {137, 140,  "Unbreakable Stone",     F::TurtleShell,       S::AuraShellDarkBrown,        H::AuraActivated,      C::Defence,            0.7,   false, "SoundSpDefenceUp", End::HideAura,      S::None,          H::None,               0.0f,    0.0f,  false},
    { 53,  56,  "Regeneration Spore",    F::RegenSpore,        S::AuraHealGreen,             H::AuraActivated,      C::Regeneration,       3,     false, "SoundSpHeal2",     End::HideAura,      S::None,          H::None,               0.0f,    0.0f,  false},
    { 81,  84,  "Needle Armor",          F::NeedleArmor,       S::DefenceNeedle,             H::DefenceActivated,   C::ReturnDamage,       1,     false, "SoundSpDefenceUp", End::HideDefence,   S::None,          H::None,               0.0f,    0.0f,  false},
    { 93,  96,  "Spider Web",            F::SpiderWeb,         S::AuraEnemySpiderDarkWhite,  H::AuraEnemyActivated, C::SlowEnemy,          2,     false, "SoundSpStringWeb", End::HideAuraEnemy, S::None,          H::None,               0.0f,    0.0f,  false},
    {121, 124,  "Brutal Poison",         F::Poison,            S::AuraEnemyPurple,           H::AuraEnemyActivated, C::Poison,             0.2,   false, "SoundSpStringWeb", End::HideAuraEnemy, S::None,          H::None,               0.0f,    0.0f,  false},
    { 14,  14,  "Sacred Flare",          F::Blazon,            S::AuraUpLegendBlazon,        H::AuraActivated,      C::RegenerationShare,  0.02,  true,  "SoundSpAttackUp",  End::Finisher,      S::RainDarkFire,  H::RainCystal,         3.5f,    0.6f,  false},
    { 16,  16,  "Binary Territory",      F::BinaryTerritory,   S::None,                      H::BinaryActivated,    C::BinaryQuestions,    0,     true,  "SoundSpAttackUp",  End::Finisher,      S::None,          H::LaserBinaryFire,    5.0f,    0.6f,  false},
    {153, 156,  "Ocean Storm",           F::OceanStorm,        S::AuraUpSeaDragon,           H::AuraActivated,      C::Attack,             1.7,   false, "SoundSpAttackUp",  End::Finisher,      S::None,          H::WaveOceanAttack,    3.0f,    0.3f,  true},
    {161, 161,  "Bun Dark Bone",         F::BunDarkBone,       S::AuraUpDarkBun,             H::AuraActivated,      C::BoneHits,           0,     true,  "SoundSpAttackUp",  End::Finisher,      S::None,          H::WaveDarkBoneAttack, 3.5f,    0.3f,  true},
};

// One lookup serves both tables, as it needs nothing from a row but firstSpecies and lastSpecies.
// N is deduced from the array, so the search bounds follow when rows are added. The result points
// into a table that lives as long as the program, so callers may keep it but must not free it.
template <class Row, std::size_t N>
const Row* rowFor(const Row (&rows)[N], int speciesId) {
    // A linear scan from the top, because the rows are grouped by kind and not sorted by species;
    // a binary search would fail here. The first match wins, so a new range that overlaps an
    // earlier one would be ignored for the shared ids.
    const auto it = std::find_if(std::begin(rows), std::end(rows), [&](const Row& r) {
        // Both ends count: species 4 and 7 both find the row {4, 7}, and a row for a single
        // species repeats its id, as {8, 8} does. A negative id matches no row.
        return speciesId >= r.firstSpecies && speciesId <= r.lastSpecies;
    });
    // The iterator is compared with the end before it is dereferenced, since a miss is an ordinary
    // result: 12, 13 and 15 are in neither table, and an id with an effect skill always misses in
    // kInstant.
    return it == std::end(rows) ? nullptr : &*it;
}

}  // namespace

// Gives the full amount of the heal and knows nothing of the guardian's current HP, so capping is
// left to the caller. The kind is not checked either: pass a Heal row, because a hit row would
// have its attack share taken of maxHp.
int skillHealAmount(const InstantSkill& skill, int maxHp) {
    // A flat of 0 means that the share applies. Species 0 to 3 heal 5 whatever maxHp is; with the
    // share 0.1 a guardian of 45 full HP heals 4.5, rounded up to 5. If a row set both, the flat
    // amount would win.
    return skill.flat > 0 ? skill.flat : ceilProduct(maxHp, skill.share);
}

// The roll comes in as a parameter, so the function draws no random number itself and gives the
// same result for the same arguments.
int skillHitDamage(const InstantSkill& skill, int atk, int roll) {
    // The bound is tested for being above 0 first, so rows without one ignore roll and the caller
    // may pass any value. With the bound 5, a roll of 4 kills outright and a roll of 5 falls
    // through to the ordinary damage.
    if (skill.outrightBelow > 0 && roll < skill.outrightBelow) return kOutrightDamage;
    // An attack of 7 with the share 2.5 gives 17.5, which is rounded up to 18.
    return ceilProduct(atk, skill.share);
}

// The span views the table itself in row order, without a copy, so a position in it shifts when
// rows are inserted; look skills up by species instead.
std::span<const InstantSkill> instantSkills() { return kInstant; }
std::span<const EffectSkill> effectSkills() { return kEffect; }
// The two tables share no species, so at most one of the two lookups finds a row. Keep it so when
// adding rows: a caller that gets null from both is left with the default skill.
const InstantSkill* instantSkillOf(int speciesId) { return rowFor(kInstant, speciesId); }
// The same search over the draining skills; null here says only that the species has no effect
// skill, as it may still have an instant one.
const EffectSkill* effectSkillOf(int speciesId) { return rowFor(kEffect, speciesId); }

}  // namespace numeria
