// A battle fought through the driver: enemies coming on one after another, their attack
// countdowns and blows, the three ends (a win, a loss by HP, a loss by time-up) with
// their result popups, the frame orders that decide outcomes, and the one battle-over
// mark that keeps a battle from ending twice.
#include <string>

#include "BattleFixture.h"
#include "battle/EnemyParts.h"
#include "common/GuardianMasterData.h"
#include "engine/Engine.h"

namespace numeria {
namespace {

class BattleFight : public BattleFixture {
protected:
    // The "w" key answers right as a critical hit, whatever the numbers; its hit lands
    // 0.6 s later and the next question, from the seeded stream, follows 0.1 s after.
    void hitWithW() {
        d.key("w");
        d.runFrames(kCriticalHitFrames);
    }
    void expectPopup(const char* title) {
        EXPECT_TRUE(d.shown("PopupResult"));
        EXPECT_TRUE(d.shown("PopupResultQuest"));
        EXPECT_EQ(d.text("TextLevelEnd"), title);
    }
    // A blow that no guardian survives (the slime's strong operator doubles it).
    void lethalEnemy() { enemy->atk = 1000000; }
};

TEST_F(BattleFight, AWholeFightAgainstThreeEnemiesEndsInTheWinPopupAndLeadsBackToTheMap) {
    handOver(0, 100, 0, 0, "Easy");
    Settings::setString("sel_stage", "Grassland");
    Settings::setInt("sel_level", 1);
    Settings::setString("cur_scene", "battle");
    Settings::setInt("sel_gold", 100);
    Settings::setInt("sel_exp", 10);
    Settings::setInt("sel_gem", 1);
    const PlayerData before = SaveSystem::LoadPlayer();
    fightFrom({1, 9, 2});
    EXPECT_EQ(d.text("EnemyName"), "Plus Slime");
    EXPECT_EQ(d.text("EnemyType"), "+");
    EXPECT_EQ(d.text("MainEnemyHP"), "15");

    // The player answers right on the pad until all three slimes have fallen.
    int answers = 0;
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(enemy->enemySeq, slot);
        EXPECT_TRUE(d.flag("ShowEnemy" + std::to_string(slot), "startAppear"));
        while (enemy->enemySeq == slot && answers < 40) {
            answerRight();
            d.runFrames(kHitFrames);
            ++answers;
        }
        EXPECT_TRUE(d.flag("ShowEnemy" + std::to_string(slot), "startDie"));
    }
    EXPECT_EQ(enemy->enemySeq, 4);
    EXPECT_EQ(d.text("MainEnemyHP"), "0");
    EXPECT_FALSE(clock->startCounter || enemy->startCounter || enemyTimer->startCounter);
    EXPECT_EQ(enemy->earnedGold, 4) << "the first two slimes' gold; the last one's comes with the win";
    EXPECT_FALSE(d.shown("PopupResult"));

    d.runFor(1.7);
    expectPopup("BATTLE WIN!");
    EXPECT_TRUE(d.logged("---------------------popup3"));
    EXPECT_TRUE(d.logged("---------------------popup4"));
    EXPECT_EQ(d.text("TextLocation"), ": Grassland");
    EXPECT_EQ(d.text("TextReward"), ": 16\n: 106\n: 1") << "three slimes of 2 exp and 2 gold, and the bonus";
    const PlayerData after = SaveSystem::LoadPlayer();
    EXPECT_EQ(after.gold, before.gold + 106);
    EXPECT_EQ(after.gem, before.gem + 1);
    EXPECT_EQ(after.totalWIN, before.totalWIN + 1);
    EXPECT_EQ(after.answerTRUE[1], before.answerTRUE[1] + answers);
    EXPECT_TRUE(played("musicBattleWIN"));
    EXPECT_EQ(d.text("MainSummonHP"), "HP:0/" + std::to_string(summon->hp)) << "a battle end leaves the bar empty";

    ASSERT_TRUE(d.tap("ButtonResult"));
    d.runFor(2.0);
    EXPECT_EQ(d.sceneName(), "MapScene");
}

TEST_F(BattleFight, EachEnemyStrikesOnItsOwnCountdownAndGoesBackToIdle) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    const int hp = summon->currentHp;
    d.step();
    EXPECT_EQ(d.text("EnemyTimer"), "5") << "the slime's speed; the first frame arms the countdown";
    EXPECT_EQ(d.intFlag("NormalAttack", "gradeAttack"), 0);
    d.find("ShowEnemy1")->anim().setBool("startIddle", false);  // as the idle animation took over

