/*
 * Carries a written file from the game's thread to the disk through three maps. write() puts the
 * bytes in frame_; endFrame() turns frame_ into one numbered unit, keeps a copy in handed_ and
 * gives the unit to the writer; settle(), on the writer's thread, then drops that copy or moves it
 * to memory_ if the disk refused it. Reads look through these maps before the disk, so a change is
 * visible at each stage. What both threads touch is guarded by mutex_, and log lines from settle()
 * wait in toLog_ until the game's thread prints them.
 */
#include "engine/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SaveWriter.h"

namespace numeria {
namespace fs = std::filesystem;

namespace {

// Listing a folder takes read permission, and opening the entries in it takes execute permission,
// so both are asked for.
bool canList(const fs::path& folder) { return ::access(folder.c_str(), R_OK | X_OK) == 0; }

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

namespace {
// Stamps are drawn from one count for every folder of the process, so that no two
// folders' stamps meet.
std::atomic<std::uint64_t> stampCount{0};
}  // namespace

// The count is raised before it is used, so the first folder of a process gets stamp 1 and its
// first change 2; a second folder starts from whatever comes next.
DataFolder::DataFolder(fs::path folder) : folder_(std::move(folder)), firstStamp_(++stampCount) {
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
    // The probe has a gate of its own, so it uses up none of the steps counted by gate_.
    StepGate unlimited;
    if (const std::string why = disk::writeAndSync(unlimited, probe, {}); !why.empty()) {
        fallBackToMemory(why);
        return;
    }
    fs::remove(probe, ec);
    // Recovery comes after the probe because it changes the folder, which has to accept writes by
    // then.
    recoveryLines_ = recoverFolder(gate_, folder_);
}

void DataFolder::fallBackToMemory(std::string_view why) {
    std::error_code ec;
    if (fs::is_directory(folder_, ec) && canList(folder_)) {
        // The saves in it are still the player's: read them, keep changes in memory.
        readOnly_ = true;
        startupProblem_ = "FILES: data folder " + folder_.string() + " cannot be written (" + std::string(why) +
                          "); the saves in it are read, and this run's changes live in memory only";
        // A crash's complete journal cannot be put in place here, but it is the latest
        // state of the saves: play on from it.
        std::string unread;
        if (const auto bytes = disk::readWhole(folder_ / journal::kFileName, unread)) {
            if (const auto changes = journal::decode(*bytes)) {
                // changedInThisRun() looks in memory_ before the disk is read, so the journal's
                // bytes hide the older files of the same names.
                for (const FileChange& change : *changes) memory_[change.name] = change.bytes;
                recoveryLines_.push_back("FILES: a save that a crash had cut short is played on from its journal");
            }
        }
    } else {
        memoryOnly_ = true;
        startupProblem_ = "FILES: data folder " + folder_.string() + " cannot be written (" + std::string(why) +
                          "); settings and saves live in memory only for this run";
    }
    notice_ = "The data folder cannot be written: this run's progress is not saved";
}

// The order matters: endFrame() hands over what frame_ still holds, ending the writer can add
// lines to toLog_ through settle(), and only then is everything there to be logged.
DataFolder::~DataFolder() {
    endFrame();
    writer_.reset();  // commits what is still waiting
    logWhatHappened();
}

std::string DataFolder::notice() const {
    std::lock_guard lock(mutex_);
    if (diskGivenUp_ && notice_.empty()) return "The saves cannot be written: this run's progress is not saved";
    return notice_;
}

int DataFolder::folderSyncs() const {
    std::lock_guard lock(mutex_);
    return folderSyncs_;
}

// A name can be in two maps at once: if its unit 4 failed while unit 5 still waits, memory_ has
// the bytes of 4 and handed_ those of 5, so handed_ is asked first. One lock covers both lookups,
// so settle() cannot move the name between them unseen.
std::optional<Bytes> DataFolder::changedInThisRun(std::string_view name) const {
    if (const auto it = frame_.find(name); it != frame_.end()) return it->second;
    std::lock_guard lock(mutex_);
    if (const auto it = handed_.find(name); it != handed_.end()) return it->second.bytes;
    if (const auto it = memory_.find(name); it != memory_.end()) return it->second;
    return std::nullopt;
}

bool DataFolder::exists(std::string_view name) const {
    if (changedInThisRun(name)) return true;
    if (memoryOnly_) return false;
    struct stat info {};
    // lstat() does not follow links, so a link to nothing still counts as existing.
    return ::lstat((folder_ / name).c_str(), &info) == 0;
}

int DataFolder::readsOf(std::string_view name) const {
    const auto it = reads_.find(name);
    return it == reads_.end() ? 0 : it->second;
}

std::uint64_t DataFolder::stampOf(std::string_view name) const {
    const auto it = stamps_.find(name);
    return it == stamps_.end() ? firstStamp_ : it->second;
}

void DataFolder::stampChange(std::string_view name) { stamps_[std::string(name)] = ++stampCount; }

std::optional<Bytes> DataFolder::read(std::string_view name, std::string* why) const {
    // Counted before the lookup, so reads answered from memory and failed reads count too.
    ++reads_[std::string(name)];
    if (auto bytes = changedInThisRun(name)) return bytes;
    if (memoryOnly_) {
        if (why) *why = "not stored";
        return std::nullopt;
    }
    std::string problem;
    std::optional<Bytes> bytes = known_.read(folder_, name, problem);
    if (!bytes && why) *why = problem;
    return bytes;
}

// True does not always mean stored on disk: inside a frame the bytes are only queued, and in the
// memory modes they go straight to memory_. A second write of a name in one frame replaces the
// first.
bool DataFolder::write(std::string_view name, std::span<const std::uint8_t> bytes) {
    stampChange(name);
    {
        std::lock_guard lock(mutex_);
        if (memoryOnly_ || readOnly_ || diskGivenUp_) {
            memory_[std::string(name)] = Bytes(bytes.begin(), bytes.end());
            return true;
        }
    }
    frame_[std::string(name)] = Bytes(bytes.begin(), bytes.end());
    if (inFrame_) return true;
    endFrame();
    waitForCommits();
    // Once the commits have settled, the name is in memory_ only if the disk refused it; a
    // successful commit erases an older refused copy.
    return !stillToWrite(name);
}

bool DataFolder::write(std::string_view name, std::string_view text) {
    return write(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool DataFolder::stillToWrite(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return memory_.contains(name);
}

void DataFolder::endFrame() {
    inFrame_ = false;
    logWhatHappened();
    if (frame_.empty()) return;
    std::vector<FileChange> changes;
    const std::uint64_t unit = ++lastUnit_;
    {
        std::lock_guard lock(mutex_);
        for (auto& [name, bytes] : frame_) {
            // The copy goes in before the next line moves the bytes away, and before hand(), so
            // reads find no gap and settle() finds the entry.
            handed_.insert_or_assign(name, Handed{unit, bytes});
            changes.push_back(FileChange{name, std::move(bytes)});
        }
    }
    frame_.clear();
    if (!writer_) writer_ = std::make_unique<SaveWriter>(folder_, gate_, [this](const CommitReport& r) { settle(r); });
    writer_->hand(unit, std::move(changes));
}

void DataFolder::settle(const CommitReport& report) {
    std::lock_guard lock(mutex_);
    folderSyncs_ += report.folderSyncs;
    const bool stored = report.problem.empty();
    for (const std::string& name : report.names) {
        const auto it = handed_.find(name);
        // Say a file was written in units 3 and 4, and the report ends at 3: handed_ already holds
        // unit 4, so the entry stays for the later report.
        if (it == handed_.end() || it->second.unit > report.lastUnit) continue;  // a later unit has it
        if (stored) memory_.erase(name);
        else memory_[name] = std::move(it->second.bytes);
        handed_.erase(it);
    }
    if (stored || gate_.closed()) return;  // a closed gate is a simulated kill: nothing to say
    if (report.pastCommitPoint) {
        // The journal is whole on disk and the next start finishes it; what this run
        // does from now on could not join it in order, so it stays in memory.
        diskGivenUp_ = true;
        toLog_.push_back("FILES: [" + joined(report.names) + "] could not be put in place (" + report.problem +
                         "); the next start finishes this save from its journal, and this run's later changes "
                         "live in memory only");
    } else {
        // diskGivenUp_ stays false here, so later writes try the disk again.
        toLog_.push_back("FILES: [" + joined(report.names) + "] could not be written (" + report.problem +
                         "); kept in memory for this run");
    }
}

// Must be called without mutex_ held, since settle() needs it before the writer can finish.
void DataFolder::waitForCommits() {
    if (writer_) writer_->waitUntilSettled();
    logWhatHappened();
}

void DataFolder::logWhatHappened() {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(mutex_);
        // Swapped out under the lock and printed after it, so slow logging does not hold up
        // settle().
        lines.swap(toLog_);
    }
    for (const std::string& line : lines) {
        if (Platform::hasCurrent()) Log::player(line);
        else std::fprintf(stderr, "%s\n", line.c_str());
    }
}

bool DataFolder::rename(std::string_view from, std::string_view to) {
    // Waiting empties handed_, so no unit still under way can bring the old name back after the
    // rename.
    waitForCommits();
    stampChange(from);
    stampChange(to);
    const std::string target(to);
    known_.forget(from);
    known_.forget(to);
    bool moved = false;
    if (auto it = frame_.find(from); it != frame_.end()) {
        frame_[target] = std::move(it->second);
        frame_.erase(it);
        moved = true;
    }
    {
        std::lock_guard lock(mutex_);
        if (auto it = memory_.find(from); it != memory_.end()) {
            memory_[target] = std::move(it->second);
            memory_.erase(it);
            return true;
        }
    }
    if (memoryOnly_ || readOnly_) return moved;
    std::error_code ec;
    fs::rename(folder_ / from, folder_ / to, ec);
    // A file first written in this frame is not on disk yet, so the disk rename fails while the
    // move inside frame_ still counts.
    if (ec) return moved;
    StepGate unlimited;
    if (disk::syncFolder(unlimited, folder_).empty()) {
        std::lock_guard lock(mutex_);
        ++folderSyncs_;
    }
    return true;
}

// The name has to leave frame_, memory_ and the disk, as a copy left in one of them would still be
// found by read(). True means at least one of them had it.
bool DataFolder::remove(std::string_view name) {
    waitForCommits();
    known_.forget(name);
    stampChange(name);
    bool inMemory = frame_.erase(std::string(name)) > 0;
    {
        std::lock_guard lock(mutex_);
        // erase() stands left of the || so that it runs even when frame_ already held the name.
        inMemory = memory_.erase(std::string(name)) > 0 || inMemory;
    }
    if (memoryOnly_ || readOnly_) return inMemory;
    std::error_code ec;
    return fs::remove(folder_ / name, ec) || inMemory;
}

// A variable that is set but empty counts as unset; the last choice is relative to the working
// directory.
fs::path defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "numeria";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "numeria";
    return fs::path("numeria-data");
}

// These calls need a bound platform; Engine::step() binds one for the length of a frame.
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

// Decided when the folder is opened: a commit that fails later changes notice(), not this answer.
bool Files::keptInMemory() { return Platform::current().files().inMemoryOnly(); }
int Files::readsOf(std::string_view name) { return Platform::current().files().readsOf(name); }
std::uint64_t Files::stampOf(std::string_view name) { return Platform::current().files().stampOf(name); }

}  // namespace numeria
