// Files: the game's persistent data folder.
//
// Save files and the settings store live here. Every write is atomic: the bytes go to
// a temporary file in the same folder, are flushed to disk, and the temporary file is
// renamed over the old one, so a crash mid-save leaves either the old or the new file
// whole, never half of one.
//
// The folder itself is synced too, so the new names survive a power cut on file systems
// that keep directory entries apart from file data. That happens once at the end of
// each frame that renamed something (the engine calls syncRenames()), not after every
// file: a battle's end rewrites several saves in one frame, and one sync of the folder
// covers them all. Until then a crash of the program loses nothing (the kernel holds
// the renames); only a power cut within that frame could undo them, old files whole.
//
// A folder that cannot be created or written does not stop the game: one clear log
// line says so (and notice() gives the window a line to show) and the writes of this
// run then live in memory only. A folder that exists but refuses writes is still read:
// the saves already in it are played on, and only this run's changes stay in memory.
//
// A name held by something other than a regular file (a folder, a pipe, a link to
// nothing) exists but cannot be read: read() refuses it without blocking and says why,
// so callers treat it as any damaged file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numeria {

using Bytes = std::vector<std::uint8_t>;

class DataFolder {
public:
    // An empty path means memory only from the start (used by tests of that mode).
    explicit DataFolder(std::filesystem::path folder);
    ~DataFolder();  // syncs renames still pending
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return folder_; }
    // Why the folder could not be used, if it could not (logged once the platform is up).
    const std::string& startupProblem() const { return startupProblem_; }
    // What the window shows while the folder cannot be written; empty when it can (or
    // when memory only was asked for).
    const std::string& notice() const { return notice_; }
    // Nothing this run writes reaches the disk (the folder may still be read).
    bool inMemoryOnly() const { return memoryOnly_ || readOnly_; }
    // The folder is read but not written: the saves found in it are played on.
    bool readOnly() const { return readOnly_; }

    // Something is at that name (a file of this run, or anything on disk).
    bool exists(std::string_view name) const;
    // The whole file, read at once; none when missing or not readable, with the reason
    // in `why` when given.
    std::optional<Bytes> read(std::string_view name, std::string* why = nullptr) const;
    // Atomic whole-file write. False (with a log line) when the folder refuses it; the
    // bytes are then kept in memory so this run still sees them.
    bool write(std::string_view name, std::span<const std::uint8_t> bytes);
    bool write(std::string_view name, std::string_view text);
    // Renames a file inside the folder (a damaged file set aside). False when missing.
    bool rename(std::string_view from, std::string_view to);
    bool remove(std::string_view name);

    // Flushes the folder's entries to disk when a write or rename changed them since
    // the last flush; the engine calls it once a frame.
    void syncRenames();
    // How often the folder's entries were flushed to disk after renames.
    int folderSyncs() const { return folderSyncs_; }

private:
    void fallBackToMemory(std::string_view why);
    void syncFolder();

    std::filesystem::path folder_;
    bool memoryOnly_ = false;
    bool readOnly_ = false;
    std::string startupProblem_;
    std::string notice_;
    int folderSyncs_ = 0;
    bool loggedSyncProblem_ = false;
    bool renamedSinceSync_ = false;
    std::map<std::string, Bytes, std::less<>> memory_;
};

// Where the data folder is by default: $XDG_DATA_HOME/numeria, else
// ~/.local/share/numeria, else ./numeria-data.
std::filesystem::path defaultDataFolder();

// Facade over the bound platform's data folder, in the shape game code expects:
// `Files::persistentDataPath() + "/player.ksv"` names a file, and reads and writes take
// the name relative to the folder ("player.ksv").
class Files {
public:
    static std::string persistentDataPath();
    static bool exists(std::string_view name);
    static std::optional<Bytes> read(std::string_view name, std::string* why = nullptr);
    static bool write(std::string_view name, std::span<const std::uint8_t> bytes);
    static bool rename(std::string_view from, std::string_view to);
    static bool keptInMemory();  // nothing written this run reaches the disk
};

}  // namespace numeria