    // Speed 5: the first blow comes 4 s after the countdown starts.
    d.runFor(3.9);
    EXPECT_FALSE(d.flag("ShowEnemy1", "startAttack"));
    ASSERT_TRUE(runUntilEnemyAttacks(0.2));
    EXPECT_TRUE(d.flag("ShowEnemy1", "startAttack"));
    EXPECT_TRUE(d.flag("ShowEnemyBattleShadow1", "startAttack"));
    EXPECT_EQ(d.intFlag("NormalAttack", "gradeAttack"), 99);
    EXPECT_EQ(d.scale("NormalAttack"), (Vec3{-1, 1, 1})) << "the attack flies mirrored, at the guardian";
    EXPECT_EQ(summon->currentHp, hp) << "it lands 0.4 s later";

    d.runFor(0.2);
    EXPECT_FALSE(d.flag("ShowEnemy1", "startAttack"));
    EXPECT_TRUE(d.flag("ShowEnemy1", "startIddle")) << "back to its idle 0.2 s after the attack";

    d.runFor(0.2);
    EXPECT_EQ(summon->currentHp, hp - 2) << "the slime's 1, doubled: it is strong in the guardian's weak \"+\"";
    EXPECT_EQ(d.text("DamageReceived"), "2");
    EXPECT_TRUE(d.shown("DamageReceivedBox"));
    EXPECT_TRUE(d.flag("SummonGuardian", "startDamaged"));
    d.step();  // the HP text redraws in the next frame's update
    EXPECT_EQ(d.text("MainSummonHP"), "HP:" + std::to_string(hp - 2) + "/" + std::to_string(summon->hp));
    d.runFor(0.8);
    EXPECT_FALSE(d.shown("DamageReceivedBox"));
    EXPECT_FALSE(d.flag("SummonGuardian", "startDamaged"));
    EXPECT_FALSE(d.shown("NormalAttack"));

    // The next blow every S + 1 = 6 s.
    d.runFor(5.0);
    EXPECT_EQ(summon->currentHp, hp - 2);
    d.runFor(1.2);
    EXPECT_EQ(summon->currentHp, hp - 4);
}

TEST_F(BattleFight, TheNextEnemyComesOnAtOnceWithItsOwnStatsAndCountdown) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    Settings::setString("en2_name", "Second");
    Settings::setInt("en2_hp", 33);
    Settings::setInt("en2_spd", 3);
    d.runFor(2.0);
    enemy->currentHP = 1;
    hitWithW();
    EXPECT_EQ(enemy->enemySeq, 2);
    EXPECT_EQ(d.text("EnemyName"), "Second");
    EXPECT_EQ(enemy->currentHP, 33);
    EXPECT_TRUE(d.flag("ShowEnemy2", "startAppear"));
    EXPECT_TRUE(d.flag("ShowEnemy2", "startIddle"));
    EXPECT_TRUE(d.flag("SmallExplosion", "isPlaying") || played("smallExplosion"));
    EXPECT_EQ(enemy->earnedGold, 2);
    EXPECT_EQ(enemy->earnedExp, 2);
    // Speed 3: its first blow 2 s after it came on, whatever the first countdown showed.
    EXPECT_FALSE(runUntilEnemyAttacks(1.8));
    EXPECT_TRUE(runUntilEnemyAttacks(0.4));
}

TEST_F(BattleFight, ASingleEnemyBattleIsWonByTheThirdSlotAlone) {
    handOver(100, 0, 0, 0, "Normal");
    Settings::setInt("number_enemy", 1);
    fightFrom({1, 3, 4});
    EXPECT_TRUE(d.flag("ShowEnemy1", "startDie")) << "enemy 1 falls at the start button";
    EXPECT_TRUE(d.flag("ShowEnemy3", "startAppear"));
    enemy->currentHP = 1;
    hitWithW();
    EXPECT_EQ(enemy->enemySeq, 4);
    EXPECT_EQ(enemy->earnedGold, 0) << "slots 1 and 2 add nothing";
    d.runFor(1.7);
    expectPopup("BATTLE WIN!");
}

