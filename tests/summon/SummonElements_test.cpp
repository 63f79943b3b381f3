// The summoning circle looks up no element it lacks while a draw is made and shown,
// the draw table read and the fragments opened.
#include <gtest/gtest.h>

#include "common/ScenePlay.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

TEST(SummonElements, ADrawTheDrawTableAndTheFragments) {
    Driver d;
    PlayerData p = SaveSystem::LoadPlayer();
    p.gold = 1000000;
    p.gem = 100000;
    SaveSystem::SavePlayer(p);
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
