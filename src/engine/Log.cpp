/*
 * Sends each log line to up to three places: a bounded list in memory, stderr and a file. The Log
 * facade picks the bound platform's sink, or plain stderr when none is bound, and both write
 * methods of StandardLog end in keep with their own echo rule.
 */
#include "engine/Log.h"

#include <cstdio>
#include <fstream>

#include "engine/Platform.h"

namespace numeria {

StandardLog::StandardLog(LogEcho echo, std::size_t keptLines) : echo_(echo), kept_(keptLines) {}

void StandardLog::setFile(const std::string& path) { filePath_ = path; }

void StandardLog::write(std::string_view line) { keep(line, echo_ == LogEcho::All); }

void StandardLog::writeForPlayer(std::string_view line) { keep(line, echo_ != LogEcho::None); }

void StandardLog::keep(std::string_view line, bool echo) {
    if (kept_ > 0) {
        // Drops the oldest line first, so the list never exceeds kept_; a limit of 0 stores
        // nothing.
        if (lines_.size() >= kept_) lines_.pop_front();
        lines_.emplace_back(line);
    }
    if (echo) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    if (!filePath_.empty()) {
        // Opened and closed for each line, so a written line does not linger in a stream buffer.
        std::ofstream out(filePath_, std::ios::app);
        if (out) out << line << '\n';
    }
}

void Log::player(std::string_view text) {
    if (!Platform::hasCurrent()) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        return;
    }
    Platform::current().log().writeForPlayer(text);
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
