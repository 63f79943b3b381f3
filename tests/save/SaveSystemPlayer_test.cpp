// The player status and game progress rules.
#include <gtest/gtest.h>

#include <climits>

#include "app/HeadlessPlatform.h"
#include "engine/Settings.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

// Four zero counters: the delta that leaves the right or wrong answers as they are.
const std::vector<int> kZeros = {0, 0, 0, 0};

// A test that saves no player first works on the new-game record, which the checks below show with
// grade "E", 10000 gold and 20 energy.
class PlayerRules : public ::testing::Test {
protected:
    HeadlessPlatform platform;
};

TEST_F(PlayerRules, NoDeltasRewritesTheRecordAndKeepsTheEnergyAsLastEnergy) {
    SaveSystem::SavePlayer(3, 4, "C", {1, 2, 3, 4}, {5, 6, 7, 8}, 9, 500, 6, 17, 60);
    // 99 is a marker that differs from the stored energy, so reading 17 afterwards proves that the
    // call wrote the setting even though every delta was zero.
    Settings::setInt("lastEnergy", 99);
    SaveSystem::PlayerStatusChanges(0, 0, "", kZeros, kZeros, 0, 0, 0, 0, 0);
    EXPECT_EQ(SaveSystem::LoadPlayer(), PlayerData(3, 4, "C", {1, 2, 3, 4}, {5, 6, 7, 8}, 9, 500, 6, 17, 60));
    EXPECT_EQ(Settings::getInt("lastEnergy"), 17);
}

TEST_F(PlayerRules, EveryDeltaInItsPlace) {
    SaveSystem::SavePlayer(3, 4, "C", {1, 2, 3, 4}, {5, 6, 7, 8}, 9, 500, 6, 17, 60);
    // Counters, gold, gems, energy and slots are added, while the grade is replaced and the streak
    // taken if larger. So gold is 500 - 100 = 400, gems 6 + 20 = 26, energy 17 - 3 = 14 and slots
    // 60 + 12 = 72. The right-answer deltas differ from each other, so mixed-up positions would
    // show.
    SaveSystem::PlayerStatusChanges(1, 2, "B", {10, 20, 30, 40}, {1, 1, 1, 1}, 12, -100, 20, -3, 12);
    EXPECT_EQ(SaveSystem::LoadPlayer(), PlayerData(4, 6, "B", {11, 22, 33, 44}, {6, 7, 8, 9}, 12, 400, 26, 14, 72));
}

TEST_F(PlayerRules, TheBestStreakIsReplacedOnlyByALargerOne) {
    SaveSystem::SavePlayer(0, 0, "E", kZeros, kZeros, 12, 0, 0, 20, 48);
    // 9 is below the stored 12 and is dropped; 15 then replaces it. The streak is a maximum, not a
    // sum.
    SaveSystem::PlayerStatusChanges(0, 0, "", kZeros, kZeros, 9, 0, 0, 0, 0);
    EXPECT_EQ(SaveSystem::LoadPlayer().streaksTRUE, 12);
    SaveSystem::PlayerStatusChanges(0, 0, "", kZeros, kZeros, 15, 0, 0, 0, 0);
    EXPECT_EQ(SaveSystem::LoadPlayer().streaksTRUE, 15);
}

TEST_F(PlayerRules, AnEmptyGradeKeepsTheGrade) {
    // Nothing was saved before, so "E" is the new-game grade.
    SaveSystem::PlayerStatusChanges(0, 0, "", kZeros, kZeros, 0, 0, 0, 0, 0);
    EXPECT_EQ(SaveSystem::LoadPlayer().grade, "E");
    SaveSystem::PlayerStatusChanges(0, 0, "D", kZeros, kZeros, 0, 0, 0, 0, 0);
    EXPECT_EQ(SaveSystem::LoadPlayer().grade, "D");
}

