#include "engine/Log.h"

#include <cstdio>
#include <fstream>

#include "engine/Platform.h"

namespace numeria {

StandardLog::StandardLog(bool echoToStderr, std::size_t keptLines) : echo_(echoToStderr), kept_(keptLines) {}

void StandardLog::setFile(const std::string& path) { filePath_ = path; }

void StandardLog::write(std::string_view line) {
    if (kept_ > 0) {
        if (lines_.size() >= kept_) lines_.pop_front();
        lines_.emplace_back(line);
    }
    if (echo_) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    if (!filePath_.empty()) {
        std::ofstream out(filePath_, std::ios::app);
        if (out) out << line << '\n';
    }
}

void Log::line(std::string_view text) {
    // Before a platform exists (while one is being made) lines still reach stderr.
    if (!Platform::hasCurrent()) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        return;
    }
    Platform::current().log().write(text);
}

}  // namespace numeria
