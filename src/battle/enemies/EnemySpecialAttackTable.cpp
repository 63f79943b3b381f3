// The third enemy's special attack by its enemy key, one key a row, families of four
// operators together.
#include <array>

#include "battle/enemies/EnemySpecialAttacks.h"

namespace numeria {
namespace {

// The attack column is a join key: startSpecialAttack looks the text up among the strikes first
// and then compares it with the names of the other routines. A name that matches neither starts
// nothing and reports nothing, so a rename has to be made here and there together;
// enemySpClawSlamander, for example, is spelled the same in the strike table. The size 53 is
// written out: a further row needs a higher number to compile, while a number too high would add
// empty rows. The cat has rows for plus and minus only, so "multiCat" finds no attack.
constexpr std::array<EnemySpecialAttack, 53> kSpecialAttacks{{
    // enemy key             special attack
    {"plusRhino",           "enemySpRapidRhino"},
    {"minusRhino",          "enemySpRapidRhino"},
    {"multiRhino",          "enemySpRapidRhino"},
    {"divideRhino",         "enemySpRapidRhino"},
    {"plusTree",            "enemySpHealL"},
    {"minusTree",           "enemySpHealL"},
    {"multiTree",           "enemySpHealL"},
    {"divideTree",          "enemySpHealL"},
    {"plusCrab",            "enemySpClawCrab"},
    {"minusCrab",           "enemySpClawCrab"},
    {"multiCrab",           "enemySpClawCrab"},
    {"divideCrab",          "enemySpClawCrab"},
    {"plusBigRock",         "enemySpAuraStone"},
    {"minusBigRock",        "enemySpAuraStone"},
    {"multiBigRock",        "enemySpAuraStone"},
    {"divideBigRock",       "enemySpAuraStone"},
    {"plusScorpion",        "enemySpAuraEnemyPoison"},
    {"minusScorpion",       "enemySpAuraEnemyPoison"},
    {"multiScorpion",       "enemySpAuraEnemyPoison"},
    {"divideScorpion",      "enemySpAuraEnemyPoison"},
    {"plusBigRobot",        "enemySpAuraBigRobot"},
    {"minusBigRobot",       "enemySpAuraBigRobot"},
    {"multiBigRobot",       "enemySpAuraBigRobot"},
    {"divideBigRobot",      "enemySpAuraBigRobot"},
    {"legendBun",           "enemySpAuraBun"},
    {"legendMultiDragon",   "enemySpAuraBlazon"},
    {"plusCat",             "enemySpPaw"},
    {"minusCat",            "enemySpPaw"},
    {"plusSnake",           "enemySpBiteSnake"},
    {"minusSnake",          "enemySpBiteSnake"},
    {"multiSnake",          "enemySpBiteSnake"},
    {"divideSnake",         "enemySpBiteSnake"},
    {"plusTurtle",          "enemySpAuraShell"},
    {"minusTurtle",         "enemySpAuraShell"},
    {"multiTurtle",         "enemySpAuraShell"},
    {"divideTurtle",        "enemySpAuraShell"},
    {"plusTricera",         "enemySpRapidTricera"},
    {"minusTricera",        "enemySpRapidTricera"},
    {"multiTricera",        "enemySpRapidTricera"},
    {"divideTricera",       "enemySpRapidTricera"},
    {"plusSalamander",      "enemySpClawSlamander"},
    {"minusSalamander",     "enemySpClawSlamander"},
    {"multiSalamander",     "enemySpClawSlamander"},
    {"divideSalamander",    "enemySpClawSlamander"},
    {"plusTyrano",          "enemySpBiteTyrano"},
    {"minusTyrano",         "enemySpBiteTyrano"},
    {"multiTyrano",         "enemySpBiteTyrano"},
    {"divideTyrano",        "enemySpBiteTyrano"},
    {"plusCalcu",           "enemySpImuneDefence"},
    {"minusCalcu",          "enemySpImuneDefence"},
    {"multiCalcu",          "enemySpImuneDefence"},
    {"divideCalcu",         "enemySpImuneDefence"},
    {"supremeCalcu",        "enemySpImuneSupremeDefence"},
}};

}  // namespace

// The span looks into the static table itself, so it stays valid for the whole run and copies
// nothing.
std::span<const EnemySpecialAttack> enemySpecialAttackTable() { return kSpecialAttacks; }

// Scans from the top and returns the first match, so a second row with the same key would have no
// effect. "plusCrab" gives "enemySpClawCrab", which strikeOf then resolves to a claw strike with
// 60 damage.
std::string_view specialAttackFor(std::string_view enemyKey) {
    for (const EnemySpecialAttack& row : kSpecialAttacks)
        if (row.key == enemyKey) return row.attack;
    // An empty name matches no branch in startSpecialAttack, so the enemy simply goes on without a
    // special.
    return {};
}

}  // namespace numeria
