// The player's guardian in battle: its stats, bars, texts and pictures once loaded, its
// special form, the SP gauge (a cost of 0 or below included), the battle clock with its
// colour and low-time music, and the keyboard counting keys on release.
#include <string>

#include "BattleFixture.h"
#include "battle/guardian/GuardianParts.h"
#include "common/GuardianMasterData.h"

namespace numeria {
namespace {

// Fixture over BattleFixture that adds access to the species table and a way to choose the
// equipped guardian. A test calls handOver() first, equips a species if it needs another than the
// starter, and then opens the scene, because the guardian's stats and pictures are those of the
// save at that point.
class GuardianUnit : public BattleFixture {
protected:
    // The lookup result is dereferenced without a check, so call this only once a scene holding
    // the master data is open.
    GuardianMasterData& species() { return *d.engine().scene()->findObjectOfType<GuardianMasterData>(); }
    // Writes a save whose list holds one guardian, so call it before open() or fightFrom(). The SP
    // gauge test passes plusStat to cut the skill's cost, one SP a point.
    static void equip(int speciesId, int plusStat = 0) {
        SaveSystem::SaveGuardian(1, {GuardianOwn(0, speciesId, true, 0, 0, 0, 0, 0, plusStat)});
    }
    static constexpr Color kBlack{0, 0, 0, 255};
};

TEST_F(GuardianUnit, TheStarterStandsOnTheFieldWithItsStatsBarsAndPictures) {
    // The shares 100, 0, 0, 0 make each question a "+", so the scripted draws {1, 3, 4} below read
    // as operator roll 1, then 3 + 4.
    handOver(100, 0, 0, 0, "Normal");
    progress(2);
    open();
    EXPECT_EQ(d.text("TextInitiateSummonName"), "Minus Dog") << "the start panel names the equipped guardian";
    d.runFor(1.0);
    EXPECT_EQ(d.sprite("SummonColor"), "colorBlue") << "1 s after the start, its grade's colour (C, blue)";
    start({1, 3, 4});
    // The expected stats come from the species table instead of literals, so a change of its
    // numbers does not break the checks below.
    const EquippedStats& eq = species();
    EXPECT_EQ(summon->summonName, "Minus Dog");
    EXPECT_EQ(summon->grade, Grade::C);
    EXPECT_EQ(summon->guardianSpeciesID, 42);
    EXPECT_EQ(summon->guardianID, 0);
    EXPECT_EQ(summon->strong, 2);
    EXPECT_EQ(summon->weak, 1);
    EXPECT_EQ(summon->currentLevel, 1);
    EXPECT_EQ(summon->hp, eq.eqHp);
    EXPECT_EQ(summon->atk, eq.eqAtk);
    EXPECT_EQ(summon->sp, eq.eqSp);
    EXPECT_FLOAT_EQ(summon->time, eq.eqTime);
    EXPECT_EQ(summon->currentHp, summon->hp);
    // HP starts full but SP starts at 0, which is why the two bars below are expected at opposite
    // ends.
    EXPECT_EQ(summon->currentSp, 0);
    // def is a factor on the damage received: 1.0 lets a blow through whole, and a smaller value
    // reduces it.
    EXPECT_DOUBLE_EQ(summon->def, 1.0);

    EXPECT_EQ(d.text("TextSummonName"), "Minus Dog");
    EXPECT_EQ(d.text("TextSummonType"), "-");
    // The signs must agree with the codes checked above: strong 2 is shown as "-" and weak 1 as
    // "+".
    EXPECT_EQ(d.text("TextSummonStrong"), "-");
    EXPECT_EQ(d.text("TextSummonWeak"), "+");
    EXPECT_EQ(d.text("TextSummonLevel"), "1");
    EXPECT_EQ(d.text("TextSummonSkill"), "Dog Paw");
    const Slider& hpBar = d.find("HpSlider")->slide();
    EXPECT_FLOAT_EQ(hpBar.max, static_cast<float>(summon->hp));
    EXPECT_FLOAT_EQ(hpBar.value, hpBar.max);
    EXPECT_EQ(hpBar.fill, hpGradient(1.0f));
    const Slider& spBar = d.find("SpSlider")->slide();
    EXPECT_FLOAT_EQ(spBar.max, static_cast<float>(summon->sp));
    EXPECT_FLOAT_EQ(spBar.value, 0);

    EXPECT_EQ(d.sprite("SummonGuardian"), species().getGuardianSprite(42, "preview"));
    EXPECT_EQ(d.sprite("MainSummonIcon"), species().getGuardianSprite(42, "icon"));
    EXPECT_EQ(d.sprite("LevelupGuardian"), species().getGuardianSprite(42, "fit"));
    for (const auto& [element, sprite] : {std::pair{"SummonAura", "auraBlue"}, std::pair{"SummonCircle", "circleBlue"},
                                          std::pair{"SummonOperatorsBack", "operatorsBlue"},
                                          std::pair{"SummonOperatorsFront", "operatorsBlue"},
                                          std::pair{"SummonParticle", "particleBlue"}}) {
        EXPECT_EQ(d.sprite(element), sprite) << element;
    }
    d.step();
    EXPECT_EQ(d.text("MainSummonHP"), "HP:" + std::to_string(summon->hp) + "/" + std::to_string(summon->hp));
}

TEST_F(GuardianUnit, TheSummonsPiecesShowOnlyWhileItPlays) {
    handOver(100, 0, 0, 0, "Normal");
    progress(2);
    open();
    // The same six pieces are checked three times: hidden before the start, shown one frame into
    // the summon, and hidden again after it.
    const char* pieces[] = {"SummonCardDrop", "SummonCircle", "SummonAura", "SummonOperatorsBack",
                            "SummonOperatorsFront", "SummonParticle"};
    for (const char* piece : pieces) EXPECT_FALSE(d.shown(piece)) << piece;
    start({1, 3, 4});
    d.step();
    for (const char* piece : pieces) EXPECT_TRUE(d.shown(piece)) << piece;
    // One frame has already run, so together with these the check falls past the summon's full
    // length.
    d.runFrames(kSummonFrames);
    for (const char* piece : pieces) EXPECT_FALSE(d.shown(piece)) << piece;
    EXPECT_TRUE(d.shown("SummonGuardian"));
}

TEST_F(GuardianUnit, EachGradeLetterSummonsInItsColour) {
    // Species 0 (D), 41 (C), and the legends 14, 16 (S).
    const std::pair<int, const char*> cases[] = {{0, "Green"}, {41, "Blue"}, {14, "Purple"}, {16, "Purple"}};
    handOver(100, 0, 0, 0, "Normal");
    progress(2);
    // Each pass opens the battle again with another species, while the hand-over and progress set
    // above serve all four.
    for (const auto& [speciesId, colour] : cases) {
        SCOPED_TRACE(speciesId);
        equip(speciesId);
        open();
        start({1, 3, 4});
        EXPECT_EQ(d.sprite("SummonAura"), std::string("aura") + colour);
        EXPECT_EQ(d.sprite("SummonParticle"), std::string("particle") + colour);
    }
}

TEST_F(GuardianUnit, TheHpBarFollowsTheRampAndAttackSkillsRoundUp) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    // Integer division can leave the bar slightly under one half, so the expected colour is taken
    // from the bar's own share and not from 0.5.
    summon->currentHp = summon->hp / 2;
    summon->setCurrentHP();
    EXPECT_EQ(d.find("HpSlider")->slide().fill, hpGradient(d.find("HpSlider")->slide().normalized()));
    // Without this check, a fill that stayed at the full colour would go unnoticed if the ramp
    // were flat here.
    EXPECT_NE(d.find("HpSlider")->slide().fill, hpGradient(1.0f));
    // The bar had its half-HP colour just before, so the full colour expected below is set by this
    // call and is not left over from the load.
    summon->setCurrentHPZero();
    EXPECT_EQ(summon->currentHp, 0);
    EXPECT_FLOAT_EQ(d.find("HpSlider")->slide().value, 0);
    EXPECT_EQ(d.find("HpSlider")->slide().fill, hpGradient(1.0f)) << "the empty bar keeps the full colour";

