// Every text of every screen reads: it fits its element (no word broken across lines)
// and stands out from what is drawn beneath it by a contrast of at least 4.5:1. Each
// scene is played through the driver to the state named, then drawn and measured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Driver.h"
#include "frontend/OffscreenCanvas.h"
#include "frontend/SceneRenderer.h"

namespace numeria {
namespace {

constexpr double kMinimumContrast = 4.5;

struct ScreenState {
    const char* name;
    const char* scene;
    std::vector<const char*> taps;  // played one after another, a second apart
};

void PrintTo(const ScreenState& s, std::ostream* os) { *os << s.name; }

class ScreenText : public ::testing::TestWithParam<ScreenState> {};

TEST_P(ScreenText, EveryTextFitsAndReads) {
    const ScreenState& state = GetParam();
    Driver driver;
    ASSERT_TRUE(driver.load(state.scene));
    driver.runFor(2);  // past the opening transition
    for (const char* tap : state.taps) {
        ASSERT_TRUE(driver.tap(tap)) << tap;
        driver.runFor(1);
    }
    OffscreenCanvas canvas;
    ASSERT_TRUE(canvas.ok());
    SceneRenderer renderer(canvas.renderer());
    if (!renderer.hasFonts()) GTEST_SKIP() << "no DejaVu font installed";
    renderer.useSoftwareTarget(canvas.surface());
    renderer.drawFrame(driver.engine().scene(), driver.platform(), driver.engine().time().time);  // fills the caches
    std::vector<TextReport> reports;
    renderer.auditTexts(&reports);
    renderer.drawFrame(driver.engine().scene(), driver.platform(), driver.engine().time().time);
    EXPECT_FALSE(reports.empty());
    for (const TextReport& r : reports) {
        const std::string what = r.element + " \"" + r.text + "\"";
        EXPECT_GE(r.contrast, kMinimumContrast) << what << " is hard to read on what is beneath it";
        EXPECT_FALSE(r.overflows) << what << " runs out of its element";
        EXPECT_FALSE(r.splitsAWord) << what << " breaks inside a word";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenText, ::testing::Values(
    ScreenState{"Logo", "LogoStoryScene", {}},
    ScreenState{"Cover", "CoverScene", {}},
    ScreenState{"City", "CityScene", {}},
    ScreenState{"Home", "HomeScene", {}},
    ScreenState{"HomeGuardians", "HomeScene", {"MenuEquip"}},
    ScreenState{"HomeEnhance", "HomeScene", {"MenuEnhance"}},
    ScreenState{"Map", "MapScene", {}},
    ScreenState{"MapStagePopup", "MapScene", {"flagStage1_grassland"}},
    ScreenState{"Shop", "ShopScene", {}},
    ScreenState{"Summon", "SummonScene", {}},
    ScreenState{"Dialog", "DialogScene", {}},
    ScreenState{"Academy", "AcademyScene", {}},
    ScreenState{"Battle", "BattleScene", {}}),
    [](const ::testing::TestParamInfo<ScreenState>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace numeria
