// The story as a player meets it, through the driver, in two parts.
//
// The opening is played whole: a new game from the cover through its three talks, tapped
// through, and both tutorial battles fought on the pad (the guide's lines tapped
// through, the skill button used in the second) to the city at game progress 3.
//
// The chapters start from a game that is set up, not played: progress 3 written to the
// save files, the dragon written in at its highest level and equipped (the starter
// alone does not outlast the later bosses), energy refilled before each chapter, and
// levels 2 to 7 of each stage written as won. What is played is each chapter's story
// from the quest map: the Enter talk, the level 1 battle, the BeforeBoss talk, the boss
// battle (both fought with right answers typed on the pad) and the AfterBoss talk, up
// to the to-be-continued popup of the last chapter. After each chapter the save files
// hold the next stage's progress, the dragon's fragments and the stages it opened.
//
// The whole game played as a player plays it, every level and exam included, is the
// end-to-end run (scripts/e2e.py).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "support/QuestionOnScreen.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "save/SaveSystem.h"
#include "support/SavedRecords.h"
#include "battle/TutorialBattle.h"
#include "story/DialogEngine.h"
#include "support/TapShown.h"

namespace numeria {
namespace {

constexpr int kDragon = 16;  // Legend Binary Emperon

class StoryPlaythrough : public ::testing::Test {
protected:
    Driver d;

    // Runs until the named scene has loaded; false after `seconds` without it.
    bool reach(const std::string& scene, double seconds = 5) {
        for (int f = 0; f < static_cast<int>(seconds * 60) && d.sceneName() != scene; ++f) d.step();
        return d.sceneName() == scene;
    }
    DialogEngine* dialog() { return d.engine().scene()->findObjectOfType<DialogEngine>(); }

    // Plays the dialog scene's event to its exit, one tap a step; its energy charge.
    struct Told {
        std::string event;
        int steps = 0;
        int charged = 0;
    };
    Told tell() {
        Told told;
        d.runFor(1.0);
        DialogEngine* p = dialog();
        if (!p) {
            ADD_FAILURE() << "no dialog in " << d.sceneName();
            return told;
        }
        told.event = p->eventCat;
        const int energy = SaveSystem::LoadPlayer().energy;
        for (int f = 0; f < 60 * 600 && p->isEnableClick; ++f) {
            if (p->isWaitingForTap()) {
                tapShown(d, "DialogBox");
                ++told.steps;
            } else {
                d.step();
            }
        }
        told.charged = energy - SaveSystem::LoadPlayer().energy;
        return told;
    }

    // The question as the band shows it, worked out as a player would; empty while the
    // band shows no operator yet.
    // Types one answer on the pad (digits, then the sign) and sends it with OK; then
    // waits for the band to clear for the next question (or for the battle's end).
    void answerOnce() {
        const std::optional<int> right = rightAnswerOnScreen(d);
        if (!right) {
            d.runFor(0.1);
            return;
        }
        const Result typed = typeAnswer(d, *right);
        ASSERT_TRUE(typed) << typed.error;
        if (d.text("QuestionBand/Answer") != std::to_string(*right)) {
            // Typed while the last hit still played: clear it and try again.
            while (!d.text("QuestionBand/Answer").empty() && d.shown("AnswerPad/ButtonDelete"))
                tapShown(d, "AnswerPad/ButtonDelete");
            d.runFor(0.1);
            return;
        }
        tapShown(d, "AnswerPad/ButtonOK");
        for (int f = 0; f < 60 * 4 && !d.text("QuestionBand/Answer").empty() && !d.shown("PopupResult"); ++f)
            d.step();
    }
    // Answers every question until the result popup stands; then checks it is a win.
    void answerToTheWin(int maxAnswers = 2000) {
        for (int i = 0; i < maxAnswers && !d.shown("PopupResult"); ++i) answerOnce();
        d.runFor(1.0);
        ASSERT_TRUE(d.shown("PopupResult"));
        ASSERT_EQ(d.text("TextLevelEnd"), "BATTLE WIN!");
    }
    ShowTutorialBattleEvent* guide() { return d.engine().scene()->findObjectOfType<ShowTutorialBattleEvent>(); }
    // The guide's taps, each once its line has typed.
    void tapThrough(int taps) {
        for (int i = 0; i < taps; ++i) {
            for (int f = 0; f < 300 && guide()->isType; ++f) d.step();
            tapShown(d, "TutorialPanel");
        }
    }

    // Fights the battle scene's battle with right answers typed on the pad until the
    // win popup, then takes its result button.
    void winBattle() {
        d.runFor(1.0);
        ASSERT_TRUE(d.press("PressStartBattle"));
        d.runFor(3.5);
        answerToTheWin();
        tapShown(d, "ButtonResult");
    }

