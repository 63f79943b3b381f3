// Scene: one screen's element tree, its components and its routines.
//
// The engine builds a scene from its registered builder, runs the lifecycle (see
// Component.h), and destroys it whole when another scene loads: components get
// OnDestroy(), routines are destroyed without being resumed, then the tree goes.
//
// Game code finds elements by name (find). A name the scene does not hold answers null,
// which every caller accepts, so a screen built without some part still runs; but a
// misspelt name or a part the builder forgot would then fail silently. Debug and test
// builds (NUMERIA_SCENE_CHECKS, on unless the build is Release) therefore log such a
// look-up, once per scene and name: "SCENE: <scene> has no element <name>". Look-ups
// below the root (Element::find) and the driver's queries are not reported: they ask
// whether a part is there.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Element.h"
#include "engine/RoutineRunner.h"

namespace numeria {

class Engine;

class Scene {
public:
    Scene(std::string name, Engine& engine, const FrameTime& time);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Element& root() { return *root_; }
    Engine& engine() { return engine_; }
    RoutineRunner& routines() { return routines_; }

    // The named element, or null; see above for the report of a missing name.
    Element* find(std::string_view name);

    template <class T>
    T* findObjectOfType();
    template <class T>
    std::vector<T*> findObjectsOfType();

    // Lifecycle, driven by the engine.
    void awakeAndStart();  // the whole new scene
    void update();         // starts late components, then Update() in tree order
    void advanceSounds(float seconds);
    bool deliver(const AdEvent& event);  // false when no component takes ad events
    void destroy();

private:
    std::string name_;
    Engine& engine_;
    std::unique_ptr<Element> root_;
    RoutineRunner routines_;
    bool destroyed_ = false;
    std::set<std::string, std::less<>> reportedMissing_;  // names already logged as missing
};

// Whether this build reports look-ups of missing elements.
#ifdef NUMERIA_SCENE_CHECKS
inline constexpr bool kReportsMissingElements = true;
#else
inline constexpr bool kReportsMissingElements = false;
#endif

template <class T>
T* Scene::findObjectOfType() {
    T* found = nullptr;
    root_->visit([&](Element& e) {
        if (!found) found = e.getComponent<T>();
    });
    return found;
}

template <class T>
std::vector<T*> Scene::findObjectsOfType() {
    std::vector<T*> found;
    root_->visit([&](Element& e) {
        for (const auto& c : e.components())
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    });
    return found;
}

}  // namespace numeria
