// A builder that forgets to hand over a part is caught by the missing-element check.
#include <gtest/gtest.h>

#include <array>

#include "app/Driver.h"
#include "common/HandedParts.h"
#include "common/ScenePlay.h"
#include "engine/Component.h"
#include "engine/Scene.h"

namespace numeria {
namespace {

// A receiver with one part and a family of three.
class Receiver final : public Component {
public:
    Element* title = nullptr;
    // The braces make every entry start as null, so a slot the builder skips reads as missing
    // instead of holding an indeterminate pointer.
    std::array<Element*, 3> slot{};
    HandedParts handedParts() const { return HandedParts().part("title", title).family("slot", slot); }
};

// With forgetOne set, index 1 is skipped: the element slot2 is still created in the scene, but its
// pointer in the receiver stays null. The resulting log line therefore comes from the hand-over,
// not from an absent element.
void build(Scene& scene, bool forgetOne) {
    Element& root = scene.root();
    Receiver& receiver = root.addChild("Receiver").addComponent<Receiver>();
    receiver.title = &root.addChild("title");
    for (std::size_t i = 0; i < receiver.slot.size(); ++i) {
        Element& slot = root.addChild("slot" + std::to_string(i + 1));
        if (!forgetOne || i != 1) receiver.slot[i] = &slot;
    }
    // Runs last because handedParts() reads the pointers as they stand; any earlier, parts not yet
    // assigned would count as missing.
    checkHanded(scene, receiver.handedParts());
}

TEST(HandedParts, ABuilderThatHandsEveryPartLogsNothing) {
    Driver d{[] {
        Driver::Options options;
        options.registerGameScenes = false;
        return options;
    }()};
    d.engine().registerScene("Whole", [](Scene& scene) { build(scene, false); });
    ASSERT_TRUE(d.load("Whole"));
    expectNoMissingElement(d);
}

TEST(HandedParts, APartLeftNullIsLoggedByNameAsTheSceneCheckWould) {
    ASSERT_TRUE(kReportsMissingElements) << "the test build must report missing elements";
    Driver d{[] {
        Driver::Options options;
        options.registerGameScenes = false;
        return options;
    }()};
    d.engine().registerScene("Forgetful", [](Scene& scene) { build(scene, true); });
    ASSERT_TRUE(d.load("Forgetful"));
    // Comparing the whole list also proves that title, slot1 and slot3 are not reported. Family
    // names count from 1, so index 1 gives slot2.
    EXPECT_EQ(missingElementLines(d),
              std::vector<std::string>{"SCENE: Forgetful has no element slot2 (not handed over)"});
}

TEST(HandedParts, ListsTheNullPartsInOrder) {
    Element* none = nullptr;
    int some = 0;
    const std::array<const int*, 3> family{&some, nullptr, nullptr};
    const HandedParts parts = HandedParts().part("a", none).part("b", &some).family("f", family);
    // b and f1 point at some and drop out; a, f2 and f3 are null and keep the order they were
    // added.
    EXPECT_EQ(parts.missing(), (std::vector<std::string>{"a", "f2", "f3"}));
}

}  // namespace
}  // namespace numeria
