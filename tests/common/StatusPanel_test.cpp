// The home status tab: the panel's texts from the save files, the grade comments, the
// transition it opens, and its three writing operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "common/CurrencyHeader.h"
#include "common/Player.h"
#include "save/SaveSystem.h"
#include "common/StatusPanel.h"
#include "common/TransitionOverlay.h"

namespace numeria {
namespace {

// Writes player records through SaveSystem, loads a small home scene with the Driver and compares
// the texts and fields that come out of it. The order matters: a record has to be saved before the
// load, because the panel is filled once at the start and shows later changes only after another
// load or a savePlayer call. The grade comments are also checked directly through gradeComment,
// without a scene. The last tests cover the delay before the transition opens and what the writing
// operations leave in the player file.
constexpr const char* kHome = "StatusTestHome";

// The home screen's frame as far as this panel needs it: a status box holding the
// panel, the header, and the transition overlay on top.
struct StatusPanelScene : ::testing::Test {
    Driver driver{Driver::Options{{}, false}};

    // Only registers the builder. Each test calls load itself, which leaves room to write the save
    // files first.
    void SetUp() override {
        driver.engine().registerScene(kHome, [](Scene& scene) {
            Element& box = scene.root().addChild("boxStatus");
            box.position = {360, 620, 0};
            buildStatusPanel(box);
            buildCurrencyHeader(scene.root());
            addTransitionOverlay(scene);
        });
    }
    // Looks the component up on every call because a load replaces the scene; a reference kept
    // across a load would dangle. Call it only once a scene with a Player is loaded, as neither
    // pointer is checked.
    Player& player() { return *driver.engine().scene()->findObjectOfType<Player>(); }
};

// Splits at each newline and keeps empty lines, so n newlines give n + 1 entries: "a\n\nb" becomes
// "a", "", "b". The vector starts with one empty string, which makes out.back() valid for the
// first character and turns an empty text into one empty line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out(1);
    for (const char c : text) {
        if (c == '\n') out.emplace_back(); else out.back() += c;
    }
    return out;
}

TEST_F(StatusPanelScene, NewGameShowsGradeEAndZeroes) {
    ASSERT_TRUE(driver.load(kHome));
    EXPECT_EQ(driver.text("textGrade"), "E");
    EXPECT_EQ(driver.text("textGradeComment"),
              "\"Grade E.\"\nLowest Grade on Academy.\nI have to get stronger..\n"
              "Let's have a grade exam on academy to raise my grade.");
    EXPECT_EQ(driver.text("textWinLoseValue"), ": 0\n: 0");
    // Ten rows: one counter, the four right-answer counters, a blank line, then the four
    // wrong-answer counters.
    EXPECT_EQ(driver.text("textTrueFalseValue"), ": 0\n: 0\n: 0\n: 0\n: 0\n\n: 0\n: 0\n: 0\n: 0");
    EXPECT_EQ(driver.text("textTotalSlot"), "48");
    EXPECT_EQ(driver.text("textTotalReset"), "0");
}

TEST_F(StatusPanelScene, RowsFollowTheRecordInOperatorOrder) {
    // The counters all differ, so two swapped rows would show up. The 15 comes after both arrays
    // in the call but heads the rows on the panel.
    SaveSystem::SavePlayer(7, 3, "B", {11, 12, 13, 14}, {21, 22, 23, 24}, 15, 500, 9, 12, 60);
    SaveSystem::SaveGameProgress(4, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(driver.load(kHome));
    EXPECT_EQ(driver.text("textGrade"), "B");
    EXPECT_EQ(driver.text("textWinLoseValue"), ": 7\n: 3");
    const auto rows = lines(driver.text("textTrueFalseValue"));
    EXPECT_EQ(rows, (std::vector<std::string>{": 15", ": 11", ": 12", ": 13", ": 14", "", ": 21", ": 22", ": 23",
                                              ": 24"}));
    // Compares only the number of lines, which keeps labels and values level; the wording of the
    // labels is not checked here.
    EXPECT_EQ(lines(driver.text("labelTrueFalse")).size(), rows.size()) << "every value row has its label row";
    EXPECT_EQ(driver.text("textTotalSlot"), "60");
    EXPECT_EQ(driver.text("textTotalReset"), "2");
    EXPECT_EQ(player().gold, 500);
    EXPECT_EQ(player().energy, 12);
    EXPECT_EQ(player().answerFALSE[3], 24);
    EXPECT_EQ(driver.text("textGold"), "500") << "header and panel stand in one scene";
}

TEST(StatusPanelComments, EveryGradeHasItsComment) {
    struct Case {
        const char* grade;
        const char* lastLine;
        // Counts the quoted title line too; A and S have one line fewer than the other grades.
        std::size_t lineCount;
    };
    const Case cases[] = {
        {"E", "Let's have a grade exam on academy to raise my grade.", 4},
        {"D", "Let's have a grade exam on academy to raise my grade.", 4},
        {"C", "Let's have a grade exam on academy to raise my grade.", 4},
        {"B", "Let's have a grade exam on academy to raise my grade.", 4},
        {"A", "Let's have a grade exam on academy to raise my grade.", 3},
        {"S", "This's maybe the Ultimate Grade, but I'll never stop to study.", 3},
    };
    for (const Case& c : cases) {
        const auto rows = lines(std::string(gradeComment(c.grade)));
        // An assertion rather than an expectation: it ends the test on a wrong count, before the
        // fixed indexes [2] and [1] after the loop could read past the end.
        ASSERT_EQ(rows.size(), c.lineCount) << c.grade;
        EXPECT_EQ(rows.front(), "\"Grade " + std::string(c.grade) + ".\"");
        EXPECT_EQ(rows.back(), c.lastLine) << c.grade;
    }
    EXPECT_EQ(lines(std::string(gradeComment("D")))[2], "I'll pass next Grade Exam to prove my power.");
    EXPECT_EQ(lines(std::string(gradeComment("B")))[1], "I've became stronger.");
    // The lookup is case-sensitive, and a text that is no grade gives an empty comment instead of
    // an error.
    EXPECT_TRUE(gradeComment("e").empty());
    EXPECT_TRUE(gradeComment("").empty());
}

TEST_F(StatusPanelScene, AWonExamShowsTheNextGradeAtTheNextStartOnly) {
    ASSERT_TRUE(driver.load(kHome));
    const std::vector<int> none(4, 0);
    // The numbers are added to the record while the grade replaces the old one: 0 + 1 wins, and 48
    // + 12 = 60 slots after the next load.
    SaveSystem::PlayerStatusChanges(1, 0, "D", none, none, 0, 0, 0, 0, 12);
    driver.runFor(1);
    EXPECT_EQ(driver.text("textGrade"), "E") << "the panel is filled once, at the start";
    ASSERT_TRUE(driver.load(kHome));
    EXPECT_EQ(driver.text("textGrade"), "D");
    EXPECT_EQ(lines(driver.text("textGradeComment")).front(), "\"Grade D.\"");
    EXPECT_EQ(driver.text("textTotalSlot"), "60");
    EXPECT_EQ(driver.text("textWinLoseValue"), ": 1\n: 0");
}

TEST_F(StatusPanelScene, GradeOutsideTheListKeepsTheLayoutsComment) {
    SaveSystem::SavePlayer(0, 0, "Z", {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, 0, 20, 48);
    driver.engine().registerScene("OddGrade", [](Scene& scene) {
        buildStatusPanel(scene.root());
        // Set after the panel is built but before its start fills the texts, so the word survives
        // only if the fill skips the comment for an unknown grade.
        scene.find("textGradeComment")->txt().value = "layout";
    });
    ASSERT_TRUE(driver.load("OddGrade"));
    EXPECT_EQ(driver.text("textGrade"), "Z");
    EXPECT_EQ(driver.text("textGradeComment"), "layout");
    EXPECT_EQ(driver.text("textWinLoseValue"), ": 0\n: 0") << "the other texts are still filled";

    // The tab holds no grade for such a text, and rewriting the record keeps its text.
    Player& odd = *driver.engine().scene()->findObjectOfType<Player>();
    EXPECT_FALSE(odd.grade.has_value());
    // The grade field is empty here, so the "Z" expected below cannot come from it; savePlayer has
    // to keep the text already in the record.
    odd.savePlayer();
    EXPECT_EQ(SaveSystem::LoadPlayer().grade, "Z");
}

TEST_F(StatusPanelScene, TheTabHoldsTheRecordsGradeAsAGrade) {
    SaveSystem::SavePlayer(0, 0, "B", {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, 0, 20, 48);
    ASSERT_TRUE(driver.load(kHome));
    EXPECT_EQ(player().grade, Grade::B);
    EXPECT_EQ(driver.text("textGrade"), "B");
}

TEST_F(StatusPanelScene, ShortAnswerArraysShowZeroesAndAreLogged) {
    // Two right-answer counters and no wrong-answer ones: the rows become 2, then 4, 5, 0, 0, then
    // four zeroes. Missing entries count as zero and are not read past the end.
    SaveSystem::SavePlayer(0, 0, "C", {4, 5}, {}, 2, 0, 0, 20, 48);
    ASSERT_TRUE(driver.load(kHome));
    EXPECT_EQ(driver.text("textTrueFalseValue"), ": 2\n: 4\n: 5\n: 0\n: 0\n\n: 0\n: 0\n: 0\n: 0");
    EXPECT_TRUE(driver.logged("STATUS: the player record holds 2 right-answer counters"));
}

TEST_F(StatusPanelScene, OpensTheTransitionOneSecondAfterTheStart) {
    for (const bool filesExist : {false, true}) {
        if (filesExist) SaveSystem::LoadPlayer();
        ASSERT_TRUE(driver.load(kHome));
        // At 60 frames a second, 59 frames stay just short of the delay and the single step after
        // them completes it.
        driver.runFrames(59);
        EXPECT_FALSE(driver.flag("animatorOpen", "isOpen")) << "files exist: " << filesExist;
        driver.step();
        EXPECT_TRUE(driver.flag("animatorOpen", "isOpen")) << "files exist: " << filesExist;
    }
}

TEST_F(StatusPanelScene, WritingOperationsKeepTheFileOrOnlyTheGrade) {
    SaveSystem::SavePlayer(4, 2, "A", {1, 2, 3, 4}, {5, 6, 7, 8}, 9, 700, 30, 14, 72);
    ASSERT_TRUE(driver.load(kHome));
    const auto before = Files::read(SaveSystem::kPlayerFile);
    // Without this, a missing file would compare equal to another missing file and the checks
    // below would pass on nothing.
    ASSERT_TRUE(before.has_value());

    player().savePlayer();
    EXPECT_EQ(Files::read(SaveSystem::kPlayerFile), before) << "savePlayer rewrites the same record";
    player().saveFirstTime();
    EXPECT_EQ(Files::read(SaveSystem::kPlayerFile), before) << "saveFirstTime leaves an existing file alone";

    // Puts the grade back to E in the file and leaves the other checked values alone. The panel's
    // text is read only after the savePlayer below, which must not bring the old "A" back.
    player().changePlayerStatus();
    const PlayerData after = SaveSystem::LoadPlayer();
    EXPECT_EQ(after.grade, "E");
    EXPECT_EQ(after.totalWIN, 4);
    EXPECT_EQ(after.gold, 700);
    EXPECT_EQ(after.answerFALSE, (std::vector<int>{5, 6, 7, 8}));
    player().savePlayer();
    EXPECT_EQ(driver.text("textGrade"), "E") << "savePlayer refills the panel";
}

}  // namespace
}  // namespace numeria
