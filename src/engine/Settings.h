// Settings: the key-value store that scenes use to hand work to one another.
//
// A key holds either an int or a text. A missing key reads 0 or "" (and an int read of
// a text key reads 0, as the platform the game was designed for does). Changes are
// kept in memory and written to "settings.json" in the data folder at most once a
// frame (the engine calls flush() at the end of each frame), atomically.
//
// A settings file that cannot be read or parsed (a folder or a pipe under its name, a
// file the game may not read, damaged text) is set aside as "settings.damaged-<time>"
// with one log line, and the store starts empty; one that cannot even be moved aside is
// left as it is and never overwritten (the settings then live in memory for the run).
// A stored int beyond the int range is clamped to it, with a log line.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace numeria {

class DataFolder;

class SettingsStore {
public:
    // Loads "settings.json" from the folder, if any. The folder may be null (memory only).
    explicit SettingsStore(DataFolder* folder);

    int getInt(std::string_view key) const;
    std::string getString(std::string_view key) const;
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    bool dirty() const { return dirty_; }
    void flush();  // writes the file if anything changed since the last flush

    static constexpr const char* kFileName = "settings.json";

private:
    void load();
    void setAside(const std::string& problem);

    using Value = std::variant<int, std::string>;
    DataFolder* folder_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    bool writable_ = true;  // false when the file on disk could not be read nor set aside
};

// Facade over the bound platform's store, named as game code expects.
class Settings {
public:
    static int getInt(std::string_view key);
    static std::string getString(std::string_view key);
    static void setInt(std::string_view key, int value);
    static void setString(std::string_view key, std::string_view value);
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
};

}  // namespace numeria
