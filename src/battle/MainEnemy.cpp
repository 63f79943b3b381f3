/*
 * Runs the enemy side from the start button to the win hand-over. setInitialStat() loads the first
 * slot and opens play; after that hits write currentHP and call enemyDefeat(), which handles a
 * fall and brings on the next slot or marks the battle over. loadSlot() fills shared fields that
 * the labels, the countdown and the HP refill read, so loading comes before those. Attack, drop
 * and win steps run on as routines after the call that starts them, so the state may have changed
 * when they resume.
 */
#include "battle/MainEnemy.h"

#include <string>

#include "battle/BackgroundBattle.h"
#include "battle/BattlePopups.h"
#include "battle/BattleRewards.h"
#include "battle/Calculate.h"
#include "battle/CounterTime.h"
#include "battle/EnemyParts.h"
#include "battle/EnemySpecialAttacks.h"
#include "battle/EnemySpecials.h"
#include "battle/MainEnemyTimer.h"
#include "battle/MainSummon.h"
#include "battle/ShowMonsterEngine.h"
#include "common/BattleHandover.h"
#include "data/SettingKeys.h"
#include "engine/Element.h"
#include "engine/PictureHolder.h"
#include "engine/Scene.h"
#include "engine/SceneParts.h"

namespace numeria {
namespace {

// A slot's index in the enemy keys' slot arrays.
std::size_t at(int slot) { return static_cast<std::size_t>(slot - 1); }

}  // namespace

void MainEnemy::Start() {
    startCounter = false;
    Scene& s = scene();
    enemy_name_type = s.find("EnemyName");
    enemy_type = s.find("EnemyType");
    for (std::size_t i = 0; i < enemyGuardian.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        enemyGuardian[i] = animatorOf(s, "ShowEnemy" + n);
        enemyShadow[i] = animatorOf(s, "ShowEnemyBattleShadow" + n);
    }
    enemyRare = animatorOf(s, "EnemyRare");
    smallExplosion = soundOf(s, "SmallExplosion");
    cardGet = s.find("CardGet");
    FragmentGet = s.find("FragmentGet");
    goldGet = s.find("GoldGet");
    animatorGold = animatorOf(s, "GoldGet");
    animatorGold2 = animatorOf(s, "GoldGetShine");
    getCoins = soundOf(s, "GetCoins");
    getCard = soundOf(s, "GetCard");
    attackEnemyNormal = PictureHolder::find(s, "AttackEnemyNormal");
    bunBone1 = s.find("EnemyBunBone1");
    bunBone2 = s.find("EnemyBunBone2");
    blazonWeapon = s.find("EnemyBlazonWeapon");
    backgroundBattle = s.findObjectOfType<BackgroundBattle>();
    showMonsterEngine = s.findObjectOfType<ShowMonsterEngine>();
    boxPopup = s.findObjectOfType<BoxPopup>();
    boxPopupQuestComplete = s.findObjectOfType<BoxPopupQuestComplete>();
    counterTime = s.findObjectOfType<CounterTime>();
    mainEnemyTimer = s.findObjectOfType<MainEnemyTimer>();
    mainSummon = s.findObjectOfType<MainSummon>();
    calculate = s.findObjectOfType<Calculate>();
    damageReceivedBoxSp = s.findObjectOfType<DamageReceivedBoxSp>();
    healBoxEnemy = s.findObjectOfType<HealBoxEnemy>();

    // The casts reset just the inherited earned totals and roll figures; the component's other
    // members are left alone.
    static_cast<BattleEarnings&>(*this) = {};
    static_cast<DropRollFigures&>(*this) = {};
    for (Element* drop : {cardGet, goldGet, FragmentGet})
        if (drop) drop->setShown(false);
    isUseSP = false;
    isImune = false;
    damageReduce = 1.0f;
    enemy1move = enemy2move = enemy3move = "normal";
}

std::string* MainEnemy::idleStyleField(int slot) {
    switch (slot) {
        case 1: return &enemy1move;
        case 2: return &enemy2move;
        case 3: return &enemy3move;
        default: return nullptr;
    }
}

std::string_view MainEnemy::idleStyle(int slot) const {
    switch (slot) {
        case 1: return enemy1move;
        case 2: return enemy2move;
        case 3: return enemy3move;
        default: return {};
    }
}

// [SECTION] Slots coming on and falling

void MainEnemy::loadSlot(int slot) {
    // currentHP is not touched here: callers refill it from maxhp after loading, and until then it
    // still holds the earlier value.
    enemyName = enemy_keys::kName[at(slot)].get();
    maxhp = enemy_keys::kHp[at(slot)].get();
    atk = enemy_keys::kAtk[at(slot)].get();
    spd = enemy_keys::kSpd[at(slot)].get();
    type = enemy_keys::kType[at(slot)].get();
    strong = enemy_keys::kStrong[at(slot)].get();
}

void MainEnemy::showLabels() {
    if (enemy_name_type) enemy_name_type->txt().value = enemyName;
    if (enemy_type) enemy_type->txt().value = type;
}

void MainEnemy::setIdle(int slot) {
    // A slot outside 1 to 3 has an empty style, so it returns before slot - 1 is used as an index.
    // An unknown style does the same and leaves the flags as they are.
    const std::string_view style = idleStyle(slot);
    const char* flag = style == "normal" ? "startIddle" : style == "frontback" ? "startIddleFB" : nullptr;
    if (!flag) return;
    const auto i = static_cast<std::size_t>(slot - 1);
    setFlag(enemyGuardian[i], flag, true);
    setFlag(enemyShadow[i], flag, true);
}

void MainEnemy::enemyAppear(int slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    setFlag(enemyGuardian[i], "startAppear", true);
    setFlag(enemyShadow[i], "startAppear", true);
    setIdle(slot);
}

void MainEnemy::enemyFall(int slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    setFlag(enemyGuardian[i], "startDie", true);
    setFlag(enemyShadow[i], "startDie", true);
}

void MainEnemy::restartCountdown() {
    if (!mainEnemyTimer) return;
    // Takes the length from spd, so loadSlot() has to run first or the newcomer would count down
    // at the fallen enemy's speed.
    mainEnemyTimer->restartFrom(spd);
}

void MainEnemy::setInitialStat() {
    loadSlot(1);
    enemySeq = 1;
    currentHP = maxhp;
    showLabels();
    enemyAppear(1);
    startCounter = true;
    if (handover::kNumberEnemy.get() == handover::kOnlyLastEnemy) oneEnemyInitiate();
    setEnemyNormalAttack(handover::kEnemy1.get());
}

// Enemy 1 falls here without enemyDefeat(), so it rolls no drop and adds no gold or exp. With
// enemySeq at 3 the next fall wins the battle, and the half-HP test for the special attack applies
// from the first hit.
void MainEnemy::oneEnemyInitiate() {
    enemySeq = 3;
    enemyFall(1);
    enemyAppear(3);
    loadSlot(3);
    currentHP = maxhp;
    showLabels();
    restartCountdown();
    setEnemyNormalAttack(handover::kEnemy3.get());
}

void MainEnemy::enemyDefeat() {
    // Once the battle is over (won, or lost and not revived) no enemy falls or comes on.
    if (calculate && calculate->isBattleOver()) return;
    // currentHP is 0 until the start button loads a slot; startCounter keeps that from counting as
    // a fall.
    if (currentHP <= 0 && startCounter) {
        play(smallExplosion);
        if (enemySeq == 1) {
            enemyFall(1);
            enemyAppear(2);
            dropItem(1);
            showDropGold();
            // This replaces maxhp and spd with slot 2's, which the refill and the countdown below
            // use; enemySeq still says 1 until then.
            loadSlot(2);
            // Slots 1 and 2 are credited from their own keys at the fall; slot 3's share waits for
            // endBattleWithDelay().
            earnedGold += enemy_keys::kGold[at(1)].get();
            earnedExp += enemy_keys::kExp[at(1)].get();
            setEnemyNormalAttack(handover::kEnemy2.get());
        } else if (enemySeq == 2) {
            // The rare encounter is tested first, so on level 8 its music plays instead of the
            // boss music.
            if (isRareEncounter(handover::kRareGuardian.get())) {
                setFlag(enemyRare, "isRare", true);
                if (backgroundBattle) {
                    backgroundBattle->stopMusicAll();
                    backgroundBattle->startMusicRare();
                }
            } else if (handover::kLevel.get() == 8 && backgroundBattle) {
                backgroundBattle->stopMusicAll();
                backgroundBattle->startMusicBoss1();
            }
            enemyFall(2);
            enemyAppear(3);
            dropItem(2);
            showDropGold();
            loadSlot(3);
            earnedGold += enemy_keys::kGold[at(2)].get();
            earnedExp += enemy_keys::kExp[at(2)].get();
            setEnemyNormalAttack(handover::kEnemy3.get());
        } else {
            enemyFall(3);
            // The value 4 keeps the refill below from running, and a hit picture still aimed at
            // slot 3 no longer finds its target.
            ++enemySeq;
            dropItem(3);
            showDropGold();
            currentHP = 0;
            // Marked at once, not after the 1.7 s wait, so a second call in between returns at the
            // top and cannot win twice.
            if (calculate) calculate->markBattleOver();
            if (counterTime) counterTime->setRunning(false);
            startCounter = false;
            if (mainEnemyTimer) mainEnemyTimer->setRunning(false);
            startRoutine(endBattleWithDelay());
        }
        if (enemySeq <= 2) {
            ++enemySeq;
            currentHP = maxhp;
            showLabels();
            // The newcomer's countdown starts over from its own speed; armed or not
            // stays as the fallen enemy's countdown left it.
            restartCountdown();
        }
    }
    if (currentHP <= 0) return;
    // Integer halving: with maxhp 25 the limit is 12, so 12 HP left starts the special attack and
    // 13 does not. A hit that takes the enemy from above half straight to 0 starts none, as the
    // return above comes first.
    if (currentHP <= maxhp / 2 && startCounter && enemySeq == 3 && !isUseSP) {
        isUseSP = true;
        startSpecialAttack(handover::kEnemy3.get());
    }
}

// [SECTION] Attacks

void MainEnemy::enemyStartAttack() {
    // After the last fall enemySeq is 4, so an attack moves no picture; the idle routine still
    // starts but returns without effect.
    if (enemySeq >= 1 && enemySeq <= 3) {
        const auto i = static_cast<std::size_t>(enemySeq - 1);
        setFlag(enemyGuardian[i], "startAttack", true);
        setFlag(enemyShadow[i], "startAttack", true);
    }
    startRoutine(waitReIddle());
}

Routine MainEnemy::waitReIddle() {
    co_await wait(kReIdleDelay);
    enemyStartIddle();
}

void MainEnemy::enemyStartIddle() {
    // The enemy fighting when the 0.2 s are up, which may be a newcomer.
    if (enemySeq < 1 || enemySeq > 3) return;
    const auto i = static_cast<std::size_t>(enemySeq - 1);
    setIdle(enemySeq);
    setFlag(enemyGuardian[i], "startAttack", false);
    setFlag(enemyShadow[i], "startAttack", false);
}

// [SECTION] Drops

void MainEnemy::dropItem(int slot) {
    // The qualifier picks the free function, which this member's name would hide.
    const std::string_view shown = numeria::dropItem(slot, mainSummon ? mainSummon->guardianID : 0, *this, *this);
    // The text is copied into a string because the routine runs on after this call and a view
    // could outlive what it points to.
    if (!shown.empty()) startRoutine(showDropItem(std::string(shown)));
}

// Two falls within 1.5 s share the pictures: the earlier routine's end hides what the
// later one showed.
Routine MainEnemy::showDropItem(std::string category) {
    Element* picture = category == "Card" ? cardGet : category == "Fragment" ? FragmentGet : nullptr;
    if (!picture) co_return;
    play(getCard);
    picture->setShown(true);
    co_await wait(kDropPictureTime);
    picture->setShown(false);
}

void MainEnemy::showDropGold() { startRoutine(showDropGoldRoutine()); }

Routine MainEnemy::showDropGoldRoutine() {
    play(getCoins);
    if (goldGet) goldGet->setShown(true);
    setFlag(animatorGold, "isDroped", true);
    setFlag(animatorGold2, "isDropped", true);
    co_await wait(kDropPictureTime);
    if (goldGet) goldGet->setShown(false);
    setFlag(animatorGold, "isDroped", false);
    setFlag(animatorGold2, "isDropped", false);
}

// [SECTION] The win

Routine MainEnemy::endBattleWithDelay() {
    co_await wait(kWinHandOverDelay);
    // Without calculate the win is not handed over and neither popup opens.
    if (!calculate) co_return;
    calculate->endInVictory(*this, enemy_keys::kGold[at(3)].get(), enemy_keys::kExp[at(3)].get());
    if (boxPopup) boxPopup->show();
    if (boxPopupQuestComplete) boxPopupQuestComplete->show();
}

}  // namespace numeria
