/*
 * Turns a cell's codes into sprites, and holds the naming and tinting helpers that the tile lists
 * share. PaintCell gets a list of tiles chosen by the wall code, has the map prepare a sprite for
 * each, tints it, and last sets the footstep sound. The tile functions call back into the helpers
 * at the end, so a change there can show on both ground and walls.
 */
#include "dungeon/map/tiles/CellPainter.h"

#include <array>
#include <charconv>

#include "core/rules/Dice.h"
#include "dungeon/map/Map.h"
#include "dungeon/map/tiles/Tiles.h"
#include "presentation/SpriteManager.h"

namespace QuillonAdventures {
namespace {

constexpr Vector3 CenterAboveBase{0, 24, -9};

// A step north adds 10 and a step east 1, so cell 3,2 gets 223. Ten columns east equal one row
// north: 13,2 and 3,3 both get 233.
float DepthOfCell(const Cell& cell) { return static_cast<float>(cell.x + 10 * cell.y + 200); }

// The middle of a cell's bottom edge. Cells to the north, and less so to the east, lie further back.
Vector3 BaseOfCell(const Cell& cell) {
    const Map& map = *cell.ParentMap;
    const Vector2 fromMiddle = Vector2(cell.x, cell.y) - Vector2(map.Width, map.Height) / 2.0f;
    return {fromMiddle * Vector2(Map::CellTileWidth, Map::CellTileHeight), DepthOfCell(cell)};
}

std::vector<Tile> TilesOf(const Cell& cell) {
    if (cell.Wall <= WallTypes::Open) return GroundTiles(cell);
    return cell.Wall == WallTypes::Sky ? SkyTiles(cell) : WallTiles(cell);
}

// "Tile_x,y", written out by hand: a level names a few thousand.
void NameAfter(const Cell& cell, engine::Object sprite) {
    constexpr std::string_view prefix = "Tile_";
    // Eleven characters hold the longest int, -2147483648, so to_chars cannot run out of space and
    // its error code goes unread.
    constexpr int digits = 11;
    std::array<char, prefix.size() + 2 * digits + 1> name{};
    char* end = std::ranges::copy(prefix, name.data()).out;
    end = std::to_chars(end, end + digits, cell.x).ptr;
    *end = ',';
    end = std::to_chars(end + 1, end + 1 + digits, cell.y).ptr;
    sprite.SetName({name.data(), end});
}

void SoundFootsteps(Cell& cell) {
    if (cell.Wall > WallTypes::Open) return;
    if (cell.ParentMap->FloorImage == "DungeonAtlas3,ground_1") cell.FootstepSound = "squish";
    // Tested last, so water splashes even on a map whose ground squishes.
    if (cell.Floor == FloorTypes::Water) cell.FootstepSound = "splash";
}

}  // namespace

Vector3 CenterOfCell(const Cell& cell) { return BaseOfCell(cell) + CenterAboveBase; }

void PaintCell(Cell& cell, std::vector<engine::Object>& tiles) {
    // The list may already hold other cells' sprites, so the cell's first one is known by the size
    // on entry.
    const std::size_t first = tiles.size();
    for (const Tile& tile : TilesOf(cell)) {
        const std::string_view name = tile.Sprite;
        // "DungeonAtlas1,cave_wall2" is split into "DungeonAtlas1" and "cave_wall2". Without a
        // comma, both parts would be the whole name.
        const std::size_t comma = name.find(',');
        const engine::Object sprite = cell.ParentMap->PrepFloor(
            name.substr(0, comma), name.substr(comma + 1), static_cast<float>(cell.x), static_cast<float>(cell.y),
            DepthOfCell(cell), tile.Offset.x, tile.Offset.y, tile.Depth);
        sprite.Require<engine::Sprite>().SetColor(tile.Tint);
        if (tiles.size() == first) NameAfter(cell, sprite);
        tiles.push_back(sprite);
    }
    SoundFootsteps(cell);
}

std::string FloorSprite(const Cell& cell) {
    const std::string& image = cell.ParentMap->FloorImage;
    return engine::Contains(image, ",") ? image : "DungeonAtlas1," + image;
}

bool HasBuilderWord(const Cell& cell, std::string_view word) {
    return engine::Contains(cell.ParentMap->Builders, word);
}

int BogColour(const Cell& cell) {
    // The fallback of 1 keeps the result within 1 to 3, which PoolTile relies on for its table
    // index.
    if (HasBuilderWord(cell, "BogMap3")) return 3;
    return HasBuilderWord(cell, "BogMap2") ? 2 : 1;
}

float RandomShade(int darkestPercent) { return static_cast<float>(Rules::Random(darkestPercent, 100)) / 100; }

Color RandomTint(int darkestPercent) {
    return {RandomShade(darkestPercent), RandomShade(darkestPercent), RandomShade(darkestPercent)};
}

// Drawn towards grey, or pale ground such as snow turns into a patchwork of pink and mint.
Color GroundTint(Color drawn, int darkestPercent) {
    constexpr float Darkest = 0.9f, HueKept = 0.3f;
    const float drawnFrom = static_cast<float>(darkestPercent) / 100;
    const auto gentle = [&](float shade) {
        // Stretches the drawn range onto 0.9 to 1: with 70 percent, a shade of 0.85 is halfway and
        // becomes 0.95. At 100 percent the divisor would be zero, so the answer is 1 at once.
        return drawnFrom >= 1 ? 1 : engine::Lerp(Darkest, 1.0f, (shade - drawnFrom) / (1 - drawnFrom));
    };
    const Color ground{gentle(drawn.r), gentle(drawn.g), gentle(drawn.b)};
    const float mean = (ground.r + ground.g + ground.b) / 3;
    // Keeps 0.3 of each channel's distance from the mean: 1, 0.9 and 0.95 become 0.965, 0.935 and
    // 0.95.
    return engine::Lerp(Color{mean, mean, mean}, ground, HueKept);
}

}  // namespace QuillonAdventures
