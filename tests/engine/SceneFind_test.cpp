// The scene's look-up by name: a name the scene does not hold is reported once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Driver.h"
#include "engine/Scene.h"

namespace numeria {
namespace {

// Counts the exact log lines that failed look-ups leave in small registered scenes. SetUp loads
// Plain, so each test starts with Panel and Title below the root. Scene::find reports a missing
// name once per scene and name, while look-ups from an element or through the driver report
// nothing.
class SceneFind : public ::testing::Test {
protected:
    Driver d{[] {
        Driver::Options options;
        options.registerGameScenes = false;
        return options;
    }()};

    void SetUp() override {
        d.engine().registerScene("Plain", [](Scene& scene) { scene.root().addChild("Panel").addChild("Title"); });
        d.engine().registerScene("Other", [](Scene& scene) { scene.root().addChild("Panel"); });
        ASSERT_TRUE(d.load("Plain"));
    }
    // begin and end come from separate calls, so logLines() must hand back the same container both
    // times.
    long count(const std::string& line) const { return std::count(d.logLines().begin(), d.logLines().end(), line); }
};

TEST_F(SceneFind, AMissingNameIsLoggedOncePerSceneAndName) {
    ASSERT_TRUE(kReportsMissingElements) << "the test build must report missing elements";
    Scene& plain = *d.engine().scene();
    EXPECT_NE(plain.find("Title"), nullptr);
    EXPECT_EQ(plain.find("Titel"), nullptr);
    EXPECT_EQ(plain.find("Titel"), nullptr);
    EXPECT_EQ(plain.find("Footer"), nullptr);
    EXPECT_EQ(count("SCENE: Plain has no element Titel"), 1);
    EXPECT_EQ(count("SCENE: Plain has no element Footer"), 1);
    EXPECT_EQ(count("SCENE: Plain has no element Title"), 0);

    // Titel was already reported for Plain, so a line here shows that the scene is part of what
    // counts as a repeat.
    ASSERT_TRUE(d.load("Other"));
    EXPECT_EQ(d.engine().scene()->find("Titel"), nullptr);
    EXPECT_EQ(count("SCENE: Other has no element Titel"), 1) << "each scene reports its own";
}

TEST_F(SceneFind, LookUpsBelowTheRootAndTheDriversQueriesAreNotReported) {
    Scene& plain = *d.engine().scene();
    EXPECT_EQ(plain.find("Panel")->find("Missing"), nullptr);
    EXPECT_EQ(d.find("Missing"), nullptr);
    EXPECT_EQ(d.text("Missing"), "");
    EXPECT_FALSE(d.logged("has no element"));
}

}  // namespace
}  // namespace numeria
