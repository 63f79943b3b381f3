/*
 * Commits sets of file changes to a folder, either directly through commitUnit or through a queue
 * served by one thread. hand adds units under mutex_; run takes the whole queue, merges it and
 * calls commitUnit with the mutex released, then passes the result to report_. recoverFolder deals
 * with what an interrupted commit left behind, and since it deletes temporary files it must not
 * run while a commit is under way in the same folder.
 */
#include "engine/SaveWriter.h"

#include <map>
#include <system_error>

namespace numeria {
namespace fs = std::filesystem;

namespace {

fs::path temporaryFor(const fs::path& folder, const std::string& name) {
    return folder / (name + std::string(journal::kTemporarySuffix));
}

// NAME.tmp written and flushed, then renamed over NAME.
std::string putInPlace(StepGate& gate, const fs::path& folder, const FileChange& change) {
    const fs::path temporary = temporaryFor(folder, change.name);
    std::string why = disk::writeAndSync(gate, temporary, change.bytes);
    if (why.empty()) why = disk::renameOver(gate, temporary, folder / change.name);
    // A stop leaves the temporary file for recoverFolder to sweep up. After other failures it is
    // removed here, and an error in that removal does not replace the first problem.
    if (!why.empty() && why != disk::kStopped) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
    }
    return why;
}

std::vector<std::string> namesOf(const std::vector<FileChange>& changes) {
    std::vector<std::string> names;
    for (const FileChange& c : changes) names.push_back(c.name);
    return names;
}

}  // namespace

CommitReport commitUnit(StepGate& gate, const fs::path& folder, std::vector<FileChange> changes) {
    CommitReport report;
    report.names = namesOf(changes);
    auto syncFolder = [&]() {
        std::string why = disk::syncFolder(gate, folder);
        // Only successful flushes count: a full commit of one file reports 1, one of several files
        // reports 2.
        if (why.empty()) ++report.folderSyncs;
        return why;
    };
    if (changes.size() == 1) {
        report.problem = putInPlace(gate, folder, changes.front());
        // A folder that cannot be flushed still holds the file; only a power cut could
        // undo the rename, so this is no reason to keep the file in memory.
        if (report.problem.empty()) (void)syncFolder();
        return report;
    }

    const fs::path journalPath = folder / journal::kFileName;
    report.problem = disk::writeAndSync(gate, journalPath, journal::encode(changes));
    // The journal's own folder entry must be durable before a file is replaced, or a power cut
    // could keep some renames and lose the journal that completes them.
    if (report.problem.empty()) report.problem = syncFolder();
    if (!report.problem.empty()) {
        if (report.problem != disk::kStopped) {
            std::error_code ignored;
            fs::remove(journalPath, ignored);  // never left half written for the next start
        }
        return report;
    }
    report.pastCommitPoint = true;
    for (const FileChange& change : changes) {
        report.problem = putInPlace(gate, folder, change);
        if (!report.problem.empty()) return report;  // the journal stays: the next start finishes it
    }
    // The renames must be durable before the journal goes; otherwise a power cut could keep its
    // removal and lose a rename.
    report.problem = syncFolder();
    if (report.problem.empty()) report.problem = disk::remove(gate, journalPath);
    return report;
}

std::vector<std::string> recoverFolder(StepGate& gate, const fs::path& folder) {
    std::vector<std::string> lines;
    const fs::path journalPath = folder / journal::kFileName;
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link that points nowhere still counts as a
    // journal to deal with.
    if (fs::exists(fs::symlink_status(journalPath, ec))) {
        std::string why;
        const auto bytes = disk::readWhole(journalPath, why);
        const auto changes = bytes ? journal::decode(*bytes) : std::nullopt;
        if (changes) {
            std::string problem;
            for (const FileChange& change : *changes) {
                problem = putInPlace(gate, folder, change);
                // Files already replaced stay replaced; with the journal kept, the next start goes
                // through the whole list again.
                if (!problem.empty()) break;
            }
            if (problem.empty()) problem = disk::syncFolder(gate, folder);
            if (problem.empty()) {
                (void)disk::remove(gate, journalPath);
                lines.push_back("FILES: finished a save that a crash had cut short (" +
                                std::to_string(changes->size()) + " files)");
            } else {
                lines.push_back("FILES: a save that a crash had cut short could not be finished (" + problem +
                                "); its journal is kept for the next start");
            }
        } else {
            (void)disk::remove(gate, journalPath);
            lines.push_back("FILES: dropped an unfinished save that a crash had cut short; the saves stand as before it");
        }
    }

    int removed = 0;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The sweep comes after the replay, which writes temporary files of its own. A folder
        // whose name has the suffix is left alone.
        if (!name.ends_with(journal::kTemporarySuffix) || !entry.is_regular_file(ec)) continue;
        if (disk::remove(gate, entry.path()).empty()) ++removed;
    }
    if (removed > 0)
        lines.push_back("FILES: removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
                        " left by an interrupted save");
    return lines;
}

// The gate is held by reference and must outlive the writer, whose destructor may still commit
// through it.
SaveWriter::SaveWriter(fs::path folder, StepGate& gate, Report report)
    : folder_(std::move(folder)), gate_(gate), report_(std::move(report)), thread_([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    {
        // Setting the flag under the mutex keeps run from missing it between testing its condition
        // and going to sleep.
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

// Ids should rise from call to call, because a merged commit reports only the id of the unit
// handed over last.
void SaveWriter::hand(std::uint64_t unit, std::vector<FileChange> changes) {
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(Unit{unit, std::move(changes)});
    }
    wake_.notify_one();
}

void SaveWriter::waitUntilSettled() {
    std::unique_lock lock(mutex_);
    // With an empty queue hurry_ must stay false: nothing would clear it until the next unit,
    // whose gathering it would then cut short.
    if (!waiting_.empty()) {
        hurry_ = true;  // no gathering: someone waits for these
        wake_.notify_one();
    }
    // The queue is emptied before the disk work begins, so busy_ covers that stretch. Units other
    // threads add meanwhile prolong the wait.
    settled_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

void SaveWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // ending, and nothing left to commit
        // The wait releases the mutex, so hand can keep adding. Its notifications do not extend
        // the deadline: with units at 0, 20 and 45 ms, all three are taken at about 50 ms.
        wake_.wait_for(lock, kGatherFor, [this] { return ending_ || hurry_; });
        hurry_ = false;
        // Everything waiting becomes one commit: the later content of a file wins.
        std::map<std::string, Bytes> merged;
        std::uint64_t last = 0;
        for (Unit& unit : waiting_) {
            // If unit 7 holds a and b and unit 8 holds a again, the commit has a from 8, b from 7
            // and last = 8. The map also ensures that no name occurs twice in a commit.
            for (FileChange& change : unit.changes) merged[change.name] = std::move(change.bytes);
            last = unit.id;
        }
        waiting_.clear();
        busy_ = true;
        // Neither the disk work nor report_ holds the mutex, so report_ may call hand. It must not
        // call waitUntilSettled, which would wait for a busy_ that is cleared only after report_
        // returns.
        lock.unlock();

        std::vector<FileChange> changes;
        changes.reserve(merged.size());
        for (auto& [name, bytes] : merged) changes.push_back(FileChange{name, std::move(bytes)});
        CommitReport report = commitUnit(gate_, folder_, std::move(changes));
        report.lastUnit = last;
        report_(report);

        lock.lock();
        busy_ = false;
        // If units arrived during the commit, waiters sleep on and a later pass wakes them.
        if (waiting_.empty()) settled_.notify_all();
    }
}

}  // namespace numeria
