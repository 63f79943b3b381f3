/*
 * Wraps the POSIX file calls so that steps which change the disk ask the gate first and report
 * failure as text. Used in the order writeAndSync(), renameOver(), syncFolder(), they replace a
 * file so that its name leads to either the old content or the new. Reading does not pass the
 * gate, nor does the closing of a descriptor on an early return.
 */
#include "engine/DiskSteps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace numeria {
namespace fs = std::filesystem;

// After limit(2), two calls take the count from 2 to 0 and the third finds 0 and closes the gate;
// a later limit() does not reopen it. The exchange keeps two threads from spending the same step,
// and when it fails it reloads `left` for another try. A negative count skips the loop.
bool StepGate::pass() {
    if (closed_.load()) return false;
    int left = left_.load();
    while (left >= 0) {
        if (left == 0) {
            closed_.store(true);
            return false;
        }
        if (left_.compare_exchange_weak(left, left - 1)) break;
    }
    taken_.fetch_add(1);
    return true;
}

namespace disk {
namespace {

std::string lastError() { return std::strerror(errno); }

// Closes a descriptor on every way out of a step sequence.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // The close as a step of its own; false with errno set when it fails.
    bool close() {
        const int fd = fd_;
        // Cleared before the close, even one that fails, so the destructor cannot close the same
        // number again after it may have been reused.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::string describeNonFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a file";
    if (S_ISFIFO(mode)) return "a pipe, not a file";
    if (S_ISSOCK(mode)) return "a socket, not a file";
    return "not a regular file";
}

}  // namespace

// Takes one step each for the open, every write, the flush and the close: four when a single write
// takes all the bytes, three when there are none. The open already empties an existing file, so
// stopping midway leaves it short.
std::string writeAndSync(StepGate& gate, const fs::path& path, std::span<const std::uint8_t> bytes) {
    if (!gate.pass()) return kStopped;
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0) return lastError();
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (!gate.pass()) return kStopped;
        const ssize_t n = ::write(file.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        // A write may take fewer bytes than offered; the loop goes on from there.
        done += static_cast<std::size_t>(n);
    }
    if (!gate.pass()) return kStopped;
    if (::fsync(file.get()) != 0) return lastError();
    if (!gate.pass()) return kStopped;
    if (!file.close()) return lastError();
    return {};
}

std::string renameOver(StepGate& gate, const fs::path& from, const fs::path& to) {
    if (!gate.pass()) return kStopped;
    if (::rename(from.c_str(), to.c_str()) != 0) return lastError();
    return {};
}

std::string remove(StepGate& gate, const fs::path& path) {
    if (!gate.pass()) return kStopped;
    // A file that is already gone counts as removed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return lastError();
    return {};
}

std::string syncFolder(StepGate& gate, const fs::path& folder) {
    if (!gate.pass()) return kStopped;
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return lastError();
    if (!gate.pass()) return kStopped;
    if (::fsync(dir.get()) != 0) return lastError();
    return {};
}

// One read of the file's size (a short read, rare, goes on reading). Opened without
// blocking, so a pipe under that name is refused at once instead of waiting for a writer.
std::optional<Bytes> readWhole(const fs::path& path, std::string& why, struct stat* seen) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) {
        // The open found nothing, yet lstat, which does not follow links, finds the name: the
        // link's target is missing.
        struct stat link {};
        if (errno == ENOENT && ::lstat(path.c_str(), &link) == 0) why = "a link to nothing";
        else why = lastError();
        return std::nullopt;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the very one read
    // below.
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        why = S_ISREG(info.st_mode) ? lastError() : describeNonFile(info.st_mode);
        return std::nullopt;
    }
    if (seen) *seen = info;
    Bytes bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = lastError();
            return std::nullopt;
        }
        if (n == 0) break;  // shorter than it was a moment ago
        done += static_cast<std::size_t>(n);
    }
    // Drops the unread tail. An empty file yields an empty vector, which differs from none.
    bytes.resize(done);
    return bytes;
}

}  // namespace disk
}  // namespace numeria