TEST_F(BattleFight, ALossByHpShowsTheLosePopupOneAndAHalfSecondsLater) {
    handOver(100, 0, 0, 0, "Normal");
    Settings::setString("cur_scene", "battle");
    fightFrom({1, 3, 4});
    lethalEnemy();
    ASSERT_TRUE(runUntilEnemyAttacks());
    d.runFor(0.4);
    EXPECT_EQ(summon->isTimeout, false);
    EXPECT_TRUE(played("summonDie")) << "the fall by a hit plays its sound";
    EXPECT_FALSE(clock->startCounter || enemyTimer->startCounter || sp->startCounter);
    EXPECT_TRUE(enemy->startCounter) << "a loss leaves the enemy side live";
    EXPECT_TRUE(d.flag("SummonGuardian", "startReturn"));
    EXPECT_FALSE(d.shown("PopupResult"));
    d.runFor(1.45);
    EXPECT_FALSE(d.shown("PopupResult"));
    d.runFor(0.1);
    expectPopup("BATTLE LOSE..");
    EXPECT_FALSE(d.flag("SummonGuardian", "startReturn"));
    EXPECT_EQ(d.text("MainSummonHP"), "HP:0/" + std::to_string(summon->hp));
    EXPECT_EQ(SaveSystem::LoadPlayer().totalLOSE, 1);
}

// OK is refused while the clock stands, so an answer sent in the 1.5 s before the loss
// popup (or behind it) takes the answer lock nowhere: the pad is not left dead.
TEST_F(BattleFight, AnAnswerAfterTheFallLeavesThePadFree) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    lethalEnemy();
    ASSERT_TRUE(runUntilEnemyAttacks());
    d.runFor(0.5);
    ASSERT_TRUE(calc->isBattleOver());
    pad("7=");
    d.key("w");
    EXPECT_FALSE(calc->isAttack);
    EXPECT_EQ(calc->answerTRUE[0] + calc->answerFALSE[0], 0);
    calc->clearBattleOver();  // a revive: the clocks run again and the same pad answers
    clock->startCounter = true;
    next({1, 1, 1});
    d.key("space");
    EXPECT_TRUE(calc->isAttack);
    EXPECT_EQ(calc->answerTRUE[0], 1) << "3 + 4, typed before the revive";
}

TEST_F(BattleFight, ALossByTimeUpReadsTimeUp) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    clock->timeLeft = 0.05f;
    d.runFrames(3);
    EXPECT_TRUE(summon->isTimeout);
    EXPECT_FALSE(clock->startCounter);
    EXPECT_EQ(d.text("CounterTime"), "00");
    EXPECT_FALSE(played("summonDie")) << "time-up is no hit";
    d.runFor(1.5);
    expectPopup("TIME UP..");
    EXPECT_EQ(d.text("TextPhiQuotes"), "Phi\n\"Need.. Study..\"");
}

// [SECTION] Frame orders

// Time runs out in the frame in which a lethal blow lands: the clock (an Update) comes
// before the blow (a routine), so the battle is lost by time-up and the blow takes no HP.
TEST_F(BattleFight, TimeUpComesBeforeALethalBlowInTheSameFrame) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    lethalEnemy();
    ASSERT_TRUE(runUntilEnemyAttacks());
    // The blow lands 24 frames after the firing frame; time runs out in that frame too.
    clock->timeLeft = 23.5f / 60.0f;
    d.runFrames(23);
    EXPECT_TRUE(clock->startCounter);
    EXPECT_EQ(d.text("DamageReceived"), "");
    d.step();
    EXPECT_TRUE(summon->isTimeout);
    EXPECT_EQ(d.text("DamageReceived"), "2000000") << "the blow came in the same frame and showed its number";
    EXPECT_FALSE(played("summonDie")) << "but took no HP: the clock had stopped";
    EXPECT_EQ(calc->battleEndCount, 1);
    d.runFor(1.5);
    expectPopup("TIME UP..");
}

