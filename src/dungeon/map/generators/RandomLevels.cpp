/*
 * Makes levels by carving rooms and hallways with a RoomCarver and walling in whatever it left
 * uncarved. A CarvingStyle sets the shape, the generator or its caller the wall, and the level's
 * builder words most of the floor pictures. Several generators then rework the cells with water,
 * pools or wider ground, and call JoinRegions after that, so that it sees the ground in its final
 * shape. The island level leaves its rooms apart and records them on the map, and one level skips
 * the carver and scatters trees at random.
 */
#include <cmath>

#include "core/rules/Dice.h"
#include "dungeon/map/DungeonFactory.h"
#include "dungeon/map/generators/BogPools.h"
#include "dungeon/map/generators/MapMaker.h"
#include "dungeon/map/generators/Regions.h"
#include "dungeon/map/generators/RoomCarver.h"
#include "engine/base/Random.h"

namespace QuillonAdventures::MapMaker {
namespace {

// Fields that a style leaves out keep the defaults of CarvingStyle, so a changed default reaches
// every style that does not name the field. Named fields must stand in the order in which
// CarvingStyle declares them.
constexpr CarvingStyle PlainStyle{};
constexpr CarvingStyle BogStyle{.RoomSize{3, 8}, .SmallestLevel = 8};
constexpr CarvingStyle MazeStyle{.RoomSize{1, 3}, .HallwayPasses{8, 10}, .SmallestLevel = 4};
constexpr CarvingStyle SwampStyle{.RoomSize{3, 4}, .HallwayLength{2, 6}, .Ragged = true, .SmallestLevel = 8};
constexpr CarvingStyle HillsStyle{.HallwayLength{3, 5},
                                  .Hallway = Hallways::Wide,
                                  .LowMargin = 2,
                                  .HighMargin = 2,
                                  .HallwayHighMargin = 2,
                                  .SmallestLevel = 8};
constexpr CarvingStyle IslandStyle{
    .HallwayLength{3, 3}, .Hallway = Hallways::None, .LowMargin = 2, .HallwayHighMargin = 2, .SmallestLevel = 7};

constexpr int SwampTreeChance = 40;
constexpr int SwampPuddleChance = 10;
constexpr float FloodLevel = 0.65f;

// A map with walls wherever nothing was carved.
Map* WalledMap(const RoomCarver& carver, int wall) {
    // The size is the carver's and not the level's, so that cells and carved ground share the same
    // coordinates.
    Map* map = Make<Map>(carver.Width, carver.Height);
    for (Cell* cell : map->AllCells()) {
        if (!carver.IsCarved(cell->x, cell->y)) cell->Wall = wall;
    }
    return map;
}

// The carver is a temporary and gone on return. A generator that still needs it afterwards, for
// its rooms or its carved cells, makes its own and calls WalledMap.
Map* CarvedMap(const DungeonLevelBlueprint& level, const CarvingStyle& style, int wall) {
    return WalledMap(RoomCarver(level.Width, level.Height, style), wall);
}

Map* WithFloor(Map* map, std::string image) {
    map->FloorImage = std::move(image);
    return map;
}

std::string SwampGround(const DungeonLevelBlueprint& level) {
    if (level.HasWord("Ignis")) return "YellowSwampAtlas,yellow_ground_1";
    return level.HasWord("Hakkipunki") ? "BlueSwampAtlas,blue_ground_1" : "DungeonAtlas3,ground_1";
}

std::string BogGround(const DungeonLevelBlueprint& level) {
    // The first match wins, so Ignis and Hakkipunki override the numbered bog words: Hakkipunki
    // with BogMap3 gives ground2.
    if (level.HasWord("Ignis")) return "BogAtlas1,ground3";
    if (level.HasWord("Hakkipunki")) return "BogAtlas1,ground2";
    if (level.HasWord("BogMap3")) return "BogAtlas1,ground3";
    return level.HasWord("BogMap2") ? "BogAtlas1,ground2" : "BogAtlas1,ground1";
}

std::string HillGrass(const DungeonLevelBlueprint& level) {
    return level.HasWord("Toiseksi") ? "RedHillsAtlas,red_grass_tile" : "DungeonAtlas2,grass_tile";
}

void Flood(Cell& cell) {
    cell.Wall = WallTypes::Open;
    cell.Floor = FloorTypes::Water;
}

// Smooth noise from about 0 to 1, jolted from column to column so that the water lies in north-south creeks.
float Wetness(const Cell& cell) {
    const Vector2 at(cell.x, cell.y);
    const Vector2 across = at / Vector2(cell.ParentMap->Width, cell.ParentMap->Height);
    // Both sine and cosine take x, so within a column only across.y changes and the noise runs
    // smoothly. On a map 32 by 32, a step north moves the sample by 4 / 32 = 0.125, while the step
    // from column 0 to 1 moves it by about 0.84 + 0.19 = 1.03 in x and -0.46 in y.
    return engine::PerlinNoise(std::sin(at.x) + across.x * 6, std::cos(at.x) + across.y * 4);
}

}  // namespace

std::string CaveSand(const DungeonLevelBlueprint& level) {
    if (level.HasWord("RedCave")) return "RedCaveAtlas,cave_sand_red";
    return level.HasWord("BlueCave") ? "BlueCaveAtlas,cave_sand_blue" : "cave_sand";
}

Map* CaveMap(const DungeonLevelBlueprint& level) {
    return WithFloor(CarvedMap(level, PlainStyle, WallTypes::Cave), CaveSand(level));
}

Map* WoodsMap(const DungeonLevelBlueprint& level) { return CarvedMap(level, PlainStyle, WallTypes::Tree); }

Map* IceMap(const DungeonLevelBlueprint& level, int wall) {
    Map* map = CarvedMap(level, PlainStyle, wall);
    switch (wall) {
        case WallTypes::Ice: return WithFloor(map, "DungeonAtlasIce,ice_floor");
        case WallTypes::DarkIce: return WithFloor(map, "DungeonAtlasIce,blue_ice_floor");
        case WallTypes::IceCave: return WithFloor(map, "DungeonAtlasIce,ice_cave_floor");
        case WallTypes::DarkIceCave: return WithFloor(map, "DungeonAtlasIce,purple_ice_cave_floor");
        // Any other wall code keeps the map's default floor picture.
        default: return map;
    }
}

Map* SwampCaveMap(const DungeonLevelBlueprint& level) {
    return WithFloor(CarvedMap(level, PlainStyle, WallTypes::SwampCave), "DungeonAtlas3,swamp_cave_floor");
}

Map* SwampMap(const DungeonLevelBlueprint& level) {
    Map* map = CarvedMap(level, PlainStyle, WallTypes::SwampTree);
    for (Cell* cell : map->AllCells()) {
        // Only cells that are not ground are rolled for: a successful roll keeps the tree, a
        // failed one turns it to water. The carved rooms and hallways stay dry.
        if (!cell->IsGround() && !Rules::Chance(SwampTreeChance)) Flood(*cell);
    }
    JoinRegions(*map, WallTypes::SwampTree);
    return WithFloor(map, SwampGround(level));
}

Map* TreeSwampMap(const DungeonLevelBlueprint& level) {
    Map* map = CarvedMap(level, SwampStyle, WallTypes::SwampTree);
    for (Cell* cell : map->AllCells()) {
        // Puddles fall on ground alone, but the creeks cut through trees and ground alike, so they
        // can sever a path before JoinRegions runs.
        if ((cell->IsGround() && Rules::Chance(SwampPuddleChance)) || Wetness(*cell) > FloodLevel) Flood(*cell);
    }
    JoinRegions(*map, WallTypes::SwampTree);
    return WithFloor(map, SwampGround(level));
}

Map* BogMap(const DungeonLevelBlueprint& level) {
    const RoomCarver carver(level.Width, level.Height, BogStyle);
    Map* map = WalledMap(carver, WallTypes::BogTree);
    ScatterBogPools(*map, carver);
    JoinRegions(*map, WallTypes::BogTree);
    return WithFloor(map, BogGround(level));
}

// Each carved cell also opens the one to its north-east, inside a frame two cells thick.
Map* SlimelordMap(const DungeonLevelBlueprint& level, int wall) {
    // Kept beyond WalledMap because ScatterBogPools and the loop below alike must ask what was
    // carved, not what is open by now. Here, reading the map instead would let each newly opened
    // cell open the next one, in a diagonal run up to the frame.
    const RoomCarver carver(level.Width, level.Height, PlainStyle);
    Map* map = WalledMap(carver, wall);
    for (Cell* cell : map->AllCells()) {
        if (cell->x < 2 || cell->y < 2 || cell->x >= map->Width - 2 || cell->y >= map->Height - 2) {
            // The frame closes even carved cells: on a map 32 wide, only columns 2 to 29 can be
            // open. Within it, carved (5, 5) also opens (6, 6), so a hallway one cell wide running
            // east becomes two cells wide.
            cell->Wall = wall;
        } else if (carver.IsCarved(cell->x - 1, cell->y - 1)) {
            cell->Wall = WallTypes::Open;
        }
    }
    JoinRegions(*map, wall);
    return WithFloor(map, CaveSand(level));
}

Map* GoatBossMap(const DungeonLevelBlueprint& level, int wall) {
    return WithFloor(CarvedMap(level, MazeStyle, wall), CaveSand(level));
}

Map* HillsMap(const DungeonLevelBlueprint& level) {
    Map* map = CarvedMap(level, HillsStyle, WallTypes::Sky);
    JoinRegions(*map, WallTypes::Sky);
    return WithFloor(map, HillGrass(level));
}

// With the builder word "IslandPads", a teleporting lilypad in the middle of each island is the way across.
Map* HillsIslandMap(const DungeonLevelBlueprint& level) {
    const RoomCarver carver(level.Width, level.Height, IslandStyle);
    Map* map = WalledMap(carver, WallTypes::Sky);
    map->Rooms = carver.Rooms();
    if (level.HasWord("IslandPads")) {
        for (const auto& [low, high] : map->Rooms) {
            // Both corners belong to the room, and the division rounds down: columns 5 to 8 give
            // column 6.
            map->GetCell((low.x + high.x) / 2, (low.y + high.y) / 2)->StartupObject = "LilypadTeleport";
        }
    }
    return WithFloor(map, HillGrass(level));
}

Map* RandomWallsMap() {
    constexpr int Size = 32;
    constexpr int Inset = 4;
    Map* map = Make<Map>(Size, Size);
    for (Cell* cell : map->AllCells()) {
        if (Rules::Random(1, 3) == 1) cell->Wall = WallTypes::Tree;
    }
    // Clears (4, 4) and (28, 28) whatever was rolled for them, so this must follow the scattering.
    for (const int corner : {Inset, Size - Inset}) map->GetCell(corner, corner)->Wall = WallTypes::Open;
    return map;
}

}  // namespace QuillonAdventures::MapMaker
