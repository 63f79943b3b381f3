// The guardian's skills in a running battle: the SP gauge filling and the skill button,
// one test a kind of skill (heal, shield, delayed hit, finishing hit, continuous
// effect), their pictures timed in frames, and the skills' ends: the web's end speeds up
// only the enemy it slowed, no skill is used once the battle has ended, and a cancel
// takes a backdrop away at once.
//
// Each test equips one species (list position 0), fights "+" questions against enemies
// whose HP it sets, with the enemy's countdown stopped unless it says otherwise, and
// gives the guardian a small SP cost so the gauge fills in a few seconds.
#include <string>

#include "BattleFixture.h"
#include "battle/AttackGuardianSpecial.h"
#include "battle/HitBoxes.h"
#include "battle/Question.h"
#include "battle/TutorialBattle.h"
#include "common/GuardianMasterData.h"

namespace numeria {
namespace {

class GuardianSkills : public BattleFixture {
protected:
    static constexpr int kSecond = 60;

    void fightAs(int species, int spCost = 4, int atk = 10, int enemyHp = 1000) {
        SaveSystem::SaveGuardian(1, {GuardianOwn(0, species, true, 0, 0, 0, 0, 0, 0)});
        handOver(100, 0, 0, 0, "Normal");
        fightFrom({1, 3, 4});
        enemyTimer->startCounter = false;
        summon->sp = spCost;
        summon->atk = atk;
        enemy->currentHP = enemyHp;
        enemy->strong = 9;
    }
    // Runs until the gauge is full and the button shows; false if it never does.
    bool untilFull(int maxFrames = 20 * kSecond) {
        for (int i = 0; i < maxFrames && !d.shown("ButtonUseSkill"); ++i) d.step();
        return d.shown("ButtonUseSkill");
    }
    void useSkill() { ASSERT_TRUE(d.press("UseBattleSkill")); }
    // Runs until the draining gauge ends its effect; the frames it took.
    int untilEffectEnds(int maxFrames = 30 * kSecond) {
        for (int i = 1; i <= maxFrames; ++i) {
            d.step();
            if (!sp->isEffectActive()) return i;
        }
        return -1;
    }
};

// [SECTION] The gauge and the button

TEST_F(GuardianSkills, TheGaugeFillsInItsCostLessHalfASecondAndThenShowsTheButton) {
    fightAs(0, 10);
    EXPECT_TRUE(sp->startCounter);
    EXPECT_FALSE(d.shown("ButtonUseSkill"));
    d.runFrames(9 * kSecond);
    EXPECT_EQ(summon->currentSp, 9);
    EXPECT_EQ(d.text("MainSummonSp"), "SP:9/10");
    EXPECT_FALSE(d.shown("ButtonUseSkill"));
    EXPECT_TRUE(untilFull(kSecond / 2 + 1)) << "full once the charge rounds to 10, at 9.5 s";
    EXPECT_FALSE(sp->startCounter) << "a full gauge waits for its button";
    EXPECT_TRUE(d.shown("SpMeter"));
    d.runFrames(5 * kSecond);
    EXPECT_EQ(summon->currentSp, 10);
}

// [SECTION] Heals

TEST_F(GuardianSkills, AHealAddsItsAmountShowsItAndEmptiesTheGauge) {
    fightAs(0);  // Slime Rest: 5 HP
    summon->currentHp = summon->hp - 20;
    ASSERT_TRUE(untilFull());
    useSkill();
    EXPECT_EQ(summon->currentHp, summon->hp - 15);
    EXPECT_TRUE(d.shown("HealBoxGuardian"));
    EXPECT_EQ(d.text("HealBoxGuardianText"), "5");
    EXPECT_TRUE(d.shown("Heal1"));
    EXPECT_TRUE(d.shown("SkillNameBox"));
    EXPECT_EQ(d.text("SkillNameText"), "Slime Rest");
    EXPECT_FALSE(d.shown("ButtonUseSkill"));
    EXPECT_FALSE(d.shown("SpMeter"));
    EXPECT_EQ(summon->currentSp, 0);
    EXPECT_TRUE(sp->startCounter) << "the gauge charges again from 0";
    EXPECT_TRUE(played("soundSpHeal"));
    d.runFrames(2 * kSecond - 1);
    EXPECT_TRUE(d.shown("Heal1"));
    d.step();
    EXPECT_FALSE(d.shown("Heal1")) << "the glow goes 2 s after the skill";
    EXPECT_FALSE(d.shown("SkillNameBox"));
}

TEST_F(GuardianSkills, AQuarterHealAtFullHpShowsTheWholeAmountAndKeepsTheMaximum) {
    fightAs(157);  // Speed Recovery: a quarter of the full HP, rounded up
    const int heal = (summon->hp + 3) / 4;
    ASSERT_TRUE(untilFull());
    useSkill();
    EXPECT_EQ(summon->currentHp, summon->hp);
    EXPECT_EQ(d.text("HealBoxGuardianText"), std::to_string(heal));
    EXPECT_EQ(d.scale("Heal1"), (Vec3{1.7f, 1.7f, 1.7f}));
    EXPECT_EQ(d.scale("Heal2"), (Vec3{1.7f, 1.7f, 1.7f}));
}

// [SECTION] Shields

TEST_F(GuardianSkills, TheImmunityShieldBlocksHitsForExactlyItsSeconds) {
    for (const auto& [species, seconds] : {std::pair{4, 5}, std::pair{8, 10}}) {
        SCOPED_TRACE(species);
        fightAs(species);
        ASSERT_TRUE(untilFull());
        useSkill();
        EXPECT_TRUE(calc->imune);
        EXPECT_TRUE(d.shown("Defence1"));
        EXPECT_EQ(d.find("ShowAttackSpShieldCenter")->img().sprite, "attackSpShieldYellow");
        const int hp = summon->currentHp;
        calc->calculateReceiveDamage(30, "normal");
        EXPECT_EQ(summon->currentHp, hp) << "blocked";
        d.runFrames(seconds * kSecond - 1);
        EXPECT_TRUE(calc->imune);
        EXPECT_TRUE(d.shown("SkillNameBox"));
        d.step();
        EXPECT_FALSE(calc->imune) << "the shield ends after " << seconds << " s";
        EXPECT_FALSE(d.shown("Defence1"));
        EXPECT_FALSE(d.shown("SkillNameBox"));
        calc->calculateReceiveDamage(30, "normal");
        EXPECT_LT(summon->currentHp, hp);
    }
}

// [SECTION] Delayed hits

TEST_F(GuardianSkills, ADelayedHitLandsAfterItsDelayWhileItsPictureShows) {
    fightAs(61, 4, 7);  // Double Claw: 2 x 7 after 0.7 s
    ASSERT_TRUE(untilFull());
    useSkill();
    EXPECT_EQ(calc->damageCounterSp, 14);
    EXPECT_TRUE(d.shown("Claw1"));
    EXPECT_EQ(d.find("ShowAttackSpClawLeft")->img().sprite, "attackSpClawMole");
    EXPECT_TRUE(d.flag("ShowAttackSpClawRight", "FireClaw"));
    EXPECT_EQ(summon->currentSp, 0);
    d.runFrames(41);
    EXPECT_EQ(enemy->currentHP, 1000);
    d.step();
    EXPECT_EQ(enemy->currentHP, 986) << "0.7 s after the skill";
    EXPECT_TRUE(d.shown("DamageAttackBoxSp"));
    EXPECT_EQ(d.text("DamageCounterSp"), "14");
    EXPECT_TRUE(d.shown("Claw1"));
    d.runFrames(5);
    EXPECT_TRUE(d.shown("Claw1"));
    d.step();
    EXPECT_FALSE(d.shown("Claw1")) << "the claws go at 0.8 s";
    EXPECT_FALSE(d.flag("ShowAttackSpClawRight", "FireClaw"));
}

TEST_F(GuardianSkills, AnImmuneEnemyTakesNoDelayedHitButTheDefaultLaser) {
    fightAs(29, 4, 10);  // Tail Drill
    enemy->isImune = true;
    ASSERT_TRUE(untilFull());
    useSkill();
    d.runFrames(24);
    EXPECT_EQ(enemy->currentHP, 1000);
    EXPECT_EQ(calc->damageCounterSp, 0);

    fightAs(12, 4, 10);  // no skill of its own: the laser, 3 x 10 at once
    enemy->isImune = true;
    ASSERT_TRUE(untilFull());
    useSkill();
    EXPECT_EQ(enemy->currentHP, 970);
    EXPECT_TRUE(d.shown("LaserGreen"));
    d.runFrames(72);
    EXPECT_FALSE(d.shown("LaserGreen")) << "1.2 s";
}

TEST_F(GuardianSkills, DeathBiteKillsOutrightOnALowRoll) {
    fightAs(141, 4, 10, 40);
    ASSERT_TRUE(untilFull());
    next({4});
    useSkill();
    EXPECT_EQ(calc->damageCounterSp, 99999);
    d.runFrames(24);
    EXPECT_EQ(enemy->enemySeq, 2) << "the first enemy fell";
}

TEST_F(GuardianSkills, TheBombFliesHalfASecondThenExplodesHalfASecond) {
    fightAs(69, 4, 10);  // Explosion: 5 x 10 after 0.8 s
    ASSERT_TRUE(untilFull());
    useSkill();
    EXPECT_TRUE(d.shown("Bomb1"));
    EXPECT_FALSE(d.shown("NuclearExplode"));
    d.runFrames(30);
    EXPECT_FALSE(d.shown("Bomb1"));
    EXPECT_TRUE(d.shown("NuclearExplode"));
    EXPECT_TRUE(d.shown("SkillNameBox"));
    d.runFrames(18);
    EXPECT_EQ(enemy->currentHP, 950) << "0.8 s, during the explosion";
    d.runFrames(12);
    EXPECT_FALSE(d.shown("NuclearExplode"));
    EXPECT_FALSE(d.shown("SkillNameBox"));
}

// [SECTION] Effect skills and their finishing hits

TEST_F(GuardianSkills, OceanStormRaisesTheAttackWhileTheGaugeDrainsThenFinishes) {
    fightAs(153, 4, 10);  // Ocean Storm: attack x 1.7, then a finishing hit of 3 x attack
    ASSERT_TRUE(untilFull());
    useSkill();
    EXPECT_TRUE(sp->oceanStormActive);
    EXPECT_EQ(summon->atk, 17);
    // The gauge filled at 3.5 SP (shown as 4); it drains from there.
    EXPECT_EQ(summon->currentSp, 3) << "drained one frame";
    EXPECT_TRUE(d.shown("AuraUp1"));
    EXPECT_EQ(d.find("ShowAttackSpAuraUp1")->img().sprite, "attackSpAuraUpWater");
    EXPECT_EQ(d.scale("ShowAttackSpAuraBg"), (Vec3{1.3f, 1.3f, 1.0f}));
    EXPECT_FALSE(sp->startCounter);
    d.runFrames(2 * kSecond);
    EXPECT_EQ(summon->currentSp, 1) << "one SP a second: 1.48 left";
    // From 3.5 SP down to below 0.5: 3 s in all.
    const int frames = untilEffectEnds();
    EXPECT_NEAR(frames, kSecond, 1);
    EXPECT_EQ(summon->atk, summon->guardianMasterData->eqAtk) << "the attack back at the end";
    EXPECT_TRUE(d.shown("CircleOceanWave"));
    EXPECT_TRUE(sp->startCounter);
    const int hp = enemy->currentHP;
    const int finisher = 3 * summon->atk;
    d.runFrames(17);
    EXPECT_EQ(enemy->currentHP, hp);
    d.step();
    EXPECT_EQ(enemy->currentHP, hp - finisher) << "0.3 s after the end";
    EXPECT_TRUE(played("soundWindDie"));
    d.runFrames(42);
    EXPECT_FALSE(d.shown("CircleOceanWave")) << "the wave goes 1 s after the end";
    EXPECT_FALSE(d.shown("AuraUp1"));
}

TEST_F(GuardianSkills, BinaryTerritoryAsksBitsDoublesAnswersAndFinishesFiveTimesTheAttack) {
    fightAs(16, 4, 10);
    ASSERT_TRUE(untilFull());
    const int asked = calc->totalQuestion;
    next({1, 9, 9, 1, 0});
    useSkill();
    EXPECT_TRUE(sp->BinaryTeritoryActive);
    EXPECT_EQ(calc->totalQuestion, asked) << "the new question stands for the old one";
    EXPECT_EQ(calc->questionNumber1, 1);
    EXPECT_EQ(calc->questionNumber2, 0);
    EXPECT_TRUE(d.shown("BackgroundGreen"));
    next({1, 1, 1, 1, 1});
    pad("1=");
    EXPECT_EQ(calc->damageCounter, 20) << "a plain hit of 10, doubled";
    untilEffectEnds();
    EXPECT_TRUE(d.shown("LaserGreen"));
    const int hp = enemy->currentHP;
    d.runFrames(36);
    EXPECT_EQ(enemy->currentHP, hp - 50) << "0.6 s after the end";
    d.runFrames(36);
    EXPECT_FALSE(d.shown("BackgroundGreen")) << "the laser takes the backdrop 1.2 s after the end";
}

TEST_F(GuardianSkills, BunDarkBoneFiresABoneHitAtEveryEvenSpOnTheWayDown) {
    fightAs(161, 6, 10);
    ASSERT_TRUE(untilFull());
    useSkill();
    const int hp = enemy->currentHP;
    // The first pulse at 4 SP, from 1.5 s: each laser goes 0.8 s later, the aura and the
    // box stay.
    for (int i = 0; i < 3 * kSecond && !d.shown("LaserBun1"); ++i) d.step();
    ASSERT_TRUE(d.shown("LaserBun1"));
    d.runFrames(47);
    EXPECT_TRUE(d.shown("LaserBun2"));
    d.step();
    EXPECT_FALSE(d.shown("LaserBun1"));
    EXPECT_FALSE(d.shown("LaserBun2"));
    EXPECT_TRUE(d.shown("AuraUp1"));
    EXPECT_TRUE(d.shown("SkillNameBox"));
    untilEffectEnds();
    d.runFrames(kSecond);
    // Bone hits at 4 and 2 SP (half the attack each), then the finishing hit of 3.5 x.
    EXPECT_EQ(hp - enemy->currentHP, 5 + 5 + 35);
    EXPECT_EQ(timesPlayed("soundLaserMini"), 2);
    EXPECT_EQ(sp->bunbonecount, 0);
}

TEST_F(GuardianSkills, AHitLandingWhileTheClockStandsLeavesTheEnemyAlone) {
    fightAs(61, 4, 7);  // Double Claw: lands 0.7 s after the skill
    ASSERT_TRUE(untilFull());
    useSkill();
    ASSERT_TRUE(d.tap("ButtonExit"));
    d.runFrames(60);
    EXPECT_EQ(enemy->currentHP, 1000) << "the exit popup stopped the clock";
    EXPECT_EQ(calc->damageCounterSp, 14) << "the damage is still worked out";
}

TEST_F(GuardianSkills, TheExitPopupLetsAnEffectDrainAndItsResumeLeavesTheGaugeToIt) {
    fightAs(153, 6, 10);  // Ocean Storm
    ASSERT_TRUE(untilFull());
    useSkill();
    ASSERT_TRUE(d.tap("ButtonExit"));
    const int before = summon->currentSp;
    d.runFrames(2 * kSecond);
    EXPECT_EQ(summon->currentSp, before - 2) << "the drain goes on while paused";
    ASSERT_TRUE(d.tap("ButtonExitNo"));
    EXPECT_TRUE(clock->startCounter);
    EXPECT_FALSE(sp->startCounter) << "no charging while the effect drains";
    untilEffectEnds();
    EXPECT_TRUE(sp->startCounter);
}

// [SECTION] Continuous effects

TEST_F(GuardianSkills, PoisonTicksEveryTwoSecondsWhileTheGaugeDrains) {
    fightAs(121, 8, 10);  // Brutal Poison: 0.2 x 10 = 2 a tick
    ASSERT_TRUE(untilFull());
    useSkill();
    EXPECT_TRUE(d.shown("AuraUpEnemy1"));
    EXPECT_EQ(d.find("ShowAttackSpAuraEnemyUp1")->img().sprite, "attackSpAuraUpPoison");
    d.runFrames(2 * kSecond - 1);
    EXPECT_EQ(enemy->currentHP, 1000);
    d.step();
    EXPECT_EQ(enemy->currentHP, 998) << "the first tick 2 s after the skill";
    EXPECT_EQ(d.text("DamageCounterSp"), "2");
    const int frames = untilEffectEnds();
    EXPECT_NEAR(frames, 5 * kSecond, 1) << "7 s of draining in all";
    EXPECT_FALSE(d.shown("AuraUpEnemy1"));
    EXPECT_EQ(enemy->currentHP, 994) << "ticks at 2, 4 and 6 s";
    d.runFrames(3 * kSecond);
    EXPECT_EQ(enemy->currentHP, 994) << "no tick once the effect has ended";
}

TEST_F(GuardianSkills, RegenerationHealsThreeEveryTwoSecondsUpToTheFullHp) {
    fightAs(53, 6, 10);  // Regeneration Spore
    summon->currentHp = summon->hp - 5;
    ASSERT_TRUE(untilFull());
    useSkill();
    d.runFrames(2 * kSecond);
    EXPECT_EQ(summon->currentHp, summon->hp - 2);
    EXPECT_EQ(d.text("HealBoxGuardianText"), "3");
    d.runFrames(2 * kSecond);
    EXPECT_EQ(summon->currentHp, summon->hp) << "capped";
    untilEffectEnds();
    EXPECT_FALSE(d.shown("AuraUp1"));
}

TEST_F(GuardianSkills, DefenceAndReturnSkillsLastWhileTheGaugeDrains) {
    fightAs(105, 4, 10);  // Turtle Shell
    ASSERT_TRUE(untilFull());
    useSkill();
    EXPECT_DOUBLE_EQ(summon->def, 0.6);
    untilEffectEnds();
    EXPECT_DOUBLE_EQ(summon->def, 1.0);

    fightAs(81, 4, 10);  // Needle Armor
    ASSERT_TRUE(untilFull());
    useSkill();
    EXPECT_DOUBLE_EQ(summon->returnDamage, 1.0);
    EXPECT_TRUE(d.shown("Defence1"));
    EXPECT_EQ(d.find("ShowAttackSpShieldBg")->img().sprite, "attackSpCircleGreenNeedle");
    untilEffectEnds();
    EXPECT_DOUBLE_EQ(summon->returnDamage, 0.0);
    EXPECT_FALSE(d.shown("Defence1"));
}

// [SECTION] The ends of a skill

// The web slows the enemy it was cast on; when that enemy falls before the web ends,
// the next one keeps its own speed rather than being sped up by 2 (a speed of 1 or 2
// would reach 0 or below, and such an enemy never attacks).
TEST_F(GuardianSkills, TheWebsEndSpeedsUpOnlyTheEnemyItSlowed) {
    fightAs(93, 4, 10, 5);  // Spider Web
    const int speed = enemy->spd;
    ASSERT_TRUE(untilFull());
    useSkill();
    EXPECT_EQ(enemy->spd, speed + 2);
    next({1, 3, 4});
    pad("7=");  // fells enemy 1 (5 HP)
    d.runFrames(kHitFrames);
    ASSERT_EQ(enemy->enemySeq, 2);
    const int secondSpeed = enemy->spd;
    untilEffectEnds();
    EXPECT_EQ(enemy->spd, secondSpeed) << "enemy 2 was never slowed";

    fightAs(93, 4, 10);
    ASSERT_TRUE(untilFull());
    useSkill();
    untilEffectEnds();
    EXPECT_EQ(enemy->spd, speed) << "the web's own enemy gets its speed back";
}

TEST_F(GuardianSkills, NoSkillIsUsedOnceTheBattleHasEnded) {
    fightAs(61, 4, 7);
    ASSERT_TRUE(untilFull());
    clock->timeLeft = 0.01f;  // time-up
    d.step();
    ASSERT_TRUE(calc->isBattleOver());
    EXPECT_FALSE(d.shown("ButtonUseSkill")) << "the button goes with the other skills' ends";
    EXPECT_FALSE(d.shown("SpMeter"));
    EXPECT_FALSE(d.press("UseBattleSkill"));
    ctrl->UseBattleSkill();
    EXPECT_FALSE(d.shown("Claw1"));
    EXPECT_EQ(calc->damageCounterSp, 0);
}

TEST_F(GuardianSkills, CancellingBinaryTerritoryHidesItsBackdropAtOnce) {
    fightAs(16, 4, 10);
    ASSERT_TRUE(untilFull());
    useSkill();
    d.runFrames(kSecond);
    sp->cancelAllSkill();
    EXPECT_FALSE(d.shown("BackgroundGreen"));
    EXPECT_FALSE(d.shown("SkillNameBox"));
    EXPECT_FALSE(sp->isEffectActive());
    EXPECT_EQ(summon->currentSp, 0);
}

// [SECTION] The skill tutorial

// The skill button stands from the start but acts only from the guide's last line; its
// press fills the gauge and begins the fight, and the finishing hit fells the enemy.
TEST_F(GuardianSkills, TheSkillTutorialsButtonWaitsForTheGuideThenBeginsTheFight) {
    SaveSystem::SaveGuardian(1, {GuardianOwn(0, 16, true, 0, 0, 0, 0, 0, 0)});
    handOver(100, 0, 0, 0, "Easy");
    progress(1);
    open();
    start({1, 3, 4});
    d.runFrames(kSummonFrames);
    auto* guide = d.engine().scene()->findObjectOfType<ShowTutorialBattleEvent>();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(d.shown("ButtonUseSkill"));
    useSkill();
    EXPECT_FALSE(sp->BinaryTeritoryActive) << "before the guide's last line";
    EXPECT_FALSE(clock->startCounter);
    for (int i = 0; i < 2000 && guide->chatSeq < 9; ++i) {
        if (!guide->isType) {
            ASSERT_TRUE(d.tap("TutorialPanel"));
        }
        d.step();
    }
    ASSERT_TRUE(guide->isSkillAllowed());
    useSkill();
    EXPECT_TRUE(sp->BinaryTeritoryActive);
    EXPECT_TRUE(clock->startCounter) << "the fight begins";
    EXPECT_FALSE(sp->startCounter) << "the gauge drains, it does not charge";
    EXPECT_EQ(summon->currentSp, summon->sp);
    enemyTimer->startCounter = false;
    enemy->currentHP = 10000;  // more than the finishing hit takes
    untilEffectEnds(60 * kSecond);
    d.runFrames(36);
    EXPECT_EQ(enemy->enemySeq, 2) << "the finishing hit fells the tutorial's enemy";
    EXPECT_GT(enemy->currentHP, 0) << "and only that one";

    // A finishing hit that fells its enemy by itself does not fell the next one too.
    ASSERT_TRUE(untilFull());
    useSkill();
    enemy->currentHP = 5;
    untilEffectEnds(60 * kSecond);
    d.runFrames(36);
    EXPECT_EQ(enemy->enemySeq, 3);
    EXPECT_GT(enemy->currentHP, 0);
}

}  // namespace
}  // namespace numeria