// The last enemy falls (a routine) in the frame in which its countdown fires (an Update):
// the blow is already on its way, but it lands after the battle is won, with the clock
// stopped, so the win stands.
TEST_F(BattleFight, TheLastEnemysFallInTheFrameItsCountdownFiresStillWins) {
    handOver(100, 0, 0, 0, "Normal");
    Settings::setInt("number_enemy", 1);
    fightFrom({1, 3, 4});
    d.runFor(1.0);
    lethalEnemy();
    enemy->currentHP = 1;
    // The critical hit lands 36 frames (0.6 s) after the answer's frame; the countdown
    // fires then.
    enemyTimer->enemyCounter = 1.0f + 36.5f / 60.0f;
    d.key("w");
    d.runFrames(35);
    EXPECT_EQ(enemy->enemySeq, 3);
    EXPECT_EQ(d.intFlag("NormalAttack", "gradeAttack"), 0);
    d.step();
    EXPECT_EQ(d.intFlag("NormalAttack", "gradeAttack"), 99) << "the countdown fired in this frame";
    EXPECT_TRUE(d.flag("ShowEnemy3", "startAttack"));
    EXPECT_EQ(enemy->enemySeq, 4) << "and the enemy fell in it";
    d.runFor(0.5);
    EXPECT_EQ(d.text("DamageReceived"), "2000000") << "the blow landed";
    EXPECT_FALSE(played("summonDie"));
    EXPECT_EQ(calc->totalLOSE, 0);
    d.runFor(1.3);
    expectPopup("BATTLE WIN!");
    EXPECT_EQ(calc->battleEndCount, 1);
}

// The same order against the first enemy: the fired blow lands with the attack of the
// enemy fighting by then, and the newcomer's countdown starts over from its own speed.
TEST_F(BattleFight, AFallInTheFrameItsCountdownFiresHandsTheBlowToTheNextEnemy) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    Settings::setInt("en2_atk", 7);
    d.runFor(1.0);
    enemy->currentHP = 1;
    enemyTimer->enemyCounter = 1.0f + 36.5f / 60.0f;
    d.key("w");
    d.runFrames(36);
    EXPECT_TRUE(d.flag("ShowEnemy1", "startAttack"));
    EXPECT_EQ(enemy->enemySeq, 2);
    EXPECT_FLOAT_EQ(enemyTimer->enemyCounter, 5.0f) << "restarted from the newcomer's speed";
    EXPECT_FALSE(enemyTimer->isHit) << "disarmed, as the firing left it";
    d.step();
    EXPECT_TRUE(enemyTimer->isHit);
    EXPECT_FLOAT_EQ(enemyTimer->enemyCounter, 5.0f) << "re-armed at once";
    d.runFor(0.4);
    EXPECT_EQ(d.text("DamageReceived"), "14") << "the newcomer's 7, doubled by the operators";
    d.runFor(0.2);
    EXPECT_TRUE(d.flag("ShowEnemy2", "startIddle")) << "the return to idle takes the enemy now fighting";
    EXPECT_FALSE(d.flag("ShowEnemy2", "startAttack"));
}

// [SECTION] The battle-over mark

TEST_F(BattleFight, AHitInFlightWhenTheGuardianFallsWinsNothing) {
    handOver(100, 0, 0, 0, "Normal");
    Settings::setInt("number_enemy", 1);
    fightFrom({1, 3, 4});
    lethalEnemy();
    ASSERT_TRUE(runUntilEnemyAttacks());
    d.runFrames(19);
    enemy->currentHP = 1;
    d.key("w");  // lands 0.6 s later, after the blow of frame 24
    d.runFor(3.0);
    EXPECT_EQ(enemy->currentHP, 1) << "no hit lands once the battle is over";
    EXPECT_EQ(enemy->enemySeq, 3);
    EXPECT_EQ(calc->totalWIN, 0);
    EXPECT_EQ(calc->battleEndCount, 1);
    expectPopup("BATTLE LOSE..");
}

TEST_F(BattleFight, AWonBattleEndsOnceWhateverComesAfter) {
    handOver(100, 0, 0, 0, "Normal");
    Settings::setInt("number_enemy", 1);
    Settings::setInt("sel_gold", 50);
    fightFrom({1, 3, 4});
    const int goldBefore = SaveSystem::LoadPlayer().gold;
    enemy->currentHP = 1;
    hitWithW();
    summon->summonDie();  // a fall while the win is pending
    clock->timeLeft = 0;
    d.runFor(2.0);
    expectPopup("BATTLE WIN!");
    summon->summonDie();  // and after it
    d.runFor(2.0);
    expectPopup("BATTLE WIN!");
    EXPECT_EQ(calc->battleEndCount, 1);
    EXPECT_EQ(calc->totalLOSE, 0);
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, goldBefore + 52) << "paid once: the slime's 2 and the bonus";
    EXPECT_EQ(SaveSystem::LoadPlayer().totalLOSE, 0);
}

