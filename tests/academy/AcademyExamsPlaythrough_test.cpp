// Every grade exam through the driver, from the academy's start button through the talk
// before it, the exam battle and the talk after it back to the academy, with the player
// record after each; and the last exam's reward guardian kept through a game closed
// before the end of its talk.
//
// What is set up rather than played: game progress 3, and before each exam a record
// that qualifies for any of them (500 wins, 2,000 right answers of each operator, full
// energy). In each exam battle the boss is set to 1 HP and felled by one right answer
// sent with the debug key ("w"): the battle's end and what it pays are what is tested
// here, not the fight. The talks are tapped through as a player taps them. The
// end-to-end run (scripts/e2e.py) earns the wins and answers on the map and fights every
// exam on the pad.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Driver.h"
#include "battle/MainEnemy.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "save/SaveSystem.h"
#include "support/SavedRecords.h"
#include "story/DialogEngine.h"
#include "support/TapShown.h"

namespace numeria {
namespace {

constexpr int kBattleStartFrames = 192;  // from the start button to the guardian's arrival

class ExamPlaythrough : public ::testing::Test {
protected:
    Driver d;

    void SetUp() override { saveGameAt(3); }

    // Enough wins, right answers and energy for any exam; grade, gems and slots kept.
    static void qualify() {
        PlayerData p = SaveSystem::LoadPlayer();
        p.totalWIN = 500;
        p.answerTRUE = {2000, 2000, 2000, 2000};
        p.energy = 20;
        SaveSystem::SavePlayer(p);
    }
    void expectScene(const char* scene) { ASSERT_EQ(d.sceneName(), scene); }

