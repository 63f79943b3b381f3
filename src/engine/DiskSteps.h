// DiskSteps: the file-system calls a save makes, one at a time, behind a gate.
//
// Every open, write, flush, close, rename and removal the saves make in the data folder
// goes through here. A test can close the gate after any number of steps: from then on
// nothing more reaches the disk, as if the program had been killed right there, and a
// restart on the folder shows what such a crash leaves behind.
#pragma once

#include <sys/stat.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace numeria {

using Bytes = std::vector<std::uint8_t>;

class StepGate {
public:
    // Lets `steps` more calls through, then none (a negative count: no limit).
    void limit(int steps) { left_.store(steps); }
    // True when the next call may run; false once the gate has closed.
    bool pass();
    bool closed() const { return closed_.load(); }
    int taken() const { return taken_.load(); }

private:
    std::atomic<int> left_{-1};
    std::atomic<int> taken_{0};
    std::atomic<bool> closed_{false};
};

// Each returns an error text, empty on success ("stopped" when the gate closed first).
namespace disk {

inline constexpr const char* kStopped = "stopped";

// A new file holding exactly `bytes`, flushed to the disk before it is closed.
std::string writeAndSync(StepGate& gate, const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
std::string renameOver(StepGate& gate, const std::filesystem::path& from, const std::filesystem::path& to);
std::string remove(StepGate& gate, const std::filesystem::path& path);
// Flushes the folder's entries, so the renames and new names in it survive a power cut.
std::string syncFolder(StepGate& gate, const std::filesystem::path& folder);

// The whole of a regular file, or none with the reason in `why` (a folder, a pipe or a
// link to nothing under the name is refused without blocking). `seen`, when given,
// receives what the disk said of the file as it was opened.
std::optional<Bytes> readWhole(const std::filesystem::path& path, std::string& why, struct stat* seen = nullptr);

}  // namespace disk
}  // namespace numeria
