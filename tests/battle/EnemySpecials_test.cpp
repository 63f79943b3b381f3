// The last enemy's special attacks in a running battle: each strike with its lead-in,
// its effect's time and its hit on the guardian; the heal and the immunity shields; the
// auras and what they change; the legendary strikes and the dragon's regeneration; the
// poison; and the steps that look at the battle clock. Timings are counted in frames of
// 1/60 s from the frame in which the special started.
#include <cmath>
#include <string>

#include "BattleFixture.h"
#include "battle/enemies/EnemySpecials.h"
#include "engine/PictureHolder.h"

namespace numeria {
namespace {

// Starts a battle against a single enemy and brings it to half its HP, which triggers its special.
// Tests call fightAlone, then hitToHalf, and count frames from there. The timing checks share one
// pattern: run to one frame before the expected change, check that nothing has happened, then take
// one step and check the change. This pins the exact frame, so an extra or missing step in a
// helper would shift later checks.
class EnemySpecials : public BattleFixture {
protected:
    static constexpr int kLeadInFrames = 30;  // 0.5 s

    // A one-enemy battle against `key`. The guardian meets no operator affinity and has
    // no defence factor, so a hit takes from its HP what the special deals; HP and time
    // are plenty, and the enemy's normal attack never comes.
    void fightAlone(const char* key) {
        handOver(100, 0, 0, 0, "Normal");
        // The enemy key and the number of enemies are settings and must be written before
        // fightFrom starts the battle. The guardian, clock and enemy values below are set on the
        // running battle's objects, so they come after it.
        Settings::setString("sel_enemy3", key);
        Settings::setInt("number_enemy", 1);
        fightFrom({1, 3, 4});
        summon->strong = summon->weak = 5;
        summon->def = 1.0;
        summon->hp = summon->currentHp = 100000;
        clock->timeLeft = 100000.0f;
        enemy->spd = 100000;
        enemyTimer->enemyCounter = 100000.0f;
    }
    // What a hit that leaves the enemy at half its HP does: its HP is written and the
    // defeat check runs, which starts the special in this frame.
    void hitToHalf() {
        // Whole-number division rounds down, so an odd full HP gives a value just under half,
        // which still counts as half.
        enemy->currentHP = enemy->maxhp / 2;
        enemy->enemyDefeat();
        ASSERT_TRUE(enemy->isUseSP);
    }
    // A missing holder gives a text that names it. The comparison then fails with a readable
    // message instead of reading through a null pointer.
    std::string holderSprite(const std::string& role) {
        PictureHolder* holder = PictureHolder::find(*d.engine().scene(), role);
        return holder ? holder->image().sprite : "(no holder " + role + ")";
    }
};

TEST_F(EnemySpecials, EachStrikeShowsAfterHalfASecondThenHitsTheGuardianForItsDamage) {
    struct Case {
        const char* key;
        const char* object;
        const char* animator;
        const char* flag;
        const char* holder;  // one holder the strike sets, "" for none
        const char* sprite;
        const char* sound;
        int shownFrames;
        int damage;
    };
    // shownFrames counts from the frame in which the strike appears to the frame of the hit: 36
    // (0.6 s) for paw and bite, 48 (0.8 s) for claw, 54 (0.9 s) for rapid. The damage belongs to
    // the monster and not to the kind: both rapid strikes take equally long but deal 30 and 75.
    const Case cases[] = {
        {"plusCat",        "PawAttack",   "SpPaw",        "FirePaw",   "",                                 "",                "pawAttackSound",   36,  15},
        {"plusRhino",      "RapidAttack", "SpRapid",      "FireRapid", "ShowEnemyAttackSpRapid",           "attackSpRapidRhino",      "rapidAttackSound", 54,  30},
        {"divideSnake",    "BiteAttack",  "SpBiteUp",     "FireBite",  "ShowEnemyAttackSpBiteDown",        "attackSpBiteSnake",       "biteAttackSound",  36,  40},
        {"multiCrab",      "ClawAttack",  "SpClawLeft",   "FireClaw",  "ShowEnemyAttackSpClawEffectRight", "attackSpClawEffectCrab",  "slashAttackSound", 48,  60},
        {"minusTricera",   "RapidAttack", "SpRapid",      "FireRapid", "ShowEnemyAttackSpRapid",           "attackSpRapidTricera",    "rapidAttackSound", 54,  75},
        {"plusSalamander", "ClawAttack",  "SpClawRight",  "FireClaw",  "ShowEnemyAttackSpClawLeft",        "attackSpClawSalamander",  "slashAttackSound", 48, 100},
        {"minusTyrano",    "BiteAttack",  "SpBiteEffect", "FireBite",  "ShowEnemyAttackSpBiteUp",          "attackSpBiteTyranoUp",    "biteAttackSound",  36, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        fightAlone(c.key);
        const int hpBefore = summon->currentHp;
        const int sounds = timesPlayed(c.sound);  // the record runs across the cases' scenes
        hitToHalf();
        // After 29 frames nothing is shown or heard yet; the step that follows is the 30th, in
        // which picture, animation flag and sound start together.
        d.runFrames(kLeadInFrames - 1);
        EXPECT_FALSE(d.shown(c.object));
        EXPECT_EQ(timesPlayed(c.sound), sounds);
        d.step();
        EXPECT_TRUE(d.shown(c.object));
        EXPECT_TRUE(d.flag(c.animator, c.flag));
        if (*c.holder) {
            EXPECT_EQ(holderSprite(c.holder), c.sprite);
        }
        EXPECT_EQ(timesPlayed(c.sound), sounds + 1);
        // The object stays visible and the HP untouched up to the frame before the hit. In the
        // next frame the strike disappears, its flag is cleared and the damage is taken, all at
        // once.
        d.runFrames(c.shownFrames - 1);
        EXPECT_TRUE(d.shown(c.object));
        EXPECT_EQ(summon->currentHp, hpBefore);
        d.step();
        EXPECT_FALSE(d.shown(c.object));
        EXPECT_FALSE(d.flag(c.animator, c.flag));
        EXPECT_EQ(summon->currentHp, hpBefore - c.damage);
        EXPECT_EQ(d.text("DamageReceivedSP"), std::to_string(c.damage));
        EXPECT_TRUE(d.shown("DamageReceivedBoxSp"));
        // The enemy stays at half its HP during these 5 s, so a special that could start again
        // would strike a second time and lower the HP further.
        d.runFor(5.0);
        EXPECT_EQ(summon->currentHp, hpBefore - c.damage) << "one strike a battle";
    }
}

// Compares the strike tables with a real scene, because the names in them are plain texts that the
// compiler cannot check. A misspelt name is reported here with the attack it belongs to.
TEST_F(EnemySpecials, TheStrikeTablesNameOnlyPartsTheSceneHas) {
    fightAlone("plusSlime");
    Scene& s = *d.engine().scene();
    for (const EnemyStrike& strike : enemyStrikeTable()) {
        SCOPED_TRACE(std::string(strike.attack));
        const EnemyStrikeKind* kind = strikeKindOf(strike.kind);
        ASSERT_NE(kind, nullptr);
        EXPECT_NE(s.find(kind->object), nullptr);
        EXPECT_NE(s.find(kind->sound), nullptr);
        // Animators, holders and sprites are parallel lists of four, and an empty name marks an
        // unused place. A holder and its sprite must be empty or filled together: a sprite without
        // a holder could not be shown, and a holder without a sprite would have no picture to
        // take.
        for (std::size_t i = 0; i < 4; ++i) {
            if (!kind->animators[i].empty()) {
                EXPECT_NE(s.find(kind->animators[i]), nullptr) << kind->animators[i];
            }
            EXPECT_EQ(kind->holders[i].empty(), strike.sprites[i].empty()) << "a picture for each holder";
            if (!kind->holders[i].empty()) {
                EXPECT_NE(PictureHolder::find(s, kind->holders[i]), nullptr) << kind->holders[i];
            }
        }
    }
    // These parts belong to the specials that are not strikes and to the legendary attacks, which
    // the strike table loop does not reach. For numbered parts a few names stand for their series.
    for (const char* name : {"Heal1Attack", "AuraDefenceImune", "AuraDefenceAttack", "AuraEnemyAttack", "WaveAttack",
                             "RainAttack", "HealBoxEnemy", "HealSound", "DefenceSound", "WaveAttackSound",
                             "RainBlazonEnemy6", "WeaponBlazonEnemy4", "AuraUpSmall2"})
        EXPECT_NE(s.find(name), nullptr) << name;
    for (const char* name : {"RapidAttack", "ClawAttack", "BiteAttack", "PawAttack", "Heal1Attack", "AuraDefenceImune",
                             "AuraDefenceAttack", "AuraEnemyAttack", "WaveAttack", "RainAttack", "HealBoxEnemy"})
        EXPECT_FALSE(d.shown(name)) << name << " is hidden until used";
}

TEST_F(EnemySpecials, TheTreeHealsSeventyFiveAboveItsFullHp) {
    fightAlone("minusTree");
    hitToHalf();
    // The heal is added to the HP at the moment it happens, not to the HP that triggered it, and
    // it is not capped: maxhp - 10 + 75 = maxhp + 65.
    enemy->currentHP = enemy->maxhp - 10;  // a hit of the guardian's own in between
    d.runFrames(kLeadInFrames - 1);
    EXPECT_FALSE(d.shown("Heal1Attack"));
    d.step();
    EXPECT_TRUE(d.shown("Heal1Attack"));
    EXPECT_TRUE(played("healSound"));
    EXPECT_EQ(enemy->currentHP, enemy->maxhp + 65);
    EXPECT_TRUE(d.shown("HealBoxEnemy"));
    EXPECT_EQ(d.text("HealEnemyText"), "75");
    // The heal changes the HP value at once, but the enemy's HP text is redrawn one frame later.
    d.step();
    EXPECT_EQ(d.text("MainEnemyHP"), std::to_string(enemy->maxhp + 65));
    // With the step above this makes 48 frames since the heal. The number box goes then, while the
    // heal effect itself stays for the full 2 s.
    d.runFrames(47);  // 0.8 s after the heal
    EXPECT_FALSE(d.shown("HealBoxEnemy"));
    // 48 frames have passed, so 71 more lead to frame 119, the last one with the effect visible.
    d.runFrames(120 - 48 - 1);
    EXPECT_TRUE(d.shown("Heal1Attack"));
    d.step();  // 2 s after the heal
    EXPECT_FALSE(d.shown("Heal1Attack"));
    EXPECT_EQ(enemy->currentHP, enemy->maxhp + 65);
}

TEST_F(EnemySpecials, TheCalcusShieldsHoldForTenAndTwentySecondsAndRightAnswersDealNothing) {
    struct Case {
        const char* key;
        int shieldFrames;
    };
    // Both monsters get the same shield; they differ in how long it holds, 600 frames (10 s)
    // against 1200 (20 s).
    for (const Case& c : {Case{"plusCalcu", 600}, Case{"supremeCalcu", 1200}}) {
        SCOPED_TRACE(c.key);
        fightAlone(c.key);
        hitToHalf();
        d.runFrames(kLeadInFrames - 1);
        EXPECT_FALSE(enemy->isImune);
        d.step();
        EXPECT_TRUE(enemy->isImune);
        EXPECT_TRUE(d.shown("AuraDefenceImune"));
        EXPECT_TRUE(played("defenceSound"));
        const int hp = enemy->currentHP;
        // A right answer under the shield goes through the normal hit, but the damage counter must
        // read 0 and the enemy's HP must not move.
        d.key("w");
        d.runFrames(kCriticalHitFrames);
        EXPECT_EQ(calc->damageCounter, 0);
        EXPECT_EQ(enemy->currentHP, hp);
        // Leads to the last shielded frame. Taken off the shield time are the frames of the hit,
        // one for the key press and one for the step below, in which the shield ends.
        d.runFrames(c.shieldFrames - 1 - kCriticalHitFrames - 1);
        EXPECT_TRUE(enemy->isImune);
        d.step();
        EXPECT_FALSE(enemy->isImune);
        EXPECT_FALSE(d.shown("AuraDefenceImune"));
    }
}

TEST_F(EnemySpecials, TheAurasShowAfterHalfASecondAndLastToTheBattlesEnd) {
    struct Case {
        const char* key;
        const char* background;
        const char* rising;
        float damageReduce;
        int atk;  // the enemy's attack after the aura
    };
    // The turtle and the rock keep their attack and cut the damage they take to 0.5 and 0.3 of it.
    // The robot works the other way: a factor of 1.0 leaves damage whole, and its attack rises.
    const Case cases[] = {
        {"multiTurtle",  "AuraBgDarkGreen",  "AuraUpShellGreen", 0.5f, 14},
        {"plusBigRock",  "AuraBgDarkBrown",  "AuraUpStone",      0.3f, 75},
        {"plusBigRobot", "AuraBgDarkYellow", "AuraUpRobotBig",   1.0f, 68},  // 45 x 1.5 = 67.5, up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        fightAlone(c.key);
        hitToHalf();
        d.runFrames(kLeadInFrames - 1);
        EXPECT_FALSE(d.shown("AuraDefenceAttack"));
        d.step();
        EXPECT_TRUE(d.shown("AuraDefenceAttack"));
        EXPECT_EQ(holderSprite("ShowEnemyAttackSpAuraBg"), c.background);
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(holderSprite("ShowEnemyAttackSpAuraUp" + std::to_string(i)), c.rising);
        for (const char* rising : {"AuraUp", "AuraUpLarge", "AuraUpSmall", "AuraUp2", "AuraUpLarge2", "AuraUpSmall2"})
            EXPECT_TRUE(d.flag(rising, "isUp")) << rising;
        EXPECT_FLOAT_EQ(enemy->damageReduce, c.damageReduce);
        EXPECT_EQ(enemy->atk, c.atk);
        EXPECT_TRUE(played("defenceSound"));
        // A minute is far longer than the timed shields, so an aura with a hidden end would be
        // gone by now. The factor and the attack are read again to show that the raise is applied
        // once and does not grow.
        d.runFor(60.0);
        EXPECT_TRUE(d.shown("AuraDefenceAttack"));
        EXPECT_FLOAT_EQ(enemy->damageReduce, c.damageReduce);
        EXPECT_EQ(enemy->atk, c.atk);
    }
}

TEST_F(EnemySpecials, UnderTheStoneAuraARightAnswerDealsThreeTenthsRoundedUp) {
    fightAlone("divideBigRock");
    // The guardian's first hit, at full strength, takes the rock to half its HP.
    enemy->currentHP = enemy->maxhp / 2 + 1;
    const int before = enemy->currentHP;
    d.key("w");
    int frames = 0;
    // The hit lands some frames after the key, so the loop waits for it. The limit of 60 frames
    // lets the test fail at the assertion below instead of running forever.
    while (!enemy->isUseSP && frames < 60) {
        d.step();
        ++frames;
    }
    ASSERT_TRUE(enemy->isUseSP) << "the hit that leaves it at half starts the aura";
    // The full damage is measured from the HP lost, so the test does not depend on the guardian's
    // attack value. The aura starts only after this hit, which is therefore not reduced.
    const int full = before - enemy->currentHP;
    // For example, a full hit of 4 gives 4 x 0.3 = 1.2, which becomes 2 rounded up and would be 1
    // rounded down.
    ASSERT_GE(full, 4) << "a hit big enough to show the rounding";
    d.runFrames(kLeadInFrames + 10);
    ASSERT_FLOAT_EQ(enemy->damageReduce, 0.3f);
    const int hp = enemy->currentHP;
    d.key("w");
    d.runFrames(kCriticalHitFrames);
    // The same critical hit again: 30 % of it, rounded up (single precision).
    const int reduced = static_cast<int>(std::ceil(static_cast<float>(full) * 0.3f));
    EXPECT_EQ(calc->damageCounter, reduced);
    EXPECT_EQ(enemy->currentHP, hp - reduced);
}

TEST_F(EnemySpecials, TheLegendaryBunRaisesItsAuraAtOnceAndStrikesForTwoHundred) {
    fightAlone("legendBun");
    const int hpBefore = summon->currentHp;
    hitToHalf();
    // Unlike the other auras this one has no half second of lead-in: it is checked right after
    // hitToHalf, before any frame has run.
    EXPECT_TRUE(d.shown("AuraDefenceAttack")) << "in the frame of the hit";
    EXPECT_EQ(holderSprite("ShowEnemyAttackSpAuraBg"), "blank");
    EXPECT_EQ(holderSprite("ShowEnemyAttackSpAuraUp3"), "AuraUpDark");
    EXPECT_EQ(enemy->atk, 83);  // 55 x 1.5 = 82.5, up
    // The wave follows the aura after 60 frames (1 s) and hits 36 frames later, 1.6 s after the
    // trigger. Its 200 damage is a fixed amount and not the raised attack of 83.
    d.runFrames(59);
    EXPECT_FALSE(d.shown("WaveAttack"));
    d.step();
    EXPECT_TRUE(d.shown("WaveAttack"));
    EXPECT_TRUE(played("waveAttackSound"));
    d.runFrames(35);
    EXPECT_EQ(summon->currentHp, hpBefore);
    d.step();
    EXPECT_FALSE(d.shown("WaveAttack"));
    EXPECT_EQ(summon->currentHp, hpBefore - 200);
    EXPECT_EQ(d.text("DamageReceivedSP"), "200");
}

TEST_F(EnemySpecials, TheLegendaryDragonRainsForOneHundredTwentyThenRegeneratesFortyEveryFourSeconds) {
    fightAlone("legendMultiDragon");
    const int hpBefore = summon->currentHp;
    hitToHalf();
    const int half = enemy->currentHP;
    EXPECT_TRUE(d.shown("AuraDefenceAttack"));
    EXPECT_EQ(holderSprite("ShowEnemyAttackSpAuraUp6"), "AuraUpDarkFire");
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(d.flag("WeaponBlazonEnemy" + std::to_string(i), "isActive"));
    // In single precision 1.2 is about 1.20000005, so the product comes to about 60.000004 and
    // rounding up gives 61. Calculating in double or in whole numbers would give 60 and change the
    // enemy's attack.
    EXPECT_EQ(enemy->atk, 61) << "50 x 1.2 in single precision is a hair above 60";
    d.runFrames(60);
    EXPECT_TRUE(d.shown("RainAttack"));
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(d.flag("RainBlazonEnemy" + std::to_string(i), "FireRain"));
    // The rain started at 1 s and hits at 2 s, so these 59 frames end just before the damage.
    d.runFrames(59);
    EXPECT_EQ(summon->currentHp, hpBefore);
    d.step();  // 2 s
    EXPECT_FALSE(d.shown("RainAttack"));
    EXPECT_FALSE(d.flag("RainBlazonEnemy1", "FireRain"));
    EXPECT_EQ(summon->currentHp, hpBefore - 120);
    // The first heal comes 4 s after the rain's hit, not 4 s after the trigger. 239 frames stop
    // just short of it.
    d.runFrames(239);
    EXPECT_EQ(enemy->currentHP, half);
    d.step();  // 6 s
    EXPECT_EQ(enemy->currentHP, half + 40);
    EXPECT_EQ(d.text("HealEnemyText"), "40");
    d.runFrames(240);  // 10 s
    EXPECT_EQ(enemy->currentHP, half + 80);
    EXPECT_TRUE(d.flag("WeaponBlazonEnemy1", "isActive")) << "never cleared";

    // The exit popup across a step: that step still heals, then the regeneration is over.
    d.runFrames(200);
    ASSERT_TRUE(d.tap("ButtonExit"));
    // The step heals first and looks at the clock afterwards. With the popup open it therefore
    // still adds its 40, giving three heals or 120 in all, and then the loop ends.
    d.runFrames(40);  // 14 s
    EXPECT_EQ(enemy->currentHP, half + 120);
    ASSERT_TRUE(d.tap("ButtonExitNo"));
    // Closing the popup does not bring the regeneration back: 20 s would have room for five more
    // heals.
    d.runFor(20.0);
    EXPECT_EQ(enemy->currentHP, half + 120);
}

TEST_F(EnemySpecials, AHealAfterTheLastEnemysFallStillChangesItsHpText) {
    fightAlone("legendMultiDragon");
    hitToHalf();
    // The special has started but its rain is still to come. It is not cancelled by the enemy's
    // defeat, so its later steps run on an enemy that has already fallen.
    enemy->currentHP = 0;  // the finishing hit, before the rain
    enemy->enemyDefeat();
    // The single enemy stood in slot 3, so a sequence number of 4 means that the battle has moved
    // past the last one.
    ASSERT_EQ(enemy->enemySeq, 4);
    d.runFrames(119);  // the win hand-over has run by now
    const int hpBefore = summon->currentHp;
    d.step();
    EXPECT_EQ(d.text("DamageReceivedSP"), "120") << "the rain still shows its number";
    EXPECT_EQ(summon->currentHp, hpBefore) << "but takes nothing once the clock stands";
    // The first heal adds 40 to the fallen enemy's HP of 0. It finds the clock stopped, so no
    // second heal follows in the 10 s below.
    d.runFrames(240);
    EXPECT_EQ(enemy->currentHP, 40);
    d.step();  // the number is redrawn in the next frame
    EXPECT_EQ(d.text("MainEnemyHP"), "40");
    d.runFor(10.0);
    EXPECT_EQ(enemy->currentHP, 40) << "the step that found the clock stopped was the last";
}

TEST_F(EnemySpecials, TheScorpionsPoisonHitsFifteenEveryTwoSecondsForFortySeconds) {
    fightAlone("plusScorpion");
    const int hpBefore = summon->currentHp;
    hitToHalf();
    d.runFrames(kLeadInFrames - 1);
    EXPECT_FALSE(d.shown("AuraEnemyAttack"));
    d.step();
    EXPECT_TRUE(d.shown("AuraEnemyAttack"));
    // The aura appears after the lead-in, but the first damage comes one full interval later: 119
    // frames without harm, then the hit in the 120th.
    d.runFrames(119);
    EXPECT_EQ(summon->currentHp, hpBefore);
    d.step();  // 2 s after the aura
    EXPECT_EQ(summon->currentHp, hpBefore - 15);
    EXPECT_EQ(d.text("DamageReceivedSP"), "15");
    // 19 more intervals after the first hit make 20 hits of 15, which is 300 in all.
    d.runFrames(120 * 19);  // 40 s
    EXPECT_EQ(summon->currentHp, hpBefore - 300);
    EXPECT_TRUE(d.shown("AuraEnemyAttack"));
    // The aura outlasts the last hit by one interval. The step at 42 s deals no damage and just
    // hides the aura, so hits and intervals differ by one.
    d.runFrames(119);
    EXPECT_TRUE(d.shown("AuraEnemyAttack"));
    d.step();  // 42 s
    EXPECT_FALSE(d.shown("AuraEnemyAttack"));
    EXPECT_EQ(summon->currentHp, hpBefore - 300);
}

TEST_F(EnemySpecials, TheExitPopupAcrossAPoisonStepEndsThePoisonForGood) {
    fightAlone("minusScorpion");
    const int hpBefore = summon->currentHp;
    hitToHalf();
    // 30 frames of lead-in, 120 to the first hit and 60 more put the test halfway between two
    // steps, so the next one falls while the popup is open.
    d.runFrames(kLeadInFrames + 120 + 60);  // one step taken
    ASSERT_EQ(summon->currentHp, hpBefore - 15);
    ASSERT_TRUE(d.tap("ButtonExit"));
    d.runFrames(60);
    // The poison looks at the clock before it hits, unlike the dragon's regeneration: the step
    // under the popup deals nothing, hides the aura and ends the poison.
    EXPECT_FALSE(d.shown("AuraEnemyAttack"));
    ASSERT_TRUE(d.tap("ButtonExitNo"));
    // 45 s is longer than a complete poison of 42 s, so a poison that merely paused would be
    // noticed by its damage.
    d.runFor(45.0);
    EXPECT_EQ(summon->currentHp, hpBefore - 15);
}

TEST_F(EnemySpecials, NoSpecialShowsForAKeyWithoutOne) {
    // "random" is listed although the monster drawn for it may be one with a special of its own:
    // the special goes by the key that was handed over.
    for (const char* key : {"random", "endless", "plusSlime"}) {
        SCOPED_TRACE(key);
        fightAlone(key);
        const int hpBefore = summon->currentHp;
        // The helper also asserts that the enemy counts its special as used, so that flag is set
        // even when the key has none to show.
        hitToHalf();
        d.runFor(3.0);
        for (const char* object : {"RapidAttack", "ClawAttack", "BiteAttack", "PawAttack", "Heal1Attack",
                                   "AuraDefenceImune", "AuraDefenceAttack", "AuraEnemyAttack"})
            EXPECT_FALSE(d.shown(object)) << object;
        EXPECT_EQ(summon->currentHp, hpBefore);
        EXPECT_FALSE(enemy->isImune);
    }
}

}  // namespace
}  // namespace numeria
