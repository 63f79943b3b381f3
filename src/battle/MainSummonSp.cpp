/*
 * Runs the SP gauge and the effect skills on one float, SPcounter, which Update raises while
 * charging and lowers while an effect flag is on. The guardian's currentSp is the rounded copy
 * that the text, the bar and the full and empty tests use. startEffect raises a flag and applies
 * the skill's change, drainStep notices the gauge running out, and endEffect undoes the change
 * before charging resumes. Regeneration and poison run as separate routines that stop by finding
 * their flag lowered. cancelAllSkill cuts through all of this at once.
 */
#include "battle/MainSummonSp.h"

#include <string>

#include "battle/AttackGuardianSpecial.h"
#include "battle/BattleNumbers.h"
#include "battle/Calculate.h"
#include "battle/GuardianParts.h"
#include "battle/MainEnemy.h"
#include "battle/MainSummon.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"

namespace numeria {
namespace {

// Besides the order in which Update checks the flags, this is the list that Start and
// cancelAllSkill clear. An effect left out of it would neither drain nor be reset.
constexpr EffectFlag kDrainOrder[] = {
    EffectFlag::BinaryTerritory, EffectFlag::Blazon,        EffectFlag::BunDarkBone, EffectFlag::OceanStorm,
    EffectFlag::RegenSpore,      EffectFlag::GigantShuriken, EffectFlag::TurtleShell, EffectFlag::NeedleArmor,
    EffectFlag::SpiderWeb,       EffectFlag::Poison,
};

}  // namespace

void MainSummonSp::Start() {
    for (const EffectFlag f : kDrainOrder) flag(f) = false;
    SPcounter = 0;
    startCounter = false;
    bunbonecount = 0;
    activeEffect = nullptr;
    webbedEnemy = 0;
    Scene& s = scene();
    // This component sits on the SP text itself, so its own element is the text that showCharge
    // writes.
    spText = &element();
    spMeter = s.find("SpMeter");
    useSkillButton = s.find("ButtonUseSkill");
    mainSummon = s.findObjectOfType<MainSummon>();
    mainEnemy = s.findObjectOfType<MainEnemy>();
    attackGuardianSpecial = s.findObjectOfType<AttackGuardianSpecial>();
    calculate = s.findObjectOfType<Calculate>();
    healBoxGuardian = s.findObjectOfType<HealBoxGuardian>();
    soundLaserMini = soundOf(s, "SoundLaserMini");
    soundWindDie = soundOf(s, "SoundWindDie");
    soundHeal = soundOf(s, "SoundHeal");
    hideSPFull();
}

// Returns a reference so the same call can read, raise or lower the flag. A new effect needs a
// case here, an entry in kDrainOrder and a term in isEffectActive.
bool& MainSummonSp::flag(EffectFlag which) {
    switch (which) {
        case EffectFlag::BinaryTerritory: return BinaryTeritoryActive;
        case EffectFlag::Blazon: return BlazonActive;
        case EffectFlag::BunDarkBone: return BunDarkBoneActive;
        case EffectFlag::OceanStorm: return oceanStormActive;
        case EffectFlag::RegenSpore: return regenSporeActive;
        case EffectFlag::GigantShuriken: return gigantShurikenActive;
        case EffectFlag::TurtleShell: return turtleShellActive;
        case EffectFlag::NeedleArmor: return needleArmorActive;
        case EffectFlag::SpiderWeb: return spiderWebActive;
        case EffectFlag::Poison: return poisonActive;
    }
    return poisonActive;
}

// Reads the members directly because flag() is not const and cannot be called from here.
bool MainSummonSp::isEffectActive() const {
    return BinaryTeritoryActive || BlazonActive || regenSporeActive || gigantShurikenActive || turtleShellActive ||
           needleArmorActive || spiderWebActive || poisonActive || oceanStormActive || BunDarkBoneActive;
}

// Charging comes before draining, so when a drain ends and sets startCounter, the new charge
// begins on the next frame. Nothing runs without the guardian, which is why the private steps
// below use mainSummon unchecked.
void MainSummonSp::Update() {
    if (!mainSummon) return;
    if (startCounter) {
        if (mainSummon->sp > 0) {
            SPcounter += Time::deltaTime();
            mainSummon->showChargedSp(roundHalfEven(SPcounter));
        } else {
            SPcounter = 0;
            mainSummon->emptySp();
        }
        // Drawn before the full test, so the frame that stops the charge already shows the full
        // gauge.
        showCharge();
        if (mainSummon->isSpFull()) {
            // SPcounter stays where the rounding reached the cost, just above 24.5 for a cost of
            // 25, and an effect drains from there.
            startCounter = false;
            showSPFull();
        }
    }
    for (const EffectFlag f : kDrainOrder)
        if (flag(f)) drainStep(f);
}

// Sets the numbers only and leaves the drawing and the button alone. If the gauge is charging, the
// next Update draws it, finds it full and shows the button.
void MainSummonSp::fillAtOnce() {
    if (!mainSummon) return;
    SPcounter = static_cast<float>(mainSummon->sp);
    mainSummon->showChargedSp(mainSummon->sp);
}

void MainSummonSp::drainStep(EffectFlag which) {
    SPcounter -= Time::deltaTime();
    mainSummon->showChargedSp(roundHalfEven(SPcounter));
    showCharge();
    // Has to follow showChargedSp, because boneStep decides by the SP shown in this frame.
    if (which == EffectFlag::BunDarkBone) boneStep();
    // Half an SP rounds to 0, so the effect ends when SPcounter reaches 0.5. From 24.5 that takes
    // about 24 seconds for a cost of 25.
    if (mainSummon->currentSp >= 1) return;
    // The skill's change is undone only if the active skill owns this flag. activeEffect is
    // cleared last, after endEffect has finished using it.
    if (activeEffect && activeEffect->flag == which) endEffect(*activeEffect);
    startCounter = true;
    flag(which) = false;
    // Drops what is left of the drain, up to half a second or slightly below zero, so the next
    // charge starts from exactly 0.
    SPcounter = 0;
    activeEffect = nullptr;
}

// Many frames show the same SP, so bunbonecount remembers the last even value handled and lets
// each one fire once. Draining from 7 fires at 6, 4 and 2; at 0 the value is only recorded, since
// the effect ends there.
void MainSummonSp::boneStep() {
    const int sp = mainSummon->currentSp;
    if (sp % 2 != 0 || sp == bunbonecount) return;
    if (sp > 0) {
        if (attackGuardianSpecial) attackGuardianSpecial->show(SpShow::FireLaserBun);
        startRoutine(finishingHit(kBoneHitDelay, kBoneHitShare));
        play(soundLaserMini);
    }
    bunbonecount = sp;
}

// A negative cost is written as 0, so a cost of -2 reads "SP:0/0". The bar is redrawn in the same
// call to keep it in step with the text.
void MainSummonSp::showCharge() {
    const int cost = mainSummon->sp > 0 ? mainSummon->sp : 0;
    std::string& text = spText->txt().value;
    text = "SP:";
    text += std::to_string(mainSummon->currentSp);
    text += '/';
    text += std::to_string(cost);
    mainSummon->setCurrentSP();
}

void MainSummonSp::showSPFull() {
    if (spMeter) spMeter->setShown(true);
    if (useSkillButton) useSkillButton->setShown(true);
}

void MainSummonSp::hideSPFull() {
    if (spMeter) spMeter->setShown(false);
    if (useSkillButton) useSkillButton->setShown(false);
}

// [SECTION] Effect skills

void MainSummonSp::startEffect(const EffectSkill& skill) {
    // Keeps a pointer and not a copy, so the skill passed in must outlive the whole effect.
    activeEffect = &skill;
    flag(skill.flag) = true;
    if (!mainSummon) return;
    if (skill.specialForm) mainSummon->GuardianChangeSpecialForm();
    switch (skill.change) {
        case EffectChange::Attack: mainSummon->setBaseATKSkillEffect(skill.amount); break;
        case EffectChange::Defence: mainSummon->setBaseDefenceSkillEffect(skill.amount); break;
        case EffectChange::ReturnDamage: mainSummon->setReturnDamageSkillEffect(skill.amount); break;
        case EffectChange::Regeneration:
            // The two regeneration kinds share one routine: a flat amount above 0 is used as it
            // is, and 0 tells it to work from the share of maximum HP.
            startRoutine(regeneration(skill.flag, static_cast<int>(skill.amount), 0.0f));
            break;
        case EffectChange::RegenerationShare:
            startRoutine(regeneration(skill.flag, 0, static_cast<float>(skill.amount)));
            break;
        case EffectChange::Poison: startRoutine(poison(static_cast<float>(skill.amount))); break;
        case EffectChange::SlowEnemy:
            if (mainEnemy) {
                mainEnemy->changeSpeed(static_cast<int>(skill.amount));
                // Remembers which enemy was slowed, for endEffect to compare with the one fighting
                // when the web ends.
                webbedEnemy = mainEnemy->enemySeq;
            }
            break;
        case EffectChange::BinaryQuestions:  // the questions and the doubling read the flag
        case EffectChange::BoneHits: break;  // the drain fires them
    }
}

void MainSummonSp::endEffect(const EffectSkill& skill) {
    switch (skill.end) {
        case EffectEnd::HideAura:
            if (attackGuardianSpecial) attackGuardianSpecial->hide(SpHide::Aura);
            break;
        case EffectEnd::HideAuraEnemy:
            if (attackGuardianSpecial) attackGuardianSpecial->hide(SpHide::AuraEnemy);
            break;
        case EffectEnd::HideDefence:
            if (attackGuardianSpecial) attackGuardianSpecial->hide(SpHide::Defence);
            break;
        case EffectEnd::Finisher:
            if (attackGuardianSpecial) {
                // The selector is set before the show call, so the finishing picture starts with
                // its selection already made.
                if (skill.endSelector != SpSelector::None) attackGuardianSpecial->select(skill.endSelector);
                attackGuardianSpecial->show(skill.endShow);
            }
            break;
    }
    switch (skill.change) {
        // The neutral values differ by setter: attack takes a multiplier, so 1 restores it, while
        // defence takes a reduction, so 0 brings def back to 1.0.
        case EffectChange::Attack: mainSummon->setBaseATKSkillEffect(1); break;
        case EffectChange::Defence: mainSummon->setBaseDefenceSkillEffect(0); break;
        case EffectChange::ReturnDamage: mainSummon->setReturnDamageSkillEffect(0); break;
        case EffectChange::SlowEnemy:
            // Only the enemy the web slowed is sped up again.
            if (mainEnemy && webbedEnemy == mainEnemy->enemySeq) mainEnemy->changeSpeed(-static_cast<int>(skill.amount));
            webbedEnemy = 0;
            break;
        // Regeneration and poison need no undoing here, because their routines stop once drainStep
        // has lowered the flag.
        default: break;
    }
    // A finisher keeps the special form until its delayed hit, after which finishingHit reverts
    // it. Any other skill with a special form reverts at once.
    if (skill.end == EffectEnd::Finisher) {
        startRoutine(finishingHit(skill.finisherDelay, skill.finisher));
        if (skill.windDie) play(soundWindDie);
    } else if (skill.specialForm) {
        mainSummon->GuardianRevertSpecialForm();
    }
    if (skill.change == EffectChange::BoneHits) bunbonecount = 0;
}

// Serves both the finishers and the bone hits. The partners are tested after the wait, when they
// are used.
Routine MainSummonSp::finishingHit(float delay, float multiplier) {
    co_await wait(delay);
    if (calculate) calculate->GuardianSkillDamage(multiplier);
    if (mainSummon) mainSummon->GuardianRevertSpecialForm();
}

Routine MainSummonSp::regeneration(EffectFlag which, int flatAmount, float share) {
    while (true) {
        // Worked out anew before each wait, so a change of maximum HP counts from the following
        // tick. The first healing comes one full tick after the cast.
        const int amount = flatAmount > 0 ? flatAmount : ceilProduct(mainSummon ? mainSummon->hp : 0, share);
        co_await wait(kEffectTickSeconds);
        // Read after the wait, as the skill may have ended meanwhile, and kept in a local so the
        // whole tick acts on one answer.
        const bool on = flag(which);
        if (mainSummon) {
            // A tick after the skill's end heals nothing but still caps the HP and
            // redraws the bar.
            mainSummon->heal(on ? amount : 0);
            if (on) {
                if (healBoxGuardian) healBoxGuardian->show(amount);
                play(soundHeal);
            }
            mainSummon->setCurrentHP();
        }
        if (!on) co_return;
    }
}

Routine MainSummonSp::poison(float multiplier) {
    while (true) {
        co_await wait(kEffectTickSeconds);
        // Tested between the wait and the damage, so a tick that falls after the skill's end deals
        // nothing.
        if (!poisonActive) co_return;
        if (calculate) calculate->ContinousTimeDamage(multiplier);
    }
}

// Lowers the flags without going through endEffect, so no finishing hit is started by the cancel.
// Running regeneration and poison routines see their flag down at their next tick and stop by
// themselves.
void MainSummonSp::cancelAllSkill() {
    SPcounter = 0;
    for (const EffectFlag f : kDrainOrder) flag(f) = false;
    activeEffect = nullptr;
    webbedEnemy = 0;
    // A full gauge's button would otherwise stay up over the result popup.
    hideSPFull();
    if (attackGuardianSpecial) {
        attackGuardianSpecial->hide(SpHide::Aura);
        attackGuardianSpecial->hide(SpHide::ZeroOne);
    }
    if (!mainSummon) return;
    mainSummon->emptySp();
    // Since endEffect is bypassed, the attack and the picture are restored here directly,
    // whichever skill was on. Both calls are harmless when none was.
    mainSummon->setBaseATKSkillEffect(1);
    mainSummon->GuardianRevertSpecialForm();
    mainSummon->setCurrentHPZero();
}

}  // namespace numeria
