#include "dungeon/run/LevelFog.h"

#include <span>

#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Strings.h"
#include "presentation/fog/FogManager.h"

namespace QuillonAdventures {
namespace {

constexpr float DarknessDepth = 10, FogDepth = 400, CloudDepth = 9950;
// Keeps the plain fog behind a level's own.
constexpr float UnderFogDepth = FogDepth + 0.01f;

struct FogTheme {
    const char* Word;
    int Red, Green, Blue;  // of the backdrop, which shows in specks at the fog's edge
    const char* Image;
    const char* Sky = nullptr;  // drifts behind a floating level
};

// The first match wins, so a word stands before those that it contains.
constexpr FogTheme FogThemes[] = {
    {"SwampUndergroundMap", 22, 36, 39, "Images/Environment/fog_swamp_cave"},
    {"BogMap3", 27, 39, 56, "Images/Environment/fog_blue_swamp"},
    {"BogMap2", 36, 28, 43, "Images/Environment/fog_red_swamp"},
    {"BogMap1", 27, 27, 36, "Images/Environment/fog_swamp"},
    {"BlueCave", 31, 41, 62, "Images/Environment/fog_blue_forest_cave"},
    {"RedCave", 43, 43, 60, "Images/Environment/fog_red_forest_cave"},
    {"CaveMap", 54, 37, 12, "Images/Environment/fog_forest_cave"},
    {"TreeWoodsMap", 74, 40, 52, "Images/Environment/fog_red_forest"},
    {"GoatWoodsMap", 92, 66, 46, "Images/Environment/fog_yellow_forest"},
    {"WoodsMap", 38, 82, 76, "Images/Environment/fog_forest"},
    {"Clouds", 130, 214, 240, "Images/Environment/whiteclouds", "Images/Environment/clouds"},
};

// These take the place of the plain fog.
constexpr FogTheme IceFogThemes[] = {
    {"IceMap", 155, 144, 236, "Images/Environment/fog_ice"},
    {"IceCave", 155, 144, 236, "Images/Environment/fog_ice_cave"},
    {"Surma", 155, 144, 236, "Images/Environment/fog_ice_cave"},
};

const FogTheme* LayFirstMatch(const Map& map, std::span<const FogTheme> themes, float depth) {
    for (const FogTheme& theme : themes) {
        if (!engine::Contains(map.Builders, theme.Word)) continue;
        AdventureController::SetCameraClear(theme.Red, theme.Green, theme.Blue);
        if (theme.Sky) FogManager::CreateFogObject(map.Width, map.Height, CloudDepth, theme.Sky, FogLayerType::Clouds);
        FogManager::CreateFogObject(map.Width, map.Height, depth, theme.Image, FogLayerType::FogOfWar);
        return &theme;
    }
    return nullptr;
}

}  // namespace

void LayLevelFog(const Map& map) {
    FogManager::ClearFogObjects();
    const FogTheme* theme = LayFirstMatch(map, FogThemes, FogDepth);
    // The plain fog is dark, and would show as a gray rim around white clouds.
    if (!LayFirstMatch(map, IceFogThemes, UnderFogDepth) && !(theme && theme->Sky)) {
        FogManager::CreateFogObject(map.Width, map.Height, UnderFogDepth, "Images/Environment/fog",
                                    FogLayerType::FogOfWar);
    }
    if (engine::Contains(map.Builders, "Darkness")) {
        FogManager::CreateFogObject(map.Width, map.Height, DarknessDepth, "Images/Environment/darkness",
                                    FogLayerType::Darkness);
    }
}

}  // namespace QuillonAdventures
