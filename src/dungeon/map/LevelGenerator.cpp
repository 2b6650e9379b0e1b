/*
 * Turns a level blueprint into a map by looking for known words in its builder text. A fixed table
 * pairs each word with a generator, and the first entry whose word occurs is the only one run. The
 * finished map then gets the builder text, perhaps another floor image and, for most words, a
 * simplifying pass. Since words are found as parts of longer ones, the order of the table is part
 * of its meaning.
 */
#include "dungeon/map/LevelGenerator.h"

#include <algorithm>
#include <string_view>

#include "dungeon/map/DungeonFactory.h"
#include "dungeon/map/Map.h"
#include "dungeon/map/generators/MapMaker.h"

namespace QuillonAdventures {
namespace {

using LevelPlan = const DungeonLevelBlueprint&;

struct GeneratorChoice {
    std::string_view Word;
    // A plain function pointer, so the table's lambdas must not capture anything. Those that
    // ignore the level build the same call whatever size or other data the blueprint gives.
    Map* (*Generate)(LevelPlan);
};

Map* SwampBossLair(LevelPlan level) { return MapMaker::SlimelordMap(level, WallTypes::SwampCave); }
Map* CaveBossLair(LevelPlan level) { return MapMaker::SlimelordMap(level, WallTypes::Cave); }

// The first word found anywhere in the level's builder words wins, so "BossMap" follows every word that contains it.
constexpr GeneratorChoice Generators[] = {
    {"SlimelordMap", CaveBossLair},
    {"WispBossMap", SwampBossLair},
    {"SpiderBossMap", SwampBossLair},
    {"FrogBossMap", SwampBossLair},
    {"GoatBossMap", [](LevelPlan level) { return MapMaker::GoatBossMap(level, WallTypes::Cave); }},
    {"ShroomPartyMap", [](LevelPlan) { return MapMaker::ShroomPartyMap(); }},
    {"IntroMap", [](LevelPlan) { return MapMaker::IntroMap(); }},
    {"YetiMap", [](LevelPlan) { return MapMaker::YetiMap(); }},
    {"SurmaMap", [](LevelPlan) { return MapMaker::SurmaMap(); }},
    {"TreeBossMap", MapMaker::CouncilMap},
    {"CaveMap", MapMaker::CaveMap},
    {"HillsIslandMap", MapMaker::HillsIslandMap},
    {"HillsWideMap", MapMaker::HillsMap},
    {"HillsMap", MapMaker::HillsMap},
    {"SwampUndergroundMap", MapMaker::SwampCaveMap},
    {"BogMap", MapMaker::BogMap},
    {"SwampMap", MapMaker::TreeSwampMap},
    {"IceCave2Map", [](LevelPlan level) { return MapMaker::IceMap(level, WallTypes::DarkIceCave); }},
    {"IceCave1Map", [](LevelPlan level) { return MapMaker::IceMap(level, WallTypes::IceCave); }},
    {"Ice2Map", [](LevelPlan level) { return MapMaker::IceMap(level, WallTypes::DarkIce); }},
    {"IceMap", [](LevelPlan level) { return MapMaker::IceMap(level, WallTypes::Ice); }},
    {"GoatWoodsMap", [](LevelPlan level) { return MapMaker::GoatBossMap(level, WallTypes::Tree); }},
    {"Tutorial1Map", [](LevelPlan) { return MapMaker::Tutorial1Map(); }},
    {"Tutorial2Map", [](LevelPlan) { return MapMaker::Tutorial2Map(); }},
    {"WoodsMap", MapMaker::WoodsMap},
    {"BossMap", CaveBossLair},
};

// Words that replace the generator's own floor; the last one present wins.
constexpr std::pair<std::string_view, std::string_view> FloorWords[] = {
    {"TogTrees", "TutorialAtlas1,tile_ground_grass2_blue"},
    {"AutumnTrees", "DungeonAtlas1,tile_ground_grass2_yellow"},
    {"FallTrees", "DungeonAtlas1,tile_ground_grass2_red"},
    {"SwampCaveFloor", "DungeonAtlas3,swamp_cave_floor"},
};

// Open sky and flooded woods are drawn right across the map.
bool ShowsEveryWall(LevelPlan level) {
    // These are searched in the whole builder text, not in the word that chose the generator.
    // HillsIslandMap contains none of them and so is simplified.
    return level.HasWord("HillsMap") || level.HasWord("HillsWideMap") || level.HasWord("SwampMap");
}

}  // namespace

// Uses the same table and the same test as GenerateLevel, so a true answer means that it will find
// a generator for this text. Empty text gives false.
bool ChoosesGenerator(std::string_view builders) {
    return std::ranges::any_of(
        Generators, [&](const GeneratorChoice& choice) { return builders.find(choice.Word) != builders.npos; });
}

Map* GenerateLevel(const DungeonLevelBlueprint& level) {
    // For "GoatWoodsMap" the entry of that name is met before "WoodsMap", which the text contains
    // too. A new word that contains an existing one must likewise be placed above it.
    for (const auto& [word, generate] : Generators) {
        if (!level.HasWord(word)) continue;
        Map* map = generate(level);
        map->Builders = level.Builders;
        for (const auto& [floorWord, image] : FloorWords) {
            // The order of FloorWords decides, not that of the text: with both AutumnTrees and
            // FallTrees present the floor is red. This must follow the generator, whose own floor
            // it replaces.
            if (level.HasWord(floorWord)) map->FloorImage = image;
        }
        if (!ShowsEveryWall(level)) map->Simplify();
        return map;
    }
    // Reached only when no word matches, so callers have to expect null; ChoosesGenerator can tell
    // them beforehand.
    return nullptr;
}

}  // namespace QuillonAdventures
