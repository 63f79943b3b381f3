#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

// What stands at a name that is not a regular file, for the log.
std::string describeNonFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a file";
    if (S_ISFIFO(mode)) return "a pipe, not a file";
    if (S_ISSOCK(mode)) return "a socket, not a file";
    return "not a regular file";
}

// The whole of a regular file, in one read of its size (a short read, rare, goes on
// reading). The file is opened without blocking, so a pipe under that name is refused
// at once instead of waiting for a writer.
std::optional<Bytes> readWhole(const fs::path& path, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        struct stat link {};
        if (errno == ENOENT && ::lstat(path.c_str(), &link) == 0) why = "a link to nothing";
        else why = std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = S_ISREG(info.st_mode) ? std::strerror(errno) : describeNonFile(info.st_mode);
        ::close(fd);
        return std::nullopt;
    }
    Bytes bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;  // shorter than it was a moment ago
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

bool canList(const fs::path& folder) { return ::access(folder.c_str(), R_OK | X_OK) == 0; }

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
    std::error_code ec;
    if (fs::is_directory(folder_, ec) && canList(folder_)) {
        // The saves in it are still the player's: read them, keep changes in memory.
        readOnly_ = true;
        startupProblem_ = "FILES: data folder " + folder_.string() + " cannot be written (" + std::string(why) +
                          "); the saves in it are read, and this run's changes live in memory only";
    } else {
        memoryOnly_ = true;
        startupProblem_ = "FILES: data folder " + folder_.string() + " cannot be written (" + std::string(why) +
                          "); settings and saves live in memory only for this run";
    }
    notice_ = "The data folder cannot be written: this run's progress is not saved";
}

bool DataFolder::exists(std::string_view name) const {
    if (memory_.contains(name)) return true;
    if (memoryOnly_) return false;
    struct stat info {};
    return ::lstat((folder_ / name).c_str(), &info) == 0;
}

std::optional<Bytes> DataFolder::read(std::string_view name, std::string* why) const {
    if (const auto it = memory_.find(name); it != memory_.end()) return it->second;
    if (memoryOnly_) {
        if (why) *why = "not stored";
        return std::nullopt;
    }
    std::string problem;
    std::optional<Bytes> bytes = readWhole(folder_ / name, problem);
    if (!bytes && why) *why = problem;
    return bytes;
}

DataFolder::~DataFolder() { syncRenames(); }

void DataFolder::syncRenames() {
    if (!renamedSinceSync_) return;
    renamedSinceSync_ = false;
    syncFolder();
}

void DataFolder::syncFolder() {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    const std::string why = synced ? std::string() : std::strerror(errno);
    if (fd >= 0) ::close(fd);
    if (synced) {
        ++folderSyncs_;
    } else if (!loggedSyncProblem_) {
        loggedSyncProblem_ = true;
        Log::line("FILES: data folder " + folder_.string() + " cannot be synced (" + why +
                  "); a crash right after a save may undo its last rename");
    }
}

bool DataFolder::write(std::string_view name, std::span<const std::uint8_t> bytes) {
    if (memoryOnly_ || readOnly_) {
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
        Log::player("FILES: [" + std::string(name) + "] could not be written (" + why +
                  "); kept in memory for this run");
        // Later reads of this run see what the game meant to store; a file already on
        // disk stays as it was, whole.
        memory_[std::string(name)] = Bytes(bytes.begin(), bytes.end());
        return false;
    }
    memory_.erase(std::string(name));
    renamedSinceSync_ = true;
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
    if (memoryOnly_ || readOnly_) return false;
    std::error_code ec;
    fs::rename(folder_ / from, folder_ / to, ec);
    if (ec) return false;
    renamedSinceSync_ = true;
    return true;
}

bool DataFolder::remove(std::string_view name) {
    const bool inMemory = memory_.erase(std::string(name)) > 0;
    if (memoryOnly_ || readOnly_) return inMemory;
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
std::optional<Bytes> Files::read(std::string_view name, std::string* why) {
    return Platform::current().files().read(name, why);
}
bool Files::write(std::string_view name, std::span<const std::uint8_t> bytes) {
    return Platform::current().files().write(name, bytes);
}
bool Files::rename(std::string_view from, std::string_view to) {
    return Platform::current().files().rename(from, to);
}

bool Files::keptInMemory() { return Platform::current().files().inMemoryOnly(); }

}  // namespace numeria
