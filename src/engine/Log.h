// Log: the game's one diagnostic channel.
//
// Every line is plain text, appended to "numeria.log" in the data folder. Lines name
// their module first ("SAVE: ...", "SCENE: ...") except the few the game itself prints
// verbatim ("====Closed Transition").
//
// Two kinds of line: Log::line is for whoever reads the log (the debug trail of rules
// and scenes); Log::player is also for the person at the terminal of a played game:
// errors they can act on (a data folder that cannot be written, a damaged save moved
// aside, a missing package) and the data folder in use. The window's log echoes only
// the player's lines to stderr; headless runs and tests echo everything or nothing.
//
// Error policy, used everywhere: game rules never throw. Bad data (a damaged file, an
// odd setting, a clock set backwards) is logged with one clear line and replaced by a
// sound value. Programming errors assert.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace numeria {

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(std::string_view line) = 0;
    virtual void writeForPlayer(std::string_view line) { write(line); }
};

// What of the log reaches stderr.
enum class LogEcho {
    None,        // tests
    PlayerOnly,  // the windowed game: errors and the data folder
    All,         // headless scripted runs
};

// Writes to stderr (unless quiet) and to a log file, and keeps the latest lines of this
// run so that tests and the headless driver can read them back: as many as asked (tests
// keep all; a scripted run needs only the last, for its `log` command; the window none),
// so a long session does not grow the memory line by line.
class StandardLog final : public LogSink {
public:
    static constexpr std::size_t kKeepAll = static_cast<std::size_t>(-1);

    explicit StandardLog(bool echoToStderr = true, std::size_t keptLines = kKeepAll)
        : StandardLog(echoToStderr ? LogEcho::All : LogEcho::None, keptLines) {}
    explicit StandardLog(LogEcho echo, std::size_t keptLines = kKeepAll);
    void setFile(const std::string& path);  // "" writes no file
    void write(std::string_view line) override;
    void writeForPlayer(std::string_view line) override;
    const std::deque<std::string>& lines() const { return lines_; }

private:
    void keep(std::string_view line, bool echo);

    LogEcho echo_;
    std::size_t kept_;
    std::string filePath_;
    std::deque<std::string> lines_;
};

// Facade over the bound platform's log.
class Log {
public:
    static void line(std::string_view text);
    static void player(std::string_view text);  // a line the player needs to see too
};

}  // namespace numeria
