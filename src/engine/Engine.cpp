#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Platform.h"

namespace numeria {
namespace {
Engine* running = nullptr;
}

Engine::Engine(Platform& platform) : platform_(platform), previous_(running) { running = this; }

Engine::~Engine() {
    if (scene_) scene_->destroy();
    scene_.reset();
    running = previous_;
}

Engine& Engine::current() { return *running; }
bool Engine::hasCurrent() { return running != nullptr; }

void Engine::registerScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

bool Engine::hasScene(std::string_view name) const { return builders_.contains(name); }

void Engine::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        Log::line("SCENE: no scene is named \"" + std::string(name) + "\"; staying in " +
                  (scene_ ? scene_->name() : std::string("no scene")));
        return;
    }
    if (!pending_) pending_ = std::string(name);  // only the first load of a frame counts
}

void Engine::step(float dt) {
    dt = std::clamp(dt, 0.0f, kMaxStep);
    Platform::Binding bound(platform_);
    time_.frame += 1;
    time_.deltaTime = dt;
    time_.time += static_cast<double>(dt);
    platform_.files().beginFrame();

    // 1. Input and the ad network's events.
    platform_.input().beginFrame();
    AdNetwork& ads = platform_.ads();
    ads.advance(dt);
    AdEvent event;
    while (ads.poll(event)) {
        const bool taken = scene_ && scene_->deliver(event);
        // A video outlives the screen that showed it when the scene changes meanwhile;
        // its reward then has no one to reach here.
        if (!taken && event.kind == AdEventKind::RewardEarned)
            Log::line("ADS: a video's reward arrived in " + (scene_ ? scene_->name() : std::string("no scene")) +
                      ", which shows no videos; nothing granted");
    }

    // Taps queued since the last frame: only for the scene they were aimed at, and only
    // on buttons that are still shown and usable.
    std::vector<QueuedTap> taps;
    taps.swap(taps_);
    for (const QueuedTap& tap : taps) {
        if (!scene_ || tap.sceneSerial != sceneSerial_ || pending_) continue;
        Element& e = *tap.element;
        if (e.isShown() && e.button && e.button->interactable && e.button->onClick) e.button->onClick();
    }

    if (scene_) {
        scene_->update();            // 3.
        scene_->routines().resumeDue();  // 4.
        scene_->advanceSounds(dt);
    }
    if (pending_) switchScene();     // 5.
    platform_.settings().flush();   // 6.
    platform_.files().endFrame();   // the frame's changes go to the disk as one unit
}

void Engine::queueTap(Element& element) { taps_.push_back(QueuedTap{&element, sceneSerial_}); }

void Engine::runFor(double seconds) {
    const auto frames = static_cast<std::int64_t>(std::llround(seconds / static_cast<double>(kFixedStep)));
    for (std::int64_t i = 0; i < frames; ++i) step(kFixedStep);
}

void Engine::switchScene() {
    const std::string name = std::move(*pending_);
    pending_.reset();
    if (scene_) {
        scene_->destroy();
        scene_.reset();
    }
    ++sceneSerial_;
    taps_.clear();
    auto scene = std::make_unique<Scene>(name, *this, time_);
    builders_.at(name)(*scene);
    scene_ = std::move(scene);
    scene_->awakeAndStart();
    // A load asked for during Awake/Start of the new scene waits for the next frame's end.
}

void SceneManager::LoadScene(std::string_view name) { Engine::current().loadScene(name); }
std::string SceneManager::activeSceneName() {
    Scene* scene = Engine::current().scene();
    return scene ? scene->name() : std::string();
}

float Time::deltaTime() { return Engine::current().time().deltaTime; }
double Time::time() { return Engine::current().time().time; }
std::int64_t Time::frameCount() { return Engine::current().time().frame; }

}  // namespace numeria
