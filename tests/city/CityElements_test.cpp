// The city looks up no element it lacks while its encyclopedia is paged through and a
// hub button is taken.
#include <gtest/gtest.h>

#include "common/ScenePlay.h"

namespace numeria {
namespace {

TEST(CityElements, TheEncyclopediaAndAWayOut) {
    Driver d;
    ASSERT_TRUE(d.load("CityScene"));
    d.runFor(1.5);
    tapThrough(d, {"ButtonEncyclopedia", "ShowEncyclopediaSlot3", "ArrowRight", "ShowEncyclopediaSlot5", "ArrowLeft",
                   "ShowEncyclopediaSlot1", "ButtonCloseEncyclopedia", "ToHome"});
    d.runFor(2.5);
    EXPECT_EQ(d.sceneName(), "HomeScene");
    expectNoMissingElement(d);
}

}  // namespace
}  // namespace numeria
