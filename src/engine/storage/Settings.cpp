/*
 * Keeps a flat table of settings in memory, read from the settings file on first use and written
 * back whole when a value changes. The accessors reach the table through Values(), which reads the
 * file if that has not been done yet. Reading parses the text, takes out nested, repeated and
 * unaccepted entries, and remembers their names for Dropped(). The list of known keys judges the
 * file's entries and new values alike, and replacing that list filters what is already in memory.
 * Load() only empties the store, and the next access fills it again.
 */
#include "engine/storage/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine::Settings {
namespace {

using Json = nlohmann::json;

constexpr std::size_t LongestName = 40;  // of a dropped key, in the warning
constexpr int NamesShown = 5;

struct Store {
    bool Read = false;
    Json Values = Json::object();
    std::set<std::string, std::less<>> Dropped;
    // Until Know() replaces these, two entries whose bare "*" matches every key stand side by
    // side: one takes any int, the other any string of up to 65536 bytes. One matching entry is
    // enough, so both kinds pass under every name.
    std::vector<Known> Keys = {{.Key = "*"}, {.Key = "*", .Type = Known::Kind::String, .Longest = 1 << 16}};
} store;

std::filesystem::path SettingsFile() { return Files::SaveFolder() / "settings.json"; }

// Only a '*' at the very end is a wildcard. "Slot*" matches "Slot12" and also plain "Slot", since
// the rest of the key may be empty.
bool Named(const Known& known, std::string_view key) {
    const std::string_view name = known.Key;
    return name.ends_with('*') ? key.starts_with(name.substr(0, name.size() - 1)) : key == name;
}

bool Fits(const Known& known, const Json& value) {
    if (known.Type == Known::Kind::String) {
        if (!value.is_string()) return false;
        const std::string& text = value.get_ref<const std::string&>();
        return text.size() <= known.Longest && (!known.Takes || known.Takes(text));
    }
    // An unsigned value above this would turn negative in the conversion to a signed one:
    // 18446744073709551615 would become -1 and could pass the range check. A number with a
    // fraction or exponent is not an integer to the parser and is refused as well.
    constexpr auto Largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<std::uint64_t>() > Largest))
        return false;
    const auto number = value.get<std::int64_t>();
    // Least and Most are ints, so a number accepted here also fits the int that GetInt() returns.
    return number >= known.Least && number <= known.Most;
}

bool Accepts(std::string_view key, const Json& value) {
    return std::ranges::any_of(store.Keys, [&](const Known& known) { return Named(known, key) && Fits(known, value); });
}

std::string Shown(std::string_view key) {
    return key.size() > LongestName ? fmt::format("\"{}...\"", key.substr(0, LongestName)) : fmt::format("\"{}\"", key);
}

void WarnOfDropped(const std::vector<std::string>& dropped) {
    // Every name is remembered for Dropped(), though the warning lists only the first five: seven
    // dropped keys give five names and "and 2 more". The set grows, so names from the read stay
    // when Know() drops further ones.
    store.Dropped.insert(dropped.begin(), dropped.end());
    if (dropped.empty()) return;
    std::string names;
    for (int i = 0; i < std::min<int>(NamesShown, static_cast<int>(dropped.size())); ++i) {
        names += (i > 0 ? ", " : "") + Shown(dropped[i]);
    }
    if (dropped.size() > NamesShown) names += fmt::format(" and {} more", dropped.size() - NamesShown);
    Log::Warning("The settings in {} hold what the game does not know or cannot take, which is dropped: {}",
                 SettingsFile().string(), names);
}

// Keeps the values that the game knows, and names the rest in `dropped`.
void KeepKnown(std::vector<std::string>& dropped) {
    // erase() returns the entry after the one it removed, so the walk steps forward by itself only
    // past an entry it keeps.
    for (auto entry = store.Values.begin(); entry != store.Values.end();) {
        if (Accepts(entry.key(), entry.value())) {
            ++entry;
        } else {
            if (!entry.value().is_discarded()) dropped.push_back(entry.key());  // else it is named already
            entry = store.Values.erase(entry);
        }
    }
}

// The text with each number that no double holds, such as 1e400, made a null of the same length, which no setting
// takes: the reader would refuse the whole file for it, where only its key is dropped.
std::string WithoutEndlessNumbers(std::string text) {
    // Digits inside a string are not numbers, so quoted text is skipped. A backslash there also
    // skips the character after it, so that an escaped quote does not end the string too early.
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted) {
            if (c == '\\') {
                ++at;
            } else if (c == '"') {
                quoted = false;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) continue;
        const std::size_t end = text.find_first_not_of("0123456789+-.eE", at);
        const std::size_t length = (end == text.npos ? text.size() : end) - at;
        const double number = std::strtod(text.substr(at, length).c_str(), nullptr);
        // No number of fewer than five characters overflows a double, so the length test turns
        // away nothing real and keeps length - 4 from wrapping around. For 1e400 the result is
        // "null" and one space.
        if (!std::isfinite(number) && length >= 4) text.replace(at, length, "null" + std::string(length - 4, ' '));
        // The loop adds the last one itself: a number of five characters at offset 10 leaves `at`
        // at 14, and the scan goes on at 15.
        at += length - 1;
    }
    return text;
}

