/*
 * Holds a game's strings and integers in two tables and turns them into JSON and back. Each table
 * is written as parallel lists of keys and values, matched by index on reading. Loading is strict:
 * a save of the wrong shape throws instead of giving a partial state, and Load adds the file's
 * name to the error.
 */
#include "core/GameState.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/storage/Files.h"

namespace QuillonAdventures {
namespace {

using SaveJson = nlohmann::ordered_json;

// A save is an object of flat lists. Members that the game does not know may hold more, within reason.
constexpr int DeepestNesting = 32;

// The JSON library would narrow a number to int without complaint, so 3000000000 has to be refused
// here. A double holds every 32-bit integer exactly, which keeps the comparison exact at both
// ends. A value written as 1.0 is refused too, being no integer to the parser.
template <class Value>
Value ReadSavedValue(const SaveJson& value) {
    if constexpr (std::is_same_v<Value, int>) {
        using Limits = std::numeric_limits<int>;
        if (!value.is_number_integer() || value.get<double>() < Limits::min() || value.get<double>() > Limits::max()) {
            throw engine::Error("a value is not a 32-bit integer");
        }
    }
    return value.get<Value>();
}

// A table is saved as a list of keys and a list of values, which the game always writes together and of one length.
template <class Value>
OrderedMap<Value> ReadSavedTable(const SaveJson& save, const char* keyList, const char* valueList) {
    OrderedMap<Value> table;
    // Checked first because operator[] on a const JSON object must not be given a missing key.
    for (const char* list : {keyList, valueList}) {
        if (!save.contains(list)) throw engine::Error("it has no {}", list);
    }
    const SaveJson& keys = save[keyList];
    const SaveJson& values = save[valueList];
    if (!keys.is_array() || !values.is_array()) throw engine::Error("{} or {} is not a list", keyList, valueList);
    if (keys.size() != values.size()) {
        throw engine::Error("{} holds {} keys and {} {} values", keyList, keys.size(), valueList, values.size());
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A key or value of the wrong type makes get throw, which ends the whole load.
        table.Add(keys[i].get<std::string>(), ReadSavedValue<Value>(values[i]));
    }
    return table;
}

}  // namespace

std::string GameState::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = strings_.Find(key);
    return value ? *value : std::string(fallback);
}

int GameState::GetInt(std::string_view key, int fallback) const { return ints_.Get(key, fallback); }

// The two tables are separate, so one key may stand in both, with GetString and GetInt each seeing
// its own.
bool GameState::HasKey(std::string_view key) const { return strings_.Contains(key) || ints_.Contains(key); }

void GameState::SetString(std::string_view key, std::string_view value) { strings_[key] = std::string(value); }

void GameState::SetInt(std::string_view key, int value) { ints_[key] = value; }

std::string GameState::ToJson() const {
    SaveJson save;
    save["_strkeys"] = strings_.Keys();
    save["_strvalues"] = strings_.Values();
    save["_intkeys"] = ints_.Keys();
    save["_intvalues"] = ints_.Values();
    save["slot"] = 0;
    // Written on one line. Bytes that are not valid UTF-8 become the replacement character, where
    // the default handler would throw and lose the save.
    return save.dump(-1, ' ', false, SaveJson::error_handler_t::replace);
}

GameState GameState::FromJson(std::string_view text) {
    std::set<std::string, std::less<>> members;
    // Runs during parsing, so a throw stops a deep or ambiguous save before it is built in full.
    // Depth 1 is inside the outermost object; names repeated further down are not checked.
    // Returning false would drop the parsed value, hence the constant true.
    const SaveJson save = SaveJson::parse(text, [&](int depth, SaveJson::parse_event_t event, const SaveJson& parsed) {
        if (depth > DeepestNesting) throw engine::Error("it is nested deeper than {} levels", DeepestNesting);
        // Of two members of one name the reader would keep one and say nothing.
        if (event == SaveJson::parse_event_t::key && depth == 1 && !members.insert(parsed.get<std::string>()).second) {
            throw engine::Error("it holds {} twice", parsed.get<std::string>());
        }
        return true;
    });
    if (!save.is_object()) throw engine::Error("it is not a JSON object");
    GameState state;
    state.strings_ = ReadSavedTable<std::string>(save, "_strkeys", "_strvalues");
    state.ints_ = ReadSavedTable<int>(save, "_intkeys", "_intvalues");
    return state;
}

bool GameState::Save(std::string_view filename) const {
    return engine::Files::Write(engine::Files::SaveFolder() / filename, ToJson());
}

GameState GameState::Load(std::string_view filename) {
    // Reading stays outside the try, so a failure to read is not reported as damage.
    const std::string text = engine::Files::Read(engine::Files::SaveFolder() / filename, engine::Files::Kind::Save);
    try {
        return FromJson(text);
    } catch (const std::exception& error) {
        throw engine::Error("{} is damaged: {}", filename, error.what());
    }
}

}  // namespace QuillonAdventures
