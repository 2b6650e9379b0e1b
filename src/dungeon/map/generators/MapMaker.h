#pragma once

#include <string>

namespace QuillonAdventures {

class Map;
struct DungeonLevelBlueprint;

// The level generators. Each gives a new map of wall and floor codes; GenerateLevel chooses between them.
namespace MapMaker {

// Rooms and hallways at random, in the level's size.
Map* CaveMap(const DungeonLevelBlueprint& level);
Map* WoodsMap(const DungeonLevelBlueprint& level);
Map* IceMap(const DungeonLevelBlueprint& level, int wall);
Map* SwampCaveMap(const DungeonLevelBlueprint& level);
Map* SwampMap(const DungeonLevelBlueprint& level);                // open water strewn with trees
Map* TreeSwampMap(const DungeonLevelBlueprint& level);            // long paths through flooded woods
Map* BogMap(const DungeonLevelBlueprint& level);                  // large rooms with pools
Map* SlimelordMap(const DungeonLevelBlueprint& level, int wall);  // widened for a large boss
Map* GoatBossMap(const DungeonLevelBlueprint& level, int wall);   // a maze of tiny rooms
Map* HillsMap(const DungeonLevelBlueprint& level);
Map* HillsIslandMap(const DungeonLevelBlueprint& level);  // rooms with no way between them
Map* RandomWallsMap();

// Laid out by hand, in sizes of their own.
Map* CouncilMap(const DungeonLevelBlueprint& level);
Map* SurmaMap();
Map* IntroMap();
Map* ShroomPartyMap();
Map* YetiMap();
Map* Tutorial1Map();
Map* Tutorial2Map();

// The floor of a cave in the level's colour.
std::string CaveSand(const DungeonLevelBlueprint& level);

}  // namespace MapMaker
}  // namespace QuillonAdventures