TEST_F(BattleFight, TheExitPopupNeitherOpensNorRestartsTheClocksOnceTheBattleIsOver) {
    handOver(100, 0, 0, 0, "Normal");
    Settings::setInt("number_enemy", 1);
    fightFrom({1, 3, 4});
    enemy->currentHP = 1;
    d.key("w");
    ASSERT_TRUE(d.tap("ButtonExit"));  // the hit is on its way and lands behind the popup
    d.runFor(0.6);
    EXPECT_EQ(enemy->enemySeq, 4);
    ASSERT_TRUE(d.tap("ButtonExitNo"));
    EXPECT_FALSE(clock->startCounter || enemyTimer->startCounter || sp->startCounter);
    d.runFor(1.7);
    expectPopup("BATTLE WIN!");
    ASSERT_TRUE(d.tap("ButtonExit"));
    EXPECT_FALSE(d.shown("PopupExit"));
    EXPECT_FALSE(clock->startCounter || enemyTimer->startCounter || sp->startCounter);
}

TEST_F(BattleFight, ARevivedBattleCanEndAgain) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    clock->timeLeft = 0.01f;
    d.step();
    ASSERT_TRUE(calc->isBattleOver());
    calc->clearBattleOver();  // what a revive does, with the clocks started again
    clock->timeLeft = 0.01f;
    clock->startCounter = true;
    d.step();
    EXPECT_EQ(calc->battleEndCount, 2);
}

// [SECTION] The enemies' rules

TEST_F(BattleFight, TheThirdEnemysSpecialAttackStartsOnceAtHalfItsHp) {
    struct Case {
        const char* key;
        int hpAfterHit;  // of a maxhp of 260 (the rhino) or 15 (the slime)
        bool started;
        const char* attack;
    };
    const Case cases[] = {
        {"plusRhino", 131, false, ""}, {"plusRhino", 130, true, "enemySpRapidRhino"},
        {"plusRhino", 1, true, "enemySpRapidRhino"},
        {"plusSlime", 8, false, ""},   {"plusSlime", 7, true, ""},  // 15 / 2 is 7; no attack in the table
        {"random", 1, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.hpAfterHit));
        handOver(100, 0, 0, 0, "Normal");
        Settings::setString("sel_enemy3", c.key);
        Settings::setInt("number_enemy", 1);
        fightFrom({1, 3, 4});
        enemy->currentHP = c.hpAfterHit;
        enemy->enemyDefeat();
        EXPECT_EQ(enemy->isUseSP, c.started);
        EXPECT_EQ(enemy->specialAttack, c.attack);
        if (!c.started) continue;
        enemy->specialAttack = "";
        enemy->currentHP = 1;
        enemy->enemyDefeat();
        EXPECT_EQ(enemy->specialAttack, "") << "once a battle";
    }
}

TEST_F(BattleFight, OnlyTheThirdEnemyHasASpecialAttackAndNotFromAboveHalfToNothing) {
    handOver(100, 0, 0, 0, "Normal");
    Settings::setString("sel_enemy1", "plusRhino");
    Settings::setString("sel_enemy3", "plusRhino");
    Settings::setInt("number_enemy", 3);
    fightFrom({1, 3, 4});
    enemy->currentHP = 10;
    enemy->enemyDefeat();
    EXPECT_FALSE(enemy->isUseSP) << "the first enemy has none";
    enemy->currentHP = 0;
    enemy->enemyDefeat();
    enemy->currentHP = 0;
    enemy->enemyDefeat();
    ASSERT_EQ(enemy->enemySeq, 3);
    enemy->currentHP = -5;  // straight from full to nothing
    enemy->enemyDefeat();
    EXPECT_FALSE(enemy->isUseSP);
    EXPECT_EQ(enemy->enemySeq, 4);
}

TEST_F(BattleFight, TheLegendaryBunTakesItsSpecialForm) {
    handOver(100, 0, 0, 0, "Normal");
    Settings::setString("sel_enemy3", "legendBun");
    Settings::setInt("number_enemy", 1);
    fightFrom({1, 3, 4});
    enemy->currentHP = enemy->maxhp / 2;
    enemy->enemyDefeat();
    EXPECT_EQ(enemy->specialAttack, "enemySpAuraBun");
    EXPECT_EQ(d.sprite("ShowEnemy3"), d.engine().scene()->findObjectOfType<GuardianMasterData>()->getGuardianSprite(161, "special"));
    EXPECT_EQ(d.sprite("NormalAttack"), "attackNormal_bun_sp");
    EXPECT_EQ(d.sprite("EnemyBunBone1"), "attackNormal_bun_sp");
    EXPECT_EQ(d.sprite("EnemyBunBone2"), "attackNormal_bun_sp");
    // The enemy's bones are its own: the guardian's stay as they were, hidden.
    EXPECT_EQ(d.sprite("BunBone1"), "attackNormal_bun");
    EXPECT_FALSE(d.shown("BunBone1"));
}

