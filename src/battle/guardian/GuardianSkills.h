// GuardianSkills: every species' special skill, as the two tables of its kinds.
//
// Instant skills act at once or after a fraction of a second and empty the SP gauge:
// heals (a flat amount or a share of the guardian's full HP, shown whole in the heal
// box even when the cap cuts it), the immunity shields (the guardian blocks every hit
// until the shield's picture ends), and the delayed hits (d = the guardian's attack
// times the row's share, rounded up; two bites and a claw may kill outright on a low
// roll), which land after their delay.
//
// Effect skills leave the gauge full and raise their flag; the gauge then drains one
// SP a second, and when it shows less than 1 the skill ends: its change is undone and
// its picture hidden, or its finishing effect plays and a finishing hit of the
// guardian's attack times the row's multiplier lands after its delay.
//
// A species without a row (12, 13 and 15, whose catalogue skills are named as effects)
// fires the default skill: a green laser of three times its attack, at once.
//
// The rows are in GuardianSkillTable.cpp; the dispatch is Calculate's
// (CalculateSkills.cpp), the gauge MainSummonSp's.
#pragma once

#include <span>
#include <string_view>

#include "battle/guardian/SkillEffects.h"

namespace numeria {

enum class InstantKind { Heal, Shield, DelayedHit };

struct InstantSkill {
    int firstSpecies, lastSpecies;
    std::string_view skill;
    InstantKind kind;
    SpSelector selector;     // None where the skill has no selector of its own
    SpShow show;
    std::string_view sound;  // the scene's sound element
    int flat;                // heal: a flat amount
    float share;             // heal: of the full HP; hit: of the attack
    float seconds;           // shield: how long it lasts; hit: its delay
    int outrightBelow;       // hit: a roll r in [1, 101) below this kills outright; 0: never
};

// The effect skills' flags, in the order the gauge drains them.
enum class EffectFlag {
    BinaryTerritory, Blazon, BunDarkBone, OceanStorm, RegenSpore, GigantShuriken, TurtleShell, NeedleArmor,
    SpiderWeb, Poison,
};
inline constexpr int kEffectFlagCount = 10;

// What an effect skill changes while it lasts; the end undoes it.
enum class EffectChange {
    Attack,           // the attack raised by `amount` (a factor; above 10 a flat bonus)
    Defence,          // received hits cut by `amount` (the defence factor 1 - amount)
    ReturnDamage,     // `amount` of each received hit goes back to the enemy
    Regeneration,     // `amount` HP every 2 s
    RegenerationShare,// the full HP times `amount`, rounded up, every 2 s
    Poison,           // a tick of the attack times `amount` on the enemy every 2 s
    SlowEnemy,        // the enemy fighting now attacks `amount` seconds slower
    BinaryQuestions,  // questions of 0 and 1 only, answer damage doubled
    BoneHits,         // a bone hit of half the attack at every even SP while draining
};

enum class EffectEnd { HideAura, HideAuraEnemy, HideDefence, Finisher };

struct EffectSkill {
    int firstSpecies, lastSpecies;
    std::string_view skill;
    EffectFlag flag;
    SpSelector selector;
    SpShow show;
    EffectChange change;
    double amount;
    bool specialForm;        // the guardian takes its special form while it lasts
    std::string_view sound;
    EffectEnd end;
    SpSelector endSelector;  // the finishing effect's pictures (Finisher only)
    SpShow endShow;
    float finisher;          // the finishing hit: the attack times this
    float finisherDelay;     // seconds after the end
    bool windDie;            // the finishing wave's sound
};

// A heal's amount on a guardian of `maxHp`: the flat amount, or the share rounded up.
int skillHealAmount(const InstantSkill& skill, int maxHp);
// A delayed hit's damage: the outright kill when `roll` is below the row's bound, else
// the attack times the share, rounded up. `roll` is drawn only for rows with a bound.
int skillHitDamage(const InstantSkill& skill, int atk, int roll);

std::span<const InstantSkill> instantSkills();
std::span<const EffectSkill> effectSkills();
const InstantSkill* instantSkillOf(int speciesId);
const EffectSkill* effectSkillOf(int speciesId);

// The default skill: the green laser.
inline constexpr float kDefaultSkillShare = 3.0f;
inline constexpr int kOutrightDamage = 99999;
// Regeneration and poison tick every 2 s.
inline constexpr float kEffectTickSeconds = 2.0f;
// A bone hit: half the attack, 0.5 s after its laser.
inline constexpr float kBoneHitShare = 0.5f;
inline constexpr float kBoneHitDelay = 0.5f;

}  // namespace numeria
