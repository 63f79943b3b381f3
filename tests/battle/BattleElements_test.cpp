// The battle looks up no element it lacks while it is started, answered, paused and
// left through a hub button of its result popup.
#include "battle/BattleFixture.h"

#include "common/ScenePlay.h"

namespace numeria {
namespace {

using BattleElements = BattleFixture;

TEST_F(BattleElements, StartAnswerPauseAndAHubButton) {
    handOver(100, 0, 0, 0, "Easy");
    fightFrom({1, 3, 4});
    pad("7=");
    d.runFor(1);
    tapThrough(d, {"ButtonExit", "ButtonExitNo"});
    // The battle's end shows the result popup; its hub buttons lead straight on.
    d.find("PopupResult")->setShown(true);
    tapThrough(d, {"CircleHome"}, 0);
    EXPECT_TRUE(d.flag("CircleHome", "isClicked"));
    d.runFor(2.5);
    EXPECT_EQ(d.sceneName(), "HomeScene");
    expectNoMissingElement(d);
}

}  // namespace
}  // namespace numeria
