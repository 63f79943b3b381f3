/*
 * Turns lines of text into calls on a Driver and the results into answers. playLaunchScript opens
 * the script, boots the driver, loads the first scene and chooses where the lines come from.
 * runAll passes them to answer, which splits off the command word and tries the commands in turn
 * until one returns. Between lines the script itself changes only quit_; the rest of the state
 * belongs to the driver.
 */
#include "app/HeadlessScript.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/Settings.h"

namespace numeria {
namespace {

// A carriage return counts as blank, so a script with CRLF line ends reads the same.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits off the first word.
std::string_view word(std::string_view& rest) {
    rest = trim(rest);
    const auto space = rest.find_first_of(" \t");
    const std::string_view first = rest.substr(0, space);
    // With no blank left, substr(npos) would throw, hence the test. For "flag Door open" the first
    // call returns "flag" and leaves "Door open"; the next returns "Door" and leaves "open".
    rest = space == std::string_view::npos ? std::string_view{} : trim(rest.substr(space));
    return first;
}

// strtod needs a terminated string, which a view does not promise, so the text is copied. The
// whole text must be used up: "5" passes, "5s" fails. "inf" and "nan" also pass, so callers check
// for them.
bool parseDouble(std::string_view text, double& value) {
    const std::string copy(text);
    char* end = nullptr;
    value = std::strtod(copy.c_str(), &end);
    return !copy.empty() && end == copy.c_str() + copy.size();
}

// from_chars takes "-5" but refuses "+5", an empty text, trailing characters and numbers too large
// for an int.
bool parseInt(std::string_view text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

std::string result(const Result& r) { return r.ok ? "ok" : "error: " + r.error; }

}  // namespace

std::string HeadlessScript::answer(std::string_view line) {
    std::string_view rest = line;
    const std::string_view command = word(rest);
    // A blank or comment line is answered too: a program on the other end of a pipe
    // reads one line back for each it wrote.
    if (command.empty() || command.front() == '#') return "ok";
    // The whole rest of the line, inner blanks included, so tap and press can take a name of
    // several words. The element queries further down take a single word.
    const std::string arg(rest);
    auto needs = [&](const char* what) { return "error: " + std::string(command) + " needs " + what; };

    if (command == "quit") {
        quit_ = true;
        return "ok";
    }
    if (command == "run") {
        double seconds = 0;
        // Written as a negated comparison so that NaN, for which seconds >= 0 is false, is refused
        // with the negative numbers. Infinity is caught by the limit below.
        if (!parseDouble(arg, seconds) || !(seconds >= 0)) return needs("a number of seconds");
        if (seconds > Driver::kMaxRunSeconds)
            return "error: run takes at most " + std::to_string(static_cast<long long>(Driver::kMaxRunSeconds)) +
                   " seconds (a week); jump the wall clock with clock +SECONDS for longer";
        driver_.runFor(seconds);
        return "ok";
    }
    if (command == "tap") return arg.empty() ? needs("an element") : result(driver_.tap(arg));
    if (command == "press") return arg.empty() ? needs("an operation") : result(driver_.press(arg));
    if (command == "key" || command == "keydown" || command == "keyup") {
        if (arg.empty()) return needs("a key");
        if (command == "key") driver_.key(arg);
        else if (command == "keydown") driver_.keyDown(arg);
        else driver_.keyUp(arg);
        return "ok";
    }
    if (command == "swipe") {
        if (arg != "left" && arg != "right") return needs("left or right");
        driver_.swipe(arg == "left");
        return "ok";
    }
    if (command == "scene") return driver_.sceneName();
    if (command == "text" || command == "sprite" || command == "shown" || command == "flag") {
        std::string_view args = rest;
        const std::string element(word(args));
        if (element.empty()) return needs("an element");
        Element* e = driver_.find(element);
        if (!e) return "error: no element named " + element + " in " + driver_.sceneName();
        if (command == "shown") return e->isShown() ? "true" : "false";
        if (command == "text") return e->text ? oneLine(e->text->value) : "error: " + element + " has no text";
        if (command == "sprite") return e->image ? e->image->sprite : "error: " + element + " has no image";
        const std::string flagName(trim(args));
        if (flagName.empty()) return needs("an element and a flag name");
        if (!e->animator) return "error: " + element + " has no animator";
        // Only a name known as an integer and not as a bool answers with a number; every other
        // name goes to getBool.
        if (e->animator->hasInteger(flagName) && !e->animator->hasBool(flagName))
            return std::to_string(e->animator->getInteger(flagName));
        return e->animator->getBool(flagName) ? "true" : "false";
    }
    SettingsStore& settings = driver_.platform().settings();
    if (command == "setting") {
        if (arg.empty()) return needs("a key");
        const std::string text = settings.getString(arg);
        // An empty text counts as no text, and the key is then read as an integer.
        return text.empty() ? std::to_string(settings.getInt(arg)) : oneLine(text);
    }
    if (command == "set-int") {
        std::string_view args = rest;
        const std::string key(word(args));
        int value = 0;
        // Everything after the key must be one integer: "set-int gold 5 6" leaves "5 6" and is
        // refused.
        if (key.empty() || !parseInt(trim(args), value)) return needs("a key and an integer");
        settings.setInt(key, value);
        return "ok";
    }
    if (command == "set-text") {
        std::string_view args = rest;
        const std::string key(word(args));
        if (key.empty()) return needs("a key and a text");
        // The text is the rest of the line, with its inner blanks kept and the outer ones trimmed.
        settings.setString(key, trim(args));
        return "ok";
    }
    if (command == "clock") {
        double seconds = 0;
        // The sign is required because the command moves the clock by an amount and cannot set a
        // time. NaN has to be stopped here: both range comparisons below would be false for it and
        // let it through.
        if ((arg.empty() || (arg[0] != '+' && arg[0] != '-')) || !parseDouble(arg, seconds) ||
            !std::isfinite(seconds))
            return needs("+SECONDS or -SECONDS");
        // The jump must leave a time the calendar can write and read back.
        const DateTime now = driver_.platform().clock().now();
        // Worked out in double, so a jump such as +1e300 is simply out of range and does not
        // overflow an integer.
        const double target = static_cast<double>(now.seconds) + seconds;
        if (target < static_cast<double>(Clock::earliest().seconds) ||
            target > static_cast<double>(Clock::latest().seconds))
            return "error: clock " + arg + " leaves the calendar (" + Clock::toText(Clock::earliest()) + " to " +
                   Clock::toText(Clock::latest()) + ")";
        driver_.jumpClock(seconds);
        return "ok";
    }
    if (command == "ads") {
        StandInAdNetwork& ads = driver_.test().ads();
        if (arg == "loaded") ads.makeLoaded();
        else if (arg == "unavailable") ads.setOutcome(StandInAdNetwork::Outcome::Unavailable);
        else if (arg == "reward") ads.setOutcome(StandInAdNetwork::Outcome::Reward);
        else if (arg == "fail") ads.setOutcome(StandInAdNetwork::Outcome::FailToShow);
        else if (arg == "close") ads.closeEarly();
        else return needs("loaded, unavailable, reward, fail or close");
        return "ok";
    }
    if (command == "dump") {
        std::string d = driver_.dump();
        // runAll adds its own line end, so the dump's last one is dropped.
        if (!d.empty() && d.back() == '\n') d.pop_back();
        return d;
    }
    if (command == "shot") {
        if (arg.empty()) return needs("a PNG file name");
        if (!shooter_) return "error: shot draws only in a --screenshot run";
        // An empty string from the shooter means success; otherwise it holds the reason.
        const std::string why = shooter_(driver_, arg);
        return why.empty() ? "ok" : "error: " + why;
    }
    if (command == "log") {
        const auto& lines = driver_.logLines();
        return lines.empty() ? std::string() : oneLine(lines.back());
    }
    return "error: unknown command " + std::string(command);
}

void HeadlessScript::runAll(std::istream& in, std::ostream& out) {
    std::string line;
    // quit_ is tested before getline, so nothing after the "quit" line is taken from the stream,
    // while "quit" itself still gets its answer. The flush lets a program waiting on a pipe see
    // each answer before it sends the next line.
    while (!quit_ && std::getline(in, line)) {
        out << answer(line) << '\n' << std::flush;
    }
}

std::unique_ptr<Driver> playLaunchScript(const LaunchOptions& launch, std::istream* fallback, std::ostream& out,
                                         std::string& error, FrameShooter shooter) {
    // The script is checked before the game starts: a folder opens as a stream on
    // some systems and would read as an empty script.
    std::ifstream in;
    const bool fromInput = launch.script && *launch.script == "-";  // `--script -`: standard input
    if (launch.script && !fromInput) {
        std::error_code ec;
        // A path that does not exist is no folder either, so it falls through to the open below
        // and is reported there.
        if (std::filesystem::is_directory(*launch.script, ec)) {
            error = "the script " + launch.script->string() + " is a folder, not a file";
            return nullptr;
        }
        in.open(*launch.script);
        if (!in) {
            error = "cannot read the script " + launch.script->string();
            return nullptr;
        }
    }
    const auto options = Driver::forLaunch(launch, error);
    if (!options) return nullptr;
    auto driver = std::make_unique<Driver>(*options);
    // The first scene is loaded before any command runs, so the first line already has a scene to
    // act on.
    if (const Result loaded = driver->load(launch.firstScene); !loaded) {
        error = loaded.error;
        return nullptr;
    }
    // The script holds the driver by reference and ends with this function, while the driver goes
    // on to the caller, which may keep running it, as the screenshot does. "quit" therefore ends
    // only the reading. With neither a script nor a fallback, no command runs and the driver is
    // returned with its first scene loaded.
    HeadlessScript script(*driver, std::move(shooter));
    if (fromInput) {
        script.runAll(std::cin, out);
    } else if (launch.script) {
        script.runAll(in, out);
    } else if (fallback) {
        script.runAll(*fallback, out);
    }
    return driver;
}

}  // namespace numeria
