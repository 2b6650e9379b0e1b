#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace QuillonAdventures {

struct BuildingAbilityInfo {
    std::string Level;  // "1", "2", then "3A", "3B" and so on
    std::string Name;
    std::string Icon;
    std::string Description;
};

struct BuildingInfo {
    std::string ID;
    std::string Image;
    std::string Class;
    std::string DisplayName;
    OrderedMap<BuildingAbilityInfo> Abilities;  // by Level
};

// The catalogue "Data/Buildings", and the saved level and unlock of each kind of building. A kind is a blueprint:
// all its buildings share one level.
class BuildingManager {
public:
    static inline OrderedMap<BuildingInfo> Building;

    static void Init();
    static void Load(std::string_view xml);  // in place of what was read before

    static int GetBuildingLevel(std::string_view building);
    static void SetBuildingLevel(std::string_view building, int level);
    static void LevelUpBuilding(std::string_view building);
    // One more than the number of the blueprint's last overlay.
    static int GetBuildingMaxLevel(std::string_view building);
    static constexpr int TopLevel = 11;  // of any building: the first, and one for each of ten overlays

    static void UnlockBuilding(std::string_view building);
    static bool IsBuildingUnlocked(std::string_view building);
};

}  // namespace QuillonAdventures
