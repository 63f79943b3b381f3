// The academy looks up no element it lacks, through its panels, popups and way back.
#include <gtest/gtest.h>

#include "common/ScenePlay.h"

namespace numeria {
namespace {

TEST(AcademyElements, EveryPanelAndPopupAndTheWayBack) {
    Driver d;
    d.test().ads().setOutcome(StandInAdNetwork::Outcome::Unavailable);  // the video start shows its popup
    ASSERT_TRUE(d.load("AcademyScene"));
    d.runFor(1.5);
    tapThrough(d, {"buttonStartExam", "buttonMatchHard", "buttonCustomTraining", "buttonTrainingNormal",
                   "buttonMinus50", "ButtonCloseTraining", "buttonStartMatch", "ButtonNo", "buttonStartMatchAds",
                   "ButtonCloseAdsNotReady", "BackToCity"});
    d.runFor(2.5);
    EXPECT_EQ(d.sceneName(), "CityScene");
    expectNoMissingElement(d);
}

}  // namespace
}  // namespace numeria
