#include "engine/storage/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine::Settings {
namespace {

using Json = nlohmann::json;

Json values = Json::object();

std::filesystem::path SettingsFile() { return Files::SaveFolder() / "settings.json"; }

void Store() { Files::Write(SettingsFile(), values.dump(1, ' ', false, Json::error_handler_t::replace)); }

void Set(std::string_view key, Json value) {
    Json& stored = values[std::string(key)];
    if (stored == value) return;
    stored = std::move(value);
    Store();
}

}  // namespace

bool Has(std::string_view key) { return values.contains(key); }

int GetInt(std::string_view key, int fallback) {
    const auto found = values.find(key);
    return found != values.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetString(std::string_view key, std::string_view value) { Set(key, value); }

void Remove(std::string_view key) {
    if (values.erase(std::string(key)) > 0) Store();
}

void Load() {
    const auto text = Files::Read(SettingsFile());
    values = text ? Json::parse(*text, nullptr, false) : Json::object();
    if (values.is_object()) return;
    Log::Warning("The settings in {} are damaged; using the defaults", SettingsFile().string());
    values = Json::object();
}

}  // namespace engine::Settings
