/*
 * Answers repeated file reads from memory as long as a fresh lstat matches the one stored with the
 * bytes. A mismatch or a failed lstat drops the entry and reads the disk again.
 */
#include "engine/KnownFiles.h"

#include <time.h>

namespace numeria {
namespace {

bool before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool same(const struct stat& a, const struct stat& b) {
    // The change time also moves when a file's modification time is set back by hand, so it is
    // compared too.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mode == b.st_mode &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

}  // namespace

std::optional<Bytes> KnownFiles::read(const std::filesystem::path& folder, std::string_view name, std::string& why) {
    const std::filesystem::path path = folder / name;
    const auto it = known_.find(name);
    if (it != known_.end()) {
        struct stat now {};
        if (::lstat(path.c_str(), &now) == 0 && same(now, it->second.seen)) return it->second.bytes;
        known_.erase(it);
    }
    // The tick the file times of any later change start from (they are taken from the
    // same coarse clock).
    timespec tick{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &tick);
    struct stat seen {};
    std::optional<Bytes> bytes = disk::readWhole(path, why, &seen);
    // Strictly before: a file stamped with the very tick taken above is returned but not kept.
    if (bytes && before(seen.st_mtim, tick) && before(seen.st_ctim, tick))
        known_.insert_or_assign(std::string(name), Known{seen, *bytes});
    return bytes;
}

}  // namespace numeria
