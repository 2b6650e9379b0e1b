#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/Prelude.h"
#include "core/rules/SaveSlots.h"

namespace QuillonAdventures::Rules {

// A saved number may be anything, so sums stop at the ends of the range rather than wrap.
inline int SaturatedSum(int a, std::int64_t b) {
    using Limits = std::numeric_limits<int>;
    b = std::clamp<std::int64_t>(b, Limits::min(), Limits::max());
    return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

// A list that the save holds as one text: entries joined by commas, each made of fields joined by a separator.
// It is read when first used in a game, and written whole by Save.
template <class Entry>
class SavedList {
public:
    using Fields = std::vector<std::string>;
    using Reader = std::optional<Entry> (*)(const Fields&);
    using Writer = std::string (*)(const Entry&);

    SavedList(std::string_view key, char separator, Reader read, Writer write)
        : key_(key), separator_(separator), read_(read), write_(write) {}

    std::vector<Entry>& Entries() {
        if (!IsLoaded()) Load();
        return Entries_;
    }

    // The first entry with that value in that member, or null.
    Entry* Find(std::string Entry::*member, std::string_view value) {
        const auto found = std::ranges::find(Entries(), value, member);
        return found == Entries_.end() ? nullptr : &*found;
    }

    void Save() {
        std::vector<std::string> texts;
        for (const Entry& entry : Entries()) texts.push_back(write_(entry));
        SetGamestateString(key_, engine::Join(texts, ","));
    }

    // Whether the list has been read from the game that is current now.
    bool IsLoaded() const { return generation_ == GameStateGeneration(); }

    // Reads the list again from the saved text.
    void Load() {
        generation_ = GameStateGeneration();
        Entries_.clear();
        for (const std::string& text : engine::SplitNonEmpty(GetGamestateString(key_), ',')) {
            if (std::optional<Entry> entry = read_(engine::Split(text, separator_))) {
                Entries_.push_back(std::move(*entry));
            } else {
                Log::Warning("Skipping the damaged entry \"{}\" of the saved {}", text, key_);
            }
        }
    }

private:
    std::string_view key_;
    char separator_;
    Reader read_;
    Writer write_;
    std::vector<Entry> Entries_;
    int generation_ = -1;
};

}  // namespace QuillonAdventures::Rules
