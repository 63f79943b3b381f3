// The academy's rules without a scene: the exam tables, when an exam opens, the panel's
// record line, the popup questions, the gem roll and the training's ratio check.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "academy/AcademyExams.h"
#include "data/MonsterCatalogue.h"

namespace numeria::academy {
namespace {

// Rows are compared by index, so both tables must keep the order E to S. There are six panel rows
// but only five exam rows, because S has a panel and no battle.
TEST(AcademyExamTables, OneRowAGradeInOrderEachExamRaisingTheGradeByOne) {
    const char* grades[] = {"E", "D", "C", "B", "A", "S"};
    for (std::size_t i = 0; i < examPanels().size(); ++i) {
        SCOPED_TRACE(grades[i]);
        EXPECT_EQ(examPanels()[i].grade, grades[i]);
        // The addresses are compared, so the lookup has to return the table's own row and not a
        // copy of it.
        EXPECT_EQ(examPanelForGrade(grades[i]), &examPanels()[i]);
        // Stops before examBattles()[5] and grades[6], neither of which exists.
        if (i == 5) break;
        const ExamBattle& exam = examBattles()[i];
        EXPECT_EQ(exam.grade, grades[i]);
        EXPECT_EQ(exam.examGrade, grades[i + 1]) << "an exam examines the next grade";
        EXPECT_EQ(examPanels()[i].nextCard, "cardGrade" + std::string(grades[i + 1])) << "the card shows it";
        EXPECT_EQ(exam.rates[0] + exam.rates[1] + exam.rates[2] + exam.rates[3], 100);
        EXPECT_TRUE(exam.difficulty == "Easy" || exam.difficulty == "Normal");
        // The reward text and the gem count are stored apart and can drift. The leading "- " makes
        // the whole number match: "- 200 Gem" is not found in "- 1200 Gem".
        EXPECT_NE(examPanels()[i].reward.find("- " + std::to_string(exam.gems) + " Gem"), std::string::npos)
            << "the panel promises the gems the exam pays";
    }
    EXPECT_EQ(examBattleForGrade("S"), nullptr) << "no exam is left after S";
    EXPECT_EQ(examPanelForGrade("Z"), nullptr);
    EXPECT_EQ(examBattleForGrade(""), nullptr);
}

// The exam set-up writes the boss to sel_enemy3, so its name has to be known for that slot.
TEST(AcademyExamTables, EveryBossIsAMonsterOfTheCatalogue) {
    for (const ExamBattle& exam : examBattles()) {
        SCOPED_TRACE(exam.boss);
        EXPECT_NE(findMonster(3, exam.boss), nullptr) << "the boss fights in slot 3";
    }
}

// Each threshold is tried one below and exactly on it. E, D and C look at the wins alone. B and A
// look at the answers alone, and each operator must reach the number: 5000 wins with one operator
// at 499 stay closed, while 0 wins with four times 500 open. S stays closed whatever the record.
TEST(AcademyExamRules, AnExamOpensAtItsRequirement) {
    struct Case {
        const char* grade;
        int wins;
        std::array<int, 4> right;
        bool open;
    };
    const Case cases[] = {
        {"E", 9, {}, false},           {"E", 10, {}, true},
        {"D", 49, {}, false},          {"D", 50, {}, true},
        {"C", 199, {}, false},         {"C", 200, {}, true},
        {"B", 5000, {500, 500, 500, 499}, false}, {"B", 0, {500, 500, 500, 500}, true},
        {"A", 0, {2000, 1999, 2000, 2000}, false}, {"A", 0, {2000, 2000, 2000, 2000}, true},
        {"S", 100000, {9999, 9999, 9999, 9999}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grade) + " " + std::to_string(c.wins));
        EXPECT_EQ(isExamOpen(*examPanelForGrade(c.grade), c.wins, c.right), c.open);
    }
}

// The record line follows the kind of requirement: wins for D, the four operator counts for B, a
// dash for S.
TEST(AcademyExamRules, ThePanelTexts) {
    EXPECT_EQ(examTitleText("C"), "Your Current Grade: C");
    EXPECT_EQ(examRecordText(*examPanelForGrade("D"), 42, {1, 2, 3, 4}), "Your WIN record: 42");
    EXPECT_EQ(examRecordText(*examPanelForGrade("B"), 42, {501, 2, 30, 4}),
              "Your record: \n(+):501 (-):2 (×):30 (÷):4");
    EXPECT_EQ(examRecordText(*examPanelForGrade("S"), 42, {1, 2, 3, 4}), "-");
    EXPECT_EQ(examPanelForGrade("S")->reqDesc, "No Exam Requirement.");
    EXPECT_EQ(examPanelForGrade("S")->reward, "No reward");
    EXPECT_EQ(examPanelForGrade("E")->reward, "Reward:\n- Guardian Slot +12\n- 200 Gem");
}

// examQuestion takes the grade being examined, so a player of grade E is asked about D.
TEST(AcademyExamRules, TheConfirmationQuestions) {
    EXPECT_EQ(examQuestion("D"), "Start D Grade\nExam Battle ?\n( Cost 10 Energy )");
    EXPECT_EQ(matchQuestion("Hard"), "Start Match Battle ?\n Difficulty: Hard ");
    EXPECT_EQ(trainingQuestion("Normal", {50, 0, 25, 25}),
              "Start Training Battle ?\n Difficulty: Normal \n(+):50%, (-):0%,\n(×):25%, (÷):25%");
}

// A roll of 1 to 5 pays its own number and 6 to 10 pay nothing.
TEST(AcademyMatchRules, HalfTheRollsPayOneToFiveGemsTheOtherHalfNone) {
    const int expected[] = {1, 2, 3, 4, 5, 0, 0, 0, 0, 0};
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(matchGemsForRoll(r), expected[r - 1]) << r;
}

// The total must equal 100: 125 is refused for being over and 0 for being under.
TEST(AcademyTrainingRules, OnlySharesThatMakeExactlyOneHundredAreAllowed) {
    EXPECT_TRUE(ratiosAddUp({25, 25, 25, 25}));
    EXPECT_TRUE(ratiosAddUp({50, 50, 0, 0}));
    EXPECT_TRUE(ratiosAddUp({0, 0, 0, 100}));
    EXPECT_FALSE(ratiosAddUp({25, 25, 25, 50}));
    EXPECT_EQ(ratioTotal({25, 25, 25, 50}), 125);
    EXPECT_FALSE(ratiosAddUp({0, 0, 0, 0}));
}

}  // namespace
}  // namespace numeria::academy
