#pragma once

#include <string>
#include <string_view>

// The device's stored settings: integers and strings by key. Every change is written at once.
namespace engine::Settings {

bool Has(std::string_view key);
// A key that is absent, or holds the other kind of value, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);

// Reads them from the save folder; a damaged file gives the defaults and a warning.
void Load();

}  // namespace engine::Settings
