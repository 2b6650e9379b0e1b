/*
 * Turns a map cell into a name and back, so that a picked scene object leads to its cell.
 * TileCommand and ParseTileCommand must keep to the same form, or taps and picking lose their
 * cells.
 */
#include "ui/dungeon/TileNames.h"

#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Strings.h"
#include "engine/scene/Collider.h"

namespace QuillonAdventures {

std::string TileCommand(const Cell& cell) { return fmt::format("Tile_{},{}", cell.x, cell.y); }

std::optional<Vector2i> ParseTileCommand(std::string_view command) {
    // A name without the prefix becomes empty text, which cannot give two numbers; "Tile_3,7"
    // gives 3 and 7.
    const std::vector<std::string> numbers = engine::Split(engine::AfterPrefix(command, "Tile_").value_or(""), ',');
    if (numbers.size() != 2) return std::nullopt;
    const auto x = engine::TryParseInt(numbers[0]), y = engine::TryParseInt(numbers[1]);
    return x && y ? std::optional(Vector2i{*x, *y}) : std::nullopt;
}

Cell* CellAtScreenPoint(Vector2 point) {
    const Map* map = AdventureController::CurrentMap_();
    if (!map) return nullptr;
    // Hits that are not tiles are passed over, so something lying over a cell does not hide it.
    for (const engine::Object& hit : engine::Pick(engine::Camera::Main().ScreenToWorld(point))) {
        if (const auto tile = ParseTileCommand(hit.Name())) return map->GetCell(tile->x, tile->y);
    }
    return nullptr;
}

}  // namespace QuillonAdventures
