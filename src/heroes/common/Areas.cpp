/*
 * Works out which cells an effect covers and which actors stand in them. LineFrom is the base of
 * the directed shapes: a cross is four lines, and a band is a line with two side lines at each of
 * its cells. The cell lists then go to OthersIn, which turns them into victims without repeats, or
 * to RippleDelay for timing. The small predicates at the end have the form of a CellTest, so they
 * can be passed to the searches.
 */
#include "heroes/common/Areas.h"

#include <algorithm>

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/map/Map.h"

namespace QuillonAdventures {

namespace {

void AppendCells(CellList& list, const CellList& more) { list.insert(list.end(), more.begin(), more.end()); }

}  // namespace

CellList LineFrom(const Cell& from, std::string_view direction, int length, const CellTest& passes) {
    CellList line;
    // The walk starts at `from` but adds only the cells after it, so a length of 0 gives an empty
    // line.
    for (const Cell* last = &from; std::ssize(line) < length; last = line.back()) {
        Cell* next = last->GetCellFromDirection(direction);
        // A step that leads back to the same cell ends the line too; otherwise that cell would be
        // added until the length was reached. An empty test lets every cell pass.
        if (!next || next == last || (passes && !passes(*next))) break;
        line.push_back(next);
    }
    return line;
}

CellList CrossFrom(const Cell& from, int length, const CellTest& passes) {
    CellList cross;
    for (const auto& direction : Rules::OrdinalDirections)
        AppendCells(cross, LineFrom(from, direction, length, passes));
    return cross;
}

// Each row is listed as its spine cell, then one side, then the other. A reach of 1 therefore
// gives three cells a row, the group size that RippleDelay counts in, as long as no row is cut
// short by the map's edge.
CellList BandFrom(const Cell& from, std::string_view direction, std::span<const int> reaches) {
    const bool vertical = direction == "N" || direction == "S";
    const CellList spine = LineFrom(from, direction, static_cast<int>(reaches.size()));
    CellList band;
    for (std::size_t i = 0; i < spine.size(); ++i) {
        band.push_back(spine[i]);
        AppendCells(band, LineFrom(*spine[i], vertical ? "E" : "N", reaches[i]));
        AppendCells(band, LineFrom(*spine[i], vertical ? "W" : "S", reaches[i]));
    }
    return band;
}

// The path counts its start, so 2 steps give at most 3 cells. The start is not tested, and
// `passes` must hold a function, since it is called unchecked.
CellList WanderFrom(Cell& from, int steps, const CellTest& passes) {
    CellList path{&from};
    while (std::ssize(path) <= steps) {
        CellList choices = path.back()->GetAdjacentCells();
        std::erase_if(choices, [&](const Cell* cell) { return !passes(*cell) || std::ranges::count(path, cell) > 0; });
        if (choices.empty()) break;
        path.push_back(Rules::Pick(choices));
    }
    return path;
}

Cell* NearestCell(const Cell& center, int farthest, const CellTest& passes) {
    for (int radius = 1; radius <= farthest; ++radius) {
        for (Cell* cell : center.GetAdjacentCells(radius, false)) {
            if (passes(*cell)) return cell;
        }
    }
    return nullptr;
}

// Integer division groups the cells in threes: indexes 0 to 2 start at once, and index 7 is in
// step 2 and starts after 0.2 seconds.
float RippleDelay(std::size_t index) {
    constexpr std::size_t CellsPerStep = 3;
    const std::size_t step = index / CellsPerStep;
    return 0.1f * static_cast<float>(step);
}

ActorList OthersIn(const CellList& cells) {
    ActorList others;
    for (const Cell* cell : cells) CollectOther(*cell, others);
    return others;
}

void CollectOther(const Cell& cell, ActorList& others) {
    Actor* occupant = cell.CombatObject();
    // An actor that fills several cells is met once for each of them, and the search keeps it from
    // being listed, and so hit, twice.
    if (occupant && !occupant->IsPlayer() && std::ranges::find(others, occupant) == others.end()) {
        others.push_back(occupant);
    }
}

bool FitsAt(const Actor& actor, const Cell& corner) {
    const CellList footprint = corner.ParentMap->GetBlock(corner.x, corner.y, actor.Size());
    // A block that sticks out of the map has too few cells: an actor of size 2 needs all 4.
    return std::ssize(footprint) == actor.Size() * actor.Size() &&
           std::ranges::all_of(footprint, [&](const Cell* cell) {
               const Actor* occupant = cell->CombatObject();
               // The actor's own cells count as free, so a large actor can shift by one cell and
               // overlap its old place.
               return occupant == &actor || (!occupant && cell->IsWalkable());
           });
}

bool IsWalkableCell(const Cell& cell) { return cell.IsWalkable(); }

bool IsFreeCell(const Cell& cell) { return cell.IsWalkable() && cell.IsEmpty(); }

bool IsUnwalledCell(const Cell& cell) { return cell.Wall == WallTypes::Open; }

bool IsSeeThroughCell(const Cell& cell) { return !cell.IsOccluding(); }

}  // namespace QuillonAdventures
