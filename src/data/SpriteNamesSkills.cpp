// The pictures of the guardian's skill effects in battle: what the skills' sprite
// selectors put on their holders, and the fixed pictures of the lasers, heals, bomb and
// backdrop. Every name starts with "attackSp", the battle's attack pictures' family,
// followed by the part it shows.
#include <array>

#include "data/SpriteNames.h"

namespace numeria {
namespace {

// Part labels are not unique keys: nine rows share "aura background", and two labels come back
// further down, "shield" with attackSpDefence and "rapid attack" with attackSpRapid, so a search
// that stops at the first match, or at the end of a run of equal labels, misses rows. The sprite
// names occur once each and can identify a row. The count in the type has to follow the rows: one
// row more than 77 does not compile, while one row fewer does compile and leaves a last entry
// without a part or a picture, which a loop over the table would still visit.
constexpr std::array<SkillEffectSprite, 77> kSkillEffects = {{
    // part                 sprite
    {"aura background",     "attackSpAuraBackGreen"},
    {"aura background",     "attackSpAuraBackRed"},
    {"aura background",     "attackSpAuraBackYellow"},
    {"aura background",     "attackSpAuraBackBlue"},
    {"aura background",     "attackSpAuraBackPurple"},
    {"aura background",     "attackSpAuraBackDarkGreen"},
    {"aura background",     "attackSpAuraBackDarkBrown"},
    {"aura background",     "attackSpAuraBackDarkWhite"},
    {"aura background",     "attackSpAuraBackDarkYellow"},
    {"aura token",          "attackSpAuraUpLineGreen"},
    {"aura token",          "attackSpAuraUpArrowRed"},
    {"aura token",          "attackSpAuraUpShellGreen"},
    {"aura token",          "attackSpAuraUpStone"},
    {"aura token",          "attackSpAuraUpStoneSmall"},
    {"aura token",          "attackSpAuraUpWeb"},
    {"aura token",          "attackSpAuraUpRobot"},
    {"aura token",          "attackSpAuraUpRobotBig"},
    {"aura token",          "attackSpAuraUpWater"},
    {"aura token",          "attackSpAuraUpPoison"},
    {"aura token",          "attackSpAuraUpDark"},
    {"aura token",          "attackSpAuraUpDarkFire"},
    {"projectile",          "attackSpThrowSting"},
    {"projectile",          "attackSpThrowHorn"},
    {"projectile",          "attackSpThrowDrill"},
    {"projectile",          "attackSpThrowBubbles"},
    {"projectile",          "attackSpThrowWater"},
    {"shield ring",         "attackSpCircleYellow"},
    {"shield ring",         "attackSpCircleGreenNeedle"},
    {"shield",              "attackSpShieldGreen"},
    {"shield",              "attackSpShieldYellow"},
    {"paw",                 "attackSpPawCat"},
    {"paw",                 "attackSpPawToad"},
    {"paw",                 "attackSpPawDog"},
    {"paw",                 "attackSpPawBat"},
    {"claw",                "attackSpClawMole"},
    {"claw",                "attackSpClawCrab"},
    {"claw",                "attackSpClawSalamander"},
    {"claw",                "attackSpClawCrossClaw"},
    {"claw",                "attackSpClawCrossSword"},
    {"claw",                "attackSpClawMantis"},
    {"claw effect",         "attackSpClawEffectMole"},
    {"claw effect",         "attackSpClawEffectCrab"},
    {"claw effect",         "attackSpClawEffectMantis"},
    {"jaw",                 "attackSpBiteAnt"},
    {"jaw",                 "attackSpBiteSnake"},
    {"jaw",                 "attackSpBiteTyranoUp"},
    {"jaw",                 "attackSpBiteTyranoDown"},
    {"bite effect",         "attackSpBiteEffectAnt"},
    {"bite effect",         "attackSpBiteEffectSnake"},
    {"bite effect",         "attackSpBiteEffectTyrano"},
    {"rapid attack",        "attackSpRapidRhino"},
    {"rapid attack",        "attackSpRapidTricera"},
    {"wave circle",         "attackSpCircleWaveSea"},
    {"wave circle",         "attackSpCircleDarkDistortion"},
    {"rain drop",           "attackSpRainCrystalRed"},
    {"rain drop",           "attackSpRainCrystalBlue"},
    {"rain drop",           "attackSpRainCrystalYellow"},
    {"rain drop",           "attackSpRainCrystalGreen"},
    {"rain drop",           "attackSpRainCrystalBigRed"},
    {"rain drop",           "attackSpRainCrystalBigBlue"},
    {"rain drop",           "attackSpRainCrystalBigYellow"},
    {"rain drop",           "attackSpRainCrystalBigGreen"},
    {"rain drop",           "attackSpRainBirdFeather"},
    {"empty",               "attackSpBlank"},
    {"laser",               "attackSpLaserGreen"},
    {"laser",               "attackSpLaserBun"},
    {"laser",               "attackSpLaserUp"},
    {"bolt",                "attackSpBolt"},
    {"heal glow",           "attackSpHeal"},
    {"backdrop layer",      "attackSpZeroOneGreen"},
    {"backdrop layer",      "attackSpZeroOne"},
    {"aura",                "attackSpAura"},
    {"aura",                "attackSpAuraEnemy"},
    {"shield",              "attackSpDefence"},
    {"bomb",                "attackSpBomb"},
    {"explosion",           "attackSpNuclearExplode"},
    {"rapid attack",        "attackSpRapid"},
}};

}  // namespace

// Hands out a view of the table, not a copy: the span holds a pointer to the first row and the
// length 77 taken from the array type. The array is a constexpr object with static storage, so the
// view stays valid until the program ends, nobody has to free it, and it can be read even while
// other files' globals are being initialised. Rows come in table order and are const. The unnamed
// namespace hides the array from other files, which leaves this function as their way to it.
std::span<const SkillEffectSprite> skillEffectSprites() { return kSkillEffects; }

}  // namespace numeria
