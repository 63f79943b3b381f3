// The shop looks up no element it lacks while the card store is paged and an offer is
// bought.
#include <gtest/gtest.h>

#include "common/ScenePlay.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

TEST(ShopElements, TheCardStoreAndAPurchase) {
    Driver d;
    PlayerData p = SaveSystem::LoadPlayer();
    p.gold = 1000000;
    p.gem = 100000;
    SaveSystem::SavePlayer(p);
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
