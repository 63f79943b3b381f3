// The shop looks up no element it lacks while the card store is paged and an offer is
// bought.
#include <gtest/gtest.h>

#include "common/ScenePlay.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

TEST(ShopElements, TheCardStoreAndAPurchase) {
    Driver d;
    const PlayerData p = SaveSystem::LoadPlayer();
    SaveSystem::SavePlayer(p.totalWIN, p.totalLOSE, p.grade, p.answerTRUE, p.answerFALSE, p.streaksTRUE, 1000000,
                           100000, p.energy, p.maxSlot);
    ASSERT_TRUE(d.load("ShopScene"));
    d.runFor(1.5);
    tapThrough(d, {"ButtonCardStore", "ShopArrowRight", "ShopArrowLeft", "ShopSlot2", "ButtonNoBuy", "ShopSlot1",
                   "ButtonYesBuy", "ButtonBackMainMenu", "ButtonHome"});
    d.runFor(2.5);
    EXPECT_EQ(d.sceneName(), "HomeScene");
    expectNoMissingElement(d);
}

}  // namespace
}  // namespace numeria
