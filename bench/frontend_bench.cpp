// Drawing one frame with the software renderer (the screenshot's and CI's path), with
// every texture already cached as it is after the first frame. Goal: under 4 ms.
//   - the home screen on its status tab and on its guardian tab (the detail card and a
//     page of twelve slots);
//   - a busier home screen of our own (a full page of twelve guardians with grade
//     frames, the detail card, tabs, buttons, a slider), the worst case to expect;
//   - the battle scene: its start screen, and the busiest moment of a fight: three
//     effects (the guardian's skill with its name box, a hit picture, the enemy's blow)
//     with their boxes (both damage boxes with smoke and explosion over the enemy, the
//     received-damage box and the heal number over the guardian), an enemy aura behind,
//     the bars, countdowns and clock running.
#include <benchmark/benchmark.h>

#include <string>

#include "app/Driver.h"
#include "frontend/OffscreenCanvas.h"
#include "frontend/SceneRenderer.h"
#include "engine/Settings.h"
#include "save/SaveSystem.h"

namespace numeria {
namespace {

Element& add(Element& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& sprite) {
    Element& e = parent.addChild(name);
    e.position = {at.x, at.y, 0};
    e.size = size;
    e.img().sprite = sprite;
    return e;
}

Element& label(Element& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text, float fontSize,
               Color color = {0, 0, 0, 255}) {
    Element& e = parent.addChild(name);
    e.position = {at.x, at.y, 0};
    e.size = size;
    e.txt().value = text;
    e.txt().fontSize = fontSize;
    e.txt().color = color;
    return e;
}

void buildFullHome(Scene& scene) {
    Element& root = scene.root();
    add(root, "Backdrop", {360, 640}, {720, 1280}, "backgroundGreen");
    // Header band: gold, gems, energy.
    Element& header = add(root, "Header", {360, 1232}, {720, 96}, "");
    header.img().panel = true;
    header.img().color = {40, 40, 55, 255};
    const char* icons[] = {"iconGold", "iconGem", "iconEnergy"};
    const char* values[] = {"12,480", "315", "18/20"};
    for (int i = 0; i < 3; ++i) {
        const float x = 80.0f + 230.0f * static_cast<float>(i);
        add(root, std::string("HeaderIcon") + std::to_string(i), {x, 1232}, {56, 56}, icons[i]);
        label(root, std::string("HeaderText") + std::to_string(i), {x + 100, 1232}, {140, 40}, values[i], 28,
              {255, 255, 255, 255});
    }
    label(root, "EnergyTimer", {620, 1196}, {140, 24}, "04:59", 22, {255, 255, 255, 255});
    // Tabs.
    const char* tabs[] = {"Guardians", "Status", "Enhance"};
    for (int i = 0; i < 3; ++i)
        add(root, std::string("Tab") + tabs[i], {140.0f + 220.0f * static_cast<float>(i), 1130}, {200, 80}, "tabButton")
            .bind("tab", [] {});
    // Detail card with the selected guardian.
    add(root, "DetailPanel", {360, 880}, {660, 380}, "detailFrame");
    add(root, "ShowCardTemplate", {190, 880}, {260, 340}, "cardTemplateA");
    add(root, "ShowSelectedGuardian", {190, 880}, {230, 300}, "multiLegendDragonFit");
    add(root, "ShowCardGrade", {90, 1020}, {56, 56}, "cardGradeA");
    label(root, "GuardianName", {500, 1010}, {300, 40}, "Dragon of Multiplication", 28);
    label(root, "GuardianStats", {500, 880}, {300, 200}, "Level 24\nHP 1,250\nAttack 310\nSP 40\nTime 12 s", 22);
    Element& exp = root.addChild("ExpBar");
    exp.position = {500, 760, 0};
    exp.size = {280, 24};
    exp.slide().value = 0.6f;
    add(root, "ButtonEquip", {430, 710}, {160, 88}, "equipEnabled").bind("equip", [] {});
    add(root, "ButtonSell", {600, 710}, {160, 88}, "equipDisabled").bind("sell", [] {});
    // A page of twelve: 4 x 3 slots of 150 px.
    const char* species[] = {"Slime", "Calcu", "Cat", "Bat", "Rock", "Dog", "Bee", "Fish", "Mole", "Robot", "Bird", "Toad"};
    const char* ops[] = {"Plus", "Minus", "Multi", "Divide"};
    const char* grades[] = {"Green", "Blue", "Red", "Yellow", "Purple"};
    for (int i = 0; i < 12; ++i) {
        const float x = 135.0f + 150.0f * static_cast<float>(i % 4);
        const float y = 560.0f - 150.0f * static_cast<float>(i / 4);
        const std::string n = std::to_string(i + 1);
        add(root, "ShowSlot" + n, {x, y}, {130, 130}, std::string("icon") + ops[i % 4] + species[i]).bind("slot", [] {});
        add(root, "ShowSlotGrade" + n, {x, y}, {138, 138}, std::string("slotGrade") + grades[i % 5]);
    }
    add(root, "ButtonPrev", {40, 410}, {60, 120}, "arrowLeft").bind("prev", [] {});
    add(root, "ButtonNext", {680, 410}, {60, 120}, "arrowRight").bind("next", [] {});
    label(root, "PageText", {360, 170}, {200, 40}, "1 / 4", 28);
    add(root, "ButtonBackToCity", {84, 84}, {120, 120}, "backButton").bind("back", [] {});
}

struct Bench {
    explicit Bench(const char* scene, bool own = false, const char* tab = nullptr)
        : driver(Driver::Options{{}, !own}) {
        if (own) driver.engine().registerScene(scene, buildFullHome);
        driver.load(scene);
        driver.runFor(1.5);  // past the transition's opening
        if (tab && driver.tap(tab)) driver.runFor(0.5);
        renderer = std::make_unique<SceneRenderer>(canvas.renderer());
        renderer->useSoftwareTarget(canvas.surface());
        frame();  // fills the caches
    }
    void frame() { renderer->drawFrame(driver.engine().scene(), driver.platform(), driver.engine().time().time); }
    Driver driver;
    OffscreenCanvas canvas;
    std::unique_ptr<SceneRenderer> renderer;
};

void count(benchmark::State& state, Bench& b) {
    int elements = 0;
    b.driver.engine().scene()->root().visit([&](Element& e) { elements += e.isShown(); });
    state.counters["elements"] = elements;
}

void BM_DrawRegisteredHomeScene(benchmark::State& state) {
    Bench b("HomeScene");
    for (auto _ : state) b.frame();
    count(state, b);
}
BENCHMARK(BM_DrawRegisteredHomeScene)->Unit(benchmark::kMillisecond);

void BM_DrawHomeSceneGuardianTab(benchmark::State& state) {
    Bench b("HomeScene", false, "MenuEquip");
    for (auto _ : state) b.frame();
    count(state, b);
}
BENCHMARK(BM_DrawHomeSceneGuardianTab)->Unit(benchmark::kMillisecond);

void BM_DrawFullHomeScreen(benchmark::State& state) {
    Bench b("FullHome", true);
    for (auto _ : state) b.frame();
    count(state, b);
}
BENCHMARK(BM_DrawFullHomeScreen)->Unit(benchmark::kMillisecond);

void BM_DrawBattleScene(benchmark::State& state) {
    Bench b("BattleScene");
    for (auto _ : state) b.frame();
    count(state, b);
}
BENCHMARK(BM_DrawBattleScene)->Unit(benchmark::kMillisecond);

// Every scene of the game as it stands a moment after it opens, and the popups that
// dim the whole screen: each frame under 4 ms.
void BM_DrawScene(benchmark::State& state, const char* scene, const char* tap) {
    Bench b(scene, false, tap);
    for (auto _ : state) b.frame();
    count(state, b);
}
BENCHMARK_CAPTURE(BM_DrawScene, LogoStoryScene, "LogoStoryScene", nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScene, CoverScene, "CoverScene", nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScene, DialogScene, "DialogScene", nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScene, CityScene, "CityScene", nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScene, HomeScene, "HomeScene", nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScene, AcademyScene, "AcademyScene", nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScene, MapScene, "MapScene", nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScene, MapSceneStagePopup, "MapScene", "flagStage1_grassland")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScene, ShopScene, "ShopScene", nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScene, SummonScene, "SummonScene", nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawScene, BattleScene, "BattleScene", nullptr)->Unit(benchmark::kMillisecond);

// The busiest battle frame: a running fight with every picture of a moment of blows on
// screen at once, drawn as the window draws it.
void BM_DrawBusiestBattleFrame(benchmark::State& state) {
    Driver driver;
    Settings::setInt("sel_rateplus", 100);
    Settings::setString("sel_difficulty", "Easy");
    Settings::setString("sel_stage", "Volcano");
    for (const char* key : {"sel_enemy1", "sel_enemy2", "sel_enemy3"}) Settings::setString(key, "plusSlime");
    SaveSystem::ChangeGameProgress(2, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    driver.load("BattleScene");
    driver.press("PressStartBattle");
    driver.runFor(4.0);  // the summon, then the fight
    for (const char* shown : {"AttackGuardianNormal", "DamageAttackBox", "AttackEffectExplosion", "AttackEffect",
                              "NormalAttack", "NormalAttackEffect", "DamageReceivedBox", "HealBoxGuardian",
                              "AuraDefenceAttack", "Paw1", "DamageAttackBoxSp", "SkillNameBox"}) {
        if (Element* e = driver.find(shown)) e->setShown(true);
    }
    for (auto [label, text] : {std::pair{"DamageCounter", "128"}, std::pair{"DamageText", "CRITICAL!!!"},
                               std::pair{"DamageCounterSp", "256"}, std::pair{"SkillNameText", "Dog Paw"},
                               std::pair{"DamageReceived", "12"}, std::pair{"HealBoxGuardianText", "+20"}}) {
        if (Element* e = driver.find(label)) e->txt().value = text;
    }
    OffscreenCanvas canvas;
    SceneRenderer renderer(canvas.renderer());
    renderer.useSoftwareTarget(canvas.surface());
    const auto frame = [&] { renderer.drawFrame(driver.engine().scene(), driver.platform(), driver.engine().time().time); };
    frame();  // fills the caches
    for (auto _ : state) frame();
    int elements = 0;
    driver.engine().scene()->root().visit([&](Element& e) { elements += e.isShown(); });
    state.counters["elements"] = elements;
}
BENCHMARK(BM_DrawBusiestBattleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numeria