TEST_F(BattleFight, TheThirdEnemyComesInWithTheRareOrTheBossTrack) {
    struct Case {
        const char* rare;
        int level;
        bool rareEffect;
        const char* track;  // "" for no change of music
    };
    const Case cases[] = {
        {"none", 3, false, ""},
        {"none", 8, false, "musicBattleBoss1"},
        {"plusCat", 8, true, "musicBattleRare"},  // a rare encounter wins over the boss level
        {"", 3, true, "musicBattleRare"},         // an empty text is a rare encounter too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rare) + " " + std::to_string(c.level));
        handOver(100, 0, 0, 0, "Normal");
        Settings::setString("rareGuardian", c.rare);
        Settings::setInt("sel_level", c.level);
        fightFrom({1, 3, 4});
        const int bossBefore = timesPlayed("musicBattleBoss1"), rareBefore = timesPlayed("musicBattleRare");
        enemy->currentHP = 0;
        enemy->enemyDefeat();
        EXPECT_EQ(timesPlayed("musicBattleBoss1"), bossBefore) << "not for the second enemy";
        enemy->currentHP = 0;
        enemy->enemyDefeat();
        ASSERT_EQ(enemy->enemySeq, 3);
        EXPECT_EQ(d.flag("EnemyRare", "isRare"), c.rareEffect);
        EXPECT_EQ(timesPlayed("musicBattleBoss1") - bossBefore, std::string(c.track) == "musicBattleBoss1" ? 1 : 0);
        EXPECT_EQ(timesPlayed("musicBattleRare") - rareBefore, std::string(c.track) == "musicBattleRare" ? 1 : 0);
    }
}

TEST_F(BattleFight, ASpeedChangeCountsFromTheNextReArmAndAPauseKeepsTheCountdown) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    d.runFor(1.0);
    const float counter = enemyTimer->enemyCounter;
    ASSERT_TRUE(d.tap("ButtonExit"));
    d.runFor(2.0);
    EXPECT_FLOAT_EQ(enemyTimer->enemyCounter, counter);
    EXPECT_TRUE(enemyTimer->isHit) << "paused armed";
    ASSERT_TRUE(d.tap("ButtonExitNo"));

    enemy->spd = 2;  // a skill slows or speeds the enemy
    d.step();
    EXPECT_EQ(enemyTimer->enemySpd, 2);
    EXPECT_GT(enemyTimer->enemyCounter, 2.5f) << "the running countdown goes on";
    ASSERT_TRUE(runUntilEnemyAttacks(4.0));
    // Re-armed at -1, from the new speed: the next attack 2 + 1 = 3 s after the last.
    EXPECT_FALSE(runUntilEnemyAttacks(2.9));
    EXPECT_TRUE(runUntilEnemyAttacks(0.2));
}

TEST_F(BattleFight, AFrontBackEnemyIdlesFrontToBack) {
    handOver(100, 0, 0, 0, "Normal");
    Settings::setString("sel_enemy1", "plusRhino");
    fightFrom({1, 3, 4});
    EXPECT_EQ(enemy->enemy1move, "frontback");
    EXPECT_TRUE(d.flag("ShowEnemy1", "startIddleFB"));
    EXPECT_FALSE(d.flag("ShowEnemy1", "startIddle"));
}

TEST_F(BattleFight, AnUnknownEnemyKeyKeepsThePreviousBattlesSlot) {
    handOver(100, 0, 0, 0, "Normal");
    Settings::setString("sel_enemy1", "noSuchMonster");
    Settings::setString("en1_name", "Last Battle's Enemy");
    Settings::setInt("en1_hp", 44);
    fightFrom({1, 3, 4});
    EXPECT_EQ(d.text("EnemyName"), "Last Battle's Enemy");
    EXPECT_EQ(d.text("MainEnemyHP"), "44");
}

TEST_F(BattleFight, TheSkillTutorialHidesTheEnemysHp) {
    handOver(100, 0, 0, 0, "Easy");
    progress(1);
    open();
    start({1, 3, 4});
    d.runFor(1.0);
    EXPECT_EQ(d.text("MainEnemyHP"), "????");
}

}  // namespace
}  // namespace numeria
