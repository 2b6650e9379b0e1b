#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace QuillonAdventures {

// All the progress of one save slot: texts and integers by key, in two independent tables. Play reaches it through
// Rules, which writes every change to the slot's file.
class GameState {
public:
    std::string GetString(std::string_view key, std::string_view fallback) const;
    int GetInt(std::string_view key, int fallback) const;
    bool HasKey(std::string_view key) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);

    const OrderedMap<std::string>& Strings() const { return strings_; }
    const OrderedMap<int>& Ints() const { return ints_; }

    std::string ToJson() const;

    // Throws when the text is not a save: a member missing or given twice, or a list of keys longer or shorter than
    // its values, leaves no telling which value was whose.
    static GameState FromJson(std::string_view text);

    // A file of the save folder. Save is false when the file could not be written, which leaves the old one whole;
    // Load throws when the file is missing or is not a save.
    bool Save(std::string_view filename) const;
    static GameState Load(std::string_view filename);

private:
    OrderedMap<std::string> strings_;
    OrderedMap<int> ints_;
};

}  // namespace QuillonAdventures
