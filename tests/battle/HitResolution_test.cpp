// Hits on the scene: a right answer's hit picture, the hit box and the next question,
// timed in frames; the damage boxes' numbers; the special hit box and the enemy-HP
// hand-over; enemy blows on the guardian through the damage rules; and what a hit in
// flight keeps to itself: the answer's lock and its aim.
//
// Each test fights "+" questions (3 + 4 first) against enemies whose HP it sets, with
// the enemy's countdown stopped so no blow lands unasked, and a guardian whose operators
// and attack it sets: strong "×" and weak "÷" unless a test says otherwise, so a "+"
// answer is a plain "HIT!".
#include <string>

#include "BattleFixture.h"
#include "battle/AttackGuardianSpecial.h"
#include "battle/HitBoxes.h"
#include "battle/HitPictures.h"
#include "battle/Question.h"

namespace numeria {
namespace {

class HitResolution : public BattleFixture {
protected:
    static constexpr int kPictureStart = 12;  // 0.2 s after the answer
    static constexpr int kNormalLands = 42;   // 0.7 s
    static constexpr int kCriticalLands = 36; // 0.6 s
    static constexpr int kBoxClears = 36;     // 0.6 s after the next question

    void fight(int atk = 10, int enemyHp = 100) {
        handOver(100, 0, 0, 0, "Normal");
        fightFrom({1, 3, 4});
        enemyTimer->startCounter = false;
        summon->strong = kOpMulti;
        summon->weak = kOpDivide;
        summon->atk = atk;
        enemy->currentHP = enemyHp;
        enemy->strong = 9;
    }
    // Sends the right answer to 3 + 4; the next question will be 20 + 30.
    void answerRight() {
        next({1, 20, 30});
        pad("7=");
    }
    bool boxShown() { return d.shown("DamageAttackBox"); }
    bool spBoxShown() { return d.shown("DamageAttackBoxSp"); }
};

TEST_F(HitResolution, ANormalHitLandsAtSevenTenthsAndTheNextQuestionFollowsATenthLater) {
    fight();
    answerRight();
    EXPECT_EQ(calc->damageCategory, "HIT!");
    EXPECT_EQ(enemy->currentHP, 100) << "the HP waits for the picture";
    d.runFrames(kPictureStart - 1);
    EXPECT_FALSE(d.shown("AttackGuardianNormal"));
    d.step();
    EXPECT_EQ(d.scale("AttackGuardianNormal"), (Vec3{1, 1, 1}));
    EXPECT_TRUE(d.flag("AttackGuardianNormal", "isHit"));
    d.runFrames(kNormalLands - kPictureStart - 1);
    EXPECT_EQ(enemy->currentHP, 100);
    EXPECT_FALSE(boxShown());
    d.step();
    EXPECT_EQ(enemy->currentHP, 90) << "0.7 s after the answer";
    EXPECT_FALSE(d.shown("AttackGuardianNormal"));
    EXPECT_TRUE(boxShown());
    EXPECT_TRUE(d.flag("ShowEnemy1", "startDamaged"));
    EXPECT_TRUE(d.flag("ShowEnemyBattleShadow1", "startDamaged"));
    EXPECT_TRUE(d.find("DamageAttackBox/EnemyDamaged")->snd().isPlaying());
    EXPECT_FALSE(d.flag("DamageAttackBox/SmokeFront", "isSmoke")) << "no front smoke on a plain hit";
    EXPECT_FALSE(d.shown("DamageAttackBox/AttackEffectExplosion")) << "the enemy still stands";
    d.runFrames(3);
    EXPECT_FALSE(d.flag("ShowEnemy1", "startDamaged")) << "the flinch lasts 0.05 s";
    d.runFrames(2);
    EXPECT_TRUE(calc->isAttack);
    EXPECT_EQ(calc->totalQuestion, 1);
    d.step();
    EXPECT_FALSE(calc->isAttack) << "0.8 s after the answer";
    EXPECT_EQ(calc->totalQuestion, 2);
    EXPECT_EQ(calc->questionNumber1, 20);
    d.runFrames(kBoxClears - 1);
    EXPECT_TRUE(boxShown());
    d.step();
    EXPECT_FALSE(boxShown()) << "cleared 0.6 s after the next question";
}

TEST_F(HitResolution, ACriticalHitLandsAtSixTenthsAndTheNextQuestionAtSevenTenths) {
    fight();
    summon->strong = kOpPlus;
    summon->grade = Grade::B;
    answerRight();
    EXPECT_EQ(calc->damageCategory, "CRITICAL!!!");
    d.runFrames(kPictureStart);
    EXPECT_EQ(d.scale("AttackGuardianCritical"), (Vec3{-1, 1, 1})) << "shown mirrored";
    EXPECT_EQ(d.sprite("AttackGuardianCritical"), "attackCriticalRed");
    d.runFrames(kCriticalLands - kPictureStart - 1);
    EXPECT_EQ(enemy->currentHP, 100);
    d.step();
    EXPECT_EQ(enemy->currentHP, 80) << "twice the attack, 0.6 s after the answer";
    EXPECT_TRUE(d.flag("DamageAttackBox/SmokeFront", "isSmoke"));
    d.runFrames(5);
    EXPECT_TRUE(calc->isAttack);
    d.step();
    EXPECT_FALSE(calc->isAttack) << "0.7 s after the answer";
    EXPECT_EQ(calc->totalQuestion, 2);
}

TEST_F(HitResolution, TheCriticalPictureTakesTheGradeColourAndKeepsItsSpriteForAnotherLetter) {
    const std::pair<std::optional<Grade>, std::string> cases[] = {
        {Grade::D, "attackCriticalGreen"},  {Grade::C, "attackCriticalBlue"},   {Grade::B, "attackCriticalRed"},
        {Grade::A, "attackCriticalYellow"}, {Grade::S, "attackCriticalPurple"}, {Grade::E, ""},
        {std::nullopt, ""},
    };
    for (const auto& [grade, sprite] : cases) {
        const char* found = AttackGuardianCritical::spriteForGrade(grade);
        EXPECT_EQ(found ? found : "", sprite) << gradeLetter(grade);
    }
    fight();
    summon->strong = kOpPlus;
    summon->grade = Grade::S;
    answerRight();
    d.runFrames(kCriticalHitFrames);
    ASSERT_EQ(d.sprite("AttackGuardianCritical"), "attackCriticalPurple");
    summon->grade = std::nullopt;
    next({1, 1, 1});
    pad("50=");
    d.runFrames(kPictureStart);
    EXPECT_EQ(d.sprite("AttackGuardianCritical"), "attackCriticalPurple") << "no grade keeps the sprite";
}

TEST_F(HitResolution, TheDamageBoxesShowTheNumbersTheRulesComputed) {
    fight(50);
    enemy->damageReduce = 0.3f;
    answerRight();
    EXPECT_EQ(calc->damageCounter, 16) << "50 under a factor of 0.3 rounds up in single precision";
    d.runFrames(kNormalLands);
    EXPECT_EQ(d.text("DamageAttackBox/DamageCounter"), "16");
    EXPECT_EQ(d.text("DamageAttackBox/DamageText"), "HIT!");
    EXPECT_EQ(enemy->currentHP, 84);

    // A tick of damage over time: 0.2 of the attack, straight through the hand-over.
    d.runFrames(kBoxClears + 6);
    calc->ContinousTimeDamage(0.2f);
    EXPECT_EQ(calc->damageCounterSp, 10);
    EXPECT_EQ(enemy->currentHP, 74) << "at once, and the enemy's factor does not apply";
    EXPECT_TRUE(spBoxShown());
    EXPECT_EQ(d.text("DamageAttackBoxSp/DamageCounterSp"), "10");
    EXPECT_EQ(d.text("DamageAttackBox/DamageCounter"), "16") << "the answer's number stays the last answer's";
}

TEST_F(HitResolution, AnImmuneEnemyTakesNothingYetTheHitPlaysAndCounts) {
    fight();
    enemy->isImune = true;
    answerRight();
    EXPECT_EQ(calc->damageCounter, 0);
    EXPECT_EQ(calc->streaksTRUE, 1);
    EXPECT_EQ(calc->answerTRUE[0], 1);
    d.runFrames(kPictureStart);
    EXPECT_TRUE(d.shown("AttackGuardianNormal"));
    d.runFrames(kNormalLands - kPictureStart);
    EXPECT_EQ(enemy->currentHP, 100);
    EXPECT_EQ(d.text("DamageAttackBox/DamageCounter"), "0");
    calc->ContinousTimeDamage(0.2f);
    EXPECT_EQ(calc->damageCounterSp, 0);
    EXPECT_EQ(d.text("DamageAttackBoxSp/DamageCounterSp"), "0") << "the box still shows the 0";
    EXPECT_EQ(enemy->currentHP, 100);
}

TEST_F(HitResolution, AFinishingHitBurstsAndTheNextEnemyComesOn) {
    fight(10, 10);
    answerRight();
    EXPECT_TRUE(d.find("EnemyDie")->snd().isPlaying()) << "the fall's sound plays at the answer";
    d.runFrames(kNormalLands);
    EXPECT_TRUE(d.shown("DamageAttackBox/AttackEffectExplosion"));
    EXPECT_TRUE(d.flag("DamageAttackBox/SmokeBack", "isSmoke"));
    EXPECT_TRUE(d.flag("DamageAttackBox/SmokeBack2", "isSmoke"));
    EXPECT_EQ(enemy->enemySeq, 2) << "the defeat check ran on the written HP";
    EXPECT_EQ(enemy->currentHP, Settings::getInt("en2_hp"));
}

TEST_F(HitResolution, TheLastEnemysFallEndsTheFlinchNowhereAndTheBoxStillAsks) {
    fight(10, 10);
    // 3 + 4, then 20 + 30, then 1 + 1: each answer fells the enemy it hits, whose drop
    // roll draws first (100: nothing dropped), then the next question.
    const std::pair<const char*, std::vector<int>> answers[] = {
        {"7=", {100, 1, 20, 30}}, {"50=", {100, 1, 1, 1}}, {"2=", {100, 1, 2, 2}}};
    for (const auto& [keys, nextDraws] : answers) {
        enemy->currentHP = 10;
        next(nextDraws);
        pad(keys);
        d.runFrames(kHitFrames);
    }
    EXPECT_EQ(enemy->enemySeq, 4);
    EXPECT_TRUE(calc->isBattleOver());
    EXPECT_TRUE(d.flag("ShowEnemy3", "startDamaged")) << "the fall moved on before the flinch's end";
    EXPECT_EQ(calc->totalQuestion, 4) << "the box asks the next question after the battle has ended";
}

// The special hit box frees no answer lock: a tick that lands while an answer's picture
// plays leaves that answer's lock in place, so the same question cannot be sent again
// before its hit box draws the next one.
TEST_F(HitResolution, TheSpecialHitBoxNeverFreesTheAnswersLock) {
    fight();
    answerRight();
    d.runFrames(kPictureStart);
    calc->ContinousTimeDamage(0.2f);
    EXPECT_TRUE(spBoxShown());
    d.runFrames(6);  // the special box closes
    EXPECT_TRUE(calc->isAttack) << "the lock is the answer's, until its own box closes";
    pad("=");  // the right answer "7" is still typed
    EXPECT_EQ(calc->answerTRUE[0], 1) << "the question was not answered twice";
    EXPECT_EQ(calc->totalQuestion, 1) << "the special box draws no question";
    d.runFrames(kHitFrames - kPictureStart - 6 - 1);
    EXPECT_FALSE(calc->isAttack);
    EXPECT_EQ(calc->totalQuestion, 2);
}

// The special box leaves the typed answer alone, sign included: the sign flag stays
// under a "-" still typed, so the next sign key takes the "-" off rather than writing
// "--5".
TEST_F(HitResolution, TheSpecialHitBoxLeavesTheTypedSign) {
    fight();
    pad("-5");
    calc->ContinousTimeDamage(0.2f);
    d.runFrames(6);
    EXPECT_EQ(calc->answerText, "-5");
    EXPECT_TRUE(calc->isMinus);
    pad("-");
    EXPECT_EQ(calc->answerText, "5");
}

// A hit remembers the enemy it was aimed at: when that enemy falls to something else
// while the picture plays, the carried HP is not written onto the next enemy.
TEST_F(HitResolution, ACarriedHpIsNeverWrittenOntoTheNextEnemy) {
    fight(10, 100);
    answerRight();  // carries 90 for enemy 1
    d.runFrames(kPictureStart);
    enemy->currentHP = 1;
    calc->ContinousTimeDamage(0.2f);  // a tick of 2 fells enemy 1
    ASSERT_EQ(enemy->enemySeq, 2);
    const int secondHp = Settings::getInt("en2_hp");
    ASSERT_EQ(enemy->currentHP, secondHp);
    d.runFrames(kNormalLands - kPictureStart);
    EXPECT_EQ(enemy->currentHP, secondHp) << "enemy 1's carried HP is dropped";
    EXPECT_EQ(enemy->enemySeq, 2);
    EXPECT_TRUE(boxShown()) << "the box still opens, to free the answer";
    d.runFrames(kHitFrames - kNormalLands);
    EXPECT_FALSE(calc->isAttack);
    EXPECT_EQ(calc->totalQuestion, 2);
}

// Kept on purpose: the picture sets the enemy's HP to the value carried from the answer,
// so an HP change made while it plays (here a tick) is undone. It is not a subtraction.
TEST_F(HitResolution, AnAnswersCarriedHpOverwritesChangesMadeWhileItsPicturePlays) {
    fight(10, 100);
    answerRight();  // carries 90
    d.runFrames(kPictureStart);
    calc->ContinousTimeDamage(0.2f);  // 2 off at once
    EXPECT_EQ(enemy->currentHP, 98);
    enemy->currentHP += 30;  // and an enemy heal
    d.runFrames(kNormalLands - kPictureStart);
    EXPECT_EQ(enemy->currentHP, 90) << "not 88, not 118: the carried value";
}

TEST_F(HitResolution, EnemyBlowsGoThroughDefenceAffinitiesBlockAndReturn) {
    fight(10, 100);
    summon->strong = kOpPlus;
    summon->weak = kOpMinus;
    const int hp = summon->currentHp;
    ASSERT_GT(hp, 30);

    enemy->strong = kOpMinus;  // strong on the guardian's weak operator
    calc->calculateReceiveDamage(7, "normal");
    EXPECT_EQ(d.text("DamageReceived"), "14");
    EXPECT_EQ(summon->currentHp, hp - 14);

    enemy->strong = kOpPlus;  // in the guardian's own strong operator
    summon->def = 0.5;
    calc->calculateReceiveDamage(7, "skill");
    EXPECT_EQ(d.text("DamageReceivedSP"), "2") << "7 under 0.5 is 4, halved 2";
    EXPECT_EQ(summon->currentHp, hp - 16);

    summon->def = 1.0;
    enemy->strong = 9;
    calc->imune = true;
    calc->calculateReceiveDamage(9, "normal");
    EXPECT_EQ(d.text("DamageReceived"), "9") << "a blocked blow still shows its number";
    EXPECT_EQ(calc->damageReceivedCounter, 0);
    EXPECT_EQ(summon->currentHp, hp - 16);
    EXPECT_TRUE(d.find("DamageBLOCKED")->snd().isPlaying());

    summon->returnDamage = 1.0;
    calc->calculateReceiveDamage(9, "normal");
    EXPECT_TRUE(spBoxShown()) << "a blocked blow returns 0, and still shows the box";
    EXPECT_EQ(d.text("DamageAttackBoxSp/DamageCounterSp"), "0");
    EXPECT_EQ(enemy->currentHP, 100);

    calc->imune = false;
    enemy->isImune = true;  // return damage ignores the enemy's immunity and factor
    enemy->damageReduce = 0.3f;
    calc->calculateReceiveDamage(9, "normal");
    EXPECT_EQ(summon->currentHp, hp - 25);
    EXPECT_EQ(d.text("DamageAttackBoxSp/DamageCounterSp"), "9");
    EXPECT_EQ(enemy->currentHP, 91);
}

TEST_F(HitResolution, ABlowThatEmptiesTheHpFellsTheGuardianOnce) {
    fight();
    summon->currentHp = 5;
    calc->calculateReceiveDamage(7, "normal");
    EXPECT_EQ(summon->currentHp, 0) << "never below 0";
    EXPECT_TRUE(calc->isBattleOver());
    EXPECT_FALSE(clock->startCounter);
    EXPECT_EQ(calc->battleEndCount, 1);
    calc->calculateReceiveDamage(7, "normal");
    EXPECT_EQ(d.text("DamageReceived"), "7") << "shown with the clock stopped";
    EXPECT_EQ(summon->currentHp, 0);
    EXPECT_EQ(calc->battleEndCount, 1);
}

TEST_F(HitResolution, WithTheClockStoppedDamageIsShownButNoHpChanges) {
    fight();
    const int hp = summon->currentHp;
    clock->startCounter = false;
    calc->calculateReceiveDamage(7, "normal");
    EXPECT_EQ(d.text("DamageReceived"), "7");
    EXPECT_EQ(summon->currentHp, hp);
    calc->ContinousTimeDamage(0.2f);
    EXPECT_EQ(calc->damageCounterSp, 2);
    EXPECT_EQ(enemy->currentHP, 100);
    EXPECT_FALSE(spBoxShown());
}

}  // namespace
}  // namespace numeria
