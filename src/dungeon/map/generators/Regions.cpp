#include "dungeon/map/generators/Regions.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "dungeon/map/Map.h"

namespace QuillonAdventures::MapMaker {
namespace {

using Region = std::vector<Cell*>;

constexpr int SmallestRegionWorthJoining = 6;

// A breadth-first walk over a map that remembers where it reached each cell from.
class Spread {
public:
    explicit Spread(const Map& map) : map_(map), cameFrom_(map.AllCells().size()) {}

    Cell* CameFrom(const Cell& cell) const { return cameFrom_[cell.x * map_.Height + cell.y]; }

    // The starting cells and all that can be reached from them, nearest first. A start comes from itself.
    template <class Test>
    Region From(Region reached, Test mayEnter) {
        for (Cell* start : reached) Mark(*start, *start);
        for (std::size_t i = 0; i < reached.size(); ++i) {
            // The neighbours in the order in which a cell gives them: west, east, south and north.
            Cell& from = *reached[i];
            for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                Cell* next = map_.GetCell(from.x + dx, from.y + dy);
                if (!next || CameFrom(*next) || !mayEnter(*next)) continue;
                Mark(*next, from);
                reached.push_back(next);
            }
        }
        return reached;
    }

private:
    void Mark(const Cell& cell, Cell& from) { cameFrom_[cell.x * map_.Height + cell.y] = &from; }

    const Map& map_;
    std::vector<Cell*> cameFrom_;
};

std::vector<Region> FindRegions(const Map& map) {
    Spread spread(map);
    std::vector<Region> regions;
    for (Cell* cell : map.AllCells()) {
        if (!cell->IsGround() || spread.CameFrom(*cell)) continue;
        regions.push_back(spread.From({cell}, [](const Cell& next) { return next.IsGround(); }));
    }
    return regions;
}

// Digs the shortest passage from a region to any other, going round pools and sparing the map's border.
bool DigOut(const Map& map, const Region& region) {
    Spread spread(map);
    const Region reached = spread.From(region, [&](const Cell& cell) {
        const bool onBorder = cell.x == 0 || cell.y == 0 || cell.x == map.Width - 1 || cell.y == map.Height - 1;
        return cell.IsGround() || (cell.Floor <= FloorTypes::Floor && !onBorder);
    });
    const auto otherGround = std::find_if(reached.begin() + std::ssize(region), reached.end(),
                                          [](const Cell* cell) { return cell->IsGround(); });
    if (otherGround == reached.end()) return false;

    for (Cell* cell = *otherGround; spread.CameFrom(*cell) != cell; cell = spread.CameFrom(*cell)) {
        cell->Wall = WallTypes::Open;
    }
    return true;
}

void FillIn(const Region& region, int wall) {
    for (Cell* cell : region) {
        cell->Wall = wall;
        cell->Floor = FloorTypes::Floor;
    }
}

}  // namespace

void JoinRegions(Map& map, int wall) {
    for (auto regions = FindRegions(map); regions.size() > 1; regions = FindRegions(map)) {
        std::ranges::stable_sort(regions, {}, [](const Region& region) { return region.size(); });
        regions.pop_back();  // the largest stays as it is

        // A passage merges regions, so after digging one they must be found afresh.
        for (const Region& region : regions) {
            if (std::ssize(region) >= SmallestRegionWorthJoining && DigOut(map, region)) break;
            FillIn(region, wall);
        }
    }
}

}  // namespace QuillonAdventures::MapMaker
