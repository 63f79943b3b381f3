// The stand-in scenes look up no element they lack.
#include <gtest/gtest.h>

#include "common/ScenePlay.h"

namespace numeria {
namespace {

TEST(StandInElements, EachStandInAndItsWayBack) {
    for (const char* scene : {"AcademyScene"}) {
        SCOPED_TRACE(scene);
        Driver d;
        ASSERT_TRUE(d.load(scene));
        d.runFor(1.5);
        tapThrough(d, {"BackToCity"});
        d.runFor(2.5);
        EXPECT_EQ(d.sceneName(), "CityScene");
        expectNoMissingElement(d);
    }
}

}  // namespace
}  // namespace numeria
