// Files: the game's persistent data folder.
//
// Save files and the settings store live here. Every write is atomic: the bytes go to
// a temporary file in the same folder, are flushed to disk, and the temporary file is
// renamed over the old one, so a crash mid-save leaves either the old or the new file
// whole, never half of one.
//
// A folder that cannot be created or written does not stop the game: one clear log
// line says so and the files of this run then live in memory only.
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

    const std::filesystem::path& path() const { return folder_; }
    // Why the folder could not be used, if it could not (logged once the platform is up).
    const std::string& startupProblem() const { return startupProblem_; }
    bool inMemoryOnly() const { return memoryOnly_; }

    bool exists(std::string_view name) const;
    std::optional<Bytes> read(std::string_view name) const;
    // Atomic whole-file write. False (with a log line) when the folder refuses it; the
    // bytes are then kept in memory so this run still sees them.
    bool write(std::string_view name, std::span<const std::uint8_t> bytes);
    bool write(std::string_view name, std::string_view text);
    // Renames a file inside the folder (a damaged file set aside). False when missing.
    bool rename(std::string_view from, std::string_view to);
    bool remove(std::string_view name);

private:
    void fallBackToMemory(std::string_view why);

    std::filesystem::path folder_;
    bool memoryOnly_ = false;
    std::string startupProblem_;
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
    static std::optional<Bytes> read(std::string_view name);
    static bool write(std::string_view name, std::span<const std::uint8_t> bytes);
    static bool rename(std::string_view from, std::string_view to);
};

}  // namespace numeria