    const int equipped = summon->atk;
    summon->atk = 50;
    // In single precision 1.2 lies just above its decimal value, so 50 x 1.2 comes to a little
    // over 60 and rounds up to 61.
    summon->setBaseATKSkillEffect(1.2);
    EXPECT_EQ(summon->atk, 61);
    // A value as large as 20 is added, not multiplied: 61 + 20 = 81. It builds on the attack
    // already raised, not on the 50 set above.
    summon->setBaseATKSkillEffect(20);
    EXPECT_EQ(summon->atk, 81);
    // An effect of 1 ends the boost by restoring the attack from the load, so the test's own 50 is
    // lost as well.
    summon->setBaseATKSkillEffect(1);
    EXPECT_EQ(summon->atk, equipped);
    // The argument is the share of damage taken away: 1.0 - 0.2 = 0.8. The later call with 0 gives
    // 1.0 again, so reductions do not pile up.
    summon->setBaseDefenceSkillEffect(0.2);
    EXPECT_DOUBLE_EQ(summon->def, 0.8);
    summon->setBaseDefenceSkillEffect(0);
    EXPECT_DOUBLE_EQ(summon->def, 1.0);
}

TEST_F(GuardianUnit, TheSpecialFormSwapsPicturesAndWeapons) {
    handOver(100, 0, 0, 0, "Normal");
    progress(2);
    equip(14);
    open();
    start({1, 3, 4});
    summon->GuardianChangeSpecialForm();
    EXPECT_EQ(d.sprite("SummonGuardian"), species().getGuardianSprite(14, "special"));
    EXPECT_EQ(d.sprite("AttackGuardianNormal"), "attackNormal_blazon_sp");
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(d.flag("WeaponBlazon" + std::to_string(i), "isActive"));
    summon->GuardianRevertSpecialForm();
    EXPECT_EQ(d.sprite("SummonGuardian"), species().getGuardianSprite(14, "preview"));
    EXPECT_EQ(d.sprite("AttackGuardianNormal"), "attackNormal_blazon");
    EXPECT_FALSE(d.flag("WeaponBlazon1", "isActive"));
    summon->hideAllweapon();
    // Hiding sets the scale to zero, which loses the mirroring. The -1 on x therefore cannot be
    // read back from the scale when the weapon is shown again.
    EXPECT_EQ(d.scale("WeaponBlazon"), (Vec3{0, 0, 0}));
    summon->reShowWeaponRevive();
    EXPECT_EQ(d.scale("WeaponBlazon"), (Vec3{-1, 1, 1})) << "the Blazon's weapon comes back mirrored";

    // The second species needs a fresh open(), since the equipped guardian is taken from the save.
    // Its two bones and the attack picture share one sprite in the special form.
    equip(161);
    open();
    start({1, 3, 4});
    summon->GuardianChangeSpecialForm();
    EXPECT_EQ(d.sprite("BunBone1"), "attackNormal_bun_sp");
    EXPECT_EQ(d.sprite("BunBone2"), "attackNormal_bun_sp");
    EXPECT_EQ(d.sprite("AttackGuardianNormal"), "attackNormal_bun_sp");
    summon->GuardianRevertSpecialForm();
    EXPECT_EQ(d.sprite("BunBone1"), "attackNormal_bun");
    // Nothing was hidden beforehand here: showing the weapon again must also leave a visible one
    // at its plain, unmirrored scale.
    summon->reShowWeaponRevive();
    EXPECT_EQ(d.scale("BunBone2"), (Vec3{1, 1, 1}));

    equip(16);
    open();
    start({1, 3, 4});
    summon->GuardianChangeSpecialForm();
    EXPECT_EQ(d.sprite("AttackGuardianNormal"), "attackNormal_emperon_sp");
    EXPECT_TRUE(d.flag("WeaponEmperonShield", "isActive"));
    EXPECT_TRUE(d.flag("WeaponEmperonBladeFront", "isActive"));
}

TEST_F(GuardianUnit, TheHealBoxShowsItsNumberForAMomentOrAfterADelay) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    auto* heal = d.engine().scene()->findObjectOfType<HealBoxGuardian>();
    ASSERT_NE(heal, nullptr);
    EXPECT_FALSE(d.shown("HealBoxGuardian"));
    heal->show(12);
    EXPECT_TRUE(d.shown("HealBoxGuardian"));
    EXPECT_EQ(d.text("HealBoxGuardianText"), "12");
    EXPECT_TRUE(d.flag("HealBoxGuardian", "isActive"));
    // The two runs bracket the closing time: 0.75 s is still inside the 0.8 s, and 0.85 s is past
    // it.
    d.runFor(0.75);
    EXPECT_TRUE(d.shown("HealBoxGuardian"));
    d.runFor(0.1);
    EXPECT_FALSE(d.shown("HealBoxGuardian")) << "0.8 s";
    EXPECT_FALSE(d.flag("HealBoxGuardian", "isActive"));

