// The strike specials: the scene parts of each kind of strike, then each strike with the
// pictures it puts on its kind's holders (in the holders' order), the seconds its effect
// shows and its raw damage on the guardian.
#include <array>

#include "battle/enemies/EnemySpecials.h"

namespace numeria {
namespace {

// Animators and holders are separate lists and need not run in parallel: bite names its effect
// last among the animators but first among the holders. The holder order is the one that counts
// for pictures, because the strike routine puts sprites[i] on holders[i]. Unused places stay empty
// and are skipped there.
constexpr std::array<EnemyStrikeKind, 4> kKinds{{
    // kind    object         flag         sound               animators                                                              holders
    {"rapid", "RapidAttack", "FireRapid", "RapidAttackSound", {"SpRapid"},                                                            {"ShowEnemyAttackSpRapid"}},
    {"claw",  "ClawAttack",  "FireClaw",  "SlashAttackSound", {"SpClawRight", "SpClawLeft", "SpClawEffectRight", "SpClawEffectLeft"}, {"ShowEnemyAttackSpClawRight", "ShowEnemyAttackSpClawLeft", "ShowEnemyAttackSpClawEffectRight", "ShowEnemyAttackSpClawEffectLeft"}},
    {"bite",  "BiteAttack",  "FireBite",  "BiteAttackSound",  {"SpBiteUp", "SpBiteDown", "SpBiteEffect"},                            {"ShowEnemyAttackSpBiteEffect", "ShowEnemyAttackSpBiteUp", "ShowEnemyAttackSpBiteDown"}},
    {"paw",   "PawAttack",   "FirePaw",   "PawAttackSound",   {"SpPaw"},                                                              {}},
}};

// Pictures follow the holder order of the row's kind, so enemySpBiteTyrano lists effect, up, down.
// For a claw the order is right, left, effect right, effect left. The paw has no holders and
// therefore no pictures. The kind text must equal a row of kKinds, or the strike ends without a
// hit. Tracing enemySpRapidRhino: RapidAttack shows for 0.9 s, is hidden, and then 30 damage is
// dealt.
constexpr std::array<EnemyStrike, 7> kStrikes{{
    // special                 kind     pictures                                                                                                          shown  damage
    {"enemySpPaw",             "paw",   {},                                                                                                               0.6f,   15},
    {"enemySpRapidRhino",      "rapid", {"attackSpRapidRhino"},                                                                                           0.9f,   30},
    {"enemySpBiteSnake",       "bite",  {"attackSpBiteEffectSnake", "attackSpBiteSnake", "attackSpBiteSnake"},                                            0.6f,   40},
    {"enemySpClawCrab",        "claw",  {"attackSpClawCrab", "attackSpClawCrab", "attackSpClawEffectCrab", "attackSpClawEffectCrab"},                     0.8f,   60},
    {"enemySpRapidTricera",    "rapid", {"attackSpRapidTricera"},                                                                                         0.9f,   75},
    {"enemySpClawSlamander",   "claw",  {"attackSpClawSalamander", "attackSpClawSalamander", "attackSpClawEffectMole", "attackSpClawEffectMole"},         0.8f,  100},
    {"enemySpBiteTyrano",      "bite",  {"attackSpBiteEffectTyrano", "attackSpBiteTyranoUp", "attackSpBiteTyranoDown"},                                   0.6f,  140},
}};

}  // namespace

std::span<const EnemyStrikeKind> enemyStrikeKindTable() { return kKinds; }
std::span<const EnemyStrike> enemyStrikeTable() { return kStrikes; }

// Returns a pointer into the static table, which stays valid across the waits of the routine that
// holds it.
const EnemyStrikeKind* strikeKindOf(std::string_view kind) {
    for (const EnemyStrikeKind& row : kKinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

// Null is an ordinary answer here: it tells startSpecialAttack that the name is not a strike, as
// with "enemySpHealL", and that the other routines should be tried.
const EnemyStrike* strikeOf(std::string_view attack) {
    for (const EnemyStrike& row : kStrikes)
        if (row.attack == attack) return &row;
    return nullptr;
}

}  // namespace numeria
