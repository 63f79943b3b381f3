// Each change of the player's holdings played in a child process killed at a random
// moment, many times over, each kill restarted on the same folder: the player holds
// everything as it was before the change or everything as it is after it.
#include <random>

#include "SaveUnitChanges.h"

namespace numeria::save_units {
namespace {

class Killed : public SaveUnits, public ::testing::WithParamInterface<Change> {};

TEST_P(Killed, ARestartHoldsAllOfTheChangeOrNoneOfIt) {
    const Change& c = GetParam();
    prepare(c);
    const Recorded recorded = record(c);
    const std::string before = holdingsOf(recorded.states.front(), scratch);
    const std::string after = holdingsOf(recorded.states.back(), scratch);
    ASSERT_NE(before, after) << "the change changed no holding";
    // A change of several frames is judged by the goods its restart resumes to.
    const std::string settled = c.resume ? resumedGoods(c, recorded.states.back()) : "";

    const auto took = playKilled(c, std::nullopt);
    ASSERT_EQ(holdingsIn(run), after) << "the change itself played otherwise in a child";
    std::mt19937 random(20270104);
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(took).count();
    // Half the kills aim at the change's first moments, where a tap's frame commits.
    std::uniform_int_distribution<long long> anywhere(0, span * 3 / 2 + 1), early(0, span / 20 + 1);
    int before_ = 0;
    // A fast disk can commit a tap's frame before the first of them lands: then the
    // kills come at once, while the child still plays the frame.
    for (int kill = 0; kill < 16 || (kill < 48 && before_ == 0); ++kill) {
        const std::chrono::microseconds delay(kill >= 16 ? 0 : kill % 2 ? anywhere(random) : early(random));
        playKilled(c, delay);
        EXPECT_EQ(leftovers(restart(run)), "") << "killed " << delay.count() << " us in";
        if (c.resume) {
            const FolderState killed = readFolder(run);
            before_ += holdingsOf(killed, scratch) == before;
            EXPECT_EQ(resumedGoods(c, killed), settled) << "killed " << delay.count() << " us into the change";
            continue;
        }
        const std::string now = holdingsIn(run);
        before_ += now == before;
        EXPECT_TRUE(now == before || now == after)
            << "killed " << delay.count() << " us into the change, a restart holds\n  " << now << "\nnot\n  "
            << before << "\nnor\n  " << after;
    }
    EXPECT_GT(before_, 0) << "no kill landed before the change was stored: the test did not test";
}

std::string nameOf(const ::testing::TestParamInfo<Change>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Changes, Killed, ::testing::ValuesIn(changes()), nameOf);
INSTANTIATE_TEST_SUITE_P(Exams, Killed, ::testing::ValuesIn(everyExam()), nameOf);
INSTANTIATE_TEST_SUITE_P(Tutorials, Killed, ::testing::ValuesIn(tutorials()), nameOf);

}  // namespace
}  // namespace numeria::save_units
