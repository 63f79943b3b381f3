// The dialog scene looks up no element it lacks: played with the game's own script
// through an event's opening and skip and through the way out of a visit with no
// event, and with the test script through every action kind to an exit.
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "common/ScenePlay.h"

namespace numeria {
namespace {

TEST(DialogElements, TheGamesDialogSceneFindsEveryElementItLooksFor) {
    for (const int progress : {0, 3, 21}) {
        SCOPED_TRACE(progress);
        Driver d;
        saveGameAt(progress);
        ASSERT_TRUE(d.load("DialogScene"));
        d.runFor(1.5);
        tapThrough(d, {"DialogBox", progress == 21 ? "buttonToCity" : "buttonSkip"});
        d.runFor(2.5);
        EXPECT_NE(d.sceneName(), "DialogScene");
        expectNoMissingElement(d);
    }
}

TEST_F(DialogFixture, TheTestScriptWalksEveryActionWithoutAMissingElement) {
    startOpened(0);
    for (int i = 0; i < 7; ++i) tapAndType();
    d.runFor(2.5);
    EXPECT_EQ(d.sceneName(), "BattleScene");
    startOpened(12, "battle_exam", "SWIN");
    for (int i = 0; i < 2; ++i) tapAndType();
    tapThrough(d, {"buttonCloseGradeUp", "DialogBox"});
    d.runFor(2.5);
    EXPECT_EQ(d.sceneName(), "AcademyScene");
    expectNoMissingElement(d);
}

}  // namespace
}  // namespace numeria
