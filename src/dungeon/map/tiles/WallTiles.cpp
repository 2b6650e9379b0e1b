/*
 * Lists the pictures for walled cells as layers of floor, wall and shadow. WallTiles picks a
 * function by wall code, and builder words then choose among atlases and colours. TreeTiles and
 * RockTiles put the floor first and the wall or tree second, and their callers tint by those
 * positions, so that order must hold. What covers what is settled by depth, not by place in the
 * list.
 */
#include "core/rules/Dice.h"
#include "dungeon/map/Map.h"
#include "dungeon/map/tiles/Tiles.h"

namespace QuillonAdventures {
namespace {

constexpr float UnderWallDepth = 499.9f;
constexpr float OnFloorDepth = 499.5f;
// The smaller depth is in front, so the wall covers its shadow, and the shadow covers the joining
// copy. The gaps are far below 1, the least step between neighbouring cells, so they only sort
// layers within a cell.
constexpr float WallDepth = -0.5f;
constexpr float WallShadowDepth = -0.45f;
constexpr float WallJoinDepth = -0.4f;

constexpr int DarkestTree = 70;
constexpr int DarkestIce = 95;
constexpr Color GloomyTint{0.6f, 0.5f, 0.7f};

Vector2 InCells(float east, float north) { return {east * Map::CellTileWidth, north * Map::CellTileHeight}; }

// Variant("DungeonAtlas1,cave_wall", 4) may give "DungeonAtlas1,cave_wall3". The count must not
// exceed the numbered pictures in the atlas, or some draws would name none.
std::string Variant(std::string_view stem, int count, std::string_view suffix = "") {
    return fmt::format("{}{}{}", stem, Rules::Random(1, count), suffix);
}

std::vector<Tile> TreeTiles(const Cell& cell, std::string tree) {
    return ListOf({{FloorSprite(cell), UnderWallDepth},
                   {std::move(tree), WallDepth},
                   {"DungeonAtlas1,tree_shadow", WallShadowDepth, InCells(0, -0.75f)}});
}

std::string ForestTree(const Cell& cell) {
    // The tests run in order of precedence: this word settles the tree alone, FallTrees colours
    // every tree red or yellow, and AutumnTrees turns some yellow and leaves the others plain.
    if (HasBuilderWord(cell, "TogTrees")) return Variant("TutorialAtlas1,tile_forest_tree", 3, "_blue");
    const std::string tree = Variant("DungeonAtlas1,tile_forest_tree", 3);
    if (HasBuilderWord(cell, "FallTrees")) return tree + (Rules::Chance(50) ? "_red" : "_yellow");
    return HasBuilderWord(cell, "AutumnTrees") && Rules::Chance(50) ? tree + "_yellow" : tree;
}

std::vector<Tile> ForestTiles(const Cell& cell) {
    std::vector<Tile> tiles = TreeTiles(cell, ForestTree(cell));
    // The ground under a tree is shaded like the open ground beside it: as dark as the tree, it stood out as a square.
    tiles[0].Tint = GroundTint(RandomTint(DarkestTree), DarkestTree);
    // A separate draw from the ground's, and not softened: a tree's channels may fall to 0.7,
    // while GroundTint keeps the ground at 0.9 or more.
    tiles[1].Tint = RandomTint(DarkestTree);
    return tiles;
}

std::vector<Tile> GloomyTreeTiles(const Cell& cell) {
    std::vector<Tile> tiles = TreeTiles(cell, Variant("DungeonAtlas1,tile_forest_tree", 3));
    tiles[1].Tint = GloomyTint;
    return tiles;
}

// A joined wall is drawn again a little to the north, to close the gap to a like wall behind it.
std::vector<Tile> RockTiles(const Cell& cell, std::string floor, const std::string& wall, std::string shadow,
                            bool joined) {
    std::vector<Tile> tiles = ListOf({{std::move(floor), UnderWallDepth}, {wall, WallDepth}});
    const Cell* north = cell.GetCellFromDirection("N");
    // The copy uses the same name, and so the same variant, as the wall in front. It needs an
    // equal wall code to the north; at the map's edge there is no neighbour and no copy.
    if (joined && north && north->Wall == cell.Wall) tiles.push_back({wall, WallJoinDepth, InCells(0, 0.45f)});
    tiles.push_back({std::move(shadow), WallShadowDepth, InCells(0, -0.5f)});
    return tiles;
}

std::string CaveWall(const Cell& cell) {
    if (HasBuilderWord(cell, "BlueCave")) return Variant("BlueCaveAtlas,cave_wall", 4, "_blue");
    if (HasBuilderWord(cell, "RedCave")) return Variant("RedCaveAtlas,cave_wall", 4, "_red");
    return Variant("DungeonAtlas1,cave_wall", 4);
}

std::vector<Tile> IceTiles(const Cell& cell, std::string_view floor, std::string_view wall, std::string_view shadow) {
    const auto sprite = [](std::string_view name) { return fmt::format("DungeonAtlasIce,{}", name); };
    // The number is drawn once, before RockTiles, so the wall and its joining copy match. Stems
    // differ in form: "ice_wall" gives "ice_wall2", but "ice_cave_wall_" gives "ice_cave_wall_2".
    std::vector<Tile> tiles = RockTiles(cell, sprite(floor), Variant(sprite(wall), 4), sprite(shadow), true);
    // Red stays full while green and blue are drawn between 0.95 and 1, separately for floor and
    // wall.
    for (Tile* tile : {&tiles[0], &tiles[1]}) tile->Tint = {1, RandomShade(DarkestIce), RandomShade(DarkestIce)};
    return tiles;
}

std::vector<Tile> SwampTreeTiles(const Cell& cell) {
    // Ground and tree are numbered by separate draws, and the tree's name ends in the bog's
    // colour: tree 2 in colour 3 is "tree2_3".
    return ListOf({{Variant("SwampTreeAtlas,ground_", 3, "_tree"), OnFloorDepth},
                   {Variant("SwampTreeAtlas,tree", 3, fmt::format("_{}", BogColour(cell))), WallDepth}});
}

std::vector<Tile> BogTreeTiles(const Cell& cell) {
    // The inner call gives, say, "tree2_" and the outer adds a second number, as in "tree2_1".
    // Here only the ground follows the bog's colour.
    return ListOf({{fmt::format("BogAtlas1,ground{}_tree", BogColour(cell)), UnderWallDepth},
                   {Variant(Variant("BogAtlas1,tree", 3, "_"), 3), WallDepth}});
}

// A post in the middle of the cell, and one more towards each neighbouring wall.
std::vector<Tile> PalisadeTiles(const Cell& cell) {
    const std::string post = "DungeonAtlas1,tile_wall_side";
    // Offsets meet at shared edges: a cell's west post stands where its western neighbour's east
    // post does, and its north post where the northern neighbour's south post does.
    const std::pair<std::string_view, Tile> links[] = {
        {"S", {post, -0.6f}},
        {"W", {post, -0.7f, InCells(-0.5f, 0.5f)}},
        {"E", {post, -0.7f, InCells(0.5f, 0.5f)}},
        {"N", {post, -0.4f, InCells(0, 1)}},
    };
    std::vector<Tile> tiles =
        ListOf({{"DungeonAtlas1,tile_ground_wood", UnderWallDepth}, {post, OnFloorDepth, InCells(0, 0.5f)}});
    for (const auto& [direction, link] : links) {
        const Cell* neighbour = cell.GetCellFromDirection(direction);
        // Any code above Open counts, so a palisade also links to trees or rock, but not past the
        // map's edge.
        if (neighbour && neighbour->Wall > WallTypes::Open) tiles.push_back(link);
    }
    return tiles;
}

}  // namespace

std::vector<Tile> WallTiles(const Cell& cell) {
    switch (cell.Wall) {
        case WallTypes::Wood: return PalisadeTiles(cell);
        case WallTypes::Tree: return ForestTiles(cell);
        case WallTypes::GloomyTree: return GloomyTreeTiles(cell);
        case WallTypes::SwampTree: return SwampTreeTiles(cell);
        case WallTypes::BogTree: return BogTreeTiles(cell);
        case WallTypes::Cave:
            return RockTiles(cell, FloorSprite(cell), CaveWall(cell), "DungeonAtlas1,cave_shadow", true);
        case WallTypes::SwampCave:
            // Swamp caves are not joined, so no second copy of the wall is made.
            return RockTiles(cell, "DungeonAtlas3,swamp_cave_floor", Variant("DungeonAtlas3,swamp_cave_wall_", 4),
                             "DungeonAtlas3,swamp_cave_shadow", false);
        case WallTypes::Ice: return IceTiles(cell, "ice_floor", "ice_wall", "ice_shadow");
        case WallTypes::DarkIce: return IceTiles(cell, "blue_ice_floor", "blue_ice_wall", "ice_shadow");
        case WallTypes::IceCave: return IceTiles(cell, "ice_cave_floor", "ice_cave_wall_", "ice_cave_shadow");
        case WallTypes::DarkIceCave:
            return IceTiles(cell, "purple_ice_cave_floor", "purple_ice_cave_wall_", "ice_cave_shadow");
        // A code without a case gives no pictures, so PaintCell then makes no sprite for the cell
        // and nothing bears its name.
        default: return {};
    }
}

}  // namespace QuillonAdventures