    // The map's battle button on a story stage's level, from the city.
    void startLevel(const std::string& flag, int level) {
        if (d.sceneName() != "MapScene") {
            tapShown(d, "ToMap");
            ASSERT_TRUE(reach("MapScene"));
        }
        d.runFor(1.1);
        tapShown(d, flag);
        if (level != 1) tapShown(d, "buttonLevel" + std::to_string(level));
        tapShown(d, "buttonBattle");
    }
    static void fillEnergy() {
        PlayerData p = SaveSystem::LoadPlayer();
        p.energy = 20;
        SaveSystem::SavePlayer(p);
    }
    static int dragonFragments() {
        for (const FragmentOwn& f : SaveSystem::LoadFragment().fragmentOwn)
            if (f.id == kDragon) return f.count;
        return 0;
    }
};

TEST_F(StoryPlaythrough, ANewGamePlaysTheOpeningFromTheCoverToTheCityAtProgressThree) {
    ASSERT_TRUE(d.load("CoverScene"));
    d.runFor(1);
    tapShown(d, "CoverTap");
    ASSERT_TRUE(reach("LogoStoryScene"));
    ASSERT_TRUE(reach("DialogScene", 50)) << "the story is told first";

    Told told = tell();
    EXPECT_EQ(told.event, "begining");
    EXPECT_EQ(told.steps, 47);
    ASSERT_TRUE(reach("BattleScene"));
    EXPECT_EQ(Settings::getString("sel_enemy3"), "tutorSlime2");
    d.runFor(1.0);
    ASSERT_TRUE(d.press("PressStartBattle"));
    d.runFor(3.5);
    ASSERT_TRUE(d.shown("ShowTutorial"));
    tapThrough(19);  // the guide's 18 lines, and the tap that lets the fight begin
    ASSERT_FALSE(d.shown("ShowTutorial"));
    answerToTheWin(200);
    tapShown(d, "ButtonResult");
    ASSERT_TRUE(reach("DialogScene"));
    EXPECT_EQ(SaveSystem::LoadGameProgress().progress, 1);

    told = tell();
    EXPECT_EQ(told.event, "beginingAfterTutor");
    EXPECT_EQ(told.steps, 36);
    ASSERT_TRUE(reach("BattleScene"));
    EXPECT_EQ(Settings::getString("sel_enemy3"), "tutorMinusCyclop");
    ASSERT_EQ(SaveSystem::LoadGuardianPlayer().guardiansOwn.size(), 2u) << "the dragon is lent for the battle";
    EXPECT_EQ(SaveSystem::LoadGuardianPlayer().guardiansOwn[1].id, kDragon);
    d.runFor(1.0);
    ASSERT_TRUE(d.press("PressStartBattle"));
    d.runFor(3.5);
    ASSERT_TRUE(d.shown("ShowTutorial"));
    tapThrough(8);  // up to the line that opens the skill button
    ASSERT_TRUE(d.shown("ButtonUseSkill"));
    tapShown(d, "ButtonUseSkill");
    answerToTheWin(400);
    tapShown(d, "ButtonResult");
    ASSERT_TRUE(reach("DialogScene"));
    EXPECT_EQ(SaveSystem::LoadGameProgress().progress, 2);

    told = tell();
    EXPECT_EQ(told.event, "beginingAfterSummonPhi");
    EXPECT_EQ(told.steps, 70);
    ASSERT_TRUE(reach("CityScene"));
    EXPECT_EQ(SaveSystem::LoadGameProgress().progress, 3);
    // The lent dragon went back; the starter kept what it earned in the first battle.
    const std::vector<GuardianOwn> owned = SaveSystem::LoadGuardianPlayer().guardiansOwn;
    const GuardianOwn starter = SaveSystem::newGameGuardian().guardiansOwn.at(0);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].id, starter.id);
    EXPECT_EQ(owned[0].uniqueId, 0);
    EXPECT_TRUE(owned[0].isEquip);
    EXPECT_GT(owned[0].curExp, starter.curExp) << "the slimes' experience";
    EXPECT_EQ(SaveSystem::LoadFragment(), SaveSystem::newGameFragment()) << "the fragment the professor finds is told";
    EXPECT_EQ(SaveSystem::LoadPlayer().energy, SaveSystem::newGamePlayer().energy) << "the opening costs nothing";
}

