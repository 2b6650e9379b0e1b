#pragma once

#include "core/Prelude.h"

namespace QuillonAdventures {

class Cell;

// The point where actors and effects in a cell are placed.
Vector3 CenterOfCell(const Cell& cell);

// Makes a cell's floor and wall sprites under the tiles root from its codes, its neighbours and the map's builder
// words, and adds them to the list in that order. The first is named "Tile_x,y", by which a tap finds the cell.
void PaintCell(Cell& cell, std::vector<engine::Object>& tiles);

}  // namespace QuillonAdventures
