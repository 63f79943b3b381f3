/*
 * Runs the game without a window by feeding synthetic input to the engine and stepping it one
 * fixed frame at a time. Actions queue a tap or change the input state and then step, so their
 * effect can be read as soon as they return; the queries look at the current scene and run no
 * frame. Everything that moves game time goes through step, which keeps the engine, the manual
 * clock, the saves and the frame callbacks in one order.
 */
#include "app/Driver.h"

#include <ctime>
#include <sstream>

#include "app/GameScenes.h"

namespace numeria {

std::optional<Driver::Options> Driver::forLaunch(const LaunchOptions& launch, std::string& error) {
    Options options;
    options.platform.folder = launch.dataDir;
    options.platform.echoLog = true;
    options.platform.keptLogLines = 1;  // the `log` command reads the last line only
    // Without a given seed the time in whole seconds is used, so two runs started within the same
    // second share a seed.
    options.platform.seed = launch.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr)));
    options.platform.start = SystemClock().now();
    if (launch.clockStart) {
        // A start time that cannot be parsed ends the launch with an error instead of falling back
        // to the real clock.
        const auto start = Clock::parse(*launch.clockStart);
        if (!start) {
            error = "--clock wants an ISO time like 2026-12-26T10:00:00, not \"" + *launch.clockStart + "\"";
            return std::nullopt;
        }
        options.platform.start = *start;
    }
    return options;
}

Driver::Driver(Options options) : awaitSaves_(options.awaitSaves) {
    // The engine is built on the platform's services, so the platform has to exist first, and the
    // destructor takes them down in the opposite order.
    platform_ = std::make_unique<HeadlessPlatform>(options.platform);
    engine_ = std::make_unique<Engine>(platform_->platform());
    if (options.registerGameScenes) registerGameScenes(*engine_);
}

Driver::~Driver() {
    engine_.reset();
    platform_.reset();
}

Result Driver::load(std::string_view scene) {
    // An unknown name is refused before the engine is asked, so the current scene stays as it is.
    if (!engine_->hasScene(scene)) return Result::fail("no scene is named " + std::string(scene));
    engine_->loadScene(scene);
    step();
    return {};
}

// The clock moves after the engine's frame, so code running in that frame still sees the time at
// its start. The wait for saves comes before the second callback, which may therefore read the
// data folder.
void Driver::step() {
    if (beforeFrame_) beforeFrame_();
    engine_->step(Engine::kFixedStep);
    platform_->clock().advance(Engine::kFixedStep);
    if (awaitSaves_) platform().files().waitForCommits();
    if (afterFrame_) afterFrame_();
}

void Driver::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) step();
}

void Driver::runFor(double seconds) {
    // Written as a negated comparison so that NaN is refused along with zero and negative spans.
    if (!(seconds > 0) || seconds > kMaxRunSeconds) return;  // the script refuses these first
    // Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives one, and 0.005 s gives
    // none.
    const long long frames = std::llround(seconds / static_cast<double>(Engine::kFixedStep));
    for (long long i = 0; i < frames; ++i) step();
}

std::string Driver::sceneName() {
    Scene* scene = engine_->scene();
    return scene ? scene->name() : std::string();
}

