#pragma once

#include <string_view>

namespace QuillonAdventures {

class Map;
struct DungeonLevelBlueprint;

// Lays out a level with the generator that its builder words choose. The map comes with its floor picture and Builders
// set and its inner walls simplified, ready for Map::Create. All its ground is one region, except on island levels.
// Null when the words choose no generator.
Map* GenerateLevel(const DungeonLevelBlueprint& level);

// Whether a level's builder words choose a generator.
bool ChoosesGenerator(std::string_view builders);

}  // namespace QuillonAdventures
