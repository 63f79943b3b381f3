// MainEnemy: the enemy side of a battle, and the enemy fighting now.
//
// Up to three enemies (slots 1, 2, 3) fight one after another. At the start button
// setInitialStat() loads slot 1 from the EnemySlotStats settings the roster has just
// written (a one-enemy battle goes straight to slot 3, and enemy 1 falls at once), and
// marks the enemy side live (startCounter), which opens answer typing.
//
// Enemy HP protocol: whatever changes the current enemy's HP by a hit stores the new
// value in currentHP (it may go below 0) and at once calls enemyDefeat(). At 0 or less
// the enemy falls: after slot 1 or 2 its gold and exp go into the earned totals and the
// next slot comes on in the same instant, its countdown restarted from its speed; after
// slot 3 the battle is won: enemySeq becomes 4, the battle-over mark is set, the clock,
// the enemy side and the countdown stop, and 1.7 s later the win hand-over
// (endBattleWithDelay) ends the battle and opens the win popup. A hit that leaves the
// third enemy at half its HP or less starts its special attack, once a battle.
//
// Every enemy that comes on shows "startAppear" and then its idle flag by its move
// style ("startIddle" for "normal", "startIddleFB" for "frontback"); after each attack
// it returns to that idle flag 0.2 s later (waitReIddle).
//
// Every fallen enemy rolls its drop at once (dropItem, DropRoll.h): a card or a fragment
// flag of the earned totals and its picture over the enemy for 1.5 s (showDropItem),
// and the gold picture for 1.5 s whatever its gold (showDropGold). The earned totals
// (BattleEarnings) and the last roll's figures (DropRollFigures) are part of this
// component; the win hand-over completes the totals (BattleRewards.h).
//
// The special attacks themselves are routines of this class in EnemySpecials.cpp (what
// they show and do: EnemySpecials.h).
//
// Every enemy that comes in puts its normal-attack picture on the attack picture
// (setEnemyNormalAttack, by the table in EnemyAttackPictures.h); the two legendary
// enemies also bring their own weapons (EnemyBunBone1, EnemyBunBone2, EnemyBlazonWeapon)
// into view, which are not the guardian's.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "battle/BattleTotals.h"
#include "battle/DropRoll.h"
#include "engine/Component.h"

namespace numeria {

class Animator;
class BackgroundBattle;
class BoxPopup;
class BoxPopupQuestComplete;
class Calculate;
class CounterTime;
class DamageReceivedBoxSp;
class Element;
class HealBoxEnemy;
class MainEnemyTimer;
class MainSummon;
class PictureHolder;
class ShowMonsterEngine;
class SoundSource;
struct EnemyStrike;

class MainEnemy : public Component, public BattleEarnings, public DropRollFigures {
public:
    static constexpr float kWinHandOverDelay = 1.7f;  // seconds from the last fall to the win popup
    static constexpr float kReIdleDelay = 0.2f;       // seconds from an attack back to idle
    static constexpr float kDropPictureTime = 1.5f;   // seconds a drop or gold picture shows

    // [SECTION] The current enemy
    std::string enemyName;
    std::string type;            // operator symbol, for the type label
    int strong = 9;              // strong operator code; 9 for none
    int maxhp = 0;
    int currentHP = 0;           // may go below 0 on the finishing hit
    int atk = 0;                 // raw damage of one normal attack
    int spd = 0;                 // the attack countdown in whole seconds
    int enemySeq = 1;            // 1..3 the slot fighting; 4 once the last has fallen

    // [SECTION] The enemy side (the earned totals and drop flags: BattleEarnings)
    bool startCounter = false;   // the enemy side is live: from the start button to the last fall
    std::string enemy1move = "normal", enemy2move = "normal", enemy3move = "normal";
    bool isUseSP = false;        // the special attack has started
    float damageReduce = 1.0f;   // factor on the guardian's answer damage
    bool isImune = false;        // no answer damage while true
    std::string specialAttack;   // the special attack the table picked, "" until one starts