// Walks the path one part at a time, each part searched from the element found before it:
// "Popups/ButtonYes" finds Popups from the root, then ButtonYes from there. An empty path gives
// the root; a part that is not found ends the search with null.
Element* Driver::find(std::string_view path) {
    Scene* scene = engine_->scene();
    if (!scene) return nullptr;
    Element* at = &scene->root();
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        at = at->find(part);
        if (!at) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

Result Driver::tap(std::string_view name) {
    Element* e = find(name);
    if (!e) return Result::fail("cannot tap " + std::string(name) + ": no such element in " + sceneName());
    if (!e->isShown()) return Result::fail("cannot tap " + std::string(name) + ": it is hidden");
    if (!e->button) return Result::fail("cannot tap " + std::string(name) + ": it has no button");
    if (!e->button->interactable) return Result::fail("cannot tap " + std::string(name) + ": its button is disabled");
    // Success means that the tap was queued and a frame was run. The operation behind the button
    // may still have turned it down, so check the screen for its effect.
    engine_->queueTap(*e);
    step();
    return {};
}

// Disabled buttons are included, which lets press tell a disabled button from a missing one. Use
// the pointers before the next step, since a frame may replace the scene.
std::vector<Element*> Driver::shownButtons(std::string_view operation) {
    std::vector<Element*> found;
    if (Scene* scene = engine_->scene()) {
        scene->root().visit([&](Element& e) {
            if (e.button && e.button->operation == operation && e.isShown()) found.push_back(&e);
        });
    }
    return found;
}

Result Driver::press(std::string_view operation) {
    const auto buttons = shownButtons(operation);
    if (buttons.empty()) return Result::fail("no shown button is bound to " + std::string(operation));
    // Several buttons can share an operation, as the academy's Close buttons do with
    // closePopupOffer. Only shown ones count, so press works while a single such popup is open.
    if (buttons.size() > 1) {
        return Result::fail(std::to_string(buttons.size()) + " shown buttons are bound to " + std::string(operation) +
                            "; tap one by name");
    }
    if (!buttons[0]->button->interactable) return Result::fail("the button bound to " + std::string(operation) + " is disabled");
    engine_->queueTap(*buttons[0]);
    step();
    return {};
}

void Driver::key(std::string_view key) {
    // Both changes are made before the step, so one frame receives the press and the release
    // together.
    platform().input().keyDown(key);
    platform().input().keyUp(key);
    step();
}
void Driver::keyDown(std::string_view key) {
    platform().input().keyDown(key);
    step();
}
void Driver::keyUp(std::string_view key) {
    platform().input().keyUp(key);
    step();
}

// Takes moveFrames + 3 frames, six by default. Counting from 1 makes the last move land exactly on
// `to`: a left swipe passes x of about 427 and 293, then 160. With moveFrames at 0 the loop and
// its division are skipped.
void Driver::touch(Vec2 from, Vec2 to, int moveFrames) {
    InputState& input = platform().input();
    input.touchDown(from);
    step();
    for (int i = 1; i <= moveFrames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moveFrames);
        input.touchMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        step();
    }
    input.touchUp(to);
    step();
    step();  // the frame after the touch ended has no touch
}

void Driver::swipe(bool left) {
    const Vec2 a{560, 640}, b{160, 640};
    if (left) touch(a, b); else touch(b, a);
}

// Only the wall clock jumps. No frame runs, so the game can react to the new time at the next step
// at the earliest.
void Driver::jumpClock(double seconds) { platform_->clock().advance(seconds); }

std::string Driver::text(std::string_view name) {
    Element* e = find(name);
    // An element without a text part reads the same as a missing one; the queries below treat a
    // missing image or animator likewise.
    return e && e->text ? e->text->value : std::string();
}

std::string Driver::sprite(std::string_view name) {
    Element* e = find(name);
    return e && e->image ? e->image->sprite : std::string();
}

bool Driver::shown(std::string_view name) {
    Element* e = find(name);
    return e && e->isShown();
}

Vec3 Driver::scale(std::string_view name) {
    Element* e = find(name);
    return e ? e->scale : Vec3{};
}

bool Driver::flag(std::string_view name, std::string_view flagName) {
    Element* e = find(name);
    return e && e->animator && e->animator->getBool(flagName);
}

int Driver::intFlag(std::string_view name, std::string_view flagName) {
    Element* e = find(name);
    return e && e->animator ? e->animator->getInteger(flagName) : 0;
}

// A line break becomes a backslash and an n, while a backslash already in the text is doubled, so
// the two cases stay distinct.
std::string oneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        if (c == '\\') line += "\\\\";
        else if (c == '\n') line += "\\n";
        else if (c == '\r') line += "\\r";
        else line += c;
    }
    return line;
}

std::string Driver::dump() {
    std::ostringstream out;
    if (Scene* scene = engine_->scene()) {
        scene->root().visit([&](Element& e) {
            if (!e.isShown()) return;
            out << e.name();
            // An empty text is still printed, as text="", whereas an empty sprite is left out.
            if (e.text) out << " text=\"" << oneLine(e.text->value) << '"';
            if (e.image && !e.image->sprite.empty()) out << " sprite=" << e.image->sprite;
            if (e.button) out << " button=" << e.button->operation;
            out << '\n';
        });
    }
    return out.str();
}

}  // namespace numeria
