#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/Vector2i.h"

namespace QuillonAdventures {

class Cell;

// A cell's picture is named "Tile_x,y", which is also the command that a tap on it gives.
std::string TileCommand(const Cell& cell);
std::optional<Vector2i> ParseTileCommand(std::string_view command);

// The cell whose picture is frontmost under a point of the screen, or null.
Cell* CellAtScreenPoint(Vector2 point);

}  // namespace QuillonAdventures