    // [SECTION] Partners and scene parts, found at scene start
    Element* enemy_name_type = nullptr;  // the name label
    Element* enemy_type = nullptr;       // the type label
    std::array<Animator*, 3> enemyGuardian{};  // each slot's picture
    std::array<Animator*, 3> enemyShadow{};    // and its shadow
    Animator* enemyRare = nullptr;
    SoundSource* smallExplosion = nullptr;
    Element* cardGet = nullptr;
    Element* FragmentGet = nullptr;
    Element* goldGet = nullptr;
    Animator* animatorGold = nullptr;   // flag "isDroped"
    Animator* animatorGold2 = nullptr;  // flag "isDropped"
    SoundSource* getCoins = nullptr;
    SoundSource* getCard = nullptr;     // for cards and fragments
    PictureHolder* attackEnemyNormal = nullptr;
    Element* bunBone1 = nullptr;
    Element* bunBone2 = nullptr;
    Element* blazonWeapon = nullptr;
    BackgroundBattle* backgroundBattle = nullptr;
    ShowMonsterEngine* showMonsterEngine = nullptr;
    BoxPopup* boxPopup = nullptr;
    BoxPopupQuestComplete* boxPopupQuestComplete = nullptr;
    CounterTime* counterTime = nullptr;
    MainEnemyTimer* mainEnemyTimer = nullptr;
    MainSummon* mainSummon = nullptr;
    Calculate* calculate = nullptr;
    DamageReceivedBoxSp* damageReceivedBoxSp = nullptr;  // the box of a special hit
    HealBoxEnemy* healBoxEnemy = nullptr;

    void Start() override;

    // The idle style of slot 1, 2 or 3 ("" for another slot), and its field.
    std::string_view idleStyle(int slot) const;
    std::string* idleStyleField(int slot);

    void setInitialStat();
    void oneEnemyInitiate();
    // The HP a hit on the enemy fighting leaves (below 0 too); the fall test that
    // follows is enemyDefeat()'s.
    void takeHit(int hpLeft) { currentHP = hpLeft; }
    void enemyDefeat();
    // The countdown's length in whole seconds changed by `seconds` (a web slows the enemy).
    void changeSpeed(int seconds) { spd += seconds; }
    void enemyStartAttack();
    void enemyStartIddle();
    // The normal-attack picture of an enemy key (a stored key, not the display name);
    // a key without one leaves the picture as it is.
    void setEnemyNormalAttack(std::string_view enemyName);

private:
    void loadSlot(int slot);
    void showLabels();
    void enemyAppear(int slot);
    void enemyFall(int slot);
    void setIdle(int slot);
    void restartCountdown();
    void startSpecialAttack(std::string_view key);
    // The drop roll of the enemy that fell in `slot`, and its picture.
    void dropItem(int slot);
    void showDropGold();
    Routine showDropItem(std::string category);  // "Card" or "Fragment"
    Routine showDropGoldRoutine();
    Routine waitReIddle();
    Routine endBattleWithDelay();

    // [SECTION] The special attacks (EnemySpecials.cpp)
    Routine enemySpStrike(const EnemyStrike* strike);
    Routine enemySpHealL();
    Routine enemySpImune(float seconds);
    Routine enemySpAuraDefence(const char* background, const char* rising, float damageFactor);
    Routine enemySpAuraBigRobot();
    Routine enemySpAuraBun();
    Routine enemySpAuraBlazon();
    Routine enemySpAuraEnemyPoison();
    Routine ContinousDamage(int amount, int time, int duration);
    Routine BlazonRegenEnemyHeal(int amount, int time);
    void showAuraSet(const char* background, const char* rising);
    void raiseAttack(float factor);
    void specialHit(int damage);  // the box, then the hit of kind "skill"
    void healBy(int amount);
    void setPartShown(std::string_view name, bool shown);
    void setPartFlag(std::string_view name, std::string_view flag, bool on);
    void playPart(std::string_view name);
};

}  // namespace numeria
