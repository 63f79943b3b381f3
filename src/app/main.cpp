// numeria: parses the command line and starts the game in a window, headless (for
// scripts), or for one screenshot.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <cstring>
#include <exception>
#include <ctime>
#include <iostream>
#include <string>
#include <string_view>

#include "app/Driver.h"
#include "app/HeadlessPlatform.h"
#include "app/HeadlessScript.h"
#include "engine/Files.h"
#include "app/WindowModes.h"

namespace {

// Goes to stdout when asked for by --help, and to stderr after an unknown option or an option
// whose value is absent. A value that is present but malformed gets its own message without this
// text.
constexpr const char* kUsage =
    "usage: numeria [--data-dir DIR] [--seed N]\n"
    "       numeria --headless [--data-dir DIR] [--seed N] [--clock ISO-TIME] [--script FILE]\n"
    "       numeria --screenshot FILE [--after SECONDS] [--script FILE] [--data-dir DIR] [--seed N]\n";

// Any script failure becomes one line on stderr and exit code 2, which keeps the script's output
// on stdout free of error text.
int headless(const numeria::LaunchOptions& options) {
    std::string error;
    if (!numeria::playLaunchScript(options, &std::cin, std::cout, error)) {
        std::fprintf(stderr, "numeria: %s\n", error.c_str());
        return 2;
    }
    return 0;
}

// A script or a screenshot is no reason to touch the player's saves: without a folder
// of its own such a run plays in a fresh one, removed afterwards (also when the run
// ends by an exception, which main then reports).
int inTemporaryFolder(numeria::LaunchOptions options, const char* prefix,
                      int (*play)(const numeria::LaunchOptions&)) {
    // options is this function's own copy, so putting the new folder into it leaves the caller's
    // options alone while play sees the temporary path.
    options.dataDir = numeria::makeTemporaryFolder(prefix);
    // An empty path signals failure. Returning here, before the guard below exists, also means
    // remove_all is not run on an empty path.
    if (options.dataDir.empty()) {
        std::fprintf(stderr, "numeria: cannot make a temporary data folder (is TMPDIR a folder that exists?)\n");
        return 2;
    }
    // The destructor runs after play has produced its exit code, or while an exception passes
    // through. The guard is declared after options, so it is destroyed first and the path it needs
    // is still alive.
    struct RemovedAfterwards {
        const std::filesystem::path& folder;
        ~RemovedAfterwards() {
            // The overload taking an error_code reports a failed removal instead of throwing it. A
            // filesystem error thrown out of this destructor would terminate the program and lose
            // the run's exit code.
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } removed{options.dataDir};
    return play(options);
}

// Arguments are read left to right and a repeated option overwrites the earlier one. The mode is
// chosen only after the loop, so the order of options doesn't matter, but --help or a bad argument
// returns at once.
int start(int argc, char** argv) {
    numeria::LaunchOptions options;
    options.dataDir = numeria::defaultDataFolder();
    bool runHeadless = false;
    // dataDir already holds the default, so the path can't tell whether the player named a folder.
    // This flag can, and it decides between that folder and a temporary one.
    bool dataDirGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Captures i by reference and moves it onto the value, so the loop's own ++i then steps
        // past it. With "--seed 7", i goes from 1 to 2 here and the loop goes on at 3.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "numeria: %s needs %s\n%s", argv[i], what, kUsage);
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            runHeadless = true;
        } else if (arg == "--data-dir") {
            options.dataDir = value("a folder");
            dataDirGiven = true;
        } else if (arg == "--seed") {
            const char* text = value("a number");
            std::uint32_t seed = 0;
            // from_chars accepts no leading space or sign and reports overflow through ec, so
            // 4294967296 is refused. It stops quietly at the first non-digit, so "12x" is caught
            // only because end then points at the x.
            const auto [end, ec] = std::from_chars(text, text + std::strlen(text), seed);
            if (ec != std::errc{} || *end) {
                std::fprintf(stderr, "numeria: --seed wants a whole number, not \"%s\"\n", text);
                return 2;
            }
            options.seed = seed;
        } else if (arg == "--clock") {
            options.clockStart = value("an ISO time");
        } else if (arg == "--script") {
            options.script = value("a file");
        } else if (arg == "--screenshot") {
            options.screenshot = value("a PNG file name");
        } else if (arg == "--after") {
            const char* text = value("a number of seconds");
            char* end = nullptr;
            const double seconds = std::strtod(text, &end);
            // For an empty text strtod leaves end on the terminator, just as after a full parse,
            // hence the separate test of *text. It also accepts "inf" and "nan", which isfinite
            // turns away.
            if (!*text || *end || !std::isfinite(seconds) || seconds < 0) {
                std::fprintf(stderr, "numeria: --after wants a number of seconds, 0 or more, not \"%s\"\n", text);
                return 2;
            }
            options.screenshotAfter = seconds;
        } else if (arg == "--scene") {
            options.firstScene = value("a scene name");
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "numeria: unknown option %s\n%s", argv[i], kUsage);
            return 2;
        }
    }
    // Tested first, so --headless wins when --screenshot is given as well.
    if (runHeadless) return dataDirGiven ? headless(options) : inTemporaryFolder(options, "numeria-headless", headless);
#ifdef NUMERIA_HAS_FRONTEND
    if (options.screenshot)
        return dataDirGiven ? numeria::renderScreenshot(options)
                            : inTemporaryFolder(options, "numeria-screenshot", numeria::renderScreenshot);
    return numeria::runWindowed(options);
#else
    std::fprintf(stderr, "numeria: this build has no window (built without SDL2); run `numeria --headless`\n");
    return 2;
#endif
}

}  // namespace

// No exception leaves the program: one line on the terminal and exit code 2, as for any
// other start that cannot go on.
int main(int argc, char** argv) {
    // Catching here also guarantees that the stack unwinds, so the temporary folder's guard runs.
    // With no matching handler the language lets the program terminate without running
    // destructors.
    try {
        return start(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "numeria: cannot go on: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "numeria: cannot go on: an unknown failure\n");
    }
    return 2;
}
