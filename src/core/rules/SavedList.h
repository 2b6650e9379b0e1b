#pragma once

#include <algorithm>
#include <limits>
#include <optional>

#include "core/Prelude.h"
#include "core/rules/SaveSlots.h"

namespace QuillonAdventures::Rules {

// A saved number may be anything, so sums stop at the ends of the range rather than wrap.
inline int SaturatedSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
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
        : Key_(key), Separator_(separator), Read_(read), Write_(write) {}

    std::vector<Entry>& Entries() {
        if (std::exchange(Generation_, GameStateGeneration()) != GameStateGeneration()) Load();
        return Entries_;
    }

    // The first entry with that value in that member, or null.
    Entry* Find(std::string Entry::*member, std::string_view value) {
        const auto found = std::ranges::find(Entries(), value, member);
        return found == Entries_.end() ? nullptr : &*found;
    }

    void Save() {
        std::vector<std::string> texts;
        for (const Entry& entry : Entries()) texts.push_back(Write_(entry));
        SetGamestateString(Key_, engine::Join(texts, ","));
    }

private:
    void Load() {
        Entries_.clear();
        for (const std::string& text : engine::SplitNonEmpty(GetGamestateString(Key_), ',')) {
            if (std::optional<Entry> entry = Read_(engine::Split(text, Separator_))) {
                Entries_.push_back(std::move(*entry));
            } else {
                Log::Warning("Skipping the damaged entry \"{}\" of the saved {}", text, Key_);
            }
        }
    }

    std::string_view Key_;
    char Separator_;
    Reader Read_;
    Writer Write_;
    std::vector<Entry> Entries_;
    int Generation_ = -1;
};

}  // namespace QuillonAdventures::Rules
