// How much of a battle frame's drawing is of elements that did not change since the
// frame before. The opening's two tutorial battles and the first chapter's battles are
// played as the full run plays them, every frame drawn as the window draws it; for each
// battle frame it reports:
//   stillShare       frames whose whole picture is the last one's (the window skips them)
//   unchangedArea    of the canvas pixels the other frames draw (each shown element's
//                    rectangle, overdraw counted), the share of elements that are placed
//                    and look as in the frame before
//   changedBoxArea   the box around what did change (old and new places), as a share of
//                    the canvas: what a frame would redraw if it redrew only that
//   drawMs           the mean time the renderer takes for a battle frame that changed
// NUMERIA_BENCH_CHANGED=1 lists the elements that change most often.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/Driver.h"
#include "engine/Engine.h"
#include "engine/Fnv1a.h"
#include "frontend/CanvasSpace.h"
#include "frontend/SceneRenderer.h"
#include "drawn_run.h"
#include "full_run_player.h"

namespace numeria {
namespace {

struct Drawn {
    std::uint64_t look;  // where and how the element draws itself (not its children)
    SDL_Rect rect;
    const std::string* name;
};

// Every element that draws something, at the place the renderer gives it.
void collect(const Element& e, Vec3 parentPosition, Vec3 parentScale, std::unordered_map<const Element*, Drawn>& out) {
    if (!e.active || e.scale.x == 0 || e.scale.y == 0) return;
    const Vec3 position{parentPosition.x + e.position.x * parentScale.x, parentPosition.y + e.position.y * parentScale.y, 0};
    const Vec3 scale{e.scale.x * parentScale.x, e.scale.y * parentScale.y, 1};
    const Vec2 size{e.size.x * std::abs(scale.x), e.size.y * std::abs(scale.y)};
    const bool draws = (e.image && e.image->color.a > 0) || e.slider || (e.text && !e.text->value.empty());
    if (draws && std::isfinite(position.x) && std::isfinite(position.y) && size.x > 0 && size.y > 0) {
        const SDL_Rect rect = logicalRect(Vec2{position.x, position.y}, size);
        Fnv1a f;
        f.add(rect.x), f.add(rect.y), f.add(rect.w), f.add(rect.h), f.add(scale.x < 0);
        if (e.image) f.add(e.image->sprite), f.add(e.image->color.r), f.add(e.image->color.g), f.add(e.image->color.b), f.add(e.image->color.a);
        if (e.text) f.add(e.text->value), f.add(e.text->color.a), f.add(e.text->color.r), f.add(e.text->fontSize);
        if (e.slider) f.add(e.slider->normalized());
        if (e.animator) f.add(e.animator->getBool("isClicked")), f.add(e.animator->getBool("isActive"));
        out[&e] = Drawn{f.value(), rect, &e.name()};
    }
    for (const auto& child : e.children()) collect(*child, position, scale, out);
}

double clippedArea(const SDL_Rect& r) {
    const SDL_Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    SDL_Rect in{};
    return SDL_IntersectRect(&r, &canvas, &in) ? static_cast<double>(in.w) * in.h : 0.0;
}

void BM_BattleRedraw(benchmark::State& state) {
    std::uint64_t frames = 0, still = 0;
    double area = 0, unchangedArea = 0, boxArea = 0, drawMs = 0;
    std::map<std::string, int> changedNames;
    for (auto _ : state) {
        DrawnRun run;
        Driver& driver = run.driver;
        SceneRenderer& renderer = run.renderer;
        std::unordered_map<const Element*, Drawn> last, now;
        std::uint64_t lastKey = 0;
        driver.watchFrames(nullptr, [&] {
            Scene* scene = driver.engine().scene();
            const std::uint64_t key = renderer.frameKey(scene, driver.platform());
            const auto start = std::chrono::steady_clock::now();
            renderer.drawFrame(scene, driver.platform(), driver.engine().time().time);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            now.clear();
            if (scene) collect(scene->root(), Vec3{0, 0, 0}, Vec3{1, 1, 1}, now);
            if (driver.sceneName() == "BattleScene" && !last.empty()) {
                ++frames;
                if (key == lastKey) {
                    ++still;
                } else {
                    drawMs += ms;
                    SDL_Rect box{0, 0, 0, 0};
                    const auto grow = [&](const SDL_Rect& r) {
                        if (box.w == 0) box = r;
                        else SDL_UnionRect(&box, &r, &box);
                    };
                    for (const auto& [element, d] : now) {
                        const double a = clippedArea(d.rect);
                        area += a;
                        const auto before = last.find(element);
                        if (before != last.end() && before->second.look == d.look) {
                            unchangedArea += a;
                            continue;
                        }
                        grow(d.rect);
                        if (before != last.end()) grow(before->second.rect);
                        ++changedNames[*d.name];
                    }
                    for (const auto& [element, d] : last)
                        if (!now.count(element)) grow(d.rect);
                    boxArea += clippedArea(box);
                }
            }
            lastKey = key;
            std::swap(last, now);
        });
        FullRunPlayer player(driver);
        if (!player.playFirstChapter()) state.SkipWithError(player.failure().c_str());
        driver.watchFrames(nullptr, nullptr);
    }
    const double changedFrames = static_cast<double>(frames - still);
    state.counters["battleFrames"] = static_cast<double>(frames);
    state.counters["stillShare"] = frames ? static_cast<double>(still) / static_cast<double>(frames) : 0;
    state.counters["unchangedArea"] = area > 0 ? unchangedArea / area : 0;
    state.counters["changedBoxArea"] =
        changedFrames > 0 ? boxArea / changedFrames / (static_cast<double>(kCanvasWidth) * kCanvasHeight) : 0;
    state.counters["drawMs"] = changedFrames > 0 ? drawMs / changedFrames : 0;
    if (std::getenv("NUMERIA_BENCH_CHANGED")) {
        std::vector<std::pair<int, std::string>> often;
        for (const auto& [name, n] : changedNames) often.emplace_back(n, name);
        std::sort(often.rbegin(), often.rend());
        for (std::size_t i = 0; i < std::min<std::size_t>(25, often.size()); ++i)
            std::fprintf(stderr, "%7d  %s\n", often[i].first, often[i].second.c_str());
    }
}
BENCHMARK(BM_BattleRedraw)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace numeria
