#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace QuillonAdventures {

// A catalogue entry: an ability ("UA_F_Hok"), what a town level brings ("2"), or an option of a level ("5A").
struct AbilityInfo {
    std::string Parent;  // The entry that this one upgrades.
    std::string ID;
    std::string Cost;
    std::string Name;
    std::string Stamina;
    std::string Dungeon;           // The win that unlocks it; empty when open from the start.
    std::string AdventuringClass;  // The class that lists it.
    std::string Class;             // An optional second key.
    std::string Icon;
    std::string Description;
};

// A hero class as the town, the shop and the expedition screens know it.
struct ClassInfo {
    std::string ID;
    std::string Image;
    std::string Building;
    std::string DisplayName;
    engine::OrderedMap<AbilityInfo> Abilities;
    std::vector<std::string> AbilityIDs;
};

}  // namespace QuillonAdventures
