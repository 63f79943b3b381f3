// HeadlessPlatform: a Platform for tests, bound for its lifetime.
//
// A fresh temporary data folder (removed afterwards), a manual clock that starts at a
// fixed date, a scripted random stream (seeded fallback), silent audio that records what
// played, the stand-in ad network, and a log that keeps its lines for assertions.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace numeria {

class HeadlessPlatform {
public:
    struct Options {
        DateTime start = Clock::fromCivil(2026, 12, 26, 10, 0, 0);
        std::uint32_t seed = 1;
        bool memoryOnly = false;                // no data folder at all
        std::optional<std::filesystem::path> folder;  // reuse a folder (a "restart")
        bool echoLog = false;
        // Log lines kept for reading back: tests read them all, a scripted run the last.
        std::size_t keptLogLines = StandardLog::kKeepAll;
    };

    HeadlessPlatform() : HeadlessPlatform(Options{}) {}
    explicit HeadlessPlatform(Options options);
    ~HeadlessPlatform();

    Platform& platform() { return *platform_; }
    const std::filesystem::path& folder() const { return folder_; }
    ManualClock& clock() { return *clock_; }
    ScriptedRandom& random() { return *random_; }
    SilentAudio& audio() { return *audio_; }
    StandInAdNetwork& ads() { return *ads_; }
    const std::deque<std::string>& logLines() const { return log_->lines(); }
    bool logged(std::string_view fragment) const;

    // Keeps the folder on disk after this platform ends (to start another on it).
    void keepFolder() { ownsFolder_ = false; }

private:
    std::filesystem::path folder_;
    bool ownsFolder_ = false;
    StandardLog* log_ = nullptr;
    ManualClock* clock_ = nullptr;
    ScriptedRandom* random_ = nullptr;
    SilentAudio* audio_ = nullptr;
    StandInAdNetwork* ads_ = nullptr;
    std::unique_ptr<Platform> platform_;
    std::optional<Platform::Binding> binding_;
};

// A fresh, empty folder under the system's temporary folder; empty when none can be made.
std::filesystem::path makeTemporaryFolder(std::string_view prefix);

}  // namespace numeria
