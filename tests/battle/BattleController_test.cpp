// The battle scene's controller: the opening, the start button and the summon, the
// tutorial battles, the exit popup.
#include <algorithm>

#include "BattleFixture.h"
#include "battle/tutorial/TutorialBattle.h"

namespace numeria {
namespace {

using BattleController = BattleFixture;

TEST_F(BattleController, TheTransitionOpensOnceASecondAfterTheSceneStarts) {
    handOver(100, 0, 0, 0, "Normal");
    open();
    // At 60 frames a second, 58 frames stop just short of a second. The further second runs past
    // the opening, so a count of one also rules out a line logged on every frame.
    d.runFrames(58);
    EXPECT_FALSE(d.logged("====Open Transition"));
    d.runFor(1.0);
    const auto& lines = d.logLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "====Open Transition"), 1);
}

TEST_F(BattleController, TheStartButtonWorksOnce) {
    handOver(100, 0, 0, 0, "Normal");
    // Progress 0 and 1 lead into the tutorial battles tested below; 2 gives an ordinary one.
    progress(2);
    open();
    start({1, 3, 4});
    EXPECT_TRUE(enemy->startCounter);
    EXPECT_EQ(enemy->enemySeq, 1);
    EXPECT_TRUE(d.flag("SummonCardDrop", "startSummon"));
    EXPECT_TRUE(d.flag("SummonParticle", "startSummon"));
    EXPECT_TRUE(d.flag("InitiateScreen", "isClicked"));
    // Three numbers are queued as bait: a second press that built a question would take them, and
    // pending() would drop below 3. The handler is called directly, so it must refuse by itself,
    // whatever state the button is in.
    next({1, 9, 9});
    ctrl->PressStartBattle();
    EXPECT_EQ(calc->totalQuestion, 1);
    EXPECT_EQ(d.test().random().pending(), 3u) << "a second press draws nothing";
    d.runFrames(kSummonFrames);
    EXPECT_FALSE(d.flag("SummonCardDrop", "startSummon"));
    EXPECT_TRUE(d.flag("SummonGuardian", "startIddle"));
    EXPECT_FALSE(d.flag("SummonGuardian", "startIddleFB"));
    EXPECT_TRUE(d.flag("InitiateScreen", "isClicked")) << "the start screen keeps its flag";
    EXPECT_FALSE(d.flag("ButtonStartSummon", "isClicked"));
    EXPECT_EQ(enemyTimer->initiateCount, 1) << "the summon sequence ran once";
}

TEST_F(BattleController, TheSummonPlaysItsSoundsOnTime) {
    handOver(100, 0, 0, 0, "Normal");
    progress(2);
    open();
    start({1, 3, 4});
    const auto playing = [this](const std::string& sound) { return d.find(sound)->snd().isPlaying(); };
    d.runFrames(59);
    EXPECT_FALSE(playing("SummonCardSet"));
    d.step();
    EXPECT_TRUE(playing("SummonCardSet")) << "1 s after the start button";
    d.runFrames(12);
    EXPECT_TRUE(playing("SummonCircleEffect")) << "0.2 s later";
    ASSERT_TRUE(summon->grade.has_value());
    const std::string arrival = "SummonSound" + std::string(gradeLetter(summon->grade));
    // The arrival comes 120 frames, or 2 s, after the circle's sound, which makes 192 frames, or
    // 3.2 s, after the start button.
    d.runFrames(119);
    EXPECT_FALSE(playing(arrival));
    d.step();
    EXPECT_TRUE(playing(arrival)) << "the guardian's grade sounds as it arrives";
    for (const char* other : {"SummonSoundD", "SummonSoundC", "SummonSoundB", "SummonSoundA", "SummonSoundS"}) {
        if (arrival != other) {
            EXPECT_FALSE(playing(other)) << other;
        }
    }
}

TEST_F(BattleController, ASingleEnemyBattleFightsInSlotThree) {
    handOver(100, 0, 0, 0, "Normal");
    // The start button's test above begins in slot 1 without this setting; with a single enemy the
    // fight is in slot 3, so the HP must come from that slot's own setting, en3_hp.
    Settings::setInt("number_enemy", 1);
    progress(2);
    open();
    start({1, 3, 4});
    EXPECT_EQ(enemy->enemySeq, 3);
    EXPECT_EQ(enemy->currentHP, Settings::getInt("en3_hp"));
}

