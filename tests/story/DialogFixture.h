// DialogFixture: the dialog scene played headless on a small script of its own.
//
// The script takes the game's event rows (how each event opens and what its skip does)
// and adds short blocks that use every action kind, so a test can walk an event to its
// end in a few taps. A test stores the game progress and the settings the scene reads,
// opens the scene and taps the dialog box by name.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "save/SaveSystem.h"
#include "support/SavedRecords.h"
#include "story/DialogEngine.h"
#include "story/DialogScene.h"
#include "story/StoryScript.h"
#include "support/StoryQueries.h"

namespace numeria {

namespace dialog_test {

using namespace story;
using enum Who;
using enum Face;
using enum Place;
using enum Music;
using enum Card;
using enum Popup;
using enum Exit;
using enum GradeUpText;

// Built on the first call and kept for the whole test process, so the scenes of all tests share
// one script and must treat it as constant.
inline const Script& testScript() {
    // Each block is keyed by event and location (the exam talk by its grade), then has preamble
    // actions, then numbered steps. goTo sets the counter to 1 unless told otherwise, so the block
    // it leads to starts at step 2; goTo("grassland", 0) is why that block has a step 1. kKeep
    // leaves the speaker or line on screen as it is, while "" clears it. The castle block holds
    // just step 8 because the skip of that event sets the counter to 7. Tests rely on these
    // numbers and texts, so a change here shifts their tap counts.
    static const Script script{gameStoryEvents(), {
        {"begining", "home", {}, {
            // step speaker        actions                                                         line
            {1,  kKeep,            {play(musicPeacefull), popupHide(popupChapter1)},                kKeep},
            {2,  "Phi",            {show(Phi)},                                                      "Hi"},
            {3,  "Intro",          {dimOn(), face(Phi, Smile)},                                      "He sleeps."},
            {4,  "",               {hide(Phi), dimOff(), giftSound(), card(cardMinusDog)},           "(You receive Minus Dog Card!)"},
            {5,  "Beth",           {cardOff(), show(Beth), face(Beth, Shy), goTo("city")},           "Hurry!"},
        }},
        {"begining", "city", {}, {
            {2,  "Intro",          {hide(Beth), stop(musicPeacefull), play(musicCity), hideBackdrop(Home), showBackdrop(City)},
                                                                                                     "The city of Numeria."},
            {3,  kKeep,            {tutorialHandover("tutorSlime1", "tutorSlime2", 3), exitTo(ToBattle)}, kKeep},
        }},
        {"beginingAfterTutor", "quest", {}, {
            {2,  "???",            {show(Enemy), enemyPicture(), goTo("grassland", 0)},             "Grr."},
        }},
        {"beginingAfterTutor", "grassland", {}, {
            {1,  "Emperon",        {hide(Enemy), show(Dragon), hideBackdrop(Quest), showBackdrop(Grassland)}, "I am yours."},
            {2,  "",               {hide(Dragon), tutorialHandover("blank", "tutorMinusCyclop", 1), lendGuardian(),
                                    exitTo(ToBattle)},                                               ""},
        }},
        {"grasslandEnter", "grassland", {}, {
            {2,  "Student A",      {student(Look::A), show(Student), studentShow()},                 "Follow me."},
            {3,  kKeep,            {energy(2), storyBattleHandover(), exitTo(ToBattle)},             kKeep},
        }},
        {"grasslandAfterBoss", "grassland", {}, {
            {2,  "",               {giftSound(), progress(StoryStep::ForestEnter)},                                       "(A fragment.)"},
            {3,  "",               {goTo("academy")},                                                "..."},
        }},
        {"grasslandAfterBoss", "academy", {}, {
            {2,  "Prof. Integral", {stop(musicQuest), play(musicSad), backdrop(Academy), show(Prof), face(Prof, Serious)},
                                                                                                     "Well done."},
            {3,  kKeep,            {exitTo(ToCity)},                                                 kKeep},
        }},
        {"volcanoAfterBoss", "volcano", {}, {
            {2,  "",               {progress(StoryStep::StoryFinished), giftSound()},                                      "(The last fragment.)"},
        }},
        {"volcanoAfterBoss", "castle", {}, {
            {8,  kKeep,            {exitTo(ToCity)},                                                 kKeep},
        }},
        {kExamEvent, "SWIN", {gradeUpText(Prev, "A"), gradeUpText(Curr, "S"), backdrop(Stadium), student(Look::A),
                              gradeUpText(Desc, "Now you are on Grade \"S\"!!!"), nextGrade("-")}, {
            {2,  "Phi",            {show(Phi), play(musicPeacefull)},                                "Yes!"},
            {3,  kKeep,            {popupShow(popupGradeUp)},                                         kKeep},
            {4,  "",               {hide(Phi), rewardGuardian(), exitTo(ToAcademy)},                 "..."},
        }},
    }};
    return script;
}

}  // namespace dialog_test

// GoogleTest builds a new object of this class for each test, so each test has its own Driver and
// registers the scene anew.
class DialogFixture : public ::testing::Test {
protected:
    Driver d;

