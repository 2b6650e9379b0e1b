// The hills float. Their edges and cliffs are drawn in the sky cells beside the land, and are named as the land sees
// them: "side_left" has land to its east.

#include "dungeon/map/Cell.h"
#include "dungeon/map/tiles/Tiles.h"

namespace QuillonAdventures {
namespace {

constexpr float SkyDepth = 5000;
constexpr float CliffDepth = 2500;
constexpr float BrinkDepth = 2400;
constexpr float BrinkCornerDepth = 2000;

// Cliffs hang below their cell.
constexpr Vector2 CliffDrop{0, -53};
constexpr Vector2 CliffCornerDrop{0, -38};

struct LandAround {
    bool N, S, E, W, NE, NW, SE, SW;
};

LandAround Survey(const Cell& cell) {
    const auto land = [&](std::string_view direction) {
        const Cell* neighbour = cell.GetCellFromDirection(direction);
        return neighbour && neighbour->Wall == WallTypes::Open;
    };
    return {land("N"), land("S"), land("E"), land("W"), land("NE"), land("NW"), land("SE"), land("SW")};
}

// The sides and undersides of the land.
std::vector<Tile> CliffPieces(const LandAround& land) {
    if (land.S && land.W && land.E)
        return {land.N ? Tile{"ubent_down", CliffDepth, CliffDrop} : Tile{"ubent_up", CliffDepth}};
    if (land.S && land.N && land.E) return {{"ubent_left", CliffDepth}};
    if (land.S && land.N && land.W) return {{"ubent_right", CliffDepth}};
    if (land.N && land.E) return {{"indent_left_down", CliffDepth, CliffDrop}};
    if (land.N) return {{land.W ? "indent_right_down" : "side_down", CliffDepth, CliffDrop}};

    // Pieces of one depth overlap in the order made: the north-east first, then the west, then the east.
    std::vector<Tile> pieces;
    if (land.NE)
        pieces.push_back(land.E ? Tile{"side_left", CliffDepth}
                                : Tile{"corner_left_down", CliffDepth, CliffCornerDrop});
    if (land.W) {
        pieces.push_back({"side_right", CliffDepth});
    } else if (land.NW) {
        pieces.push_back({"corner_right_down", CliffDepth, CliffCornerDrop});
    }
    if (land.E && !land.NE) pieces.push_back({"side_left", CliffDepth});
    return pieces;
}

// The far edge of land to the south.
std::vector<Tile> BrinkPieces(const LandAround& land) {
    std::vector<Tile> pieces;
    if (land.S && !land.E && !land.W) pieces.push_back({"side_up", BrinkDepth});
    if (land.S && !land.N && land.E != land.W)
        pieces.push_back({land.E ? "indent_left_up" : "indent_right_up", BrinkDepth});
    if (land.SW && !land.S && !land.W) pieces.push_back({"corner_right_up", BrinkCornerDepth});
    if (land.SE && !land.S && !land.E) pieces.push_back({"corner_left_up", BrinkCornerDepth});
    return pieces;
}

}  // namespace

std::vector<Tile> SkyTiles(const Cell& cell) {
    const LandAround land = Survey(cell);
    std::vector<Tile> tiles = ListOf({{"sky_tile", SkyDepth}});
    std::vector<Tile> cliffs = CliffPieces(land), brinks = BrinkPieces(land);
    tiles.reserve(tiles.size() + cliffs.size() + brinks.size());
    for (std::vector<Tile>* pieces : {&cliffs, &brinks}) std::ranges::move(*pieces, std::back_inserter(tiles));
    const char* prefix = HasBuilderWord(cell, "Toiseksi") ? "RedHillsAtlas,red_" : "DungeonAtlas2,";
    for (Tile& tile : tiles) tile.Sprite.insert(0, prefix);
    return tiles;
}

}  // namespace QuillonAdventures
