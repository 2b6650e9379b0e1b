#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/Vector2i.h"
#include "engine/scene/Object.h"

namespace QuillonAdventures {

class Actor;
class TownCell;

// The town's staggered isometric grid, and the ground that is painted on it. Odd rows lie half a tile further east,
// and a cell's centre is the bottom corner of its diamond.
class TownMap {
public:
    static constexpr int TileWidth = 64;
    static constexpr int TileHeight = 32;

    int Width = 0;
    int Height = 0;
    OrderedMap<Actor*> BuildingsByID;

    // The height is in whole tiles, so the map gets twice as many rows.
    void Init(int width, int height);
    // Places the cells of one column in the world.
    void Create(int x);

    // Null off the map.
    TownCell* GetCell(int x, int y) const;
    TownCell* GetCell(Vector2i at) const { return GetCell(at.x, at.y); }
    TownCell* RandomCell() const;
    // The cell whose tile covers a point of the world, or the nearest one on the map.
    Vector2i CellAt(Vector2 worldPoint) const;
    static bool InRiver(int x, int y);

    // The saved ground: a character a cell, row by row. '1' to '4' are grass, '5' clay, '6' stone and 'W' water.
    const std::string& Ground();
    char GetGroundTileAt(int x, int y) { return Ground()[x + y * Width]; }
    void SetGroundTileAt(int x, int y, char tile);
    static std::string CharToSpriteID(char tile);
    // Whether the letter is one of the ground's, as the town lays them and the player paints them.
    static bool KnowsTile(char tile);

    // Shows an "Atlas,Sprite" on one tile of a mesh that covers this map.
    void PaintTile(engine::Object mesh, int x, int y, std::string_view sprite) const;

private:
    Vector2i Clamped(int x, int y) const;

    std::vector<TownCell*> cells_;
    std::string ground_;
};

}  // namespace QuillonAdventures
