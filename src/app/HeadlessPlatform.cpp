/*
 * Builds a complete Platform from test doubles and takes it down again in a fixed order. The
 * constructor picks the data folder, makes the parts, hands them to the Platform and binds it; the
 * destructor flushes, unbinds, destroys and then clears up the folder.
 */
#include "app/HeadlessPlatform.h"

#include <stdlib.h>

#include <system_error>

namespace numeria {

std::filesystem::path makeTemporaryFolder(std::string_view prefix) {
    // A TMPDIR naming a missing folder makes the system's temporary folder unknown: no
    // folder then, rather than an exception.
    std::error_code ec;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(ec);
    if (ec) return {};
    std::string pattern = (temporary / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp replaces the six X's in the string's own buffer, so pattern holds the real folder
    // name afterwards.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

HeadlessPlatform::HeadlessPlatform(Options options) {
    if (options.folder) {
        folder_ = *options.folder;
    } else if (!options.memoryOnly) {
        folder_ = makeTemporaryFolder("numeria-test");
        ownsFolder_ = true;
    }
    auto log = std::make_unique<StandardLog>(options.echoLog, options.keptLogLines);
    // The raw pointer is taken before the unique_ptr moves into parts; it and those below stay
    // usable only while platform_ lives.
    log_ = log.get();
    // Bind a bare log first so the folder and settings can report problems.
    Platform::Parts parts;
    auto clock = std::make_unique<ManualClock>(options.start);
    clock_ = clock.get();
    auto random = std::make_unique<ScriptedRandom>(options.seed);
    random_ = random.get();
    auto audio = std::make_unique<SilentAudio>();
    audio_ = audio.get();
    auto ads = std::make_unique<StandInAdNetwork>();
    ads_ = ads.get();
    parts.log = std::move(log);
    parts.clock = std::move(clock);
    parts.random = std::move(random);
    parts.audio = std::move(audio);
    parts.ads = std::move(ads);
    parts.files = std::make_unique<DataFolder>(folder_);
    platform_ = std::make_unique<Platform>(std::move(parts));
    binding_.emplace(*platform_);
}

HeadlessPlatform::~HeadlessPlatform() {
    platform_->settings().flush();
    // The binding refers to the platform, so it goes first. The folder is removed last, once the
    // platform using it is gone.
    binding_.reset();
    platform_.reset();
    if (ownsFolder_ && !folder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
}

bool HeadlessPlatform::logged(std::string_view fragment) const {
    for (const auto& line : log_->lines())
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace numeria
