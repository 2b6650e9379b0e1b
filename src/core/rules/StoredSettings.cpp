/*
 * Builds one table of stored-setting keys with the values each may take, from three sources in
 * turn: a fixed list with its ranges, the bindings for the input manager's actions, and the keys
 * of an older save. The table is put together afresh on each call and returned by value.
 */
#include "core/rules/StoredSettings.h"

#include <algorithm>
#include <iterator>

#include "core/rules/OlderSave.h"
#include "core/rules/SavedValues.h"
#include "engine/input/Bindings.h"
#include "ui/framework/InputManager.h"

namespace QuillonAdventures::Rules {
namespace {

using Known = engine::Settings::Known;

constexpr int FullVolume = 100;
constexpr int LastCompassLayout = 5;  // swipe
constexpr int LargeFormFactor = 2;
// 1 << 15 is 32768.
constexpr int WidestWindow = 1 << 15;  // in pixels, either way
// An older save's lists of buildings, items and ground, which grow with the town, are held as a save's texts are.
constexpr std::size_t LongestOlderText = LongestSavedText;

// A flag is held as a number, so only 0 and 1 are in range.
Known Switch(const char* key) { return {.Key = key, .Least = 0, .Most = 1}; }

}  // namespace

std::vector<Known> StoredSettings() {
    std::vector<Known> keys = {
        {.Key = "GlobalSoundVolume", .Least = 0, .Most = FullVolume},
        {.Key = "GlobalMusicVolume", .Least = 0, .Most = FullVolume},
        Switch("GlobalSoundMute"),
        {.Key = "CompassSize", .Least = 0, .Most = LastCompassLayout},
        {.Key = "FormFactor", .Least = 0, .Most = LargeFormFactor},  // 0 is automatic
        Switch("DisableController"),
        {.Key = "WindowWidth", .Least = 0, .Most = WidestWindow},
        {.Key = "WindowHeight", .Least = 0, .Most = WidestWindow},
        Switch("AndroidControllerDefaults"),
        Switch("Imported"),
    };
    std::ranges::copy(engine::Bindings::StoredSettings(InputManager::Actions()), std::back_inserter(keys));
    // A text key is bounded by length, at most 1 << 18 = 262144. The others get no limits here and
    // keep the defaults of Known.
    for (const auto& [key, text] : OlderSaveKeys()) {
        keys.push_back(text ? Known{.Key = key, .Type = Known::Kind::String, .Longest = LongestOlderText}
                            : Known{.Key = key});
    }
    return keys;
}

}  // namespace QuillonAdventures::Rules
