#include "engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/Log.h"
#include "engine/Platform.h"

namespace numeria {
namespace fs = std::filesystem;

namespace {

// Writes all bytes to a new file and flushes them to the disk. Returns an error text,
// empty on success.
std::string writeAndSync(const fs::path& path, std::span<const std::uint8_t> bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string why = std::strerror(errno);
            ::close(fd);
            return why;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const std::string why = std::strerror(errno);
        ::close(fd);
        return why;
    }
    if (::close(fd) != 0) return std::strerror(errno);
    return {};
}

}  // namespace

DataFolder::DataFolder(fs::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) {
        memoryOnly_ = true;
        return;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec || !fs::is_directory(folder_)) {
        fallBackToMemory(ec ? ec.message() : "not a folder");
        return;
    }
    // Probe that the folder takes writes now rather than at the first save.
    const fs::path probe = folder_ / ".write-test";
    if (const std::string why = writeAndSync(probe, {}); !why.empty()) {
        fallBackToMemory(why);
        return;
    }
    fs::remove(probe, ec);
}

void DataFolder::fallBackToMemory(std::string_view why) {
    memoryOnly_ = true;
    startupProblem_ = "FILES: data folder " + folder_.string() + " cannot be written (" + std::string(why) +
                      "); settings and saves live in memory only for this run";
}

bool DataFolder::exists(std::string_view name) const {
    if (memory_.contains(name)) return true;
    if (memoryOnly_) return false;
    std::error_code ec;
    return fs::is_regular_file(folder_ / name, ec);
}

std::optional<Bytes> DataFolder::read(std::string_view name) const {
    if (const auto it = memory_.find(name); it != memory_.end()) return it->second;
    if (memoryOnly_) return std::nullopt;
    std::ifstream in(folder_ / name, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool DataFolder::write(std::string_view name, std::span<const std::uint8_t> bytes) {
    if (memoryOnly_) {
        memory_[std::string(name)] = Bytes(bytes.begin(), bytes.end());
        return true;
    }
    const fs::path target = folder_ / name;
    const fs::path temporary = folder_ / (std::string(name) + ".tmp");
    std::string why = writeAndSync(temporary, bytes);
    if (why.empty()) {
        std::error_code ec;
        fs::rename(temporary, target, ec);
        if (ec) why = ec.message();
    }
    if (!why.empty()) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        Log::line("FILES: [" + std::string(name) + "] could not be written (" + why +
                  "); kept in memory for this run");
        // Later reads of this run see what the game meant to store; a file already on
        // disk stays as it was, whole.
        memory_[std::string(name)] = Bytes(bytes.begin(), bytes.end());
        return false;
    }
    memory_.erase(std::string(name));
    return true;
}

bool DataFolder::write(std::string_view name, std::string_view text) {
    return write(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool DataFolder::rename(std::string_view from, std::string_view to) {
    if (const auto it = memory_.find(from); it != memory_.end()) {
        memory_[std::string(to)] = std::move(it->second);
        memory_.erase(it);
        return true;
    }
    if (memoryOnly_) return false;
    std::error_code ec;
    fs::rename(folder_ / from, folder_ / to, ec);
    return !ec;
}

bool DataFolder::remove(std::string_view name) {
    const bool inMemory = memory_.erase(std::string(name)) > 0;
    if (memoryOnly_) return inMemory;
    std::error_code ec;
    return fs::remove(folder_ / name, ec) || inMemory;
}

fs::path defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "numeria";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "numeria";
    return fs::path("numeria-data");
}

std::string Files::persistentDataPath() { return Platform::current().files().path().string(); }
bool Files::exists(std::string_view name) { return Platform::current().files().exists(name); }
std::optional<Bytes> Files::read(std::string_view name) { return Platform::current().files().read(name); }
bool Files::write(std::string_view name, std::span<const std::uint8_t> bytes) {
    return Platform::current().files().write(name, bytes);
}
bool Files::rename(std::string_view from, std::string_view to) {
    return Platform::current().files().rename(from, to);
}

}  // namespace numeria
