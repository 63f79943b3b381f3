// Each change of the player's holdings, stopped after every file-system step it takes
// (every prefix of its writes) and restarted: the folder always holds the files as
// they stood after one of the change's frames, never a mix, and nothing a crash leaves
// behind. And each change moves the holdings in one frame: a reward and the mark that
// says it was paid, a price and the goods, are one unit. A change of several frames
// (a talk with its reward at the end) resumes from each of them to the same goods.
#include "SaveUnitChanges.h"

namespace numeria::save_units {
namespace {

class EveryPrefix : public SaveUnits, public ::testing::WithParamInterface<Change> {};

TEST_P(EveryPrefix, ARestartHoldsTheFilesOfAFrameAndTheHoldingsMoveInOne) {
    const Change& c = GetParam();
    prepare(c);
    const Recorded recorded = record(c);
    ASSERT_GT(recorded.steps, 0) << "the change wrote nothing";

    const std::vector<std::string> holdings = holdingsSteps(recorded);
    ASSERT_GE(holdings.size(), 2u) << "the change changed no holding";
    if (c.resume) {
        // Each frame of it, restarted, is resumed to the same goods: none paid twice, none lost.
        const std::string settled = resumedGoods(c, recorded.states.back());
        for (std::size_t i = 0; i < recorded.states.size(); ++i)
            EXPECT_EQ(resumedGoods(c, recorded.states[i]), settled) << "restarted after frame " << i << " of the change";
    } else {
        EXPECT_EQ(holdings.size(), 2u) << "the holdings moved in several frames:\n  " << [&] {
            std::string all;
            for (const std::string& h : holdings) all += h + "\n  ";
            return all;
        }();
    }

    for (int steps = 0; steps <= recorded.steps; ++steps) {
        const FolderState after = cutAndRestart(c, steps);
        EXPECT_EQ(leftovers(after), "") << "cut after " << steps << " steps";
        bool known = false;
        for (const FolderState& s : recorded.states) known = known || s == after;
        EXPECT_TRUE(known) << "cut after " << steps << " of " << recorded.steps
                           << " steps, a restart holds: " << holdingsOf(after, scratch);
    }
}

std::string nameOf(const ::testing::TestParamInfo<Change>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Changes, EveryPrefix, ::testing::ValuesIn(changes()), nameOf);
INSTANTIATE_TEST_SUITE_P(Exams, EveryPrefix, ::testing::ValuesIn(everyExam()), nameOf);
INSTANTIATE_TEST_SUITE_P(Tutorials, EveryPrefix, ::testing::ValuesIn(tutorials()), nameOf);

}  // namespace
}  // namespace numeria::save_units