TEST_F(PlayerRules, SpendingEnergyKeepsWhatTheFileHeld) {
    // On a fresh install the load first writes the new-game record.
    SaveSystem::PlayerStatusChanges(0, 0, "", kZeros, kZeros, 0, 0, 0, -3, 0);
    EXPECT_EQ(SaveSystem::LoadPlayer().energy, 17);
    // lastEnergy holds the value from before the change: 20 is remembered while the record drops
    // to 20 - 3 = 17.
    EXPECT_EQ(Settings::getInt("lastEnergy"), 20);
}

TEST_F(PlayerRules, NothingIsClampedButNothingWrapsAround) {
    // 10000 - 20000 gives -10000, so debts are stored as they are, and energy may rise above the
    // 20 a new game starts with.
    SaveSystem::PlayerStatusChanges(0, 0, "", kZeros, kZeros, 0, -20000, 0, 5, 0);
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, -10000);
    EXPECT_EQ(SaveSystem::LoadPlayer().energy, 25);
    // -10000 + INT_MAX is still in range. Adding INT_MAX again would overflow, so the result is
    // held at INT_MAX.
    SaveSystem::PlayerStatusChanges(0, 0, "", kZeros, kZeros, 0, INT_MAX, 0, 0, 0);
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, INT_MAX - 10000);
    SaveSystem::PlayerStatusChanges(0, 0, "", kZeros, kZeros, 0, INT_MAX, 0, 0, 0);
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, INT_MAX);
}

TEST_F(PlayerRules, ARecordWithTooFewAnswerCountersKeepsTheBattlesAnswers) {
    // A file from elsewhere: no right-answer counters at all, two wrong-answer ones.
    SaveSystem::SavePlayer(1, 0, "D", {}, {7, 8}, 3, 500, 0, 20, 48);
    // Counted after the setup, so the checks below measure just what the status changes log.
    const std::size_t lines = platform.logLines().size();
    SaveSystem::PlayerStatusChanges(1, 0, "", {1, 2, 3, 4}, {1, 1, 1, 1}, 0, 0, 0, 0, 0);
    // Missing counters are taken as 0 before the deltas are added: the wrong answers {7, 8} act as
    // {7, 8, 0, 0} and become {8, 9, 1, 1}.
    EXPECT_EQ(SaveSystem::LoadPlayer(), PlayerData(2, 0, "D", {1, 2, 3, 4}, {8, 9, 1, 1}, 3, 500, 0, 20, 48));
    ASSERT_EQ(platform.logLines().size(), lines + 2);
    EXPECT_TRUE(platform.logged("SAVE: [player.ksv] holds 0 right-answer counters, not 4; the missing ones start at 0"));
    EXPECT_TRUE(platform.logged("SAVE: [player.ksv] holds 2 wrong-answer counters, not 4; the missing ones start at 0"));

    // Stored in full now: the next change says nothing; extra counters are kept.
    SaveSystem::PlayerStatusChanges(0, 0, "", {1, 0, 0, 0}, kZeros, 0, 0, 0, 0, 0);
    EXPECT_EQ(SaveSystem::LoadPlayer().answerTRUE, (std::vector<int>{2, 2, 3, 4}));
    EXPECT_EQ(platform.logLines().size(), lines + 2);
    // Five counters are more than the deltas cover. The fifth, 9, must survive the change, and no
    // line is logged for it.
    SaveSystem::SavePlayer(0, 0, "E", {1, 1, 1, 1, 9}, kZeros, 0, 0, 0, 20, 48);
    SaveSystem::PlayerStatusChanges(0, 0, "", {1, 0, 0, 0}, kZeros, 0, 0, 0, 0, 0);
    EXPECT_EQ(SaveSystem::LoadPlayer().answerTRUE, (std::vector<int>{2, 1, 1, 1, 9}));
    EXPECT_EQ(platform.logLines().size(), lines + 2);
}