struct Chapter {
    const char* flag;  // the stage's flag on the map
    const char* enter;
    const char* beforeBoss;
    const char* afterBoss;
    int enterSteps, beforeBossSteps, afterBossSteps;
    int progressAfter;  // the next stage's enter step
    int fragments;      // the dragon's fragments after the boss
};

TEST_F(StoryPlaythrough, EachChapterFromTheMapThroughItsEventsAndBattlesToTheToBeContinuedPopup) {
    saveGameAt(3);
    // A player who has grown on the way: the dragon, merged from its fragments, equipped
    // at its highest level.
    std::vector<GuardianOwn> owned = SaveSystem::LoadGuardianPlayer().guardiansOwn;
    ASSERT_EQ(owned.size(), 1u);
    owned[0].isEquip = false;
    owned.emplace_back(1, kDragon, true, 100000, 96, 0, 0, 0, 0);
    SaveSystem::SaveGuardian(2, owned);
    ASSERT_TRUE(d.load("CityScene"));
    const Chapter chapters[] = {
        // flag                   enter             before boss             after boss            steps       after frag
        {"flagStage1_grassland", "grasslandEnter", "grasslandBeforeBoss", "grasslandAfterBoss", 14, 14, 30, 6,  2},
        {"flagStage2_forest",    "forestEnter",    "forestBeforeBoss",    "forestAfterBoss",    10, 15, 29, 9,  3},
        {"flagStage3_river",     "riverEnter",     "riverBeforeBoss",     "riverAfterBoss",     13, 9,  30, 12, 4},
        {"flagStage4_desert",    "desertEnter",    "desertBeforeBoss",    "desertAfterBoss",    7,  6,  34, 15, 5},
        {"flagStage5_ruins",     "ruinsEnter",     "ruinsBeforeBoss",     "ruinsAfterBoss",     16, 17, 59, 18, 6},
        {"flagStage6_volcano",   "volcanoEnter",   "volcanoBeforeBoss",   "volcanoAfterBoss",   8,  14, 35, 21, 7},
    };
    for (std::size_t n = 0; n < std::size(chapters); ++n) {
        const Chapter& c = chapters[n];
        SCOPED_TRACE(c.enter);
        fillEnergy();

        startLevel(c.flag, 1);
        ASSERT_TRUE(reach("DialogScene"));
        Told told = tell();
        EXPECT_EQ(told.event, c.enter);
        EXPECT_EQ(told.steps, c.enterSteps);
        EXPECT_EQ(told.charged, 2);
        ASSERT_TRUE(reach("BattleScene"));
        winBattle();
        ASSERT_TRUE(reach("MapScene"));

        // Levels 2 to 7 as won.
        StageLevelData s = SaveSystem::LoadStageProgress();
        int* levels[] = {&s.stageLevel1, &s.stageLevel2, &s.stageLevel3, &s.stageLevel4, &s.stageLevel5, &s.stageLevel6};
        ASSERT_EQ(*levels[n], 2) << "level 1 won";
        *levels[n] = 8;
        SaveSystem::SaveStageProgress(s);
        ASSERT_TRUE(d.load("MapScene"));

        startLevel(c.flag, 8);
        ASSERT_TRUE(reach("DialogScene"));
        told = tell();
        EXPECT_EQ(told.event, c.beforeBoss);
        EXPECT_EQ(told.steps, c.beforeBossSteps);
        EXPECT_EQ(told.charged, 3);
        ASSERT_TRUE(reach("BattleScene"));
        winBattle();
        ASSERT_TRUE(reach("DialogScene")) << "the boss's first fall is told";

        told = tell();
        EXPECT_EQ(told.event, c.afterBoss);
        EXPECT_EQ(told.steps, c.afterBossSteps);
        EXPECT_EQ(told.charged, 0);
        if (n + 1 == std::size(chapters)) {
            EXPECT_TRUE(d.shown("popupTobeContinue"));
        }
        ASSERT_TRUE(reach("CityScene"));

        EXPECT_EQ(SaveSystem::LoadGameProgress().progress, c.progressAfter);
        EXPECT_EQ(dragonFragments(), c.fragments);
        s = SaveSystem::LoadStageProgress();
        EXPECT_EQ(*levels[n], 1) << "the stage opens on Normal";
        if (n + 1 < std::size(chapters)) {
            EXPECT_EQ(*levels[n + 1], 1) << "the next stage is open";
        }
    }

    // The story told so far is over: the map's stages lead straight into their battles.
    fillEnergy();
    startLevel("flagStage1_grassland", 1);
    ASSERT_TRUE(reach("BattleScene"));
    EXPECT_EQ(SaveSystem::LoadGameProgress().progress, 21);
}

}  // namespace
}  // namespace numeria
