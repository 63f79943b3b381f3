// Driver: plays the game headless, for tests and for end-to-end scripts.
//
// It boots the engine on a HeadlessPlatform (temporary data folder, manual clock, seeded or
// scripted random, scripted ad network), registers the game's scenes, and then:
//   - loads a scene by name and runs frames: runFor(seconds) steps whole frames of
//     1/60 s; the manual wall clock moves with game time;
//   - taps elements by name (or "Parent/Child" path): refused with an error when the
//     element is missing, hidden, or has no usable button;
//   - types keys and swipes with synthetic touches;
//   - reads back texts, sprites, scales, animator flags, settings, log lines and the
//     current scene's name.
// Every action returns a Result whose error says what went wrong in one line.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "app/LaunchOptions.h"

namespace numeria {

struct Result {
    bool ok = true;
    std::string error;  // one line, when !ok
    explicit operator bool() const { return ok; }
    static Result fail(std::string why) { return Result{false, std::move(why)}; }
};

// A text on one line, as the script protocol answers one line a command: its line
// breaks written as \n (and \r), and a backslash as \\ so that a text holding "\n"
// itself reads back apart from a line break.
std::string oneLine(std::string_view text);

class Driver {
public:
    struct Options {
        HeadlessPlatform::Options platform;
        bool registerGameScenes = true;
        // Each frame returns only once its saves are on disk, so what a test or a script
        // reads of the folder after any action is settled. A benchmark of the game's own
        // pace turns it off: the saves then trail behind as they do in the window.
        bool awaitSaves = true;
    };

    // The options of a scripted run of the program (--headless, --screenshot): the given
    // data folder kept, the log echoed, the seed and clock start from the command line
    // (else the time and the real clock). Empty, with `error` set, for a bad --clock.
    static std::optional<Options> forLaunch(const LaunchOptions& launch, std::string& error);

    Driver() : Driver(Options{}) {}
    explicit Driver(Options options);
    ~Driver();

    Engine& engine() { return *engine_; }
    HeadlessPlatform& test() { return *platform_; }
    Platform& platform() { return platform_->platform(); }

    // Scenes and time.
    Result load(std::string_view scene);  // asks for the load and runs the frame it happens in
    // Whole frames of 1/60 s; nothing for a span that is not a number from 0 to a week.
    void runFor(double seconds);
    static constexpr double kMaxRunSeconds = 7 * 24 * 3600;  // longer waits: jumpClock
    void runFrames(int frames);
    void step();  // one frame of 1/60 s
    // Called around every frame the driver steps (a benchmark draws and times each one;
    // a test watches the data folder change frame by frame). `after` runs once the
    // frame's saves are settled, when the driver awaits them.
    void watchFrames(std::function<void()> before, std::function<void()> after) {
        beforeFrame_ = std::move(before);
        afterFrame_ = std::move(after);
    }
    std::string sceneName();

    // Actions.
    Result tap(std::string_view element);
    Result press(std::string_view operation);  // the one shown button bound to it
    void key(std::string_view key);            // down and up in one frame
    void keyDown(std::string_view key);
    void keyUp(std::string_view key);
    void swipe(bool left);
    void touch(Vec2 from, Vec2 to, int moveFrames = 3);  // a whole drag, frame by frame
    void jumpClock(double seconds);

    // Queries. An absent element reads as empty / false; find() tells them apart.
    Element* find(std::string_view nameOrPath);
    std::string text(std::string_view element);
    std::string sprite(std::string_view element);
    bool shown(std::string_view element);
    Vec3 scale(std::string_view element);
    bool flag(std::string_view element, std::string_view name);
    int intFlag(std::string_view element, std::string_view name);
    std::vector<Element*> shownButtons(std::string_view operation);
    std::string dump();  // one shown element a line; line breaks in texts written as \n

    const std::deque<std::string>& logLines() const { return platform_->logLines(); }
    bool logged(std::string_view fragment) const { return platform_->logged(fragment); }

private:
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<Engine> engine_;
    std::function<void()> beforeFrame_, afterFrame_;
    bool awaitSaves_ = true;
};

}  // namespace numeria
