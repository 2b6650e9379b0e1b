#include "frontend/debug/ConsoleCommands.h"

#include <cstdint>
#include <limits>

#include "ui/store/BuyHeroUpgradeControl.h"

namespace QuillonAdventures {

namespace {

constexpr int Largest = std::numeric_limits<int>::max();

struct SavedRange {
    std::string_view Key;  // one that ends in '*' stands for every key that begins with the rest
    int Least, Most;
};

constexpr std::string_view ResourceNames[] = {"Gold", "Jewel", "Lumber", "Ore", "Ingot", "Planks"};

// What the game itself stores under these keys. The rest take any 32-bit number.
constexpr SavedRange SavedRanges[] = {
    // Nothing is spent below nothing.
    {"Gold", 0, Largest},
    {"Jewel", 0, Largest},
    {"Lumber", 0, Largest},
    {"Ore", 0, Largest},
    {"Ingot", 0, Largest},
    {"Planks", 0, Largest},
    // Counters and the ids that they hand out.
    {"_BID", 0, Largest},
    {"_RID", 0, Largest},
    {"Count_*", 0, Largest},
    {"N_Die", 0, Largest},
    {"N_Fled", 0, Largest},
    {"N_Adv", 0, Largest},
    {"UPG_*", 0, BuyHeroUpgradeControl::TopLevel},
    {"TownTutorialStage", std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()},
    // Switches, and wins, which are stored as 1.
    {"Gore", 0, 1},
    {"EnableShake", 0, 1},
    {"Running", 0, 1},
    {"Yule", 0, 1},
    {"DW_*", 0, 1},
};

bool Names(std::string_view pattern, std::string_view key) {
    return pattern.ends_with('*') ? key.starts_with(pattern.substr(0, pattern.size() - 1)) : key == pattern;
}

}  // namespace

int ConsoleCommands::SavedNumber(std::string_view key, std::int64_t number) {
    for (const SavedRange& range : SavedRanges) {
        if (!Names(range.Key, key)) continue;
        if (number < range.Least || number > range.Most) {
            throw engine::Error("{} takes {} to {}, not {}", key, range.Least, range.Most, number);
        }
        return static_cast<int>(number);
    }
    if (number < std::numeric_limits<int>::min() || number > Largest) {
        throw engine::Error("{} is beyond a 32-bit number", number);
    }
    return static_cast<int>(number);
}

std::string_view ConsoleCommands::Resource(std::string_view name) {
    for (const std::string_view resource : ResourceNames) {
        if (resource == name) return resource;
    }
    throw engine::Error("There is no resource {}; there are Gold, Jewel, Lumber, Ore, Ingot and Planks", name);
}

}  // namespace QuillonAdventures
