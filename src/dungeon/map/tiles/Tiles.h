#pragma once

#include <iterator>

#include "core/Prelude.h"

namespace QuillonAdventures {

class Cell;

// One picture of a cell, standing with the middle of its bottom edge on the middle of the cell's.
struct Tile {
    std::string Sprite;
    float Depth = 0;  // behind the cell's own
    Vector2 Offset;
    Color Tint;
};

// Moves a braced list of tiles into a vector, where the vector's own braced list would copy every name.
template <std::size_t N>
std::vector<Tile> ListOf(Tile (&&tiles)[N]) {
    return std::vector<Tile>(std::make_move_iterator(std::begin(tiles)), std::make_move_iterator(std::end(tiles)));
}

// A cell's pictures, from its codes, its neighbours and the map's builder words. Variants and tints are random.
std::vector<Tile> GroundTiles(const Cell& cell);
std::vector<Tile> WallTiles(const Cell& cell);
std::vector<Tile> SkyTiles(const Cell& cell);

// What those have in common.
std::string FloorSprite(const Cell& cell);
bool HasBuilderWord(const Cell& cell, std::string_view word);
int BogColour(const Cell& cell);  // 1 to 3
float RandomShade(int darkestPercent);
Color RandomTint(int darkestPercent);
// A drawn tint made as gentle as the open ground's own, so that a cell of ground does not stand out as a square.
Color GroundTint(Color drawn, int darkestPercent);

}  // namespace QuillonAdventures
