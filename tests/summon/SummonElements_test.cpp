// The summoning circle looks up no element it lacks while a draw is made and shown,
// the draw table read and the fragments opened.
#include <gtest/gtest.h>

#include "common/ScenePlay.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

TEST(SummonElements, ADrawTheDrawTableAndTheFragments) {
    Driver d;
    const PlayerData p = SaveSystem::LoadPlayer();
    SaveSystem::SavePlayer(p.totalWIN, p.totalLOSE, p.grade, p.answerTRUE, p.answerFALSE, p.streaksTRUE, 1000000,
                           100000, p.energy, p.maxSlot);
    ASSERT_TRUE(d.load("SummonScene"));
    d.runFor(1.5);
    tapThrough(d, {"buttonNormalSummon", "drawSummonButton"}, 6);
    tapThrough(d, {"buttonBackResult", "buttonRareSummon", "drawSummonButton"}, 6);
    tapThrough(d, {"buttonBackResult", "buttonDrawDetail", "buttonArrowRightDraw", "buttonArrowLeftDraw",
                   "ButtonCloseDrawDetail", "buttonFragments", "ArrowFragmentRight", "ArrowFragmentLeft",
                   "buttonBackFragment", "ButtonHome"});
    d.runFor(2.5);
    EXPECT_EQ(d.sceneName(), "HomeScene");
    expectNoMissingElement(d);
}

}  // namespace
}  // namespace numeria
