// MainSummonSp: the guardian's SP gauge, which charges towards its skill, and the effect
// skills that drain it.
//
// While it charges (startCounter, one of the battle's three clocks) the gauge gains one
// SP a second of running battle: SPcounter counts the seconds, and the guardian's
// currentSp shows them rounded to the nearest whole number, halves to the even one, in
// the text "SP:7/25" and the SP bar. When currentSp reaches the skill's cost the gauge
// stops itself and shows the meter and the skill button (showSPFull): it fills in about
// cost - 0.5 s of running battle.
//
// A cost of 0 or below (enough SP cuts make it so) is a gauge that is always full: it
// never charges, shows 0 SP, stands full on the bar, and shows the button at its first
// charging frame. It is never divided by.
//
// An effect skill (GuardianSkills.h) leaves the gauge full and raises its flag (at most
// one is on, as only a full gauge fires a skill). While a flag is on the gauge drains
// one SP a second, whether or not the battle runs; when it shows less than 1 the skill
// ends (its change undone, its picture hidden or its finishing effect and hit started)
// and the gauge charges again from 0. An effect thus lasts about cost - 1 s. "Bun Dark
// Bone" fires a bone hit at every even SP from its cost down to 2; the regeneration and
// the poison tick every 2 s while their flag is on.
//
// "Spider Web" slows the enemy fighting when it is cast, and its end speeds up only that
// enemy again: an enemy that came on meanwhile keeps its own speed (lowered, a fast one
// could reach 0 and never attack again).
//
// cancelAllSkill ends everything at the battle's end or the guardian's fall, and hides
// the meter and the skill button with it, so no skill is used after the battle.
#pragma once

#include "battle/GuardianSkills.h"
#include "engine/Component.h"

namespace numeria {

class AttackGuardianSpecial;
class Calculate;
class Element;
class HealBoxGuardian;
class MainEnemy;
class MainSummon;
class SoundSource;

class MainSummonSp : public Component {
public:
    float SPcounter = 0.0f;      // the charge in seconds
    bool startCounter = false;   // the gauge charges
    bool BinaryTeritoryActive = false, BlazonActive = false, regenSporeActive = false, gigantShurikenActive = false,
         turtleShellActive = false, needleArmorActive = false, spiderWebActive = false, poisonActive = false,
         oceanStormActive = false, BunDarkBoneActive = false;
    int bunbonecount = 0;        // the last SP at which a bone hit fired; 0 when none
    Element* spText = nullptr;          // its own text
    Element* spMeter = nullptr;         // the gauge-full marker
    Element* useSkillButton = nullptr;  // the skill button
    MainSummon* mainSummon = nullptr;
    MainEnemy* mainEnemy = nullptr;
    AttackGuardianSpecial* attackGuardianSpecial = nullptr;
    Calculate* calculate = nullptr;
    HealBoxGuardian* healBoxGuardian = nullptr;
    SoundSource* soundLaserMini = nullptr;  // a bone hit
    SoundSource* soundWindDie = nullptr;    // a finishing wave
    SoundSource* soundHeal = nullptr;       // a regeneration tick

    void Start() override;
    void Update() override;

    // True while an effect skill drains the gauge.
    bool isEffectActive() const;
    bool& flag(EffectFlag which);

    void showSPFull();
    void hideSPFull();
    void setCharging(bool charges) { startCounter = charges; }
    // The charge from 0 again, charging (after a skill, a revive); the guardian's SP is
    // the caller's.
    void restartCharge() {
        SPcounter = 0;
        startCounter = true;
    }
    // The gauge full at once (the skill tutorial's press).
    void fillAtOnce();
    // Starts an effect skill: its flag, its change and its repeating routine. The
    // pictures and the sound are the caller's.
    void startEffect(const EffectSkill& skill);
    // Ends every skill: SP 0, the attack and the guardian's picture back, the aura and the
    // backdrop hidden, every effect off, the meter and the button hidden, and the
    // guardian's HP to 0 (the battle is over when this runs).
    void cancelAllSkill();

private:
    const EffectSkill* activeEffect = nullptr;  // the effect skill draining the gauge
    int webbedEnemy = 0;                         // the enemy slot the web slowed; 0 for none

    void showCharge();
    void drainStep(EffectFlag which);
    void endEffect(const EffectSkill& skill);
    void boneStep();
    Routine finishingHit(float delay, float multiplier);
    Routine regeneration(EffectFlag which, int flatAmount, float share);
    Routine poison(float multiplier);
};

}  // namespace numeria
