/*
 * Lists the pictures for cells without a wall, chosen by floor code: a blank, a pool, water, or
 * else the map's own floor in a gentle random tint. Water takes the most care: WaterPieces looks
 * at the neighbours to decide which banks to show, and WaterTiles puts the atlas and stem in front
 * of each piece.
 */
#include "dungeon/map/Cell.h"
#include "dungeon/map/tiles/Tiles.h"

namespace QuillonAdventures {
namespace {

constexpr float GroundDepth = 500;
constexpr float PoolDepth = 1000;
constexpr int DarkestGround = 90;

// By size, then by the bog's colour.
constexpr const char* PoolSprites[3][3] = {
    {"BogAtlas1,pool_1x1", "BogAtlas1,pool_1x1.png_color2", "BogAtlas1,pool_1x1_color3"},
    {"BogAtlas1,pool_2x2", "BogAtlas1,pool_2x2_color2", "BogAtlas1,pool_2x2_color3"},
    {"BogAtlas1,pool_3x3", "BogAtlas1,pool_3x3_color2", "BogAtlas1,pool_3x3_color3"},
};

Color OpenGroundTint() { return GroundTint(RandomTint(DarkestGround), DarkestGround); }

Tile PoolTile(const Cell& cell) {
    const Vector2 toMiddle{cell.Floor == FloorTypes::Pool2 ? 32 : 0, 0};
    // The subtraction needs the three pool codes to be consecutive, in the order of the table's
    // rows.
    return {PoolSprites[cell.Floor - FloorTypes::Pool1][BogColour(cell) - 1], PoolDepth, toMiddle};
}

// A piece is named for the sides that have a bank. "Empty" means that water goes on past that end of the top bank.
std::vector<std::string> WaterPieces(const Cell& cell) {
    // A neighbour off the map counts as dry, so water at the map's border gets a bank there.
    const auto wet = [&](std::string_view direction) {
        const Cell* neighbour = cell.GetCellFromDirection(direction);
        return neighbour && neighbour->Floor == FloorTypes::Water;
    };
    const std::string sides = std::string(wet("W") ? "" : "_left") + (wet("E") ? "" : "_right");
    const std::string bottom = wet("S") ? "" : "_bottom";
    // With water to the north there is no top bank. If only the north and east are wet, the piece
    // is "_left_bottom".
    if (wet("N")) return {sides.empty() && bottom.empty() ? "_middle" : sides + bottom};

    if (!wet("W") && !wet("E")) return {"_surrounded"};
    const bool emptyLeft = wet("W") && wet("NW");
    const bool emptyRight = wet("E") && wet("NE");
    // Just one side is dry here. With the east wet and the west, south and north-east dry, this
    // gives "_top_left_bottom"; were the north-east wet, "_top_emptysides" would replace it, side
    // and bottom included.
    if (!sides.empty()) return {emptyLeft || emptyRight ? "_top_emptysides" : "_top" + sides + bottom};
    if (emptyLeft) return {emptyRight ? "_top_emptysides" : "_top_emptyleft"};
    if (emptyRight) return {"_top_emptyright"};
    if (wet("S")) return {"_top"};
    return {"_top_bottom", "_top_emptysides"};
}

std::vector<Tile> WaterTiles(const Cell& cell) {
    std::string water = "DungeonAtlas3,water";
    if (HasBuilderWord(cell, "Hakkipunki")) water = "BlueSwampAtlas,blue_water";
    // Tested last, so this word wins when a map has both.
    if (HasBuilderWord(cell, "Ignis")) water = "YellowSwampAtlas,yellow_water";

    // Where there are two, the first shows.
    std::vector<Tile> tiles;
    for (const std::string& piece : WaterPieces(cell)) {
        // The size is read before the tile is added, so the first piece gets 500 and a second
        // 500.01, just behind it.
        tiles.push_back({water + piece, GroundDepth + 0.01f * static_cast<float>(tiles.size())});
    }
    return tiles;
}

}  // namespace

std::vector<Tile> GroundTiles(const Cell& cell) {
    switch (cell.Floor) {
        case FloorTypes::Void: return ListOf({{"BaseAtlas1,Blank", PoolDepth}});
        case FloorTypes::Pool1:
        case FloorTypes::Pool2:
        case FloorTypes::Pool3: return ListOf({PoolTile(cell)});
        case FloorTypes::Water: return WaterTiles(cell);
        default: return ListOf({{FloorSprite(cell), GroundDepth, {}, OpenGroundTint()}});
    }
}

}  // namespace QuillonAdventures