    // Taps the dialog box, a line at a time, until the talk leaves; returns the grade-up
    // popup's three texts as it showed them, closing it.
    std::vector<std::string> talkThrough() {
        std::vector<std::string> popup;
        d.runFor(1.0);  // the screen opens
        for (int i = 0; i < 60 && d.sceneName() == "DialogScene"; ++i) {
            if (d.shown("popupGradeUp")) {
                popup = {d.text("prevGrade"), d.text("currGrade"), d.text("currGradeDesc")};
                EXPECT_TRUE(d.tap("buttonCloseGradeUp"));
            }
            if (d.shown("DialogBox")) d.tap("DialogBox");
            d.runFor(2.5);  // the longest line is typed out
        }
        return popup;
    }
    // The exam battle: the boss is set to its last point and felled by one right answer
    // (the debug key "w" sends one).
    void winTheExam() {
        d.runFor(1.0);
        const Result started = d.press("PressStartBattle");
        ASSERT_TRUE(started) << started.error;
        d.runFrames(kBattleStartFrames);
        MainEnemy* boss = d.engine().scene()->findObjectOfType<MainEnemy>();
        ASSERT_NE(boss, nullptr);
        boss->currentHP = 1;
        d.key("w");
        d.runFor(1.0 + 1.7);  // the hit, then the win popup
        ASSERT_TRUE(d.shown("PopupResult"));
        ASSERT_EQ(d.text("TextLevelEnd"), "BATTLE WIN!");
        tapShown(d, "ButtonResult");
        d.runFor(2.0);
    }
};

TEST_F(ExamPlaythrough, EachGradesExamFromTheAcademyThroughBothTalksAndBack) {
    struct Exam {
        const char* grade;     // before
        const char* examined;  // after
        int gems;
        const char* boss;
        const char* next;      // "sel_nextGrade" after the after-talk
        const char* desc;
    };
    const Exam exams[] = {
        {"E", "D", 200, "divideTadpole", "C", "Now you are on Grade \"D\"."},
        {"D", "C", 300, "plusMole", "B", "Now you are on Grade \"C\"."},
        {"C", "B", 400, "plusAnt", "A", "Now you are on Grade \"B\"."},
        {"B", "A", 600, "minusTyrano", "S", "Now you are on Grade \"A\"."},
        {"A", "S", 1000, "legendBun", "-", "Now you are on Grade \"S\"!!!"},
    };
    for (const Exam& e : exams) {
        SCOPED_TRACE(e.examined);
        qualify();
        const PlayerData before = SaveSystem::LoadPlayer();
        ASSERT_EQ(before.grade, e.grade);
        const std::size_t ownedBefore = SaveSystem::LoadGuardianPlayer().guardiansOwn.size();

        ASSERT_TRUE(d.load("AcademyScene"));
        d.runFor(1.0);
        tapShown(d, "buttonStartExam");
        tapShown(d, "ButtonYes");
        d.runFor(2.0);
        expectScene("DialogScene");
        EXPECT_EQ(SaveSystem::LoadPlayer().energy, 10);
        EXPECT_EQ(Settings::getString("sel_enemy3"), e.boss);

        EXPECT_TRUE(talkThrough().empty()) << "no grade-up before the exam";
        expectScene("BattleScene");
        winTheExam();
        expectScene("DialogScene");
        EXPECT_EQ(Settings::getString("sel_nextGrade"), std::string(e.examined) + "WIN");
        const PlayerData won = SaveSystem::LoadPlayer();
        EXPECT_EQ(won.grade, e.examined) << "the battle records the grade";

        const std::vector<std::string> popup = talkThrough();
        EXPECT_EQ(popup, (std::vector<std::string>{e.grade, e.examined, e.desc}));
        expectScene("AcademyScene");
        EXPECT_EQ(Settings::getString("sel_nextGrade"), e.next);

        const PlayerData after = SaveSystem::LoadPlayer();
        EXPECT_EQ(after.grade, e.examined);
        EXPECT_EQ(after.maxSlot, before.maxSlot + 12);
        EXPECT_EQ(after.gem, before.gem + e.gems);
        EXPECT_EQ(after.totalWIN, before.totalWIN) << "an academy battle adds no win";
        const std::vector<GuardianOwn> owned = SaveSystem::LoadGuardianPlayer().guardiansOwn;
        const bool last = std::string(e.examined) == "S";
        ASSERT_EQ(owned.size(), ownedBefore + (last ? 1 : 0));
        if (last) {
            EXPECT_EQ(owned.back().id, 161) << "Legend Bun";
            EXPECT_EQ(owned.back().abilityId1, 96) << "Truth Chain";
            EXPECT_FALSE(owned.back().isEquip);
            EXPECT_EQ(Settings::getInt("sys_legendRewardPending"), 0);
        }
    }
    // The academy now has no exam left.
    d.runFor(1.0);
    EXPECT_EQ(d.text("ExamReqDesc"), "No Exam Requirement.");
    EXPECT_EQ(d.sprite("buttonStartExam"), "buttonDisable");
}

TEST_F(ExamPlaythrough, TheLegendaryRewardSurvivesAGameClosedBeforeTheEndOfItsTalk) {
    const auto bunsOwned = [] {
        int n = 0;
        for (const GuardianOwn& g : SaveSystem::LoadGuardianPlayer().guardiansOwn) n += g.id == 161;
        return n;
    };
    // Closed after the talk's first taps: the preamble has already written "-".
    Settings::setString("cur_scene", "battle_exam");
    Settings::setString("sel_nextGrade", "SWIN");
    ASSERT_TRUE(d.load("DialogScene"));
    d.runFor(1.0);
    for (int i = 0; i < 3; ++i) {
        tapShown(d, "DialogBox");
        d.runFor(2.5);
    }
    EXPECT_EQ(Settings::getString("sel_nextGrade"), "-");
    EXPECT_EQ(bunsOwned(), 0);
    EXPECT_EQ(Settings::getInt("sys_legendRewardPending"), 1);
    ASSERT_TRUE(d.load("AcademyScene"));  // the next launch's first academy visit
    EXPECT_EQ(bunsOwned(), 1);
    EXPECT_EQ(Settings::getInt("sys_legendRewardPending"), 0);
    EXPECT_TRUE(d.logged("ACADEMY: the last exam's reward guardian was never stored"));
    ASSERT_TRUE(d.load("AcademyScene"));
    EXPECT_EQ(bunsOwned(), 1) << "given once";

    // Closed on the battle's result popup, before the talk began.
    Settings::setString("cur_scene", "battle_exam");
    Settings::setString("sel_nextGrade", "SWIN");
    ASSERT_TRUE(d.load("AcademyScene"));
    EXPECT_EQ(bunsOwned(), 2);
    EXPECT_EQ(Settings::getString("sel_nextGrade"), "-");

    // A talk played to its end gives it once, and the academy adds none.
    Settings::setString("sel_nextGrade", "SWIN");
    ASSERT_TRUE(d.load("DialogScene"));
    d.runFor(1.0);
    tapShown(d, "buttonSkip");
    d.runFor(2.5);
    expectScene("AcademyScene");
    EXPECT_EQ(bunsOwned(), 3);
    EXPECT_EQ(Settings::getInt("sys_legendRewardPending"), 0);
}

}  // namespace
}  // namespace numeria
