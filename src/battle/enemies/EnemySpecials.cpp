// The last enemy's special attacks, as routines of MainEnemy, and the heal number over
// the enemy. The scene parts are reached by element name when a step uses them
// (EnemySpecialsScene.cpp builds them); a missing part is skipped, as everywhere in the
// battle, and a test checks that every name used here is built.
#include <string>

#include "battle/hits/BattleNumbers.h"
#include "battle/question/Calculate.h"
#include "battle/question/CounterTime.h"
#include "battle/enemies/EnemyParts.h"
#include "battle/enemies/EnemySpecialAttacks.h"
#include "battle/enemies/EnemySpecials.h"
#include "battle/enemies/MainEnemy.h"
#include "battle/enemies/ShowMonsterEngine.h"
#include "engine/Element.h"
#include "engine/PictureHolder.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"

namespace numeria {
namespace {

using namespace enemy_special;

// The six rising pictures have two sets of names: these for the animators, and
// ShowEnemyAttackSpAuraUp1 to 6 for the holders.
constexpr const char* kAuraRising[] = {"AuraUp", "AuraUpLarge", "AuraUpSmall", "AuraUp2", "AuraUpLarge2", "AuraUpSmall2"};

}  // namespace

// [SECTION] Scene parts

void MainEnemy::setPartShown(std::string_view name, bool shown) {
    if (Element* e = scene().find(name)) e->setShown(shown);
}

void MainEnemy::setPartFlag(std::string_view name, std::string_view flag, bool on) {
    if (Element* e = scene().find(name)) e->anim().setBool(flag, on);
}

void MainEnemy::playPart(std::string_view name) { play(soundOf(scene(), name)); }

// Box and damage are independent, so a missing box does not cancel the damage. The strikes, wave
// and rain all land through here.
void MainEnemy::specialHit(int damage) {
    if (damageReceivedBoxSp) damageReceivedBoxSp->show();
    if (calculate) calculate->calculateReceiveDamage(damage, "skill");
}

// No call refreshes the HP text, because MainEnemyHP::Update rereads currentHP every frame.
void MainEnemy::healBy(int amount) {
    if (healBoxEnemy) healBoxEnemy->show(amount);
    currentHP += amount;  // no cap: a heal may lift the enemy above its full HP
}

// Overwrites atk itself, so a second raise would build on the first, and no step here restores the
// old value.
void MainEnemy::raiseAttack(float factor) { atk = ceilProduct(atk, factor); }

// [SECTION] Which special starts

void MainEnemy::startSpecialAttack(std::string_view key) {
    // The looked-up name is stored even when empty, so it replaces whatever was there before.
    specialAttack = specialAttackFor(key);
    // The two legendary enemies change form, and their normal attack picture with it, before their
    // routine starts. Blows after this point therefore use the special picture.
    if (key == "legendBun") {
        if (showMonsterEngine) showMonsterEngine->setBunSPForm();
        for (Element* bone : {bunBone1, bunBone2})
            if (bone) bone->img().sprite = "attackNormal_bun_sp";
        if (attackEnemyNormal) attackEnemyNormal->setSprite("attackNormal_bun_sp");
    } else if (key == "legendMultiDragon") {
        if (showMonsterEngine) showMonsterEngine->setBlazonSPForm();
        if (attackEnemyNormal) attackEnemyNormal->setSprite("attackNormal_blazon_sp");
    }

    const std::string_view attack = specialAttack;
    // Strikes come first because they share one routine driven by table data; a new strike needs
    // only a table row, while any other special needs its own branch below. The routine keeps the
    // pointer across its waits, which works because the row is static.
    if (const EnemyStrike* strike = strikeOf(attack)) startRoutine(enemySpStrike(strike));
    else if (attack == "enemySpHealL") startRoutine(enemySpHealL());
    else if (attack == "enemySpImuneDefence") startRoutine(enemySpImune(kImmune));
    else if (attack == "enemySpImuneSupremeDefence") startRoutine(enemySpImune(kSupremeImmune));
    else if (attack == "enemySpAuraShell") startRoutine(enemySpAuraDefence("AuraBgDarkGreen", "AuraUpShellGreen", kShellReduce));
    else if (attack == "enemySpAuraStone") startRoutine(enemySpAuraDefence("AuraBgDarkBrown", "AuraUpStone", kStoneReduce));
    else if (attack == "enemySpAuraBigRobot") startRoutine(enemySpAuraBigRobot());
    else if (attack == "enemySpAuraBun") startRoutine(enemySpAuraBun());
    else if (attack == "enemySpAuraBlazon") startRoutine(enemySpAuraBlazon());
    else if (attack == "enemySpAuraEnemyPoison") startRoutine(enemySpAuraEnemyPoison());
}

// [SECTION] Strikes, heal, immunity

Routine MainEnemy::enemySpStrike(const EnemyStrike* strike) {
    // Looked up once, before the first wait. An unknown kind ends the routine after the lead-in,
    // with nothing shown and no damage dealt.
    const EnemyStrikeKind* kind = strikeKindOf(strike->kind);
    co_await wait(kLeadIn);
    if (!kind) co_return;
    setPartShown(kind->object, true);
    for (std::string_view animator : kind->animators)
        if (!animator.empty()) setPartFlag(animator, kind->flag, true);
    // One index serves both lists, so sprites needs a place for each holder. An empty holder name
    // is skipped without shifting the pictures that follow it.
    for (std::size_t i = 0; i < kind->holders.size(); ++i) {
        if (kind->holders[i].empty()) continue;
        if (PictureHolder* holder = PictureHolder::find(scene(), kind->holders[i]))
            holder->setSprite(strike->sprites[i]);
    }
    playPart(kind->sound);
    // The damage waits until the effect has been shown and hidden again, so strikeWait also sets
    // how long after the lead-in the guardian is hit.
    co_await wait(strike->strikeWait);
    setPartShown(kind->object, false);
    for (std::string_view animator : kind->animators)
        if (!animator.empty()) setPartFlag(animator, kind->flag, false);
    specialHit(strike->damage);
}

// The HP rises as soon as the effect appears; the wait after it only keeps the effect in view.
Routine MainEnemy::enemySpHealL() {
    co_await wait(kLeadIn);
    setPartShown("Heal1Attack", true);
    playPart("HealSound");
    healBy(kHeal);
    co_await wait(kHealShown);
    setPartShown("Heal1Attack", false);
}

// Shared by both immunities, which differ only in seconds. The flag goes up after the lead-in, so
// hits during the lead-in are not covered, and it drops together with the aura.
Routine MainEnemy::enemySpImune(float seconds) {
    co_await wait(kLeadIn);
    setPartShown("AuraDefenceImune", true);
    playPart("DefenceSound");
    isImune = true;
    co_await wait(seconds);
    setPartShown("AuraDefenceImune", false);
    isImune = false;
}

// [SECTION] Auras: shown to the battle's end, their effect never undone

void MainEnemy::showAuraSet(const char* background, const char* rising) {
    // All aura specials but the poison share these parts, so a later call would replace the
    // pictures of an earlier one. The legendary enemies pass "blank" as their background.
    setPartShown("AuraDefenceAttack", true);
    if (PictureHolder* bg = PictureHolder::find(scene(), "ShowEnemyAttackSpAuraBg")) bg->setSprite(background);
    for (int i = 1; i <= 6; ++i)
        if (PictureHolder* up = PictureHolder::find(scene(), "ShowEnemyAttackSpAuraUp" + std::to_string(i)))
            up->setSprite(rising);
    for (const char* animator : kAuraRising) setPartFlag(animator, "isUp", true);
}

// Sets the factor rather than multiplying it into the old one, so two such auras would not add up.
// Nothing here resets it.
Routine MainEnemy::enemySpAuraDefence(const char* background, const char* rising, float damageFactor) {
    co_await wait(kLeadIn);
    showAuraSet(background, rising);
    damageReduce = damageFactor;
    playPart("DefenceSound");
}

// Takes effect through atk alone: the raise is made once, after the lead-in, and damageReduce is
// left as it is.
Routine MainEnemy::enemySpAuraBigRobot() {
    co_await wait(kLeadIn);
    showAuraSet("AuraBgDarkYellow", "AuraUpRobotBig");
    raiseAttack(kRobotAndBunRaise);
    playPart("DefenceSound");
}

// Starts without the lead-in. The aura and the raise come first; the wave's damage lands
// kLegendStrikeDelay plus kWaveShown seconds later.
Routine MainEnemy::enemySpAuraBun() {
    showAuraSet("blank", "AuraUpDark");
    raiseAttack(kRobotAndBunRaise);
    playPart("DefenceSound");
    co_await wait(kLegendStrikeDelay);
    setPartShown("WaveAttack", true);
    playPart("WaveAttackSound");
    co_await wait(kWaveShown);
    setPartShown("WaveAttack", false);
    specialHit(kWaveDamage);
}

// Same course as the bun's aura, with rain in place of the wave. The four weapon flags stay on,
// while the six rain flags are cleared again. Regeneration starts only after the rain has hit, and
// its first heal comes a further kRegenEvery seconds later.
Routine MainEnemy::enemySpAuraBlazon() {
    showAuraSet("blank", "AuraUpDarkFire");
    for (int i = 1; i <= 4; ++i) setPartFlag("WeaponBlazonEnemy" + std::to_string(i), "isActive", true);
    raiseAttack(kBlazonRaise);
    playPart("DefenceSound");
    co_await wait(kLegendStrikeDelay);
    setPartShown("RainAttack", true);
    for (int i = 1; i <= 6; ++i) setPartFlag("RainBlazonEnemy" + std::to_string(i), "FireRain", true);
    playPart("WaveAttackSound");
    co_await wait(kRainShown);
    setPartShown("RainAttack", false);
    for (int i = 1; i <= 6; ++i) setPartFlag("RainBlazonEnemy" + std::to_string(i), "FireRain", false);
    specialHit(kRainDamage);
    startRoutine(BlazonRegenEnemyHeal(kRegenAmount, kRegenEvery));
}

// [SECTION] The repeating steps: poison on the guardian, the dragon's regeneration

Routine MainEnemy::enemySpAuraEnemyPoison() {
    co_await wait(kLeadIn);
    setPartShown("AuraEnemyAttack", true);
    // Runs as a routine of its own, so this one can finish while the ticks go on; the last step of
    // ContinousDamage hides the aura.
    startRoutine(ContinousDamage(kPoisonAmount, kPoisonEvery, kPoisonDuration));
    playPart("DefenceSound");
}

// Each step waits, acts and starts the next with less time left. With time 2 and duration 6, say,
// hits land at 2, 4 and 6 s, and the step at 8 s finds 0 left and hides the aura. A duration of 5
// also gives three hits, as 5, 3 and 1 are all above 0. time must be positive, or the duration
// never runs down.
Routine MainEnemy::ContinousDamage(int amount, int time, int duration) {
    co_await wait(static_cast<float>(time));
    // A step that finds the clock stopped (the exit popup, the battle's end) ends the
    // poison for good, even if the clock runs again later.
    if (duration > 0 && counterTime && counterTime->startCounter) {
        if (calculate) calculate->calculateReceiveDamage(amount, "skill");
        if (damageReceivedBoxSp) damageReceivedBoxSp->show();
        startRoutine(ContinousDamage(amount, time, duration - time));
    } else {
        setPartShown("AuraEnemyAttack", false);
    }
}

// Unlike the poison it has no duration, so only the stopped or missing clock ends it. Later steps
// take the constants again, so the arguments count for the first step alone.
Routine MainEnemy::BlazonRegenEnemyHeal(int amount, int time) {
    co_await wait(static_cast<float>(time));
    if (healBoxEnemy) healBoxEnemy->show(amount);
    currentHP += amount;
    playPart("HealSound");
    // The clock is asked after the heal: the step that finds it stopped still heals.
    if (counterTime && counterTime->startCounter) startRoutine(BlazonRegenEnemyHeal(kRegenAmount, kRegenEvery));
}

// [SECTION] The heal number over the enemy

void HealBoxEnemy::Start() {
    // show() uses objectDisable and animatorHealBox unchecked, so Start has to run first; only the
    // text may be missing.
    objectDisable = &element();
    healEnemyText = scene().find("HealEnemyText");
    animatorHealBox = &element().anim();
    objectDisable->setShown(false);
}

void HealBoxEnemy::show(int heal) {
    objectDisable->setShown(true);
    if (healEnemyText) healEnemyText->txt().value = std::to_string(heal);
    animatorHealBox->setBool("isActive", true);
    startRoutine(waitHideBox());
}

// Hides the box kShown seconds after show, clearing the flag first so that the next show sets it
// afresh.
Routine HealBoxEnemy::waitHideBox() {
    co_await wait(kShown);
    animatorHealBox->setBool("isActive", false);
    objectDisable->setShown(false);
}

}  // namespace numeria
