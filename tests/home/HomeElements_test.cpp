// The home screen looks up no element it lacks while its three tabs, the detail and
// ability panels, the sale and the enhancement picks are played.
#include "home/HomeFixture.h"

#include "common/ScenePlay.h"

namespace numeria {
namespace {

using HomeElements = HomeFixture;

TEST_F(HomeElements, EveryTabAndPanel) {
    own(collection(14));
    openHome();
    tapThrough(d, {"MenuEquip", "SlotSelect2", "ButtonDetail", "ShowAbility1", "ButtonDetail", "ButtonSell",
                   "ButtonNoDiscard", "ArrowRight", "SlotSelect1", "ButtonEquip", "MenuEnhance", "EnhanceSlot2",
                   "ButtonYesSelectEnhance", "dropGuardianBase", "EnhanceSlot3", "ButtonNoSelectEnhance",
                   "MenuStatus", "BackToCity"});
    d.runFor(2.5);
    EXPECT_EQ(d.sceneName(), "CityScene");
    expectNoMissingElement(d);
}

}  // namespace
}  // namespace numeria
