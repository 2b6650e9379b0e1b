#include "dungeon/run/LevelFog.h"

#include <algorithm>

#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Strings.h"
#include "presentation/fog/FogManager.h"

namespace QuillonAdventures {
namespace {

constexpr float DarknessDepth = 10, FogDepth = 400, CloudDepth = 9950;
// The second fog lies a hair behind the themed one: both pictures are opaque scenery, and at one depth the later,
// plainer one would cover the level's own.
constexpr float UnderTheme = 1;

struct FogTheme {
    const char* Word;
    int Red, Green, Blue;  // of the backdrop, which shows in specks at the fog's edge
    const char* Image;
    const char* Sky = nullptr;  // drifts behind a floating level
};

// The first match wins, so a word stands before those that it contains.
constexpr FogTheme FogThemes[] = {
    {"TogTrees", 40, 74, 114, "Images/Environment/fog_blue_forest"},
    {"Hakkipunki", 40, 64, 88, "Images/Environment/fog_mere"},
    {"Ignis", 64, 72, 56, "Images/Environment/fog_sulphur"},
    {"SwampUndergroundMap", 22, 36, 39, "Images/Environment/fog_swamp_cave"},
    {"BogMap3", 27, 39, 56, "Images/Environment/fog_blue_swamp"},
    {"BogMap2", 36, 28, 43, "Images/Environment/fog_red_swamp"},
    {"BogMap1", 27, 27, 36, "Images/Environment/fog_swamp"},
    {"BlueCave", 36, 50, 46, "Images/Environment/fog_blue_forest_cave"},
    {"RedCave", 43, 43, 60, "Images/Environment/fog_red_forest_cave"},
    {"CaveMap", 54, 37, 12, "Images/Environment/fog_forest_cave"},
    {"TreeWoodsMap", 74, 40, 52, "Images/Environment/fog_red_forest"},
    {"GoatWoodsMap", 92, 66, 46, "Images/Environment/fog_yellow_forest"},
    {"WoodsMap", 38, 82, 76, "Images/Environment/fog_forest"},
    {"Toiseksi", 130, 214, 240, "Images/Environment/rosyclouds", "Images/Environment/clouds"},
    {"Clouds", 130, 214, 240, "Images/Environment/whiteclouds", "Images/Environment/clouds"},
};

// Every level has one of these as well: ice on the ice levels, else the plain fog.
constexpr FogTheme IceFogs[] = {
    {"IceMap", 155, 144, 236, "Images/Environment/fog_ice"},
    {"IceCave2", 155, 144, 236, "Images/Environment/fog_purple_ice_cave"},
    {"ShroomParty", 155, 144, 236, "Images/Environment/fog_purple_ice_cave"},
    {"IceCave", 155, 144, 236, "Images/Environment/fog_ice_cave"},
    {"Surma", 155, 144, 236, "Images/Environment/fog_purple_ice_cave"},
};

constexpr FogTheme PlainFog{"", 39, 70, 68, "Images/Environment/fog"};

template <std::size_t N>
const FogTheme* FindFog(const FogTheme (&fogs)[N], const Map& map) {
    const auto* match =
        std::ranges::find_if(fogs, [&](const FogTheme& theme) { return engine::Contains(map.Builders, theme.Word); });
    return match == std::end(fogs) ? nullptr : match;
}

}  // namespace

void LayLevelFog(const Map& map) {
    FogManager::ClearFogObjects();
    const FogTheme* theme = FindFog(FogThemes, map);
    const FogTheme* ice = FindFog(IceFogs, map);
    const FogTheme& second = ice ? *ice : PlainFog;
    const FogTheme& backdrop = ice || !theme ? second : *theme;
    AdventureController::SetCameraClear(backdrop.Red, backdrop.Green, backdrop.Blue);
    if (theme) {
        if (theme->Sky)
            FogManager::CreateFogObject(map.Width, map.Height, CloudDepth, theme->Sky, FogLayerType::Clouds);
        FogManager::CreateFogObject(map.Width, map.Height, FogDepth, theme->Image, FogLayerType::FogOfWar);
    }
    FogManager::CreateFogObject(map.Width, map.Height, FogDepth + (theme ? UnderTheme : 0), second.Image,
                                FogLayerType::FogOfWar);
    if (engine::Contains(map.Builders, "Darkness")) {
        FogManager::CreateFogObject(map.Width, map.Height, DarknessDepth, "Images/Environment/darkness",
                                    FogLayerType::Darkness);
    }
}

}  // namespace QuillonAdventures