    DialogFixture() {
        // Must come before any load of "DialogScene": the tests open the scene by this name, and
        // this builder is what puts the small script in it.
        d.engine().registerScene("DialogScene", [](Scene& s) { buildDialogSceneWith(s, dialog_test::testScript()); });
    }

    // Stores what the scene reads at its start and loads it (the screen opens 1 s later).
    void start(int progress, const std::string& curScene = "", const std::string& nextGrade = "") {
        saveGameAt(progress);
        // Defaults are written too, so a second start in the same test does not inherit the scene
        // or grade of the first.
        Settings::setString("cur_scene", curScene);
        Settings::setString("sel_nextGrade", nextGrade);
        // A failed ASSERT leaves this helper alone; the calling test carries on after it.
        ASSERT_TRUE(d.load("DialogScene"));
    }
    void startOpened(int progress, const std::string& curScene = "", const std::string& nextGrade = "") {
        start(progress, curScene, nextGrade);
        // The screen opens on the 60th frame after loading, so one second is just enough.
        d.runFor(1.0);
        ASSERT_TRUE(player().isOpened);
    }

    // Looked up anew on each call because loading replaces the scene. The pointer is dereferenced
    // unchecked, so call this only while the dialog scene is the current one.
    DialogEngine& player() { return *d.engine().scene()->findObjectOfType<DialogEngine>(); }
    // A tap on the dialog box, then the frames for its line to be typed out.
    void tap() {
        // The tap runs a frame of its own: after tapping to "Hi" the text is already "H". Success
        // means the box was hit, not that the player took the tap.
        const Result r = d.tap("DialogBox");
        ASSERT_TRUE(r) << r.error;
    }
    void tapAndType() {
        tap();
        // A line of N characters needs N more frames after the tap, so the 29 characters of the
        // card line take 29 steps. The limit of 200 keeps a typewriter that never finishes from
        // hanging the test run. An empty or kept line needs no step at all.
        for (int i = 0; i < 200 && player().isType; ++i) d.step();
    }
    void skip() {
        const Result r = d.tap("buttonSkip");
        ASSERT_TRUE(r) << r.error;
    }
    int played(const std::string& clip) { return story_queries::played(d, clip); }
    bool playing(const std::string& element) { return story_queries::playing(d, element); }
    std::vector<std::string> shownBackdrops() { return story_queries::shownBackdrops(d); }
    static void setEnergy(int energy) {
        // Loads the whole record first so that its other fields survive the save.
        PlayerData p = SaveSystem::LoadPlayer();
        p.energy = energy;
        SaveSystem::SavePlayer(p);
    }
    static int energy() { return SaveSystem::LoadPlayer().energy; }
    static int progress() { return SaveSystem::LoadGameProgress().progress; }
};

}  // namespace numeria