TEST_F(PlayerRules, ProgressIsSetAndItemsAdded) {
    SaveSystem::SaveGameProgress(9, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    // The first argument is written as the new step, while the others are added to what is stored.
    // That is why 9 becomes 5 here, and why -1 below takes the second value from 2 to 1.
    SaveSystem::ChangeGameProgress(5, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(SaveSystem::LoadGameProgress(), GameData(5, 2, 0, 0, 0, 0, 0, 0, 0, 0)) << "set, also when lower";
    SaveSystem::ChangeGameProgress(5, -1, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(SaveSystem::LoadGameProgress(), GameData(5, 1, 0, 0, 0, 0, 0, 0, 0, 0));
    SaveSystem::ChangeGameProgress(6, 1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(SaveSystem::LoadGameProgress(), GameData(6, 2, 2, 3, 4, 5, 6, 7, 8, 9));
}

// The named-field forms are the same rules: each field lands where its positional
// argument does, and what a change does not name stays.
TEST_F(PlayerRules, EveryNamedFieldInItsPlace) {
    SaveSystem::SavePlayer(3, 4, "C", {1, 2, 3, 4}, {5, 6, 7, 8}, 9, 500, 6, 17, 60);
    // Designated initialisers must follow the order in which the struct declares its fields, so
    // reordering that struct breaks calls like this one.
    SaveSystem::PlayerStatusChanges({.wins = 1,
                                     .losses = 2,
                                     .grade = "B",
                                     .rightAnswers = {10, 20, 30, 40},
                                     .wrongAnswers = {1, 1, 1, 1},
                                     .streak = 12,
                                     .gold = -100,
                                     .gems = 20,
                                     .energy = -3,
                                     .guardianSlots = 12});
    EXPECT_EQ(SaveSystem::LoadPlayer(), PlayerData(4, 6, "B", {11, 22, 33, 44}, {6, 7, 8, 9}, 12, 400, 26, 14, 72));
    EXPECT_EQ(Settings::getInt("lastEnergy"), 17);

    // A field that is not named counts as no change: gems go from 26 to 20 and the grade stays
    // "B".
    SaveSystem::PlayerStatusChanges({.gems = -6});
    EXPECT_EQ(SaveSystem::LoadPlayer(), PlayerData(4, 6, "B", {11, 22, 33, 44}, {6, 7, 8, 9}, 12, 400, 20, 14, 72));
    SaveSystem::PlayerStatusChanges({.streak = 5});
    EXPECT_EQ(SaveSystem::LoadPlayer().streaksTRUE, 12) << "a shorter streak keeps the best";
}

TEST_F(PlayerRules, ANamedStepIsSetAndAnUnnamedOneStays) {
    // The 1 and the 4 are there to be kept: a change that reset its unnamed fields would lose
    // them.
    SaveSystem::SaveGameProgress(9, 2, 1, 0, 0, 0, 0, 0, 0, 4);
    SaveSystem::ChangeGameProgress({.step = StoryStep::GrasslandAfterBoss});
    EXPECT_EQ(SaveSystem::LoadGameProgress(), GameData(5, 2, 1, 0, 0, 0, 0, 0, 0, 4)) << "set, also when lower";
    // No step is named, so 5 stays. The positional form cannot express this, since its first
    // argument is always written.
    SaveSystem::ChangeGameProgress({.resetTickets = -1});
    EXPECT_EQ(SaveSystem::LoadGameProgress(), GameData(5, 1, 1, 0, 0, 0, 0, 0, 0, 4));
    SaveSystem::ChangeGameProgress({.step = StoryStep::StoryFinished, .resetTickets = 3});
    EXPECT_EQ(SaveSystem::LoadGameProgress(), GameData(21, 4, 1, 0, 0, 0, 0, 0, 0, 4));
}

TEST_F(PlayerRules, AMissingProgressFileStartsFromTheNewGame) {
    // With nothing saved, the second value starts at 0, and adding 1 gives 1.
    SaveSystem::ChangeGameProgress(3, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(SaveSystem::LoadGameProgress(), GameData(3, 1, 0, 0, 0, 0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace numeria
