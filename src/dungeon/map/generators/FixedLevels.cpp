/*
 * Builds the levels of fixed layout: five from text pictures in which each character is a cell,
 * two tutorials from clearings along a straight path. A picture level hands its picture, wall code
 * and legend to MapFromPicture, which sets walls and start-up objects; Map::Create later makes
 * actors of those. Some legends depend on the difficulty or on dungeons already won, so one
 * picture can serve several casts. The tutorials must plant their trees before they open any
 * ground, as planting closes every cell.
 */
#include <algorithm>
#include <initializer_list>
#include <map>
#include <string_view>

#include "core/Actor.h"
#include "core/IPart.h"
#include "core/rules/DungeonWins.h"
#include "core/rules/Preferences.h"
#include "dungeon/map/Map.h"
#include "dungeon/map/generators/MapMaker.h"

namespace QuillonAdventures::MapMaker {
namespace {

// North is up. '#' is a wall; any other mark is open ground, with the blueprint that the level's legend gives it.
using Legend = std::map<char, std::string>;

// Holds the marks of both casts: 1, 3 and 4 for the elders, 1 or the two S for the tree bosses. A
// mark that the chosen legend lacks is plain open ground, so the casts do not mix.
constexpr std::string_view CouncilHall = R"(
##################
#######.3.########
######.4.1.#######
#####.......######
#####.S..S..######
#####.......######
######......######
#######...########
###...........####
###...........####
####..#...#..#####
####.........#####
####.........#####
####..#...#..#####
###...........####
###...........####
##################
##################
)";

constexpr std::string_view SurmaArena = R"(
##################
#######.....######
#####.......######
#####.......######
###...O.D.......##
###.............##
#####.......##..##
#####.......##..##
###.............##
###.............##
####.........#####
#####.......######
#####.......######
####.........#####
####..........####
####..........####
##################
##################
)";

constexpr std::string_view IntroWoods = R"(
###################
###################
######.......######
#####.........#####
#####.........#####
#####.........#####
######.......######
########...########
###...........#####
###...#############
###....############
###..........######
###################
##...##.......w##.#
##...jj.......s...#
##...##.......w##.#
###################
###################
)";

constexpr std::string_view PartyHall = R"(
###################
######.......######
#####..tm.M..######
###j.b......O..j###
##j.o.t.1.2.BT..j##
##...mo......M...##
##j.tb...K...O..j##
###j..m.....TB.j###
#####.#.....#.#####
#####.........#####
#####.t#...#.B#####
#####..j...j..#####
#####o.j...jO.#####
#####..#...#..#####
#####m........#####
#####........T#####
###################
###################
)";

constexpr std::string_view YetiLair = R"(
###################
###################
######.......######
#####.........#####
#####.........#####
#####.........#####
######.......######
########...########
###...........#####
###...#############
###....############
###.........j######
###.#.....Y.C######
###.##......j######
###.........#######
####..........#####
###################
###################
)";

// Every row must be as long as the first and end in a line break, the last row too: the width
// comes from the first row and the height from the count of breaks.
Map* MapFromPicture(std::string_view picture, int wall, const Legend& legend) {
    picture.remove_prefix(1);  // the line break before the first row
    const int width = static_cast<int>(picture.find('\n'));
    const int height = static_cast<int>(std::ranges::count(picture, '\n'));
    Map* map = Make<Map>(width, height);
    for (Cell* cell : map->AllCells()) {
        // The top row has the highest y, and each row takes width + 1 characters with its break.
        // In CouncilHall, 18 by 18, cell (8, 16) reads index (17 - 16) * 19 + 8 = 27, the mark 3.
        const char mark = picture[(height - 1 - cell->y) * (width + 1) + cell->x];
        if (mark == '#') cell->Wall = wall;
        if (legend.contains(mark)) cell->StartupObject = legend.at(mark);
    }
    return map;
}

// A tutorial level is a path running east through the woods, widening into clearings three rows high.
constexpr int TutorialSize = 32;
constexpr int PathRow = 11;

struct Clearing {
    int West;
    int Width;
};

void PlantWoods(Map& map) {
    for (Cell* cell : map.AllCells()) cell->Wall = WallTypes::Tree;
}

// The clearing {7, 5} opens columns 7 to 11 in rows 10 to 12. GetCell gives null off the map and
// the result is used unchecked, so a clearing must lie wholly on the map.
void OpenClearings(Map& map, std::initializer_list<Clearing> clearings) {
    for (const auto [west, width] : clearings) {
        for (int x = west; x < west + width; ++x) {
            for (int y = PathRow - 1; y <= PathRow + 1; ++y) map.GetCell(x, y)->Wall = WallTypes::Open;
        }
    }
}

