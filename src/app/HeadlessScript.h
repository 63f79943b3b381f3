// HeadlessScript: the line protocol of `numeria --headless`.
//
// One command a line, and every line read gets exactly one answer line. Actions, blank
// lines and `#` comment lines answer "ok"; queries answer the bare value, on one line
// (line breaks written \n, backslashes \\); anything wrong answers "error: ..." and
// the run goes on. Commands:
//   run SECONDS | tap ELEMENT | press OPERATION | key KEY | keydown KEY | keyup KEY
//   swipe left|right | scene | text E | sprite E | shown E | flag E NAME
//   setting KEY | set-int KEY N | set-text KEY TEXT | clock +S | clock -S
//   ads loaded|unavailable|reward|fail | dump | log | shot FILE | quit
// `shot FILE` draws the current frame to a PNG; only a run that can draw (--screenshot)
// hands the script a way to do so, elsewhere it answers an error.
#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "app/Driver.h"

namespace numeria {

// Draws the driver's current frame to the named PNG; empty, or why it could not.
using FrameShooter = std::function<std::string(Driver&, const std::string& file)>;

class HeadlessScript {
public:
    explicit HeadlessScript(Driver& driver, FrameShooter shooter = {})
        : driver_(driver), shooter_(std::move(shooter)) {}

    // Answers one command line. Sets quit() on "quit".
    std::string answer(std::string_view line);
    bool quit() const { return quit_; }

    // Reads lines until end of input or "quit", writing one answer per line.
    void runAll(std::istream& in, std::ostream& out);

private:
    Driver& driver_;
    FrameShooter shooter_;
    bool quit_ = false;
};

// A scripted run of the program (--headless, --screenshot): boots a driver with the
// launch options, loads the first scene, and answers the script file's commands (or, with
// no file, those read from `fallback`, when given) on `out`. Null, with `error` set to one
// line, when the options are bad, the scene is unknown or the script cannot be read.
std::unique_ptr<Driver> playLaunchScript(const LaunchOptions& launch, std::istream* fallback, std::ostream& out,
                                         std::string& error, FrameShooter shooter = {});

}  // namespace numeria
