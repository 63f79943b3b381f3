// Files: the game's persistent data folder.
//
// Save files and the settings store live here. Everything one frame changes reaches
// the disk as one unit: after a crash at any instant, a restart finds the folder as it
// was before that frame or as it was after it, never a mix (a battle's end pays into
// three files; half of it paid, or paid twice, must not happen). The engine opens a
// frame with beginFrame() and hands its unit over with endFrame(); a thread of the
// folder's own commits the units in order (SaveWriter.h), so no frame waits for the
// disk. Reads of this run see every change at once, committed or not. A write outside
// any frame (a test setting up files, the settings of a closing program) is committed
// before it returns.
//
// At start, a complete journal left by a crash is put in place again, an incomplete one
// dropped, and temporary files of interrupted writes removed, each with a log line.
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
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DiskSteps.h"
#include "engine/KnownFiles.h"

namespace numeria {

class SaveWriter;
struct CommitReport;

class DataFolder {
public:
    // An empty path means memory only from the start (used by tests of that mode).
    explicit DataFolder(std::filesystem::path folder);
    ~DataFolder();  // commits what is still waiting
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return folder_; }
    // Why the folder could not be used, if it could not (logged once the platform is up).
    const std::string& startupProblem() const { return startupProblem_; }
    // What the start found of an earlier crash, for the log.
    const std::vector<std::string>& recoveryLines() const { return recoveryLines_; }
    // What the window shows while the folder cannot be written; empty when it can (or
    // when memory only was asked for).
    std::string notice() const;
    // Nothing this run writes reaches the disk (the folder may still be read).
    bool inMemoryOnly() const { return memoryOnly_ || readOnly_; }
    // The folder is read but not written: the saves found in it are played on.
    bool readOnly() const { return readOnly_; }

    // Something is at that name (a file of this run, or anything on disk).
    bool exists(std::string_view name) const;
    // The whole file, read at once; none when missing or not readable, with the reason
    // in `why` when given.
    std::optional<Bytes> read(std::string_view name, std::string* why = nullptr) const;
    // A whole-file write, part of the frame's unit. Outside a frame it is committed at
    // once, and false (with a log line) when the folder refused it; the bytes are then
    // kept in memory so this run still sees them.
    bool write(std::string_view name, std::span<const std::uint8_t> bytes);
    bool write(std::string_view name, std::string_view text);
    // Renames a file inside the folder (a damaged file set aside). False when missing.
    // Rare, so it waits for the units before it and reaches the disk at once.
    bool rename(std::string_view from, std::string_view to);
    bool remove(std::string_view name);

    // How often this run read a file (tests count a screen's reads with it).
    int readsOf(std::string_view name) const;
    // A stamp of a file's content as this run knows it, new with every change (a write,
    // a rename to or from it, a removal) and unlike any stamp of another folder: a
    // reader that keeps a decoded copy reads again only when the stamp moved.
    std::uint64_t stampOf(std::string_view name) const;

    // The engine's frame: the writes between these two are one unit.
    void beginFrame() { inFrame_ = true; }
    void endFrame();
    // Returns once every unit handed over is on disk (or failed, with its log line).
    void waitForCommits();
    // How often the folder's entries were flushed to disk after renames.
    int folderSyncs() const;

    // Tests: lets `steps` more file-system calls through, then none, as if the program
    // were killed right there (see DiskSteps.h).
    void cutAfterSteps(int steps) { gate_.limit(steps); }
    int stepsTaken() const { return gate_.taken(); }

private:
    void fallBackToMemory(std::string_view why);
    void settle(const CommitReport& report);  // on the writer's thread
    void logWhatHappened();
    bool stillToWrite(std::string_view name) const;
    std::optional<Bytes> changedInThisRun(std::string_view name) const;
    void stampChange(std::string_view name);

    std::filesystem::path folder_;
    bool memoryOnly_ = false;
    bool readOnly_ = false;
    std::string startupProblem_;
    std::string notice_;
    std::vector<std::string> recoveryLines_;
    StepGate gate_;

    // The game's thread only.
    mutable KnownFiles known_;  // files read from the disk, while unchanged there

    // The frame being played (the game's thread only).
    bool inFrame_ = false;
    std::map<std::string, Bytes, std::less<>> frame_;
    std::uint64_t lastUnit_ = 0;
    // Reads and change stamps (the game's thread only).
    mutable std::map<std::string, int, std::less<>> reads_;
    std::map<std::string, std::uint64_t, std::less<>> stamps_;
    std::uint64_t firstStamp_ = 0;  // the stamp of a file this run has not changed

    // Shared with the writer's thread.
    mutable std::mutex mutex_;
    struct Handed {
        std::uint64_t unit;
        Bytes bytes;
    };
    std::map<std::string, Handed, std::less<>> handed_;  // handed over, not yet on disk
    std::map<std::string, Bytes, std::less<>> memory_;   // what the disk refused, or memory only
    std::vector<std::string> toLog_;
    bool diskGivenUp_ = false;  // a commit failed past its journal: the disk stands as of then
    int folderSyncs_ = 0;

    std::unique_ptr<SaveWriter> writer_;  // started with the first unit; last, so it ends first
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
    static int readsOf(std::string_view name);
    static std::uint64_t stampOf(std::string_view name);
};

}  // namespace numeria
