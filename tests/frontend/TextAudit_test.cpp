// The text audit tells what hides a text (its own, or the label of a button's generated
// art): an element drawn after it over its ink (a panel, another text) is named, its own button beneath it is not, a bar over the
// line's spacing above its letters is not; a text wholly under a popup's dim or under a page that takes
// the taps of what it covers is beneath that layer, and a text only half under such a
// page is hidden by it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "frontend/OffscreenCanvas.h"
#include "frontend/SceneRenderer.h"

namespace numeria {
namespace {

constexpr Color kInk{20, 20, 30, 255};

Element& add(Element& parent, const char* name, Vec2 at, Vec2 size, Color colour) {
    Element& e = parent.addChild(name);
    e.position = {at.x, at.y, 0};
    e.size = size;
    e.img().color = colour;
    return e;
}

Element& text(Element& parent, const char* name, Vec2 at, Vec2 size, const char* value) {
    Element& e = parent.addChild(name);
    e.position = {at.x, at.y, 0};
    e.size = size;
    e.txt().value = value;
    e.txt().color = kInk;
    return e;
}

void buildOverlaps(Scene& s) {
    Element& root = s.root();
    add(root, "Backdrop", {360, 640}, {720, 1280}, {235, 235, 235, 255});
    // Under a panel that covers its right half.
    text(root, "Covered", {200, 1200}, {300, 40}, "Covered words");
    add(root, "Cover", {300, 1200}, {100, 60}, {90, 90, 90, 255});
    // On its own button: the button is drawn first.
    Element& button = add(root, "Button", {550, 1200}, {240, 80}, {255, 200, 90, 255});
    button.txt().value = "Press";
    button.txt().color = kInk;
    button.bind("noop", [] {});
    // A bar across the top of the text's line, above its letters: over its box, not its ink.
    text(root, "Grazed", {200, 1080}, {300, 40}, "Grazed");
    add(root, "Edge", {200, 1095}, {300, 2}, {90, 90, 90, 255});
    // Two texts over each other.
    text(root, "Under", {500, 1080}, {300, 40}, "Under text");
    text(root, "Over", {520, 1085}, {300, 40}, "Over text");
    // A button without a text carries the label its generated art gives it, which is
    // measured like any text.
    Element& labelled = add(root, "buttonPlay", {200, 900}, {200, 88}, {255, 255, 255, 255});
    labelled.img().sprite = "buttonPlay";
    labelled.bind("noop", [] {});
    add(root, "Badge", {200, 900}, {60, 60}, {200, 60, 60, 255});
    // Half under a page that takes the taps of what it covers, and wholly under it.
    text(root, "Half", {360, 596}, {400, 40}, "Half under the page");
    text(root, "Whole", {360, 400}, {400, 40}, "Wholly under the page");
    Element& page = add(root, "Page", {360, 300}, {720, 600}, {245, 240, 230, 255});
    page.bind("pageBackground", [] {});
}

void buildPopup(Scene& s) {
    Element& root = s.root();
    add(root, "Backdrop", {360, 640}, {720, 1280}, {235, 235, 235, 255});
    text(root, "Scene", {360, 640}, {400, 40}, "The scene beneath");
    add(root, "Dim", {360, 640}, {720, 1280}, {0, 0, 0, 150});
    text(root, "OnTop", {360, 900}, {400, 40}, "Over the dim");
}

std::vector<TextReport> audit(const char* scene, void (*build)(Scene&)) {
    Driver driver(Driver::Options{{}, false});
    driver.engine().registerScene(scene, build);
    EXPECT_TRUE(driver.load(scene));
    OffscreenCanvas canvas;
    EXPECT_TRUE(canvas.ok());
    SceneRenderer renderer(canvas.renderer());
    std::vector<TextReport> reports;
    if (!renderer.hasFonts()) return reports;
    renderer.useSoftwareTarget(canvas.surface());
    renderer.auditTexts(&reports);
    renderer.drawFrame(driver.engine().scene(), driver.platform(), 0);
    return reports;
}

const TextReport& reportOf(const std::vector<TextReport>& reports, const std::string& element) {
    const auto it = std::find_if(reports.begin(), reports.end(), [&](const TextReport& r) { return r.element == element; });
    static const TextReport none;
    EXPECT_NE(it, reports.end()) << element << " was not drawn";
    return it == reports.end() ? none : *it;
}

using Names = std::vector<std::string>;

TEST(TextAudit, NamesWhatIsDrawnOverATextAndOnlyThat) {
    const std::vector<TextReport> reports = audit("Overlaps", buildOverlaps);
    if (reports.empty()) GTEST_SKIP() << "no DejaVu font installed";
    EXPECT_EQ(reportOf(reports, "Covered").coveredBy, Names{"Cover"});
    EXPECT_EQ(reportOf(reports, "Button").coveredBy, Names{}) << "a text on its own button";
    EXPECT_EQ(reportOf(reports, "Grazed").coveredBy, Names{}) << "a bar above the letters";
    EXPECT_EQ(reportOf(reports, "Under").coveredBy, Names{"Over"});
    EXPECT_EQ(reportOf(reports, "Over").coveredBy, Names{});
    EXPECT_EQ(reportOf(reports, "Half").coveredBy, Names{"Page"}) << "half seen under the page";
    EXPECT_EQ(reportOf(reports, "Half").beneath, "");
    EXPECT_EQ(reportOf(reports, "Whole").beneath, "Page") << "a page hides what it covers on purpose";
    EXPECT_EQ(reportOf(reports, "Covered").beneath, "");
    EXPECT_EQ(reportOf(reports, "buttonPlay").text, "Play");
    EXPECT_EQ(reportOf(reports, "buttonPlay").coveredBy, Names{"Badge"}) << "a badge over a button's label";
}

TEST(TextAudit, TheSceneUnderAPopupsDimIsBeneathIt) {
    const std::vector<TextReport> reports = audit("Popup", buildPopup);
    if (reports.empty()) GTEST_SKIP() << "no DejaVu font installed";
    EXPECT_EQ(reportOf(reports, "Scene").beneath, "Dim");
    EXPECT_EQ(reportOf(reports, "Scene").coveredBy, Names{}) << "what hides it is measured only up to the dim";
    EXPECT_EQ(reportOf(reports, "OnTop").beneath, "");
    EXPECT_EQ(reportOf(reports, "OnTop").coveredBy, Names{});
}

}  // namespace
}  // namespace numeria
