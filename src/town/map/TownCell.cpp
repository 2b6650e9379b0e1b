// A town cell's place in the grid.
#include "town/map/TownCell.h"

#include <array>

#include "core/Actor.h"
#include "core/Rules.h"
#include "town/map/TownMap.h"

namespace QuillonAdventures {

// The cast gives null both for an actor without a cell and for a cell that is not a town cell.
TownCell* TownCell::Of(const Actor& actor) { return dynamic_cast<TownCell*>(actor.CurrentCell()); }

std::string TownCell::ToString() const { return fmt::format("{},{}", x, y); }

Vector2i TownCell::Toward(std::string_view direction) const {
    // Straight north is two rows up, because the row between is shifted by half a tile. From
    // (3,4), N is (3,6), while NE is (3,5) and a second NE is (4,6).
    if (direction == "N") return {x, y + 2};
    if (direction == "S") return {x, y - 2};
    if (direction == "E") return {x + 1, y};
    if (direction == "W") return {x - 1, y};
    if (direction == "NE") return GetCellNE(x, y);
    if (direction == "NW") return GetCellNW(x, y);
    if (direction == "SE") return GetCellSE(x, y);
    if (direction == "SW") return GetCellSW(x, y);
    return {x, y};
}

TownCell* TownCell::GetIsoCellFromDirection(std::string_view direction, int steps) const {
    TownCell* cell = ParentMap->GetCell(x, y);
    // Each step starts from the cell just reached, since the column change of a diagonal depends
    // on whether that row is odd. With no steps the result is this cell, which gives a block one
    // cell wide its corners.
    for (; cell && steps > 0; --steps) cell = ParentMap->GetCell(cell->Toward(direction));
    return cell;
}

// The cells passed on the way, this one left out. The walk ends at the map's edge.
std::vector<TownCell*> TownCell::Walk(std::string_view direction, int steps) const {
    std::vector<TownCell*> cells;
    for (TownCell* cell = GetIsoCellFromDirection(direction); cell && steps > 0; --steps) {
        cells.push_back(cell);
        cell = cell->GetIsoCellFromDirection(direction);
    }
    return cells;
}

TownCell* TownCell::GetRandomAdjacentCell() const {
    constexpr std::array Diagonals{"NE", "NW", "SE", "SW"};
    return GetIsoCellFromDirection(Rules::Pick(Diagonals));
}

std::vector<TownCell*> TownCell::GetIsoBlock(int cellsX, int cellsY) const {
    std::vector<TownCell*> cells;
    Vector2i rowStart{x, y};
    // Rows and steps advance by coordinates and not by cells, so a gap off the map does not end
    // the block. For 3 by 3 cells from (10,26) the rows start at (10,26), (9,27) and (9,28), and
    // the first row runs (10,26), (10,27), (11,28).
    for (int row = 0; row < cellsX; ++row, rowStart = GetCellNW(rowStart.x, rowStart.y)) {
        Vector2i at = rowStart;
        for (int step = 0; step < cellsY; ++step, at = GetCellNE(at.x, at.y)) {
            if (TownCell* cell = ParentMap->GetCell(at)) cells.push_back(cell);
        }
    }
    return cells;
}

IsoCellBlock TownCell::GetIsoCellBlock(int cellsX, int cellsY) const {
    IsoCellBlock block;
    block.Block = GetIsoBlock(cellsX, cellsY);
    // One step north equals one NW and one NE, so this is the southern corner of the block without
    // its border. A block of two cells or fewer on a side leaves Inside empty.
    if (const TownCell* north = GetIsoCellFromDirection("N")) {
        block.Inside = north->GetIsoBlock(cellsX - 2, cellsY - 2);
        block.NCorner = GetIsoCellFromDirection("N", cellsY - 1);
    }
    block.SCorner = ParentMap->GetCell(x, y);
    block.ECorner = GetIsoCellFromDirection("NE", cellsY - 1);
    block.WCorner = GetIsoCellFromDirection("NW", cellsX - 1);
    // Walk leaves out its start, and two cells fewer than the side leaves out the far corner: a
    // side of 5 cells has an edge of 3.
    block.SWEdge = Walk("NW", cellsX - 2);
    block.SEEdge = Walk("NE", cellsY - 2);
    // The two northern edges are walked from the side corners. When such a corner is off the map,
    // its edge stays empty.
    if (block.WCorner) block.NWEdge = block.WCorner->Walk("NE", cellsY - 2);
    if (block.ECorner) block.NEEdge = block.ECorner->Walk("NW", cellsX - 2);
    return block;
}

bool TownCell::IsBlocked() const { return Building || TownMap::InRiver(x, y); }

bool TownCell::Kosher() const {
    // The southern neighbour is the one from which a building's shadow block is measured. Asking
    // for the others keeps buildings off the rim.
    return !IsBlocked() && GetIsoCellFromDirection("N") && GetIsoCellFromDirection("S") &&
           GetIsoCellFromDirection("NE") && GetIsoCellFromDirection("NW");
}

Vector3 TownCell::PositionFor(const Actor& actor) const {
    return Center + Vector3(actor.GetFloatTag("XCellOffset"), actor.GetFloatTag("YCellOffset"),
                            actor.GetFloatTag("ZCellOffset"));
}

}  // namespace QuillonAdventures
