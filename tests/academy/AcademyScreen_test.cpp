// The academy through the driver: the exam panel by grade, the exam, match and training
// set-ups with the hand-over they write, the confirmation and what it charges, the
// choices, the popups, the video match and its daily quota, and the way to the shop.
#include <string>

#include "AcademyFixture.h"
#include "engine/Clock.h"

namespace numeria {
namespace {

using Outcome = StandInAdNetwork::Outcome;

// The record is saved before each load because the panel reads it while the screen opens. The E
// and B rows sit on both sides of their limits or just under them, and the S row shows that the
// last grade keeps its own card, having no next one to show.
TEST_F(AcademyFixture, ThePanelByGrade) {
    struct Case {
        const char* grade;
        int wins;
        std::array<int, 4> right;
        const char* card;
        const char* requirement;
        const char* record;
        const char* reward;
        bool open;
    };
    const Case cases[] = {
        {"E", 9, {}, "cardGradeD", "WIN at least 10 Map Battle to participate on D Grade Exam.", "Your WIN record: 9",
         "Reward:\n- Guardian Slot +12\n- 200 Gem", false},
        {"E", 10, {}, "cardGradeD", "WIN at least 10 Map Battle to participate on D Grade Exam.", "Your WIN record: 10",
         "Reward:\n- Guardian Slot +12\n- 200 Gem", true},
        {"D", 50, {}, "cardGradeC", "WIN at least 50 Map Battle to participate on C Grade Exam.", "Your WIN record: 50",
         "Reward:\n- Guardian Slot +12\n- 300 Gem", true},
        {"C", 199, {}, "cardGradeB", "WIN at least 200 Map Battle to participate on B Grade Exam.",
         "Your WIN record: 199", "Reward:\n- Guardian Slot +12\n- 400 Gem", false},
        {"B", 900, {500, 500, 500, 499}, "cardGradeA",
         "Answer at least 500 question correctly on Map Battle for each operator to participate on Exam.",
         "Your record: \n(+):500 (-):500 (×):500 (÷):499", "Reward:\n- Guardian Slot +12\n- 600 Gem", false},
        {"A", 900, {2000, 2001, 2002, 2003}, "cardGradeS",
         "Answer at least 2000 question correctly on Map Battle for each operator to participate on Exam.",
         "Your record: \n(+):2000 (-):2001 (×):2002 (÷):2003", "Reward:\n- Guardian Slot +12\n- 1000 Gem", true},
        {"S", 9999, {9999, 9999, 9999, 9999}, "cardGradeS", "No Exam Requirement.", "-", "No reward", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grade) + " " + std::to_string(c.wins));
        player(c.grade, c.wins, c.right, 20);
        ASSERT_TRUE(d.load("AcademyScene"));
        // The title is still empty after 59 frames and filled on the 60th, which makes up the one
        // second that open() runs.
        d.runFrames(59);
        EXPECT_EQ(d.text("ExamTitle"), "") << "the panel fills as the screen opens";
        d.step();
        EXPECT_TRUE(d.flag("animatorOpen", "isOpen"));
        EXPECT_EQ(d.text("ExamTitle"), std::string("Your Current Grade: ") + c.grade);
        EXPECT_EQ(d.sprite("ShowAcademyNextGrade"), c.card);
        EXPECT_EQ(d.text("ExamReqDesc"), c.requirement);
        EXPECT_EQ(d.text("ExamCurrent"), c.record);
        EXPECT_EQ(d.text("ExamReward"), c.reward);
        EXPECT_EQ(d.sprite("buttonStartExam"), c.open ? "buttonEnable" : "buttonDisable");
        EXPECT_EQ(menu().eligibleExam, c.open);
        // Every case has 20 energy, twice the exam's cost, so a missing question can only come
        // from the requirement and not from the energy check.
        tap("buttonStartExam");
        EXPECT_EQ(d.shown("confirmationPopup"), c.open) << "a closed exam ignores its button";
    }
}

// The title is built from the saved grade alone and needs no table row. The rest of the panel
// does, so without a row the requirement stays empty, the exam stays closed and a log line names
// the grade.
TEST_F(AcademyFixture, AGradeWithoutAnExamRowKeepsThePanelClosed) {
    player("Z", 500, {}, 20);
    open();
    EXPECT_EQ(d.text("ExamTitle"), "Your Current Grade: Z");
    EXPECT_EQ(d.text("ExamReqDesc"), "");
    EXPECT_EQ(d.sprite("buttonStartExam"), "buttonDisable");
    EXPECT_FALSE(menu().eligibleExam);
    EXPECT_TRUE(d.logged("ACADEMY: the player's grade \"Z\" has no exam"));
}

// The starting choices are in force before any button is tapped: Easy for both battles and 25 + 25
// + 25 + 25 = 100 for the training.
TEST_F(AcademyFixture, SceneStartChoosesEasyAndEvenSharesAndNoRareEncounter) {
    // Set to something other than "none" first, so that the "none" read below must have been
    // written by the scene's start.
    Settings::setString("rareGuardian", "");
    open();
    EXPECT_EQ(d.text("MatchDifficulty"), "Match Difficulty: Easy");
    EXPECT_EQ(d.text("TrainingDifficulty"), "Training Difficulty: Easy");
    EXPECT_EQ(d.text("TrainingTotalRatio"), "100%");
    EXPECT_EQ(menu().trainingRatios(), (std::array<int, 4>{25, 25, 25, 25}));
    EXPECT_EQ(text("rareGuardian"), "none");
    EXPECT_FALSE(d.shown("confirmationPopup"));
    // The choice in force and the marked button are separate things. Easy and 25% already apply
    // here while their buttons still look unchosen, so the sprites cannot be used to read the
    // current choice.
    for (const char* b : {"buttonMatchEasy", "buttonTrainingEasy", "buttonPlus25", "buttonDivide0"})
        EXPECT_EQ(d.sprite(b), "buttonEnable") << b << ": no button is marked as chosen at start";
}

// The energy is changed after the panel has filled, which shows that the tap reads the saved
// record again: 9 brings the offer and 10, the exact cost, brings the question.
TEST_F(AcademyFixture, TheExamNeedsTenEnergyAndWritesItsBattle) {
    player("C", 200, {}, 20);
    open();
    setEnergy(9);
    tap("buttonStartExam");
    EXPECT_TRUE(d.shown("PopupOffer"));
    EXPECT_FALSE(d.shown("confirmationPopup"));
    tap("ButtonCloseOffer");
    EXPECT_FALSE(d.shown("PopupOffer"));

    setEnergy(10);
    tap("buttonStartExam");
    ASSERT_TRUE(d.shown("confirmationPopup"));
    // The player holds grade C, so the row for C is used and the question names B, the grade to be
    // won. sel_nextGrade below carries the same B.
    EXPECT_EQ(d.text("PopupDesc"), "Start B Grade\nExam Battle ?\n( Cost 10 Energy )");
    // The whole hand-over is written when the question appears, not on Yes. Yes only has to charge
    // and leave, so these keys must be complete by now.
    EXPECT_EQ(text("cur_scene"), "battle_exam");
    EXPECT_EQ(number("sel_level"), 1);
    EXPECT_EQ(text("sel_stage"), "Stadium");
    EXPECT_EQ(text("sel_difficulty"), "Normal");
    // An exam is a fight against one enemy: slots 1 and 2 are blanked, the boss stands in slot 3
    // and number_enemy is 1.
    EXPECT_EQ(text("sel_enemy1"), "blank");
    EXPECT_EQ(text("sel_enemy2"), "blank");
    EXPECT_EQ(text("sel_enemy3"), "plusAnt");
    EXPECT_EQ(number("number_enemy"), 1);
    for (const char* key : {"en1_rate", "en2_rate", "en3_rate", "en3_frate"}) EXPECT_EQ(number(key), 0) << key;
    // The operator shares come from the exam's row and need not be even, but they add up to 100:
    // 20 + 20 + 20 + 40.
    EXPECT_EQ(number("sel_rateplus"), 20);
    EXPECT_EQ(number("sel_rateminus"), 20);
    EXPECT_EQ(number("sel_ratemultiply"), 20);
    EXPECT_EQ(number("sel_ratedivide"), 40);
    EXPECT_EQ(number("sel_exp"), 7000);
    EXPECT_EQ(number("sel_gold"), 30000);
    EXPECT_EQ(number("sel_gem"), 400);
    EXPECT_EQ(text("rareGuardian"), "none");
    EXPECT_EQ(text("sel_nextGrade"), "B");
    EXPECT_FALSE(Settings::hasKey("en1_frate")) << "the academy writes no fragment chance for slots 1 and 2";
    EXPECT_EQ(energy(), 10) << "nothing is charged before Yes";
}

// Three confirmations reach the menu: two taps and one direct call, which is the way a video's
// reward confirms. Only the first may charge, so 20 energy becomes 10; a second charge would leave
// 0.
TEST_F(AcademyFixture, YesToTheExamSpendsTenEnergyOnceAndLeadsToTheTalk) {
    player("E", 10, {}, 20);
    open();
    tap("buttonStartExam");
    // Uses the driver's own tap because the fixture's tap runs one more frame, and the second Yes
    // has to fall in the very next one.
    ASSERT_TRUE(d.tap("ButtonYes"));                       // the tap's frame
    ASSERT_TRUE(d.tap("ButtonYes")) << "a double tap";   // and the next
    menu().confirmedYESPopup();  // and a video reward arriving meanwhile
    EXPECT_EQ(energy(), 10) << "charged once";
    EXPECT_TRUE(d.shown("tipsScreenBattle")) << "the battle tips, though the talk comes first";
    EXPECT_TRUE(d.flag("animatorClose", "isClosed"));
    EXPECT_TRUE(d.logged("ACADEMY: the academy is already leaving; a second Yes or a video's reward changes nothing"));
    // The second tap's frame, these 118 and the step below make 120 frames after the first tap,
    // the closing wait of two seconds.
    d.runFrames(118);
    EXPECT_EQ(d.sceneName(), "AcademyScene") << "the Yes frame and 119 more";
    d.step();
    EXPECT_EQ(d.sceneName(), "DialogScene");
}

// The energy is checked twice, at the start button and again on Yes, because the record can change
// while the question stands. Here 10 passes the first check and 4 fails the second; charging
// without it would save -6.
TEST_F(AcademyFixture, YesTestsTheEnergyAgainBeforeItCharges) {
    player("E", 10, {}, 10);
    open();
    tap("buttonStartExam");
    ASSERT_TRUE(d.shown("confirmationPopup"));
    setEnergy(4);  // spent elsewhere while the question stood
    tap("ButtonYes");
    EXPECT_EQ(energy(), 4) << "never below nothing";
    EXPECT_FALSE(d.shown("confirmationPopup"));
    EXPECT_TRUE(d.shown("PopupOffer"));
    EXPECT_FALSE(d.shown("tipsScreenBattle"));
    EXPECT_TRUE(d.logged("ACADEMY: the battle costs 10 energy and 4 is left; nothing is charged"));
    // Longer than the two-second closing wait, so a departure begun by mistake would show.
    d.runFor(3);
    EXPECT_EQ(d.sceneName(), "AcademyScene");

    // The same for an energy match.
    setEnergy(3);
    // The refused Yes must not have marked the academy as leaving. The match is started in the
    // same open scene, and its Yes still has to be answered with the offer instead of being
    // dropped like a double tap.
    tap("ButtonCloseOffer");
    // A match costs 3, so 3 energy passes the check at the button and 2 fails the one on Yes.
    tap("buttonStartMatch");
    setEnergy(2);
    tap("ButtonYes");
    EXPECT_EQ(energy(), 2);
    EXPECT_TRUE(d.shown("PopupOffer"));
    d.runFor(3);
    EXPECT_EQ(d.sceneName(), "AcademyScene");
}

// No only closes the question. The exam's keys stay in the settings until another set-up writes
// over them, so a filled hand-over does not mean that a battle was confirmed.
TEST_F(AcademyFixture, NoChargesNothingAndKeepsTheHandover) {
    player("E", 10, {}, 20);
    open();
    tap("buttonStartExam");
    tap("ButtonNo");
    EXPECT_FALSE(d.shown("confirmationPopup"));
    EXPECT_EQ(energy(), 20);
    EXPECT_EQ(text("cur_scene"), "battle_exam");
    EXPECT_EQ(text("sel_enemy3"), "divideTadpole");
    d.runFor(3);
    EXPECT_EQ(d.sceneName(), "AcademyScene");
}

// The match is checked against 3 at the button, before anything is written: with 2 energy the
// marker in cur_scene survives. With exactly 3 it goes ahead and the energy may end at 0.
TEST_F(AcademyFixture, AnEnergyMatchNeedsThreeAndSpendsThem) {
    open();
    setEnergy(2);
    Settings::setString("cur_scene", "before");
    tap("buttonStartMatch");
    EXPECT_TRUE(d.shown("PopupOffer"));
    EXPECT_FALSE(d.shown("confirmationPopup"));
    EXPECT_EQ(text("cur_scene"), "before") << "no set-up";
    tap("ButtonCloseOffer");

    setEnergy(3);
    // Shown by hand, so that starting the match has to hide what an earlier video attempt left
    // open.
    d.find("PopupAdsNotReady")->setShown(true);
    tap("buttonMatchHard");
    // The roll is queued before the tap because the set-up draws it, ahead of Yes. A 4 lies in the
    // paying half and reaches sel_gem unchanged.
    d.test().random().push(4);  // the gem roll
    tap("buttonStartMatch");
    EXPECT_FALSE(d.shown("PopupAdsNotReady"));
    ASSERT_TRUE(d.shown("confirmationPopup"));
    EXPECT_EQ(d.text("PopupDesc"), "Start Match Battle ?\n Difficulty: Hard ");
    EXPECT_EQ(text("cur_scene"), "battle_match");
    EXPECT_EQ(text("sel_stage"), "Stadium");
    EXPECT_EQ(number("sel_level"), 1);
    EXPECT_EQ(text("sel_difficulty"), "Hard");
    EXPECT_EQ(text("sel_nextGrade"), "");
    // Unlike the exam, a match fills all three slots and asks for the operators in even shares.
    // Experience and gold are written as 0, which also clears the amounts an exam's set-up may
    // have left there.
    for (const char* key : {"sel_enemy1", "sel_enemy2", "sel_enemy3"}) EXPECT_EQ(text(key), "random") << key;
    EXPECT_EQ(number("number_enemy"), 3);
    for (const char* key : {"sel_rateplus", "sel_rateminus", "sel_ratemultiply", "sel_ratedivide"})
        EXPECT_EQ(number(key), 25) << key;
    EXPECT_EQ(number("sel_exp"), 0);
    EXPECT_EQ(number("sel_gold"), 0);
    EXPECT_EQ(number("sel_gem"), 4);

    tap("ButtonYes");
    EXPECT_EQ(energy(), 0);
    // The match goes straight to the battle after the two-second wait, whereas the exam leads to
    // the dialog scene first.
    d.runFor(2);
    EXPECT_EQ(d.sceneName(), "BattleScene");
}

// The rolls are the edges of both halves. The order matters too: the case with 6 comes after the
// one with 5, so its 0 must really be written over the 5 gems left in the settings. No question is
// answered with Yes, so the loop spends no energy.
TEST_F(AcademyFixture, TheMatchGemRollPaysOnlyForOneToFive) {
    for (const auto& [roll, gems] : {std::pair{1, 1}, {5, 5}, {6, 0}, {10, 0}}) {
        SCOPED_TRACE(roll);
        open();
        d.test().random().push(roll);
        tap("buttonStartMatch");
        EXPECT_EQ(number("sel_gem"), gems);
    }
}

// The declined exam leaves its own hand-over and its cost of 10 behind. The match set-up must
// replace both before the video plays, or the reward would confirm the exam: energy staying at 20
// and the arrival in BattleScene show that it confirms the match, and for free.
TEST_F(AcademyFixture, AVideoMatchCountsTheVideoAndStartsTheBattleOnItsRewardForFree) {
    player("E", 10, {}, 20);
    open();
    // The exam asked about and declined first: the video's reward finds the match.
    tap("buttonStartExam");
    tap("ButtonNo");
    // The count is compared before it is raised: 9 is under the limit of ten, so this video plays
    // and the count becomes 10.
    Settings::setInt("countMatch", 9);  // the tenth video of the day is still allowed
    videoReady();
    tap("buttonStartMatchAds");
    EXPECT_FALSE(d.shown("confirmationPopup")) << "the video is the question";
    EXPECT_FALSE(d.shown("PopupAdsNotReady"));
    // Counted as the video starts and not on its reward.
    EXPECT_EQ(number("countMatch"), 10);
    EXPECT_EQ(text("cur_scene"), "battle_match");
    EXPECT_EQ(d.engine().scene()->findObjectOfType<AdMobEngine>()->whereCategory, "Match");
    EXPECT_TRUE(d.test().ads().isShowing());
    // A little over the three seconds of playing, so the reward has come but the two-second
    // closing wait it starts is still running.
    d.runFor(3.1);  // the stand-in plays for 3 s, then rewards
    EXPECT_TRUE(d.logged("HandleRewardedAdRewarded event received for 1"));
    EXPECT_TRUE(d.flag("animatorClose", "isClosed"));
    EXPECT_FALSE(d.shown("tipsScreenBattle")) << "the reward confirms directly, without the Yes";
    EXPECT_EQ(energy(), 20);
    d.runFor(2);
    EXPECT_EQ(d.sceneName(), "BattleScene");
}

// A video is loaded, so the refusal can only come from the quota. The popup is the same one that
// reports a missing video; only its text tells the two apart. A refused tap leaves the count at
// 10.
TEST_F(AcademyFixture, TheVideoQuotaIsTenADay) {
    open();
    Settings::setInt("countMatch", 10);
    videoReady();
    tap("buttonStartMatchAds");
    EXPECT_TRUE(d.shown("PopupAdsNotReady"));
    EXPECT_EQ(d.text("AdsNotReadyDesc"), "You have used all free Match Video quota today.");
    EXPECT_FALSE(d.test().ads().isShowing());
    EXPECT_EQ(number("countMatch"), 10);
    tap("ButtonCloseAdsNotReady");
    EXPECT_FALSE(d.shown("PopupAdsNotReady"));
}

// The start date is an option of the driver, so this needs a second one beside the fixture's. Its
// clock stands on the 6th. With NowDay at 6 the count of 10 is kept; with NowDay at 5 the load
// sets the count to 0 and stores 6, so that the next load on that day keeps what has been counted
// since.
TEST_F(AcademyFixture, TheQuotaResetsWithTheOtherDailyCountersByTheDayOfTheMonth) {
    Driver::Options options;
    options.platform.start = Clock::fromCivil(2026, 12, 6, 9, 0, 0);
    Driver other(options);
    Settings::setInt("NowDay", 6);
    Settings::setInt("countMatch", 10);
    ASSERT_TRUE(other.load("AcademyScene"));
    EXPECT_EQ(Settings::getInt("countMatch"), 10) << "the same day of the month";
    Settings::setInt("NowDay", 5);
    ASSERT_TRUE(other.load("AcademyScene"));
    EXPECT_EQ(Settings::getInt("countMatch"), 0) << "another day of the month";
    EXPECT_EQ(Settings::getInt("NowDay"), 6);
}

TEST_F(AcademyFixture, NoVideoLoadedAsksToTryAgainAndCountsNothing) {
    // Set before the scene opens, so that a video requested during the opening is not delivered
    // either.
    d.test().ads().setOutcome(Outcome::Unavailable);
    open();
    d.runFor(1);
    Settings::setInt("countMatch", 3);
    tap("buttonStartMatchAds");
    EXPECT_TRUE(d.shown("PopupAdsNotReady"));
    EXPECT_EQ(d.text("AdsNotReadyDesc"), "Please wait a second and try to click again..");
    // The count goes up only when a video really starts, so a tap without one costs the player
    // none of the ten.
    EXPECT_EQ(number("countMatch"), 3);
    // Time enough for a three-second video and the two-second closing wait, had either begun
    // unseen.
    d.runFor(5);
    EXPECT_EQ(d.sceneName(), "AcademyScene");
}

// The count rises when the video starts, so closing it early still uses one of the day's ten. The
// battle depends on the reward, which never comes, and the academy stays open.
TEST_F(AcademyFixture, AVideoClosedBeforeItsRewardCountsButStartsNothing) {
    open();
    videoReady(Outcome::CloseEarly);
    tap("buttonStartMatchAds");
    EXPECT_EQ(number("countMatch"), 1);
    d.runFor(6);
    EXPECT_TRUE(d.logged("HandleRewardedAdClosed event received"));
    EXPECT_EQ(d.sceneName(), "AcademyScene");
    EXPECT_FALSE(d.flag("animatorClose", "isClosed"));
}

// Two moments at which a reward can come too late, each with its own guard: the menu drops it
// while the academy is closing, and the ad side drops it once another scene is open. In both, the
// player must end in the shop and not in a battle.
TEST_F(AcademyFixture, AMatchRewardForAnAcademyThatIsLeavingOrGoneIsDroppedWithALogLine) {
    // The player leaves for the shop while the video plays; its reward comes during the
    // academy's closing wait.
    open();
    videoReady();
    tap("buttonStartMatchAds");
    // The shop is tapped about 1.5 s into the video, so the academy closes until about 3.5 s and
    // the reward at 3 s falls inside that wait. The 1.6 s below carry the time just past the
    // reward.
    d.runFor(1.5);
    tap("ButtonShop");
    d.runFor(1.6);
    EXPECT_TRUE(d.logged("ACADEMY: the academy is already leaving; a second Yes or a video's reward changes nothing"));
    d.runFor(1);
    EXPECT_EQ(d.sceneName(), "ShopScene") << "the way the player chose";

    // Left at once: the reward comes in the shop, which shows no videos.
    open();
    videoReady();
    tap("buttonStartMatchAds");
    // Tapped at once this time: the shop opens after about two seconds and the reward at 3 s finds
    // it already there.
    tap("ButtonShop");
    d.runFor(3.2);
    EXPECT_EQ(d.sceneName(), "ShopScene");
    EXPECT_TRUE(d.logged("ADS: a video's reward arrived in ShopScene, which shows no videos; nothing granted"));
    // Longer than a closing wait, so a battle started by the late reward would have replaced the
    // shop by now.
    d.runFor(3);
    EXPECT_EQ(d.sceneName(), "ShopScene");
}

// The shares start at 25 each. Dividing at 50 makes 25 + 25 + 25 + 50 = 125 and closes the start
// button; plus at 0 brings the total back to 0 + 25 + 25 + 50 = 100 and opens it again. The total
// is worked out after every choice, so going over 100 on the way is allowed.
TEST_F(AcademyFixture, TheTrainingTakesTheChosenSharesOnlyWhenTheyMakeOneHundred) {
    open();
    tap("buttonCustomTraining");
    EXPECT_TRUE(d.shown("PopupCustomTraining"));
    tap("buttonTrainingNormal");
    tap("buttonDivide50");
    EXPECT_EQ(d.text("RatioSelectedDivide"), "50%");
    EXPECT_EQ(d.sprite("buttonDivide50"), "buttonSelected");
    EXPECT_EQ(d.text("TrainingTotalRatio"), "125%");
    EXPECT_EQ(d.sprite("buttonStartTraining"), "buttonDisable");
    // A marker: if the refused start had run its set-up, cur_scene would no longer read "before".
    Settings::setString("cur_scene", "before");
    tap("buttonStartTraining");
    EXPECT_FALSE(d.shown("confirmationPopup")) << "refused without a word";
    EXPECT_EQ(text("cur_scene"), "before");

    tap("buttonPlus0");
    EXPECT_EQ(d.text("TrainingTotalRatio"), "100%");
    EXPECT_EQ(d.sprite("buttonStartTraining"), "buttonEnable");
    tap("buttonStartTraining");
    ASSERT_TRUE(d.shown("confirmationPopup"));
    EXPECT_EQ(d.text("PopupDesc"), "Start Training Battle ?\n Difficulty: Normal \n(+):0%, (-):25%,\n(×):25%, (÷):50%");
    EXPECT_EQ(text("cur_scene"), "battle_training");
    EXPECT_EQ(text("sel_difficulty"), "Normal");
    for (const char* key : {"sel_enemy1", "sel_enemy2", "sel_enemy3"}) EXPECT_EQ(text(key), "endless") << key;
    EXPECT_EQ(number("number_enemy"), 3);
    // The chosen shares go into the same keys that the exam and the match fill, in the order plus,
    // minus, multiply, divide.
    EXPECT_EQ(number("sel_rateplus"), 0);
    EXPECT_EQ(number("sel_rateminus"), 25);
    EXPECT_EQ(number("sel_ratemultiply"), 25);
    EXPECT_EQ(number("sel_ratedivide"), 50);
    // Training pays nothing. The zeros have to be written, since these keys keep whatever an
    // earlier exam or match set-up put there.
    EXPECT_EQ(number("sel_exp"), 0);
    EXPECT_EQ(number("sel_gold"), 0);
    EXPECT_EQ(number("sel_gem"), 0);
    EXPECT_EQ(text("sel_nextGrade"), "");

    tap("ButtonYes");
    EXPECT_EQ(energy(), 20) << "training is free";
    d.runFor(2);
    EXPECT_EQ(d.sceneName(), "BattleScene");
}

// Calls each button's operation by name instead of tapping it, so the operation must set the
// share, the mark and the text by itself.
TEST_F(AcademyFixture, EveryRatioButtonSetsItsShareMarksItselfAndShowsItsText) {
    open();
    tap("buttonCustomTraining");
    // The order is the index order of trainingRatios(): word 2, "Multi", has to change element 2.
    // The element names use "Multi", not "Multiply".
    const char* words[] = {"Plus", "Minus", "Multi", "Divide"};
    for (int op = 0; op < 4; ++op) {
        for (int ratio : {0, 25, 50, 75, 100}) {
            const std::string tail = std::string(words[op]) + std::to_string(ratio);
            SCOPED_TRACE(tail);
            ASSERT_TRUE(d.press("ratioTraining" + tail));
            d.step();
            EXPECT_EQ(menu().trainingRatios()[static_cast<std::size_t>(op)], ratio);
            EXPECT_EQ(d.text(std::string("RatioSelected") + words[op]), std::to_string(ratio) + "%");
            EXPECT_TRUE(d.flag("button" + tail, "isClicked"));
            // Within one operator exactly one of the five buttons is marked, so each choice has to
            // clear the mark of the one before.
            for (int other : {0, 25, 50, 75, 100})
                EXPECT_EQ(d.sprite(std::string("button") + words[op] + std::to_string(other)),
                          other == ratio ? "buttonSelected" : "buttonEnable");
            d.runFor(0.1);
            EXPECT_FALSE(d.flag("button" + tail, "isClicked")) << "the press animation ends 0.1 s later";
        }
    }
    // Each operator ends on its last ratio, 100. The sum of 400 is shown as it is, neither capped
    // nor refused; it is the start button that holds the player to 100.
    EXPECT_EQ(menu().trainingRatios(), (std::array<int, 4>{100, 100, 100, 100}));
    EXPECT_EQ(d.text("TrainingTotalRatio"), "400%");
}

TEST_F(AcademyFixture, EveryDifficultyButtonChoosesItsDifficulty) {
    open();
    tap("buttonCustomTraining");
    struct Case {
        const char* operation;
        const char* button;
        const char* label;
        const char* text;
    };
    // Easy is the choice in force at the start, so it comes last in each group: after Normal and
    // Hard it has to be a real change. The match and the training keep their difficulties apart,
    // and both end on Easy.
    const Case cases[] = {
        {"difficultyNormalFreeMatch", "buttonMatchNormal", "MatchDifficulty", "Match Difficulty: Normal"},
        {"difficultyHardFreeMatch", "buttonMatchHard", "MatchDifficulty", "Match Difficulty: Hard"},
        {"difficultyEasyFreeMatch", "buttonMatchEasy", "MatchDifficulty", "Match Difficulty: Easy"},
        {"difficultyHardTraining", "buttonTrainingHard", "TrainingDifficulty", "Training Difficulty: Hard"},
        {"difficultyNormalTraining", "buttonTrainingNormal", "TrainingDifficulty", "Training Difficulty: Normal"},
        {"difficultyEasyTraining", "buttonTrainingEasy", "TrainingDifficulty", "Training Difficulty: Easy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        ASSERT_TRUE(d.press(c.operation));
        d.step();
        EXPECT_EQ(d.text(c.label), c.text);
        EXPECT_EQ(d.sprite(c.button), "buttonSelected");
        EXPECT_TRUE(d.flag(c.button, "isClicked"));
        d.runFor(0.1);
        EXPECT_FALSE(d.flag(c.button, "isClicked"));
    }
    EXPECT_EQ(d.sprite("buttonMatchNormal"), "buttonEnable") << "one chosen at a time";
    EXPECT_EQ(menu().matchDifficulty, "Easy");
    EXPECT_EQ(menu().trainingDifficulty, "Easy");
    // The marks are cleared before the name is looked at, so an unknown one leaves Easy in force
    // with its button unmarked, the same state as when the scene starts.
    menu().setDifficultyMatch("Extreme");
    EXPECT_EQ(menu().matchDifficulty, "Easy") << "an unknown difficulty only resets the buttons";
    EXPECT_EQ(d.sprite("buttonMatchEasy"), "buttonEnable");
}

TEST_F(AcademyFixture, CloseHidesAllThreePopupsAndTheShopButtonLeaves) {
    open();
    // Shown by hand all at once, because one close button has to hide the three of them whichever
    // was open.
    for (const char* popup : {"PopupOffer", "PopupAdsNotReady", "PopupCustomTraining"}) d.find(popup)->setShown(true);
    tap("ButtonCloseTraining");
    for (const char* popup : {"PopupOffer", "PopupAdsNotReady", "PopupCustomTraining"})
        EXPECT_FALSE(d.shown(popup)) << popup;
    tap("ButtonShop");
    // The tips screen depends on where the player is going, so the shop's must appear and the
    // city's must not.
    EXPECT_TRUE(d.shown("tipsScreenShop"));
    EXPECT_FALSE(d.shown("tipsScreenCity"));
    // The same closing wait as after Yes: the frame that tap() adds, these 118 and the step below
    // make 120, with the scene changing on the last.
    d.runFrames(118);
    EXPECT_EQ(d.sceneName(), "AcademyScene");
    d.step();
    EXPECT_EQ(d.sceneName(), "ShopScene");
}

}  // namespace
}  // namespace numeria