// A setting is a number or a string, so anything nested is dropped as it is read, however deep it goes; so is a key
// that the file gives twice, as there is no telling which of its values was meant.
Json ParseFlat(const std::string& text, std::vector<std::string>& dropped) {
    // Holds the latest key of the outermost object, so that when an object or array starts right
    // after it, the callback knows which setting to name.
    std::string key;
    std::set<std::string, std::less<>> keys, twice;
    const auto drop = [&dropped](const std::string& name) {
        if (std::ranges::count(dropped, name) == 0) dropped.push_back(name);
    };
    const Json::parser_callback_t flat = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::key && depth == 1) {
            key = parsed.get<std::string>();
            // The second sighting of a key puts it in `twice` and names it; a third finds it there
            // already and adds nothing.
            if (!keys.insert(key).second && twice.insert(key).second) drop(key);
        }
        // The outermost value starts at depth 0 and must pass, or nothing would be kept. One
        // directly inside it starts at depth 1 and costs its key, while deeper ones are refused
        // without being named.
        const bool nested =
            depth > 0 && (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start);
        if (nested && depth == 1) drop(key);
        return !nested;
    };
    // With exceptions turned off, a syntax error gives a discarded value. That is not an object,
    // so ReadFile() treats it as a damaged file.
    Json values = Json::parse(WithoutEndlessNumbers(text), flat, false);
    if (values.is_object()) {
        // The parser has kept one of the values for a repeated key, so the key has to be taken out
        // after the parse.
        for (const std::string& repeated : twice) values.erase(repeated);
    }
    return values;
}

// So that what the player set can still be found by hand once the defaults are written in its place.
void KeepAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = file.string() + ".damaged";
    std::error_code error;
    // A copy of the game refused the save folder leaves the other copy's files as they are.
    if (Files::SaveFolderTaken()) {
        Log::Warning("The settings in {} cannot be read; using the defaults", file.string());
        return;
    }
    // This overload reports a failure through `error` rather than throwing, so the game carries on
    // with the defaults either way.
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Warning("The settings in {} cannot be read, nor be put aside ({}); using the defaults", file.string(),
                     error.message());
    } else {
        Log::Warning("The settings in {} cannot be read; using the defaults, and keeping the file as {}", file.string(),
                     aside.filename().string());
    }
}

void ReadFile() {
    // Set before anything can fail, so that a missing or damaged file is tried once and not on
    // every access.
    store.Read = true;
    store.Values = Json::object();
    store.Dropped.clear();
    const std::filesystem::path file = SettingsFile();
    if (!Files::Exists(file)) return;
    std::optional<std::string> text;
    try {
        text = Files::Read(file, Files::Kind::Settings);
    } catch (const Files::Unreadable&) {
    }
    std::vector<std::string> dropped;
    // Text that could not be read becomes a null value here, and so takes the same path as text
    // that does not parse.
    Json values = text ? ParseFlat(*text, dropped) : Json();
    if (!values.is_object()) return KeepAside(file);
    store.Values = std::move(values);
    // KeepKnown() adds to the names that ParseFlat() collected, so one warning covers both.
    KeepKnown(dropped);
    WarnOfDropped(dropped);
}

Json& Values() {
    if (!store.Read) ReadFile();
    return store.Values;
}

// Bytes that are not valid UTF-8 are written as the replacement character; by default dump() would
// throw on them.
void Write() { Files::Write(SettingsFile(), store.Values.dump(1, ' ', false, Json::error_handler_t::replace)); }

bool Set(std::string_view key, Json value) {
    if (!Accepts(key, value)) {
        Log::Warning("The setting {} cannot be {}", Shown(key),
                     value.dump(-1, ' ', false, Json::error_handler_t::replace).substr(0, LongestName));
        return false;
    }
    // Looking up an absent key creates it as null, which equals no number or string, so a new
    // setting always reaches Write(). An unchanged value returns before the file is touched.
    Json& stored = Values()[std::string(key)];
    if (stored == value) return true;
    stored = std::move(value);
    Write();
    return true;
}

}  // namespace

void Know(std::vector<Known> keys) {
    store.Keys = std::move(keys);
    // If nothing has been read yet, the new keys are applied when ReadFile() runs.
    if (!store.Read) return;
    std::vector<std::string> dropped;
    KeepKnown(dropped);
    WarnOfDropped(dropped);
}

bool Has(std::string_view key) { return Values().contains(key); }

int GetInt(std::string_view key, int fallback) {
    const Json& values = Values();
    const auto found = values.find(key);
    return found != values.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json& values = Values();
    const auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : std::string(fallback);
}

bool SetInt(std::string_view key, int value) { return Set(key, value); }

bool SetString(std::string_view key, std::string_view value) { return Set(key, value); }

void Remove(std::string_view key) {
    if (Values().erase(std::string(key)) > 0) Write();
}

bool Dropped(std::string_view key) {
    // Called for its side effect: the names exist only once the file has been read. Setting a key
    // later does not take its name out of the set.
    Values();
    return store.Dropped.contains(key);
}

// The known keys stay in force, so the next read is filtered by the same list.
void Load() {
    store.Read = false;
    store.Values = Json::object();
    store.Dropped.clear();
}

}  // namespace engine::Settings
