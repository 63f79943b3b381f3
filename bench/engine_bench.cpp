// One frame of a busy scene: 300 elements, 60 components, 40 running routines.
// The 60 fps budget is 16,700 microseconds; the engine's share should stay tiny.
#include <benchmark/benchmark.h>

#include "app/Driver.h"
#include "engine/Engine.h"

namespace numeria {
namespace {

// Load for the busy scene: each one adds up its time every frame, and the first 40 to start also
// run an endless routine.
class Ticker : public Component {
public:
    void Start() override {
        // The count drops before the period is worked out: the first start leaves 39, and 39 % 7 +
        // 1 = 5 gives 0.25 s. Periods run from 0.05 to 0.35 s, so the routines don't all wake in
        // the same frame.
        if (routines_-- > 0) startRoutine(pulse(0.05f * static_cast<float>(routines_ % 7 + 1)));
    }
    void Update() override {
        elapsed_ += Time::deltaTime();
        if (element().text && elapsed_ > 1.0f) {
            elapsed_ = 0;
            // One step of alpha changes the text about once a second while it stays visible.
            element().text->color.a = element().text->color.a == 255 ? 254 : 255;
        }
    }
    static inline int routines_ = 0;

private:
    Routine pulse(float period) {
        for (;;) {
            co_await wait(period);
            element().anim().setBool("isClicked", !element().anim().getBool("isClicked"));
            co_await nextFrame();
        }
    }
    float elapsed_ = 0;
};

void buildBusyScene(Scene& scene) {
    // Set before any Ticker is added, since the static count is used up by the previous build.
    Ticker::routines_ = 40;
    int components = 0;
    for (int panel = 0; panel < 30; ++panel) {
        Element& p = scene.root().addChild("Panel" + std::to_string(panel));
        for (int i = 0; i < 9; ++i) {
            Element& e = p.addChild("Item" + std::to_string(panel) + "_" + std::to_string(i));
            e.img().sprite = "icon" + std::to_string(i);
            if (i == 0) e.txt().value = "label";
            // Two per panel over 30 panels gives exactly 60; only item 0 has a text to change.
            if (components < 60 && i < 2) {
                e.addComponent<Ticker>();
                ++components;
            }
        }
    }
}

void BM_BusySceneFrame(benchmark::State& state) {
    Driver driver(Driver::Options{{}, false});
    driver.engine().registerScene("Busy", buildBusyScene);
    driver.load("Busy");
    driver.runFor(1);
    for (auto _ : state) driver.engine().step(Engine::kFixedStep);
    state.counters["routines"] = static_cast<double>(driver.engine().scene()->routines().count());
}
BENCHMARK(BM_BusySceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace numeria
