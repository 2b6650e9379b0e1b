#include "dungeon/map/generators/BogPools.h"

#include <algorithm>

#include "core/rules/Dice.h"

namespace QuillonAdventures::MapMaker {
namespace {

constexpr int PoolMargin = 4;

// Each is tried only when the one before was not.
constexpr int OneCellChance = 40;
constexpr int FourCellChance = 60;
constexpr int NineCellChance = 80;
constexpr int LoneTreeChance = 50;

// Whether the square from `before` cells south-west of a cell to `after` cells north-east of it holds no pool, and lies
// in the open or against one straight wall. That keeps pools apart and out of corners and passages.
bool HasRoomForPool(const Cell& cell, int before, int after, const RoomCarver& carver) {
    const Map& map = *cell.ParentMap;
    const Vector2i low{cell.x - before, cell.y - before};
    const Vector2i high{cell.x + after, cell.y + after};
    const std::vector<Cell*> square = map.GetBlock(low.x, low.y, before + after + 1);
    if (std::ranges::any_of(square, [](const Cell* c) { return c->Floor != FloorTypes::Floor; })) return false;
    if (std::ranges::all_of(square, [&](const Cell* c) { return carver.IsCarved(c->x, c->y); })) return true;

    const auto isWall = [&](int x, int y) { return map.GetCell(x, y)->Wall != WallTypes::Open; };
    for (const Cell* c : square) {
        if ((c->x == low.x || c->x == high.x) && isWall(c->x, c->y) != isWall(c->x, cell.y)) return false;
        if ((c->y == low.y || c->y == high.y) && isWall(c->x, c->y) != isWall(cell.x, c->y)) return false;
    }
    return isWall(low.x, cell.y) + isWall(high.x, cell.y) + isWall(cell.x, low.y) + isWall(cell.x, high.y) < 2;
}

// The anchor, from which the whole pool is drawn, is the middle of its bottom row.
void DigPool(Cell& corner, int size, int anchorFloor) {
    for (Cell* cell : corner.ParentMap->GetBlock(corner.x, corner.y, size)) {
        cell->Wall = WallTypes::Open;
        cell->Floor = FloorTypes::Void;
    }
    corner.GetCellFromDirection("E", (size - 1) / 2)->Floor = anchorFloor;
}

void TryPoolAt(Cell& cell, const RoomCarver& carver) {
    if (Rules::Chance(OneCellChance)) {
        if (!HasRoomForPool(cell, 1, 1, carver)) return;
        if (Rules::Chance(LoneTreeChance)) {
            cell.Wall = WallTypes::BogTree;
        } else {
            DigPool(cell, 1, FloorTypes::Pool1);
        }
    } else if (Rules::Chance(FourCellChance)) {
        if (HasRoomForPool(cell, 1, 2, carver)) DigPool(cell, 2, FloorTypes::Pool2);
    } else if (Rules::Chance(NineCellChance) && HasRoomForPool(cell, 3, 3, carver)) {
        DigPool(cell, 3, FloorTypes::Pool3);
    }
}

}  // namespace

void ScatterBogPools(Map& map, const RoomCarver& carver) {
    for (int x = PoolMargin; x < map.Width - PoolMargin; ++x) {
        for (int y = PoolMargin; y < map.Height - PoolMargin; ++y) TryPoolAt(*map.GetCell(x, y), carver);
    }
}

}  // namespace QuillonAdventures::MapMaker