// The length is also the last column opened, so it must stay below the map's width.
void OpenPath(Map& map, int length) {
    for (int x = 1; x <= length; ++x) map.GetCell(x, PathRow)->Wall = WallTypes::Open;
}

// Savage puts a boss on both S marks of CouncilHall, the other difficulties one boss on mark 1.
// Any name but Savage and Hard gets the easy boss.
Legend TreeBosses() {
    const std::string difficulty = Rules::GetDifficulty();
    if (difficulty == "Savage") return {{'S', "TreeBoss_SAVAGE"}};
    return {{'1', difficulty == "Hard" ? "TreeBoss_HARD" : "TreeBoss_EASY"}};
}

}  // namespace

// The elders hold council until the dungeon has been won; after that the tree simply waits.
Map* CouncilMap(const DungeonLevelBlueprint& level) {
    const bool inCouncil = !Rules::WonDungeonOnAnyLevel("Woods3");
    const Legend elders{{'1', "MushroomElder1"}, {'3', "MushroomElder3"}, {'4', "MushroomElder4"}};
    Map* map = MapFromPicture(CouncilHall, WallTypes::Cave, inCouncil ? elders : TreeBosses());
    map->FloorImage = CaveSand(level);
    if (inCouncil && IPart::Player()) IPart::Player()->AddPart("CouncilSequenceManager");
    return map;
}

Map* SurmaMap() {
    const Legend frozen{{'D', "DemonBoss_FROZEN"}, {'O', "Oldcap"}};
    // Each difficulty needs a blueprint with its name in capitals, such as DemonBoss_HARD for
    // Hard. Mark O has no entry here, so Oldcap is gone once Ice1 has been won.
    const Legend loose{{'D', "DemonBoss_" + engine::ToUpper(Rules::GetDifficulty())}};
    Map* map = MapFromPicture(SurmaArena, WallTypes::DarkIceCave, Rules::WonDungeonOnAnyLevel("Ice1") ? loose : frozen);
    map->FloorImage = "DungeonAtlasIce,purple_ice_cave_floor";
    return map;
}

Map* IntroMap() {
    return MapFromPicture(IntroWoods, WallTypes::Tree, {{'j', "Jar"}, {'s', "FakeYellowSlime"}, {'w', "Web"}});
}

Map* ShroomPartyMap() {
    const Legend party{
        {'1', "MushroomBoss1_Easy"},
        {'2', "MushroomBoss2_Easy"},
        {'K', "Oldcap"},
        {'j', "Jar4"},
        {'m', "FakeMushroomGuy"},
        {'M', "FakeMushroomGuyFlipped"},
        {'o', "FakeOrangeCap"},
        {'O', "FakeOrangeCapFlipped"},
        {'t', "FakeTallCap"},
        {'T', "FakeTallCapFlipped"},
        {'b', "FakeBlueCap"},
        {'B', "FakeBlueCapFlipped"},
    };
    Map* map = MapFromPicture(PartyHall, WallTypes::DarkIceCave, party);
    map->FloorImage = "DungeonAtlasIce,purple_ice_cave_floor";
    return map;
}

Map* YetiMap() {
    Map* map = MapFromPicture(YetiLair, WallTypes::IceCave, {{'Y', "Yeti"}, {'j', "GoldJar"}, {'C', "GoldChest"}});
    map->FloorImage = "DungeonAtlasIce,ice_cave_floor";
    return map;
}

Map* Tutorial1Map() {
    Map* map = Make<Map>(TutorialSize, TutorialSize);
    PlantWoods(*map);
    OpenClearings(*map, {{1, 3}, {7, 5}, {14, 3}, {18, 3}, {22, 3}, {26, 3}});
    // The clearings do not touch, so the path is what links them. It runs out to column 31, the
    // east edge of the map.
    OpenPath(*map, 31);
    return map;
}

// Each stage leaves a mark in the log.
Map* Tutorial2Map() {
    Log::Info("g1");
    Map* map = Make<Map>(TutorialSize, TutorialSize);
    Log::Info("g2");
    PlantWoods(*map);
    Log::Info("g3");
    OpenClearings(*map, {{1, 3}, {7, 4}, {14, 3}, {18, 3}, {22, 3}});
    Log::Info("g4");
    OpenPath(*map, 30);
    Log::Info("g5");
    return map;
}

}  // namespace QuillonAdventures::MapMaker
