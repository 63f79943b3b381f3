// The story dialog player played headless on the fixture's small script: the event
// it picks, the opening after its wait, one step per tap with the typewriter, the
// actions of a step in their order, the exits, the skip, and the edges of each: taps
// before the screen has opened, a repeated skip, a story battle the player cannot pay,
// an exam talk for a grade the talks do not know.
#include <algorithm>
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "story/DialogPortraits.h"
#include "story/TouchControllerDialog.h"

namespace numeria {
namespace {

using Strings = std::vector<std::string>;

// [SECTION] Event choice and opening
struct OpeningCase {
    // The first three fields go to start() as they are; the rest is what the scene must make of
    // them.
    int progress;
    const char* curScene;
    const char* nextGrade;
    const char* event;
    Strings backdrops;  // shown once the screen has opened
    const char* music;  // playing once the screen has opened ("" none)
};

class DialogOpening : public DialogFixture, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(DialogOpening, PicksTheEventAndOpensOnItsBackdropAndMusicAfterOneSecond) {
    const OpeningCase c = GetParam();
    // start() rather than startOpened(), because the frames before the opening are checked too.
    start(c.progress, c.curScene, c.nextGrade);
    // The event is settled by the load itself, before the screen opens.
    EXPECT_EQ(player().eventCat, c.event);
    // Until the opening: the backdrop component's start look, the screen closed.
    d.runFrames(59);
    // 59 frames pass with the screen closed and the next step is the 60th, which pins the opening
    // to exactly one second.
    EXPECT_EQ(shownBackdrops(), Strings{"homeObjectDisable"});
    EXPECT_FALSE(d.flag("animatorOpen", "isOpen"));
    d.step();
    EXPECT_TRUE(d.flag("animatorOpen", "isOpen"));
    EXPECT_EQ(shownBackdrops(), c.backdrops);
    // Each track is compared with the expected one, so a second track playing at the same time
    // fails as well. With "" no name matches and all seven must be silent.
    for (const char* track : {"musicPeacefull", "musicSad", "musicEnemy", "musicQuest", "musicCity",
                              "musicLegendaryPhi", "musicOpening"})
        EXPECT_EQ(playing(track), std::string(track) == c.music) << track;
}

// Progress 1 keeps its story event even when cur_scene is "battle_exam", whereas progress 9 gives
// way to the exam talk. Progress 21 and -1 have no story event, and the event name is then the
// cur_scene value itself. "SWIN" opens on the stadium and the unknown "XWIN" falls back to the
// academy. Test names may not hold a minus sign, so -1 is written as 99, and the index keeps names
// unique when progress and grade repeat.
INSTANTIATE_TEST_SUITE_P(
    Events, DialogOpening,
    ::testing::Values(
        OpeningCase{0, "", "", "begining", {"homeObjectDisable"}, ""},
        OpeningCase{1, "battle", "", "beginingAfterTutor", {"QuestObjectDisable"}, "musicQuest"},
        OpeningCase{2, "battle", "", "beginingAfterSummonPhi", {"QuestObjectDisable"}, "musicEnemy"},
        OpeningCase{1, "battle_exam", "D", "beginingAfterTutor", {"QuestObjectDisable"}, "musicQuest"},
        OpeningCase{3, "map", "", "grasslandEnter", {"GrasslandObjectDisable"}, "musicQuest"},
        OpeningCase{4, "map", "", "grasslandBeforeBoss", {"GrasslandObjectDisable"}, "musicQuest"},
        OpeningCase{8, "battle", "", "forestAfterBoss", {"ForestObjectDisable"}, "musicQuest"},
        OpeningCase{16, "map", "", "ruinsBeforeBoss", {"RuinsObjectDisable"}, "musicQuest"},
        OpeningCase{20, "battle", "", "volcanoAfterBoss", {"VolcanoObjectDisable"}, "musicQuest"},
        OpeningCase{9, "battle_exam", "C", "battle_exam", {"academyObjectDisable"}, ""},
        OpeningCase{21, "battle_exam", "S", "battle_exam", {"StadiumObjectDisable"}, ""},
        OpeningCase{12, "battle_exam", "SWIN", "battle_exam", {"StadiumObjectDisable"}, ""},
        OpeningCase{12, "battle_exam", "XWIN", "battle_exam", {"academyObjectDisable"}, ""},
        OpeningCase{21, "map", "", "map", {"homeObjectDisable"}, ""},
        OpeningCase{-1, "battle", "", "battle", {"homeObjectDisable"}, ""}),
    [](const auto& info) { return "Progress" + std::to_string(info.param.progress < 0 ? 99 : info.param.progress) +
                                  std::string(info.param.nextGrade) + "_" + std::to_string(info.index); });

TEST_F(DialogFixture, TheLabelsShowTheStartValuesBeforeTheFirstStep) {
    startOpened(3, "map");
    // The labels copy the player's values once a frame, so one more frame is run before reading
    // them.
    d.step();
    EXPECT_EQ(d.text("DialogName"), "");
    EXPECT_EQ(d.text("DialogText"), "....");
    EXPECT_FALSE(d.shown("DialogNamePlate")) << "no plate without a speaker";
    // With the counter at 1 the first tap performs step 2, the first step of the grasslandEnter
    // block.
    EXPECT_EQ(player().chatSeq, 1);
    for (const char* p : {"CharPhiNormal", "CharBethNormal", "CharProfNormal", "CharVectorNormal", "CharStudentD"})
        EXPECT_EQ(d.scale(p), (Vec3{0, 0, 0})) << p;
}

// [SECTION] Nothing is taken before the screen has opened
TEST_F(DialogFixture, TapsAndSkipBeforeTheScreenOpensAreIgnoredAndTheScreenStillOpens) {
    // Enough for the battle's cost of 2, so a skip that slipped through would show as 18 instead
    // of 20.
    setEnergy(20);
    start(3, "map");
    d.runFor(0.5);
    tap();
    skip();
    EXPECT_EQ(player().chatSeq, 1);
    // Still true because the early skip began no exit; an exit sets it to false.
    EXPECT_TRUE(player().isEnableClick);
    // Completes the second since loading. The two early inputs must neither stop the opening nor
    // delay it.
    d.runFor(0.5);
    EXPECT_TRUE(d.flag("animatorOpen", "isOpen")) << "an early tap stopped the opening";
    EXPECT_EQ(shownBackdrops(), Strings{"GrasslandObjectDisable"});
    EXPECT_EQ(energy(), 20);
    EXPECT_FALSE(d.flag("animatorClose", "isClosed"));
    // Shows that input is taken again after the opening, and that the early tap was dropped, not
    // stored: the counter goes from 1 to 2, not 3.
    tapAndType();
    EXPECT_EQ(player().chatSeq, 2);
    EXPECT_EQ(player().charname, "Student A");
}

// [SECTION] The chapter-1 timer of "begining"
TEST_F(DialogFixture, BeginingPerformsStepOneFourSecondsAfterOpeningWithoutATap) {
    // This event opens with the counter at 0, one lower than the others, because its step 1
    // belongs to the timer.
    startOpened(0);
    EXPECT_TRUE(d.shown("popupChapter1"));
    EXPECT_EQ(player().chatSeq, 0);
    // 3.9 s and then 0.11 s more bracket the four-second mark: nothing may happen before it, and
    // step 1 must be done just after it.
    d.runFor(3.9);
    EXPECT_TRUE(d.shown("popupChapter1"));
    EXPECT_FALSE(playing("musicPeacefull"));
    d.runFor(0.11);
    EXPECT_FALSE(d.shown("popupChapter1"));
    EXPECT_TRUE(playing("musicPeacefull"));
    EXPECT_EQ(player().chatSeq, 1);
    // Longer than the timer's own four seconds, so a timer that repeated would have moved the
    // counter to 2.
    d.runFor(5);
    EXPECT_EQ(player().chatSeq, 1) << "the timer runs step 1 once";
}

TEST_F(DialogFixture, BeginingTappedWithinTheFourSecondsPerformsStepOneOnlyOnce) {
    startOpened(0);
    d.runFor(2);
    // Performs step 1 two seconds early. The timer, still due at four seconds, must then do
    // nothing.
    tap();
    EXPECT_FALSE(d.shown("popupChapter1"));
    EXPECT_EQ(player().chatSeq, 1);
    // Runs past the moment the timer was due. A second firing would show as counter 2 or as
    // another start of musicPeacefull.
    d.runFor(5);
    EXPECT_EQ(player().chatSeq, 1);
    EXPECT_EQ(played("musicPeacefull"), 1);
    tapAndType();
    EXPECT_EQ(player().chatSeq, 2);
    EXPECT_EQ(player().chartext, "Hi");
}

// [SECTION] The typewriter
TEST_F(DialogFixture, TypesOneCharacterAFrameAndDropsTapsWhileTyping) {
    startOpened(0);
    // Step 1 keeps the line, so nothing is typed and the very next tap is taken.
    tap();  // step 1: no line
    tap();  // step 2: "Hi"
    EXPECT_EQ(player().chartext, "H") << "the first character in the tap's frame";
    EXPECT_TRUE(player().isType);
    EXPECT_TRUE(playing("soundTyping"));
    // The tap is refused, yet its frame still runs, which is why the text grows from "H" to "Hi".
    tap();  // dropped
    EXPECT_EQ(player().chartext, "Hi");
    EXPECT_EQ(player().chatSeq, 2) << "a tap while typing changes nothing";
    // All characters are there, but typing is declared over one frame later, so a tap in between
    // would still be dropped.
    EXPECT_TRUE(player().isType);
    d.step();
    EXPECT_FALSE(player().isType) << "typing ends the frame after the last character";
    EXPECT_FALSE(playing("soundTyping"));
    EXPECT_EQ(d.text("DialogText"), "Hi");
    EXPECT_EQ(d.text("DialogName"), "Phi");
    EXPECT_TRUE(d.shown("DialogNamePlate"));
    tap();
    EXPECT_EQ(player().chatSeq, 3) << "the next tap is taken";
}

TEST_F(DialogFixture, ASentenceOfNCharactersTypesInNFramesAndTheBoxFollowsIt) {
    startOpened(0);
    tap();
    tapAndType();
    tap();  // step 3: "He sleeps." is 10 characters
    // Starts at 1 because the tap has already run the frame that typed the first character.
    int frames = 1;
    std::vector<std::string> typed{player().chartext};
    std::vector<std::string> boxed{d.text("DialogText")};
    while (player().isType) {
        d.step();
        ++frames;
        typed.push_back(player().chartext);
        boxed.push_back(d.text("DialogText"));
    }
    // Ten characters take ten frames, the tap's included, and the eleventh finds nothing left to
    // type and clears isType.
    EXPECT_EQ(frames, 11) << "10 frames with characters, and the frame typing ends in";
    EXPECT_EQ(typed[0], "H");
    // Entry i is the text after i + 1 frames, so entry 4 holds five characters, the space
    // included.
    EXPECT_EQ(typed[4], "He sl");
    EXPECT_EQ(typed[9], "He sleeps.");
    // The box copies the text once a frame, before that frame's character is added.
    EXPECT_EQ(boxed[0], "H") << "the tap's own character shows at once";
    // One character behind typed[4], "He sl", since the box copied the text before the fifth was
    // added.
    EXPECT_EQ(boxed[4], "He s");
    // The closing frame adds no character, which lets the box catch up with the full sentence.
    EXPECT_EQ(boxed.back(), "He sleeps.");
}

// [SECTION] Actions, in a step's order
TEST_F(DialogFixture, EveryStepPerformsItsActionsAndTheBlockSwitchLeadsToStepTwo) {
    startOpened(0);
    // Step 1 has to be tapped through by hand here, as the test does not wait for the timer.
    tap();
    tapAndType();  // 2: +Phi
    EXPECT_TRUE(d.flag("animatorPhi", "chatPhiShow"));
    EXPECT_EQ(d.scale("CharPhiNormal"), (Vec3{-1, 1, 1})) << "every tap shows the four portraits, Phi mirrored";
    EXPECT_EQ(d.scale("CharStudentD"), (Vec3{0, 0, 0})) << "never the student's";
    EXPECT_FALSE(d.flag("animatorBeth", "chatBethShow"));

    tapAndType();  // 3: dim on, Phi smile
    EXPECT_TRUE(d.shown("BackgroundBlackBlur"));
    EXPECT_EQ(d.sprite("CharPhiNormal"), "phiSmile");
    EXPECT_EQ(player().charname, "Intro");

    tapAndType();  // 4: -Phi, dim off, gift sound, card reveal
    EXPECT_FALSE(d.flag("animatorPhi", "chatPhiShow"));
    EXPECT_FALSE(d.shown("BackgroundBlackBlur"));
    EXPECT_EQ(played("soundGetCard"), 1);
    EXPECT_TRUE(d.flag("getCard", "isGet"));
    EXPECT_EQ(d.sprite("ShowDialogGetCard"), "minusDogFit");
    EXPECT_EQ(player().charname, "") << "\"\" clears the speaker";

    tapAndType();  // 5: card off, +Beth, Beth shy, go to city
    EXPECT_FALSE(d.flag("getCard", "isGet"));
    EXPECT_EQ(d.sprite("CharBethNormal"), "bethShy");
    EXPECT_EQ(player().eventLoc, "city");
    // goTo has already moved to the city block and set the counter to 1, so the next tap performs
    // city step 2. The line of the step that switched is still typed.
    EXPECT_EQ(player().chatSeq, 1);
    EXPECT_EQ(player().chartext, "Hurry!");

    tapAndType();  // city 2: music change, hide Home, show City
    EXPECT_EQ(player().chatSeq, 2);
    EXPECT_EQ(player().chartext, "The city of Numeria.");
    EXPECT_FALSE(playing("musicPeacefull"));
    EXPECT_TRUE(playing("musicCity"));
    // Backdrops are shown and hidden one by one: without the hideBackdrop(Home) in that step, home
    // would stay in this list beside the city.
    EXPECT_EQ(shownBackdrops(), Strings{"cityObjectDisable"});
}

TEST_F(DialogFixture, AStepWithoutSpeakerOrLineKeepsWhatIsOnScreen) {
    startOpened(0);
    tap();
    tapAndType();
    tapAndType();  // "Intro", "He sleeps."
    // Steps 4 and 5, then city step 2.
    for (int i = 0; i < 3; ++i) tapAndType();
    ASSERT_EQ(player().eventLoc, "city");
    ASSERT_EQ(player().chatSeq, 2);
    tap();  // city 3: no speaker, no line; the exit
    // This "Intro" was set by city step 2, since Beth spoke in between. City step 3 keeps both
    // speaker and line.
    EXPECT_EQ(player().charname, "Intro");
    EXPECT_EQ(player().chartext, "The city of Numeria.");
}

// [SECTION] Exits
TEST_F(DialogFixture, TheLastStepWritesTheTutorialHandOverAndLoadsTheBattleTwoSecondsLater) {
    startOpened(0);
    tap();
    // Steps 2 to 5 of the home block and then city step 2, which leaves the exit step for the next
    // tap.
    for (int i = 0; i < 5; ++i) tapAndType();
    ASSERT_EQ(player().chatSeq, 2);
    tap();
    EXPECT_TRUE(d.flag("animatorClose", "isClosed"));
    EXPECT_FALSE(player().isEnableClick);
    EXPECT_EQ(Settings::getInt("sel_level"), 1);
    EXPECT_EQ(Settings::getString("sel_stage"), "Grassland");
    EXPECT_EQ(Settings::getString("sel_difficulty"), "Easy");
    EXPECT_EQ(Settings::getString("sel_enemy1"), "tutorSlime1");
    // The first name of tutorialHandover fills enemies 1 and 2 and the second name fills enemy 3;
    // its last argument is the number of enemies.
    EXPECT_EQ(Settings::getString("sel_enemy2"), "tutorSlime1");
    EXPECT_EQ(Settings::getString("sel_enemy3"), "tutorSlime2");
    EXPECT_EQ(Settings::getInt("number_enemy"), 3);
    EXPECT_EQ(Settings::getInt("sel_rateplus"), 50);
    EXPECT_EQ(Settings::getInt("sel_rateminus"), 50);
    EXPECT_EQ(Settings::getString("rareGuardian"), "none");
    EXPECT_FALSE(Settings::hasKey("sel_ratemultiply")) << "the tutorial writes only its own keys";
    // Input during the two seconds before the scene change must not perform another step or repeat
    // the hand-over.
    tap();
    skip();
    EXPECT_EQ(player().chatSeq, 3) << "taps and skip are refused once the exit has begun";
    // 1.95 s and then 0.1 s more bracket the two-second delay between the exit and the load of the
    // battle.
    d.runFor(1.95);
    EXPECT_EQ(d.sceneName(), "DialogScene");
    d.runFor(0.1);
    EXPECT_EQ(d.sceneName(), "BattleScene");
}

TEST_F(DialogFixture, TheSecondTutorialLendsTheDragonOnlyToAPlayerWhoOwnsOneGuardian) {
    for (const bool ownsTwo : {false, true}) {
        std::vector<GuardianOwn> owned = SaveSystem::LoadGuardianPlayer().guardiansOwn;
        // Both passes must begin with a single guardian, otherwise the case that lends would not
        // be reached.
        ASSERT_EQ(owned.size(), 1u);
        if (ownsTwo) {
            // A second guardian with unique id 1, the next free one, so that the list has the
            // length at which nothing is lent.
            owned.emplace_back(1, 30, false, 0, 0, 0, 0, 0, 0);
            SaveSystem::SaveGuardian(2, owned);
        }
        startOpened(1, "battle");
        tapAndType();  // quest 2: go to grassland, counter 0
        EXPECT_EQ(player().eventLoc, "grassland");
        // goTo("grassland", 0) resets the counter to 0 instead of 1, so the next tap performs step
        // 1 and shows the dragon.
        EXPECT_EQ(player().chatSeq, 0);
        tapAndType();  // grassland 1
        EXPECT_EQ(player().chatSeq, 1);
        EXPECT_TRUE(d.flag("animatorPhiDragon", "chatPhiDragonShow"));
        // Hand-over, loan and exit all belong to this one step, so the save can be checked before
        // the battle loads.
        tap();  // grassland 2: empty line, hand-over, lend, exit
        EXPECT_FALSE(player().isType) << "an empty sentence ends in the tap's frame";
        EXPECT_EQ(player().chartext, "");
        EXPECT_EQ(Settings::getString("sel_enemy1"), "blank");
        EXPECT_EQ(Settings::getString("sel_enemy3"), "tutorMinusCyclop");
        EXPECT_EQ(Settings::getInt("number_enemy"), 1);
        const std::vector<GuardianOwn> after = SaveSystem::LoadGuardianPlayer().guardiansOwn;
        if (ownsTwo) {
            EXPECT_EQ(after, owned) << "a second guardian already owned: nothing is lent";
        } else {
            ASSERT_EQ(after.size(), 2u);
            // The loan takes over the equipped place: the player's own guardian is unequipped and
            // the dragon, id 16, is added as equipped.
            EXPECT_FALSE(after[0].isEquip);
            EXPECT_EQ(after[1], GuardianOwn(1, 16, true, 100000, 96, 0, 0, 0, 0));
        }
        d.runFor(2.05);
        EXPECT_EQ(d.sceneName(), "BattleScene");
        // Back to the single guardian of a new game, so that the size check at the head of the
        // next pass holds.
        SaveSystem::SaveGuardian(1, SaveSystem::newGameGuardian().guardiansOwn);
    }
}

TEST_F(DialogFixture, AnAfterBossEventWritesTheNextProgressAtItsFirstStepAndGoesToTheCity) {
    startOpened(5, "battle");
    tapAndType();
    // Written by the first step, not by the exit: a player who leaves in the middle of the talk
    // keeps the progress.
    EXPECT_EQ(progress(), 6);
    EXPECT_EQ(played("soundGetCard"), 1);
    tapAndType();  // go to academy
    tapAndType();  // academy 2
    EXPECT_EQ(shownBackdrops(), Strings{"academyObjectDisable"});
    EXPECT_TRUE(playing("musicSad"));
    // Academy step 2 stops this track itself; starting musicSad does not have to do it.
    EXPECT_FALSE(playing("musicQuest"));
    EXPECT_EQ(d.sprite("CharProfNormal"), "profSerious");
    tap();
    d.runFor(2.05);
    EXPECT_EQ(d.sceneName(), "CityScene");
}

// [SECTION] Story battles and their energy
TEST_F(DialogFixture, TheStoryBattleIsChargedAtTheEndAndHandedOver) {
    setEnergy(20);
    // Stored before the scene loads, to show that the story hand-over leaves the enemies chosen
    // earlier untouched.
    Settings::setString("sel_enemy3", "plusSlime");  // the map's hand-over
    // The grade "D" is there so that its clearing to "" at the end can be seen.
    startOpened(3, "map", "D");
    tapAndType();
    EXPECT_EQ(d.sprite("CharStudentD"), "studentA");
    EXPECT_EQ(d.scale("CharStudentD"), (Vec3{1, 1, 1}));
    EXPECT_TRUE(d.flag("animatorD", "chatDShow"));
    EXPECT_EQ(energy(), 20) << "nothing is charged before the end";
    tap();
    // 20 less the 2 of the step's energy action. The charge falls in the tap's frame, before the
    // battle loads.
    EXPECT_EQ(energy(), 18);
    EXPECT_EQ(Settings::getString("cur_scene"), "battle");
    EXPECT_EQ(Settings::getString("sel_nextGrade"), "");
    EXPECT_EQ(Settings::getString("sel_enemy3"), "plusSlime");
    d.runFor(2.05);
    EXPECT_EQ(d.sceneName(), "BattleScene");
}

// Which progress is skipped and how much energy its story battle costs.
struct SkipChargeCase {
    int progress;
    int cost;
};
class DialogSkipCharge : public DialogFixture, public ::testing::WithParamInterface<SkipChargeCase> {};

TEST_P(DialogSkipCharge, SkipChargesTheStoryBattleOnceHoweverOftenItIsPressed) {
    setEnergy(20);
    startOpened(GetParam().progress, "map");
    // The first press charges and begins the exit. The two skips and the tap after it must find
    // input closed, or the cost would be taken again.
    skip();
    skip();
    tap();
    skip();
    EXPECT_EQ(energy(), 20 - GetParam().cost);
    EXPECT_EQ(Settings::getString("cur_scene"), "battle");
    d.runFor(2.05);
    EXPECT_EQ(d.sceneName(), "BattleScene");
    // Read again after the scene change, since arriving in the battle must not charge a second
    // time.
    EXPECT_EQ(energy(), 20 - GetParam().cost);
}

// From 20 energy, progress 3 leaves 18 and progress 4 leaves 17. These costs come from the game's
// event rows, so most of these events need no block in the test script.
INSTANTIATE_TEST_SUITE_P(EnterAndBeforeBoss, DialogSkipCharge,
                         ::testing::Values(SkipChargeCase{3, 2}, SkipChargeCase{4, 3}, SkipChargeCase{9, 2},
                                           SkipChargeCase{19, 3}));

TEST_F(DialogFixture, AStoryBattleThePlayerCanNoLongerPayGoesBackToTheMapWithTheEnergyPopup) {
    setEnergy(1);
    startOpened(4, "map");
    // One energy does not cover the cost of 3, so the exit turns to the map. Nothing is deducted
    // and cur_scene stays "map".
    skip();
    EXPECT_EQ(energy(), 1) << "nothing charged, no negative energy";
    EXPECT_EQ(Settings::getString("cur_scene"), "map") << "no battle is handed over";
    EXPECT_TRUE(d.logged("STORY: the battle after grasslandBeforeBoss costs 3 energy and 1 is left"));
    d.runFor(2.05);
    ASSERT_EQ(d.sceneName(), "MapScene");
    EXPECT_TRUE(d.shown("PopupOffer"));
    // The map clears this mark when it shows the popup, which is why loading the map again does
    // not bring the popup back.
    EXPECT_EQ(Settings::getInt("sys_storyEnergyShort"), 0);
    ASSERT_TRUE(d.load("MapScene"));
    EXPECT_FALSE(d.shown("PopupOffer")) << "the popup is shown once";
}

TEST_F(DialogFixture, TheLastStepOfAnEnterEventAlsoChecksTheEnergy) {
    setEnergy(1);
    startOpened(3, "map");
    tapAndType();
    // Step 3 asks for 2 energy with 1 left. The check has to work in a played step just as it does
    // in a skip.
    tap();
    EXPECT_EQ(energy(), 1);
    d.runFor(2.05);
    EXPECT_EQ(d.sceneName(), "MapScene");
    EXPECT_TRUE(d.shown("PopupOffer"));
}

// [SECTION] Skip
struct SkipCase {
    // The first three fields are the stored start values, and the two ending in "After" are read
    // back once the next scene has loaded.
    int progress;
    const char* curScene;
    const char* nextGrade;
    const char* scene;     // where it leads
    int progressAfter;
    const char* nextGradeAfter;
};
class DialogSkip : public DialogFixture, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(DialogSkip, PerformsTheEventsEndAtOnceEvenWhileTyping) {
    const SkipCase c = GetParam();
    setEnergy(20);
    startOpened(c.progress, c.curScene, c.nextGrade);
    // Pressed as the first input after the opening, so the result comes from the event's skip
    // alone, with no step performed before it.
    skip();
    EXPECT_TRUE(d.flag("animatorClose", "isClosed"));
    d.runFor(2.05);
    EXPECT_EQ(d.sceneName(), c.scene);
    EXPECT_EQ(progress(), c.progressAfter);
    EXPECT_EQ(Settings::getString("sel_nextGrade"), c.nextGradeAfter);
}

// After-boss events move the progress on by one, as 5 to 6, while the tutorial and the exams leave
// it alone. A grade before its exam, "B", is kept for the battle; a won one is raised, "BWIN" to
// "A" and "AWIN" to "S".
INSTANTIATE_TEST_SUITE_P(
    Events, DialogSkip,
    ::testing::Values(SkipCase{0, "", "", "BattleScene", 0, ""}, SkipCase{2, "battle", "", "CityScene", 3, ""},
                      SkipCase{5, "battle", "", "CityScene", 6, ""}, SkipCase{17, "battle", "", "CityScene", 18, ""},
                      SkipCase{9, "battle_exam", "B", "BattleScene", 9, "B"},
                      SkipCase{9, "battle_exam", "BWIN", "AcademyScene", 9, "A"},
                      SkipCase{9, "battle_exam", "AWIN", "AcademyScene", 9, "S"}));

TEST_F(DialogFixture, SkipWhileTypingLeavesAtOnce) {
    startOpened(0);
    tap();
    tap();
    ASSERT_TRUE(player().isType);
    skip();
    EXPECT_FALSE(player().isEnableClick);
    // The skip writes the same hand-over as city step 3, although the city block was never
    // reached.
    EXPECT_EQ(Settings::getString("sel_enemy3"), "tutorSlime2");
}

TEST_F(DialogFixture, SkipOnTheLastChapterShowsToBeContinuedOnceAndTheNextTapLeaves) {
    startOpened(20, "battle");
    skip();
    EXPECT_EQ(progress(), 21);
    EXPECT_TRUE(d.shown("popupTobeContinue"));
    EXPECT_EQ(player().eventLoc, "castle");
    // Seven makes the next tap perform castle step 8, the exit to the city.
    EXPECT_EQ(player().chatSeq, 7);
    EXPECT_TRUE(playing("musicOpening"));
    EXPECT_FALSE(playing("musicQuest"));
    EXPECT_TRUE(player().isEnableClick) << "no exit yet";
    // The event is now at its castle stop, so a further skip must not start the music again or
    // leave.
    skip();
    EXPECT_EQ(played("musicOpening"), 1) << "the second skip does nothing";
    // Longer than the two-second exit delay, so an exit begun by either skip would have changed
    // the scene by now.
    d.runFor(3);
    EXPECT_EQ(d.sceneName(), "DialogScene");
    tap();  // castle step 8
    d.runFor(2.05);
    EXPECT_EQ(d.sceneName(), "CityScene");
}

// [SECTION] Exam talks
TEST_F(DialogFixture, TheLastExamTalkRunsItsPreambleEveryTapAndGivesTheRewardGuardianOnce) {
    startOpened(12, "battle_exam", "SWIN");
    tapAndType();
    EXPECT_EQ(d.text("prevGrade"), "A");
    EXPECT_EQ(d.text("currGrade"), "S");
    EXPECT_EQ(d.text("currGradeDesc"), "Now you are on Grade \"S\"!!!");
    // The preamble overwrites the stored grade on the first tap. The player goes on with the copy
    // it took at the start, otherwise the second tap would look for a talk named "-".
    EXPECT_EQ(Settings::getString("sel_nextGrade"), "-");
    EXPECT_TRUE(playing("musicPeacefull"));
    EXPECT_EQ(player().eventGrade, "SWIN") << "the talk stays chosen by its start value";
    tapAndType();
    EXPECT_TRUE(d.shown("popupGradeUp"));
    ASSERT_TRUE(d.tap("buttonCloseGradeUp"));
    EXPECT_FALSE(d.shown("popupGradeUp"));
    EXPECT_FALSE(d.press("closeGradeUpPopup")) << "the hidden popup's button is not shown";
    player().popupGradeUp->setShown(false);
    // Called directly because the hidden button cannot be pressed. Closing must set the popup
    // hidden and not toggle it, or it would reappear here.
    d.engine().scene()->findObjectOfType<TouchControllerDialog>()->closeGradeUpPopup();
    EXPECT_FALSE(d.shown("popupGradeUp")) << "closing a hidden popup changes nothing";
    tap();
    // A skip of this talk also gives the guardian, so one that got through after the exit would
    // make three.
    skip();
    const auto owned = SaveSystem::LoadGuardianPlayer().guardiansOwn;
    ASSERT_EQ(owned.size(), 2u) << "one reward guardian, the skip refused after the exit";
    // Unique id 1 follows the starting guardian's 0, and the reward, id 161, arrives unequipped.
    EXPECT_EQ(owned[1], GuardianOwn(1, 161, false, 0, 96, 0, 0, 0, 0));
    d.runFor(2.05);
    EXPECT_EQ(d.sceneName(), "AcademyScene");
}

TEST_F(DialogFixture, TheRewardGuardianIsStoredEvenWithEverySlotTaken) {
    std::vector<GuardianOwn> owned;
    // Unique ids 0 to 47, with just the first one equipped.
    for (int i = 0; i < 48; ++i) owned.emplace_back(i, 30, i == 0, 0, 0, 0, 0, 0, 0);
    SaveSystem::SaveGuardian(48, owned);
    startOpened(12, "battle_exam", "SWIN");
    skip();
    const auto after = SaveSystem::LoadGuardianPlayer().guardiansOwn;
    ASSERT_EQ(after.size(), 49u);
    // The new unique id equals the number owned before, 48, so it does not collide with 0 to 47.
    EXPECT_EQ(after[48].uniqueId, 48);
    EXPECT_EQ(after[48].id, 161);
}

// A grade the talks do not know (a hand-edited or damaged "sel_nextGrade") plays no talk,
// says so in one log line, and the City button leads the player out.
TEST_F(DialogFixture, AnExamTalkOfAnotherGradeShowsTheAcademyPlaysNothingAndTheCityButtonLeads) {
    startOpened(12, "battle_exam", "XWIN");
    tapAndType();
    skip();
    // The tap moves the counter from 1 to 2 although there is no step to perform; the skip does
    // not move it.
    EXPECT_EQ(player().chatSeq, 2);
    EXPECT_EQ(player().chartext, "....");
    EXPECT_TRUE(player().isEnableClick);
    EXPECT_FALSE(d.flag("animatorClose", "isClosed"));
    // Lines are counted instead of merely searched for, so a message repeated by the tap or the
    // skip would fail the test.
    const auto said = std::count_if(d.logLines().begin(), d.logLines().end(), [](const std::string& line) {
        return line.find("DIALOG: no exam talk for the grade \"XWIN\"") != std::string::npos;
    });
    EXPECT_EQ(said, 1);
    EXPECT_TRUE(d.shown("buttonToCity"));
    // press takes the button's operation, while shown and tap take the element's name.
    ASSERT_TRUE(d.press("toCity"));
    d.runFor(2.05);
    EXPECT_EQ(d.sceneName(), "CityScene");
}

// [SECTION] No story event
TEST_F(DialogFixture, WithNoStoryEventTapsOnlyCountAndTheCityButtonLeads) {
    startOpened(21, "battle");
    EXPECT_TRUE(d.shown("buttonToCity"));
    EXPECT_FALSE(d.shown("DialogTapMark"));
    tapAndType();
    tapAndType();
    skip();
    // Started at 1 and raised by the two taps; the skip adds nothing because there is no event to
    // end.
    EXPECT_EQ(player().chatSeq, 3);
    EXPECT_EQ(player().chartext, "....");
    EXPECT_FALSE(d.flag("animatorClose", "isClosed"));
    ASSERT_TRUE(d.press("toCity"));
    d.runFor(2.05);
    EXPECT_EQ(d.sceneName(), "CityScene");
}

TEST_F(DialogFixture, AStoryEventShowsNoCityButtonAndNoButtonIsBoundToBattleOrDialog) {
    startOpened(3, "map");
    EXPECT_FALSE(d.shown("buttonToCity"));
    EXPECT_TRUE(d.shownButtons("toBattle").empty());
    EXPECT_TRUE(d.shownButtons("toDialog").empty());
    // shownButtons covers what is visible now. This walk also reaches the hidden buttons, whose
    // operation could matter once they are shown.
    d.engine().scene()->root().visit([](Element& e) {
        if (!e.button) return;
        EXPECT_NE(e.button->operation, "toBattle") << e.name();
        EXPECT_NE(e.button->operation, "toDialog") << e.name();
    });
}

TEST_F(DialogFixture, TheTapMarkShowsOnlyWhileAWaitingTapWouldBeTaken) {
    start(3, "map");
    // The mark is updated once a frame, so a step is run before each check of it.
    d.step();
    EXPECT_FALSE(d.shown("DialogTapMark")) << "not before the screen opened";
    d.runFor(1.0);
    d.step();
    EXPECT_TRUE(d.shown("DialogTapMark"));
    tap();
    d.step();
    EXPECT_FALSE(d.shown("DialogTapMark")) << "not while typing";
    // "Follow me." has ten characters, so twenty frames are enough for typing to end and the mark
    // to return.
    for (int i = 0; i < 20; ++i) d.step();
    EXPECT_TRUE(d.shown("DialogTapMark"));
    // Step 3 keeps its line, so no typing is going on: what hides the mark now is the exit.
    tap();  // the exit
    d.step();
    EXPECT_FALSE(d.shown("DialogTapMark")) << "not once leaving";
}

}  // namespace
}  // namespace numeria