    // The box is closed at this point, so its appearance later can only come from the delayed
    // call. The checks at 0.65 s and 0.75 s bracket the 0.7 s delay.
    heal->showDelay(5);
    d.runFor(0.65);
    EXPECT_FALSE(d.shown("HealBoxGuardian"));
    d.runFor(0.1);
    EXPECT_TRUE(d.shown("HealBoxGuardian")) << "0.7 s later";
    EXPECT_EQ(d.text("HealBoxGuardianText"), "5");
}

TEST_F(GuardianUnit, TheGaugeChargesOneSpASecondAndWaitsFull) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    summon->sp = 5;  // a short gauge for the test
    // At 60 frames a second, 29 frames are about 0.48 s and 31 about 0.52 s. The first point
    // therefore appears at half a second, as the charge is rounded to the nearest whole SP.
    d.runFrames(29);
    EXPECT_EQ(summon->currentSp, 0) << "under half a second";
    d.runFrames(2);
    EXPECT_EQ(summon->currentSp, 1);
    EXPECT_EQ(d.text("MainSummonSp"), "SP:1/5");
    EXPECT_FLOAT_EQ(d.find("SpSlider")->slide().value, 1);
    // This brings the charge to about 4.4 s, which still rounds to 4. The next 0.2 s pass 4.5 s,
    // where it rounds to 5, the counter stops and the skill button appears.
    d.runFor(3.9);
    EXPECT_TRUE(sp->startCounter);
    EXPECT_FALSE(d.shown("SpMeter"));
    d.runFor(0.2);
    EXPECT_EQ(summon->currentSp, 5) << "full at about the cost less half a second";
    EXPECT_FALSE(sp->startCounter);
    EXPECT_TRUE(d.shown("SpMeter"));
    EXPECT_TRUE(d.shown("ButtonUseSkill"));
}

