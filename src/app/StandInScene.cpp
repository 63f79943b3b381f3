#include "app/StandInScene.h"

#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "common/CurrencyHeader.h"
#include "common/SceneChange.h"
#include "common/Transition.h"
#include "common/TransitionOverlay.h"

namespace numeria {
namespace {

struct Way {
    std::string_view button;     // element name
    std::string_view operation;  // what it is bound to
    std::string_view label;
    SceneId scene;               // where it leads
};

constexpr Way kBackToCity{"BackToCity", "toCity", "City", SceneId::City};

// The hub scenes carry the gold, gem and energy header even as stand-ins: its start is
// what gives energy back over time and resets the daily video counters, so a player
// who only walks the city and the other hubs still gets both.
constexpr std::array<SceneId, 4> kOtherHubs = {SceneId::Academy, SceneId::Map, SceneId::Shop, SceneId::Summon};

bool isHub(std::string_view scene) {
    for (const SceneId hub : kOtherHubs)
        if (sceneName(hub) == scene) return true;
    return false;
}

// Backdrop, title and controller: the part every stand-in shares.
StandInController& addFrame(Scene& scene) {
    Element& root = scene.root();
    Element& backdrop = root.addChild("Backdrop");
    backdrop.position = {360, 640, 0};
    backdrop.size = {720, 1280};
    backdrop.img().sprite = "backdrop" + scene.name();

    Element& title = root.addChild("SceneTitle");
    title.position = {360, 1100, 0};
    title.size = {672, 80};
    title.txt().value = scene.name();
    title.txt().fontSize = 36;
    title.txt().bold = true;

    root.addComponent<TransitionOpener>(kOpenDelay);
    return root.addComponent<StandInController>();
}

void addWay(Scene& scene, StandInController& controller, const Way& way, Vec3 position, Vec2 size) {
    Element& button = scene.root().addChild(std::string(way.button));
    button.position = position;
    button.size = size;
    button.img().panel = true;
    button.img().color = {255, 200, 90, 255};
    button.txt().value = std::string(way.label);
    button.txt().color = {40, 40, 55, 255};
    button.bind(std::string(way.operation), [&controller, target = way.scene] { controller.goTo(target); });
}

}  // namespace

void buildStandInScene(Scene& scene) {
    StandInController& controller = addFrame(scene);
    addWay(scene, controller, kBackToCity, {84, 84, 0}, {120, 120});
    if (isHub(scene.name())) buildCurrencyHeader(scene.root());
    addTransitionOverlay(scene);
}

void StandInController::Start() { transition = scene().findObjectOfType<Transition>(); }

void StandInController::goTo(SceneId target) { changeScene(*this, transition, target); }

}  // namespace numeria