TEST_F(BattleController, TutorialBattlesWaitForTheTutorialAndHaveNoWayOut) {
    for (const int tutorial : {0, 1}) {
        SCOPED_TRACE(tutorial);
        handOver(100, 0, 0, 0, "Easy");
        progress(tutorial);
        open();
        // Read before the start, so that the checks below can show it is starting the battle that
        // moves the button to x = 99999.
        const Vec3 exitAt = d.find("ButtonExit")->position;
        start({1, 3, 4});
        EXPECT_FLOAT_EQ(d.find("ButtonExit")->position.x, 99999);
        EXPECT_NE(exitAt.x, 99999);
        EXPECT_EQ(d.shown("SpMeter"), tutorial == 1) << "the skill tutorial starts with a full gauge";
        d.runFrames(kSummonFrames);
        EXPECT_TRUE(d.shown("ShowTutorial"));
        EXPECT_FALSE(clock->startCounter || enemyTimer->startCounter || sp->startCounter);
        // The 7 stays typed although the = is refused, which is why a lone = after the tutorial is
        // enough to send the right answer.
        pad("7=");
        EXPECT_EQ(calc->damageCategory, "") << "no answer is sent before the tutorial lets the fight begin";
        // The basic tutorial's last tap lets the fight begin; the skill tutorial's skill
        // button does it by the same call.
        ShowTutorialBattleEvent* guide = d.engine().scene()->findObjectOfType<ShowTutorialBattleEvent>();
        ASSERT_NE(guide, nullptr);
        if (tutorial == 0) {
            for (int tap = 0; tap < 19; ++tap) {
                ASSERT_TRUE(d.tap("TutorialPanel"));
                // The nineteenth tap has no wait after it, since it ends the tutorial and the
                // clocks are checked at once.
                if (tap < 18) d.runFrames(120);  // the longest line types in under 2 s
            }
        } else {
            ctrl->startBattleAfterTutorial();
        }
        EXPECT_FALSE(d.shown("ShowTutorial"));
        EXPECT_TRUE(clock->startCounter && enemyTimer->startCounter && sp->startCounter);
        EXPECT_FALSE(calc->isAttack);
        EXPECT_EQ(enemyTimer->initiateCount, 1);
        pad("=");
        EXPECT_NE(calc->damageCategory, "WRONG!");
        EXPECT_EQ(calc->answerTRUE[0], 1) << "3 + 4 = 7";
    }
}

TEST_F(BattleController, TheExitPopupPausesAndResumesTheClocks) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    enemyTimer->startCounter = false;  // stopped before the popup opened
    ASSERT_TRUE(d.tap("ButtonExit"));
    EXPECT_TRUE(d.shown("PopupExit"));
    EXPECT_TRUE(d.flag("ButtonExit", "isClicked"));
    EXPECT_FALSE(clock->startCounter || enemyTimer->startCounter || sp->startCounter);
    EXPECT_TRUE(enemy->startCounter) << "the enemy side is left alone";
    ASSERT_TRUE(d.tap("ButtonExitNo"));
    EXPECT_FALSE(d.shown("PopupExit"));
    // Closing the popup does not bring back the state from before it: the enemy timer, stopped by
    // hand above, runs again too.
    EXPECT_TRUE(clock->startCounter && enemyTimer->startCounter && sp->startCounter);
}

TEST_F(BattleController, TheExitPopupDuringTheSummonLeavesTheClocksToTheSummon) {
    handOver(100, 0, 0, 0, "Normal");
    progress(2);
    open();
    start({1, 3, 4});
    ASSERT_TRUE(d.tap("ButtonExit"));
    ASSERT_TRUE(d.tap("ButtonExitNo"));
    EXPECT_FALSE(d.shown("PopupExit"));
    // Closing the popup must not start clocks the summon has yet to start, or the fight would run
    // during the sequence; they start once the summon is over.
    EXPECT_FALSE(clock->startCounter || enemyTimer->startCounter || sp->startCounter);
    d.runFrames(kSummonFrames);
    EXPECT_TRUE(clock->startCounter && enemyTimer->startCounter && sp->startCounter);
    EXPECT_FALSE(calc->isAttack);
}

TEST_F(BattleController, AFullOrDrainingGaugeStaysOffAfterTheExitPopup) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    summon->sp = 30;
    // The order matters: the second pass leaves the gauge at 12 of 30, so clearing
    // BinaryTeritoryActive after the loop turns it into a charging one, the case in which the
    // popup does restart it.
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full);
        summon->currentSp = full ? 30 : 12;
        sp->SPcounter = full ? 30.0f : 12.0f;  // a draining gauge still holds SP
        sp->BinaryTeritoryActive = !full;
        ASSERT_TRUE(d.tap("ButtonExit"));
        ASSERT_TRUE(d.tap("ButtonExitNo"));
        EXPECT_TRUE(clock->startCounter && enemyTimer->startCounter);
        EXPECT_FALSE(sp->startCounter);
    }
    sp->BinaryTeritoryActive = false;
    ASSERT_TRUE(d.tap("ButtonExit"));
    ASSERT_TRUE(d.tap("ButtonExitNo"));
    EXPECT_TRUE(sp->startCounter) << "a charging gauge goes on charging";
}

TEST_F(BattleController, NoAnswerIsSentWhileTheExitPopupStopsTheClock) {
    handOver(100, 0, 0, 0, "Normal");
    fightFrom({1, 3, 4});
    ASSERT_TRUE(d.tap("ButtonExit"));
    // Only sending is blocked during the pause, not typing: the 7 is kept, so a space after the
    // popup closes completes 3 + 4.
    d.key("7");
    d.key("space");
    d.key("w");
    EXPECT_EQ(calc->damageCategory, "");
    EXPECT_FALSE(calc->isAttack);
    ASSERT_TRUE(d.tap("ButtonExitNo"));
    next({1, 1, 1});
    d.key("space");
    EXPECT_EQ(calc->answerTRUE[0], 1) << "the answer typed in the pause is sent after it";
    d.runFrames(kHitFrames);
    EXPECT_FALSE(calc->isAttack);
    // The two are the opening question and the one that follows the answer; the space pressed in
    // the pause added none.
    EXPECT_EQ(calc->totalQuestion, 2);
}

}  // namespace
}  // namespace numeria
