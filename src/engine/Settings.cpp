#include "engine/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Platform.h"

namespace numeria {

SettingsStore::SettingsStore(DataFolder* folder) : folder_(folder) { load(); }

void SettingsStore::load() {
    if (!folder_) return;
    const auto bytes = folder_->read(kFileName);
    if (!bytes) return;
    const std::string text(bytes->begin(), bytes->end());
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        const std::string aside = std::string("settings.damaged-") + Clock::toText(Clock::now());
        folder_->rename(kFileName, aside);
        Log::line("SETTINGS: [settings.json] cannot be parsed; set aside as " + aside + ", starting empty");
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer()) {
            values_[key] = static_cast<int>(value.get<long long>());
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            Log::line("SETTINGS: key \"" + key + "\" holds neither an int nor a text; ignored");
        }
    }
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
    if (!folder_) return;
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
