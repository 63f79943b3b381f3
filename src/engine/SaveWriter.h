// SaveWriter: puts the frames' changes on disk, in order, on a thread of its own.
//
// A frame hands its unit (every file it changed) over and goes on at once: no frame
// waits for the disk. Units are committed in the order they were handed over; when the
// disk is slower than the frames, the units waiting are merged and committed as one
// (the later content of a file wins), which still lands on a frame's boundary.
//
// One commit of several files (see SaveJournal.h for why):
//   1. the journal holding them all is written and flushed, then the folder is flushed:
//      from here the unit survives a crash or a power cut;
//   2. each file is written to NAME.tmp, flushed and renamed over NAME;
//   3. the folder is flushed again, then the journal removed.
// A unit of one file skips the journal: its rename is already all or nothing.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/DiskSteps.h"
#include "engine/SaveJournal.h"

namespace numeria {

struct CommitReport {
    std::uint64_t lastUnit = 0;       // every unit up to this one is settled
    std::vector<std::string> names;  // the files of the commit
    std::string problem;             // empty when it is on disk
    bool pastCommitPoint = false;    // the journal was durable when it failed
    int folderSyncs = 0;
};

// Commits one unit now, on the calling thread.
CommitReport commitUnit(StepGate& gate, const std::filesystem::path& folder, std::vector<FileChange> changes);

// What a start finds of a crash: a journal finished or dropped, temporary files removed.
// Returns the log lines to write (none when the folder was clean).
std::vector<std::string> recoverFolder(StepGate& gate, const std::filesystem::path& folder);

class SaveWriter {
public:
    // A unit waits this long for the units after it, and all of them are committed
    // together: a burst of frames (a screen's opening writes, a fast headless run) costs
    // one set of flushes instead of one a frame, and a unit is still on disk within a
    // few frames. Someone waiting for the units (waitUntilSettled, the end) cuts it short.
    static constexpr std::chrono::milliseconds kGatherFor{50};

    using Report = std::function<void(const CommitReport&)>;  // called on the writer's thread

    SaveWriter(std::filesystem::path folder, StepGate& gate, Report report);
    ~SaveWriter();  // commits what is still waiting, then ends the thread
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void hand(std::uint64_t unit, std::vector<FileChange> changes);
    // Returns once every unit handed over so far is settled (on disk, or reported failed).
    void waitUntilSettled();

private:
    void run();

    struct Unit {
        std::uint64_t id;
        std::vector<FileChange> changes;
    };
    std::filesystem::path folder_;
    StepGate& gate_;
    Report report_;
    std::mutex mutex_;
    std::condition_variable wake_, settled_;
    std::deque<Unit> waiting_;
    bool busy_ = false;
    bool ending_ = false;
    bool hurry_ = false;  // a caller waits: commit without gathering
    std::thread thread_;  // last: it starts once everything above is ready
};

}  // namespace numeria
