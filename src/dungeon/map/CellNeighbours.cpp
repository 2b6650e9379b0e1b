// A cell's questions about the cells around it.

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "core/Actor.h"
#include "core/rules/Dice.h"
#include "core/rules/Directions.h"
#include "dungeon/map/Map.h"

namespace QuillonAdventures {
namespace {

// Returned when there is no actor or it stands in no cell. An actor on another map gives FarAway
// instead, through the overload for cells.
constexpr int NoActorDistance = 9999999;

// Keeps the order of the given directions and leaves out those that lead off the map, so the
// result can be shorter than the list.
template <class Directions>
std::vector<Cell*> CellsTowards(const Cell& centre, const Directions& directions) {
    std::vector<Cell*> cells;
    for (const std::string_view direction : directions) {
        if (Cell* cell = centre.GetCellFromDirection(direction)) cells.push_back(cell);
    }
    return cells;
}

// Shuffling first and taking the first match gives each qualifying cell the same chance. The
// centre itself is never a candidate, and null means that no cell qualified.
template <class Test>
Cell* RandomCellAround(const Cell& centre, int radius, Test qualifies) {
    for (Cell* cell : Rules::Shuffled(centre.GetAdjacentCells(radius, false))) {
        // std::invoke lets callers pass either a lambda or a member function such as
        // &Cell::IsEmpty.
        if (std::invoke(qualifies, *cell)) return cell;
    }
    return nullptr;
}

std::vector<Actor*> CombatObjectsOf(const std::vector<Cell*>& cells) {
    std::vector<Actor*> actors;
    for (const Cell* cell : cells) {
        Actor* actor = cell->CombatObject();
        // An actor can be reported by several cells, and is listed once, at the place where it was
        // first met. Callers that pick at random would otherwise favour it.
        if (actor && std::ranges::count(actors, actor) == 0) actors.push_back(actor);
    }
    return actors;
}

std::vector<Actor*> HostileOnly(std::vector<Actor*> actors) {
    std::erase_if(actors, [](const Actor* actor) { return !actor->IsHostile(); });
    return actors;
}

// The size limit is inclusive. The list is shuffled before the test, so the first actor that fits
// is a fair pick among all that fit.
Actor* RandomActorUpTo(int maxSize, std::vector<Actor*> actors) {
    for (Actor* actor : Rules::Shuffled(std::move(actors))) {
        if (actor->Size() <= maxSize) return actor;
    }
    return nullptr;
}

}  // namespace

Cell* Cell::GetCellFromDirection(std::string_view direction) const {
    const Vector2i step = Rules::DirectionOffset(direction);
    // A direction without an offset means this very cell, and needs no map. Any other direction
    // gives null when the cell belongs to no map.
    if (step == Vector2i{}) return Self();
    return ParentMap ? ParentMap->GetCell(x + step.x, y + step.y) : nullptr;
}

// Walks one cell per call and stops early at the edge, returning the last cell reached, never
// null. Five steps east from two cells before the edge end on the edge cell.
Cell* Cell::GetCellFromDirection(std::string_view direction, int steps) const {
    Cell* next = steps > 0 ? GetCellFromDirection(direction) : nullptr;
    return next ? next->GetCellFromDirection(direction, steps - 1) : Self();
}

// Finds the first cell that is not open along the way, or the last cell reached if there is none.
// The starting cell's own wall is not tested: with walls two and three cells away and three steps,
// the nearer wall is returned.
Cell* Cell::GetSolidCellFromDirection(std::string_view direction, int steps) const {
    Cell* next = steps > 0 ? GetCellFromDirection(direction) : nullptr;
    if (!next) return Self();
    return next->Wall != WallTypes::Open ? next : next->GetSolidCellFromDirection(direction, steps - 1);
}

// North is towards larger y. From (4, 4) to (5, 3) the y part gives S and the x part E, so the
// answer is "SE"; only the signs count, not the distances.
std::string Cell::GetDirectionFromCell(const Cell* target) const {
    if (!target) return "E";
    std::string direction;
    if (target->y != y) direction += target->y > y ? 'N' : 'S';
    if (target->x != x) direction += target->x > x ? 'E' : 'W';
    return direction.empty() ? "." : direction;
}

int Cell::DistanceTo(const Cell* other) const {
    if (!other || other->ParentMap != ParentMap) return FarAway;
    // A diagonal step counts as one, so a cell 3 across and 2 up is 3 away; SumDistanceTo makes it
    // 5.
    return std::max(std::abs(other->x - x), std::abs(other->y - y));
}

int Cell::DistanceTo(const Actor* actor) const {
    return actor && actor->CurrentCell() ? DistanceTo(actor->CurrentCell()) : NoActorDistance;
}

int Cell::SumDistanceTo(const Cell* other) const {
    if (!other || other->ParentMap != ParentMap) return FarAway;
    return std::abs(other->x - x) + std::abs(other->y - y);
}

std::vector<Cell*> Cell::GetAdjacentCells(int radius, bool includeThis) const {
    std::vector<Cell*> cells;
    // Radius 2 asks for a block of 5 by 5 cells, starting two cells before this one on both axes.
    if (ParentMap) cells = ParentMap->GetBlock(x - radius, y - radius, 2 * radius + 1);
    // This cell is taken out and then added again on request, so it appears at most once and, when
    // present, comes last.
    std::erase(cells, this);
    if (includeThis) cells.push_back(Self());
    return cells;
}

std::vector<Cell*> Cell::GetAdjacentCells() const { return CellsTowards(*this, std::array{"W", "E", "S", "N"}); }

std::vector<Cell*> Cell::GetOrdinalAdjacentCells(bool shuffled) const {
    std::vector<Cell*> cells = CellsTowards(*this, DirectionListOrdinalOnly);
    if (shuffled) Rules::Shuffle(cells);
    return cells;
}

std::vector<Cell*> Cell::GetFullAdjacentCells() const { return CellsTowards(*this, DirectionList); }

std::vector<Cell*> Cell::GetEmptyAdjacentCells() const {
    std::vector<Cell*> cells = GetFullAdjacentCells();
    std::erase_if(cells, [](const Cell* cell) { return !cell->IsEmpty(); });
    return cells;
}

// Here this cell comes first, unlike in GetAdjacentCells with includeThis, which puts it last.
std::vector<Cell*> Cell::QuickGetAdjacentCells() const {
    std::vector<Cell*> cells = GetFullAdjacentCells();
    cells.insert(cells.begin(), Self());
    return cells;
}

Cell* Cell::GetRandomAdjacentEmptyCell(int radius) const {
    return RandomCellAround(*this, radius, [](const Cell& cell) { return cell.IsWalkable() && cell.IsEmpty(); });
}

Cell* Cell::GetEmptyCellWithin(int radius) const {
    // This cell is considered only at radius 0. With a larger radius it is never returned, even if
    // it is empty, and the result is null when no cell around it is.
    return radius == 0 && IsEmpty() ? Self() : RandomCellAround(*this, radius, &Cell::IsEmpty);
}

Cell* Cell::GetReallyEmptyCellWithin(int radius) const {
    return radius == 0 && IsReallyEmpty() ? Self() : RandomCellAround(*this, radius, &Cell::IsReallyEmpty);
}

Cell* Cell::GetCellWithin(int radius) const {
    // At radius 0 this cell is returned without the occlusion test that the cells around it must
    // pass.
    return radius == 0 ? Self() : RandomCellAround(*this, radius, std::not_fn(&Cell::IsOccluding));
}

std::vector<Actor*> Cell::GetAdjacentActors() const { return CombatObjectsOf(GetAllAdjacentCells()); }

std::vector<Actor*> Cell::GetAdjacentEnemies() const { return HostileOnly(GetAdjacentActors()); }

std::vector<Actor*> Cell::GetAdjacentNonBossEnemies() const {
    std::vector<Actor*> enemies = GetAdjacentEnemies();
    std::erase_if(enemies, [](const Actor* enemy) { return enemy->IsBoss(); });
    return enemies;
}

std::vector<Actor*> Cell::GetOrdinalAdjacentEnemies() const {
    // The cells are asked for shuffled, and GetRandomOrdinalAdjacentEnemy relies on that: it
    // simply takes the first enemy of this list.
    return HostileOnly(CombatObjectsOf(GetOrdinalAdjacentCells(true)));
}

Actor* Cell::GetRandomAdjacentEnemy(int maxSize) const { return RandomActorUpTo(maxSize, GetAdjacentEnemies()); }

Actor* Cell::GetRandomAdjacentNonBossEnemy(int maxSize) const {
    return RandomActorUpTo(maxSize, GetAdjacentNonBossEnemies());
}

Actor* Cell::GetRandomOrdinalAdjacentEnemy() const {
    const std::vector<Actor*> enemies = GetOrdinalAdjacentEnemies();
    return enemies.empty() ? nullptr : enemies.front();
}

}  // namespace QuillonAdventures
