// KnownFiles: the bytes of the data folder's files as last read, kept while the disk
// shows each file unchanged.
//
// The game loads its save files far more often than it changes them (a screen reads
// the guardians on every visit, a battle the progress at every end). Opening and
// reading a file costs several system calls on the game's thread; asking the disk
// whether the file is still the one read costs one (lstat), so a file read before is
// answered from here when its inode, size and times still match.
//
// A file changed within the clock tick it was read in could keep the same times (file
// times move in coarse ticks), so such a read is not kept: only a file whose times lie
// before the tick of its read is trusted, and any later change to it then shows.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DiskSteps.h"

namespace numeria {

class KnownFiles {
public:
    // The file's bytes from the disk, or from here while unchanged; none, with the
    // reason in `why`, when missing or not readable.
    std::optional<Bytes> read(const std::filesystem::path& folder, std::string_view name, std::string& why);
    void forget(std::string_view name) { known_.erase(std::string(name)); }

private:
    struct Known {
        struct stat seen {};
        Bytes bytes;
    };
    std::map<std::string, Known, std::less<>> known_;
};

}  // namespace numeria