// Enough SP cuts take a skill's cost to 0 or below; such a gauge is always full.
TEST_F(GuardianUnit, ACostOfNothingGivesAGaugeThatIsAlwaysFull) {
    // The two cuts give a cost of exactly 0 and one of -5, so both the zero and the negative case
    // are run.
    for (const int plusStat : {25, 30}) {  // the starter's cost of 25, cut by one a point
        SCOPED_TRACE(plusStat);
        handOver(100, 0, 0, 0, "Normal");
        equip(42, plusStat);
        fightFrom({1, 3, 4});
        EXPECT_EQ(summon->sp, 25 - plusStat);
        EXPECT_TRUE(d.logged("BATTLE: the skill costs " + std::to_string(25 - plusStat) + " SP"));
        const Slider& bar = d.find("SpSlider")->slide();
        // A plain ratio could not give this: with currentSp at 0, 0 / 0 has no value and 0 / -5 is
        // 0, an empty bar.
        EXPECT_FLOAT_EQ(bar.normalized(), 1.0f) << "drawn full from the load";
        d.step();
        EXPECT_FALSE(sp->startCounter);
        EXPECT_TRUE(d.shown("SpMeter"));
        EXPECT_EQ(summon->currentSp, 0);
        // The text shows 0 for the cost of -5 too, although summon->sp keeps the negative number.
        EXPECT_EQ(d.text("MainSummonSp"), "SP:0/0");
        EXPECT_FLOAT_EQ(bar.normalized(), 1.0f);
        EXPECT_TRUE(summon->isSpFull());
        // Opening the exit popup and declining it pauses and resumes the battle. The resume must
        // restart the clock but leave the full gauge's counter off.
        ASSERT_TRUE(d.tap("ButtonExit"));
        ASSERT_TRUE(d.tap("ButtonExitNo"));
        EXPECT_FALSE(sp->startCounter) << "a full gauge does not charge after the pause";
        EXPECT_TRUE(clock->startCounter);
    }
}

// [SECTION] The battle clock

