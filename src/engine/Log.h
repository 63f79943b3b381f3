// Log: the game's one diagnostic channel.
//
// Every line is plain text, written to stderr and appended to "numeria.log" in the
// data folder. Lines name their module first ("SAVE: ...", "SCENE: ...") except the
// few the game itself prints verbatim ("====Closed Transition").
//
// Error policy, used everywhere: game rules never throw. Bad data (a damaged file, an
// odd setting, a clock set backwards) is logged with one clear line and replaced by a
// sound value. Programming errors assert.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numeria {

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(std::string_view line) = 0;
};

// Writes to stderr (unless quiet) and to a log file, and keeps the lines of this run
// so that tests and the headless driver can read them back.
class StandardLog final : public LogSink {
public:
    explicit StandardLog(bool echoToStderr = true);
    void setFile(const std::string& path);  // "" keeps lines in memory only
    void write(std::string_view line) override;
    const std::vector<std::string>& lines() const { return lines_; }

private:
    bool echo_;
    std::string filePath_;
    std::vector<std::string> lines_;
};

// Facade over the bound platform's log.
class Log {
public:
    static void line(std::string_view text);
};

}  // namespace numeria
