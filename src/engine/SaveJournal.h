// SaveJournal: one frame's changes to the data folder, as a single file.
//
// A frame that changes several saves (a battle's end pays gold into player.ksv,
// experience into guardian.ksv and unlocks a stage in stage.ksv) must reach the disk
// as one unit: a crash between two of the files would otherwise pay half a reward, or
// pay it twice. So the frame's new file contents are first written together into the
// journal and flushed; only then are the files put in place, and the journal is
// removed once they all are. A start that finds a complete journal puts its files in
// place again (doing it twice is harmless); one that was cut short is dropped, and the
// saves stand as they were before that frame.
//
// Layout: "NUMJRNL1", a u32 count, then per file a u32 name length, the name, a u64
// length and the bytes; last a u64 FNV-1a checksum of everything before it. Integers
// are little-endian. A journal is complete only when its checksum matches and it ends
// exactly where its lengths say.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numeria {

using Bytes = std::vector<std::uint8_t>;

struct FileChange {
    std::string name;  // a plain file name inside the data folder
    Bytes bytes;       // the whole new file
    bool operator==(const FileChange&) const = default;
};

namespace journal {

inline constexpr std::string_view kFileName = "saves.journal";
// Temporary files end in this; whatever a crash leaves with it is removed at start.
inline constexpr std::string_view kTemporarySuffix = ".tmp";

Bytes encode(std::span<const FileChange> changes);
// The changes of a complete journal; none for one cut short, damaged, or naming a file
// outside the folder (a journal is outside input like any file in the folder).
std::optional<std::vector<FileChange>> decode(std::span<const std::uint8_t> bytes);

// A name that stays inside the folder: not empty, no path separator, not "." or "..".
bool isPlainFileName(std::string_view name);

}  // namespace journal
}  // namespace numeria
