// Engine: the frame loop and the scene manager.
//
// One frame, step(dt), always runs in this order (battle outcomes depend on it):
//   1. Input: touches and keys fed since the last frame are latched; the ad network is
//      advanced and its events are delivered to the scene's components.
//   2. (A scene built at the end of the previous frame has already run Awake/Start.)
//   3. Update() of every component, in tree order.
//   4. Routines, in the order they were started.
//   5. Sound sources advance; a scene load asked for during the frame happens now: the
//      old scene's components get OnDestroy(), its routines are destroyed, its tree goes,
//      the new scene is built and every component's Awake() then Start() runs. Only the
//      first load asked for in a frame counts.
//   6. Changed settings are written (at most once a frame), and the data folder is
//      synced once if the frame renamed new save files into it.
// Game time advances by dt at the start of the frame. The headless core steps a fixed
// 1/60 s; the SDL front-end measures real time and caps one step at 1/20 s.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/RoutineRunner.h"
#include "engine/Scene.h"

namespace numeria {

class Platform;

using SceneBuilder = std::function<void(Scene&)>;

class Engine {
public:
    static constexpr float kFixedStep = 1.0f / 60.0f;
    static constexpr float kMaxStep = 1.0f / 20.0f;

    explicit Engine(Platform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;

    // Asks for a scene change at the end of this frame. An unknown name logs one line
    // and the current scene stays.
    void loadScene(std::string_view name);
    bool loadPending() const { return pending_.has_value(); }

    // A tap on a button, delivered in the input step of the next frame if the element
    // is still shown then (the front-end's hit test and the headless driver use this).
    void queueTap(Element& element);

    void step(float dt);
    // Whole frames of fixed step until `seconds` of game time have passed.
    void runFor(double seconds);

    Scene* scene() { return scene_.get(); }
    const FrameTime& time() const { return time_; }
    Platform& platform() { return platform_; }

private:
    void switchScene();

    Platform& platform_;
    Engine* previous_;
    FrameTime time_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> pending_;
    std::uint64_t sceneSerial_ = 0;
    struct QueuedTap {
        Element* element;
        std::uint64_t sceneSerial;
    };
    std::vector<QueuedTap> taps_;
};

// Facades named as game code expects.
class SceneManager {
public:
    static void LoadScene(std::string_view name);
    static std::string activeSceneName();
};

class Time {
public:
    static float deltaTime();
    static double time();
    static std::int64_t frameCount();
};

}  // namespace numeria
