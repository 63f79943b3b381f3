#include "engine/Platform.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace numeria {
namespace {
Platform* bound = nullptr;

// A log that exists before any platform does, so that the Platform constructor can
// report a damaged settings file through the usual facade.
class EarlyLog final : public LogSink {
public:
    void write(std::string_view line) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
};
}  // namespace

Platform::Platform(Parts parts)
    : log_(std::move(parts.log)),
      files_(std::move(parts.files)),
      clock_(std::move(parts.clock)),
      random_(std::move(parts.random)),
      audio_(std::move(parts.audio)),
      ads_(std::move(parts.ads)) {
    if (!log_) log_ = std::make_unique<EarlyLog>();
    if (!files_) files_ = std::make_unique<DataFolder>(std::filesystem::path{});
    if (!clock_) clock_ = std::make_unique<SystemClock>();
    if (!random_) random_ = std::make_unique<SeededRandom>(1);
    if (!audio_) audio_ = std::make_unique<SilentAudio>();
    if (!ads_) ads_ = std::make_unique<StandInAdNetwork>();
    // The store logs (and reads the clock) when it finds a damaged file: bind ourselves
    // for that moment if nobody has bound a platform yet.
    Binding during(*this);
    if (!files_->startupProblem().empty()) log_->writeForPlayer(files_->startupProblem());
    for (const std::string& line : files_->recoveryLines()) log_->write(line);
    settings_ = std::make_unique<SettingsStore>(files_.get());
}

Platform::~Platform() {
    if (settings_) settings_->flush();
    assert(bound != this && "a Platform was destroyed while still bound");
}

Platform& Platform::current() {
    if (!bound) {
        std::fprintf(stderr, "engine: no Platform is bound; make one and hold a Platform::Binding\n");
        std::abort();
    }
    return *bound;
}

bool Platform::hasCurrent() { return bound != nullptr; }

Platform::Binding::Binding(Platform& platform) : previous_(bound) { bound = &platform; }
Platform::Binding::~Binding() { bound = previous_; }

}  // namespace numeria
