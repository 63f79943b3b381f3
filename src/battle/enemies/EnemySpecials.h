// EnemySpecials: what the last enemy's special attack shows and does.
//
// Once a battle the last enemy, hit down to half its HP or less, starts the special of
// its enemy key (EnemySpecialAttacks.h). The specials are timed routines of MainEnemy
// (EnemySpecials.cpp); nothing cancels them once started, not the exit popup, not the
// enemy's fall, not the battle's end. Four kinds:
//
//   - strikes (rapid, claw, bite, paw): 0.5 s, then the effect shows for its time, then
//     a fixed hit of kind "skill" on the guardian. The strikes are two tables here: the
//     scene parts of each kind, and each strike's pictures, time and damage
//     (EnemySpecialStrikeTable.cpp);
//   - the heal (+75 HP, no cap) and the two immunity shields (10 s and 20 s);
//   - the auras, which stay to the battle's end: a defence aura lowers what right
//     answers deal (damageReduce), an attack aura raises the enemy's normal attack; the
//     two legendary ones show at once and end in a heavy strike, the dragon's also in a
//     regeneration of 40 HP every 4 s;
//   - the poison aura: 15 on the guardian every 2 s for 40 s.
// The poison and the regeneration are the only steps that look at the battle clock:
// a step that finds it stopped ends them for good (the regeneration still heals that
// once). Everything else lands whenever its wait is over; a hit on the guardian while
// the clock stands shows its number but takes no HP (Calculate), and a heal after the
// last enemy's fall still changes the number shown for it.
//
// HealBoxEnemy flashes a heal's number over the enemy for 0.8 s.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/Component.h"

namespace numeria {

class Animator;
class Element;

// The scene parts one kind of strike plays on. Names are element names in the battle
// scene (EnemySpecialsScene.cpp); holders are picture-holder roles; "" = unused.
struct EnemyStrikeKind {
    std::string_view kind;                     // "rapid", "claw", "bite", "paw"
    std::string_view object;                   // the effect object shown during the strike
    std::string_view flag;                     // the animations' boolean
    std::string_view sound;
    std::array<std::string_view, 4> animators;
    std::array<std::string_view, 4> holders;   // the pictures a strike puts on, in order
};

// One strike special: its kind, the picture for each of the kind's holders, the time
// the effect shows, and the raw damage handed to the damage rules.
struct EnemyStrike {
    std::string_view attack;                   // as in the enemy key table
    std::string_view kind;
    std::array<std::string_view, 4> sprites;   // one per holder of the kind
    float strikeWait;                          // seconds the effect shows
    int damage;
};

std::span<const EnemyStrikeKind> enemyStrikeKindTable();
std::span<const EnemyStrike> enemyStrikeTable();
const EnemyStrikeKind* strikeKindOf(std::string_view kind);
const EnemyStrike* strikeOf(std::string_view attack);

// Timings and amounts of the other specials.
namespace enemy_special {
inline constexpr float kLeadIn = 0.5f;             // before every special but the legendary auras
inline constexpr int kHeal = 75;
inline constexpr float kHealShown = 2.0f;
inline constexpr float kImmune = 10.0f;
inline constexpr float kSupremeImmune = 20.0f;
inline constexpr float kLegendStrikeDelay = 1.0f;  // from the legendary aura to its strike
inline constexpr float kWaveShown = 0.6f;
inline constexpr int kWaveDamage = 200;
inline constexpr float kRainShown = 1.0f;
inline constexpr int kRainDamage = 120;
inline constexpr int kRegenAmount = 40;
inline constexpr int kRegenEvery = 4;              // seconds
inline constexpr int kPoisonAmount = 15;
inline constexpr int kPoisonEvery = 2;             // seconds
inline constexpr int kPoisonDuration = 40;         // seconds
inline constexpr float kShellReduce = 0.5f;
inline constexpr float kStoneReduce = 0.3f;
inline constexpr float kRobotAndBunRaise = 1.5f;
inline constexpr float kBlazonRaise = 1.2f;
}  // namespace enemy_special

class HealBoxEnemy : public Component {
public:
    static constexpr float kShown = 0.8f;

    Element* objectDisable = nullptr;  // the box: its own element
    Element* healEnemyText = nullptr;  // "HealEnemyText"
    Animator* animatorHealBox = nullptr;

    void Start() override;
    void show(int heal);

private:
    Routine waitHideBox();
};

}  // namespace numeria
