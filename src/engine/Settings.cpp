#include "engine/Settings.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Platform.h"

namespace numeria {
namespace {

// A stored whole number beyond what an int holds (edited by hand, or written by
// another program) is clamped to the nearest int, with a line saying so.
int intFromStore(const std::string& key, const nlohmann::json& value) {
    constexpr long long kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    if (value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(kMax)) {
        Log::line("SETTINGS: key \"" + key + "\" holds " + value.dump() + ", beyond the int range; read as " +
                  std::to_string(kMax));
        return static_cast<int>(kMax);
    }
    const long long wide = value.get<long long>();
    if (wide < kMin || wide > kMax) {
        const long long clamped = std::clamp(wide, kMin, kMax);
        Log::line("SETTINGS: key \"" + key + "\" holds " + value.dump() + ", beyond the int range; read as " +
                  std::to_string(clamped));
        return static_cast<int>(clamped);
    }
    return static_cast<int>(wide);
}

}  // namespace

SettingsStore::SettingsStore(DataFolder* folder) : folder_(folder) { load(); }

void SettingsStore::load() {
    if (!folder_ || !folder_->exists(kFileName)) return;
    std::string why;
    const auto bytes = folder_->read(kFileName, &why);
    if (!bytes) {
        setAside("cannot be read (" + why + ")");
        return;
    }
    const std::string text(bytes->begin(), bytes->end());
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        setAside("cannot be parsed");
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer()) {
            values_[key] = intFromStore(key, value);
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            Log::line("SETTINGS: key \"" + key + "\" holds neither an int nor a text; ignored");
        }
    }
}

// The store's file cannot be used: it is moved aside so that nothing of it is lost,
// and the store starts empty. Where it cannot even be moved, it is left as it is and
// never overwritten: the settings of this run then live in memory only.
void SettingsStore::setAside(const std::string& problem) {
    const std::string base = std::string("settings.damaged-") + Clock::toText(Clock::now());
    std::string aside = base;
    for (int n = 2; folder_->exists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (folder_->rename(kFileName, aside)) {
        Log::player("SETTINGS: [settings.json] " + problem + "; set aside as " + aside + ", starting empty");
        return;
    }
    writable_ = false;
    Log::player("SETTINGS: [settings.json] " + problem +
              " and cannot be set aside; left as it is, and this run's settings live in memory only");
}

int SettingsStore::getInt(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return 0;
    if (const int* value = std::get_if<int>(&it->second)) return *value;
    return 0;
}

std::string SettingsStore::getString(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return {};
    if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
    return {};
}

void SettingsStore::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == Value(value)) return;
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (const auto* old = std::get_if<std::string>(&it->second); old && *old == value) return;
    }
    values_.insert_or_assign(std::string(key), std::string(value));
    dirty_ = true;
}

bool SettingsStore::hasKey(std::string_view key) const { return values_.contains(key); }

void SettingsStore::deleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

void SettingsStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

void SettingsStore::flush() {
    if (!dirty_) return;
    dirty_ = false;
    if (!folder_ || !writable_) return;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        // Named capture: clang 14 cannot capture a structured binding.
        std::visit([&json, &name = key](const auto& v) { json[name] = v; }, value);
    }
    // Texts that are not valid UTF-8 are written with replacement characters rather than
    // failing the whole store.
    folder_->write(kFileName, std::string_view(json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

int Settings::getInt(std::string_view key) { return Platform::current().settings().getInt(key); }
std::string Settings::getString(std::string_view key) { return Platform::current().settings().getString(key); }
void Settings::setInt(std::string_view key, int value) { Platform::current().settings().setInt(key, value); }
void Settings::setString(std::string_view key, std::string_view value) {
    Platform::current().settings().setString(key, value);
}
bool Settings::hasKey(std::string_view key) { return Platform::current().settings().hasKey(key); }
void Settings::deleteKey(std::string_view key) { Platform::current().settings().deleteKey(key); }

}  // namespace numeria