TEST_F(GuardianUnit, TheClockRunsDownInTwoDigitsAndStandsWhilePaused) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    EXPECT_EQ(d.find("CounterTime")->txt().color, kBlack);
    clock->timeLeft = 75.0f;
    d.runFor(1.0);
    EXPECT_EQ(d.text("CounterTime"), "74");
    // The passed time is a sum of 60 small frame steps, hence the tolerance. Writing timeLeft by
    // hand does not change it.
    EXPECT_NEAR(clock->timePassed, 1.0f, 1e-4f);
    // One frame later about 8.18 s are left, shown without the fraction and padded to two digits.
    clock->timeLeft = 8.2f;
    d.step();
    EXPECT_EQ(d.text("CounterTime"), "08");
    ASSERT_TRUE(d.tap("ButtonExit"));
    // Read after the tap, so that time running before the pause took hold cannot upset the
    // comparison.
    const float left = clock->timeLeft, passed = clock->timePassed;
    d.runFor(2.0);
    EXPECT_FLOAT_EQ(clock->timeLeft, left);
    EXPECT_FLOAT_EQ(clock->timePassed, passed);
}

TEST_F(GuardianUnit, AtThirtySecondsTheClockTurnsRedAndTheLowTimeTrackStartsOnce) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    // One frame leaves about 30.48 s, still above the limit; the second after it crosses 30 s.
    clock->timeLeft = 30.5f;
    d.step();
    EXPECT_EQ(d.find("CounterTime")->txt().color, kBlack);
    EXPECT_FALSE(clock->isRunningOut);
    d.runFor(1.0);
    EXPECT_TRUE(clock->isRunningOut);
    EXPECT_NE(d.find("CounterTime")->txt().color, kBlack);
    EXPECT_EQ(timesPlayed("musicBattleNormalTimeout"), 1);
    d.runFor(2.0);
    EXPECT_EQ(timesPlayed("musicBattleNormalTimeout"), 1) << "once while the clock counts down";

    // A revive or extra time lifts the clock above 30 s again: black, and armed anew.
    clock->timeLeft = 31.0f;
    d.step();
    EXPECT_EQ(d.find("CounterTime")->txt().color, kBlack);
    // From about 30.98 s this goes down to about 29.88 s, a second crossing. The count covers the
    // whole battle, so it reaches 2.
    d.runFor(1.1);
    EXPECT_EQ(timesPlayed("musicBattleNormalTimeout"), 2);
}

// Exactly 30.0 s is both "30 or above" and "30 or less": a clock standing there (paused
// by the exit popup) must not restart the low-time track every frame.
TEST_F(GuardianUnit, AClockStandingAtExactlyThirtySecondsStartsTheTrackOnce) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    // Pause first, then set the time: a running clock would leave 30.0 on the next frame.
    ASSERT_TRUE(d.tap("ButtonExit"));
    clock->timeLeft = 30.0f;
    // A second of standing still gives 60 frames in which the track could start again.
    d.runFor(1.0);
    EXPECT_EQ(timesPlayed("musicBattleNormalTimeout"), 1);
    EXPECT_TRUE(d.find("MusicBattleNormalTimeout")->snd().isPlaying());
    EXPECT_NE(d.find("CounterTime")->txt().color, kBlack);
}

TEST_F(GuardianUnit, BeforeTheStartTheClockIsBlackAndSilent) {
    handOver(100, 0, 0, 0, "Normal");
    progress(2);
    open();
    d.runFor(1.0);
    EXPECT_EQ(d.find("CounterTime")->txt().color, kBlack);
    EXPECT_EQ(timesPlayed("musicBattleNormalTimeout"), 0);
    EXPECT_FALSE(clock->startCounter);
}

// [SECTION] Keys

TEST_F(GuardianUnit, KeysCountWhenReleased) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    d.keyDown("7");
    EXPECT_EQ(d.text("Answer"), "") << "a key held down types nothing yet";
    d.runFrames(5);
    EXPECT_EQ(calc->answerText, "");
    d.keyUp("7");
    EXPECT_EQ(calc->answerText, "7");
    d.keyDown("space");
    EXPECT_EQ(calc->damageCategory, "");
    // The next question's draws are queued before the release, because it is the release that
    // sends the answer.
    next({1, 1, 1});
    d.keyUp("space");
    EXPECT_NE(calc->damageCategory, "");
    EXPECT_EQ(calc->answerTRUE[0], 1);
}

}  // namespace
}  // namespace numeria
