/*
 * Finds a route between two cells of one map for a given looker. The search opens cells outward
 * from the start, always goes on from the open cell with the lowest total, and stops the moment it
 * touches the goal. Each opened cell remembers its parent and the direction from it, and the route
 * is read back along these links. What a cell costs depends on the looker, and the same weights
 * decide whether it can be entered at all.
 */
#include "dungeon/map/FindPath.h"

#include <algorithm>
#include <string_view>

#include "core/Actor.h"
#include "core/rules/Dice.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/ActorPhysics.h"

namespace QuillonAdventures {
namespace {

constexpr int FreeWeight = 0;
constexpr int OccupiedWeight = 99;  // the highest weight that can still be entered
constexpr int BlockedWeight = 100;
constexpr int ArrowTargetWeight = -150;
constexpr int AvoidedCost = 99999;

constexpr int MaxNodes = 3999;
constexpr int MaxExaminations = 2000;

// The player never counts as an obstacle, nor does the looker itself, which a large walker meets
// in the cells it already covers.
bool IsInTheWay(const Cell& cell, const Actor* looker) {
    const Actor* occupant = cell.CombatObject();
    return occupant && occupant != looker && !occupant->IsPlayer();
}

// Ground is not tested, so an arrow passes over cells that a walker cannot enter. The negative
// weight makes cells with a monster the cheapest ones.
int ArrowWeight(const Cell& cell) {
    if (cell.Wall > WallTypes::Open || cell.HasActorWithTag("Solid")) return BlockedWeight;
    return IsInTheWay(cell, nullptr) ? ArrowTargetWeight : FreeWeight;
}

int WalkerWeight(const Cell& cell, const Actor& looker) {
    const bool ghost = looker.pPhysics()->Ghost;
    // At 99 a frog may plan through a cell that stops others, but its cost makes such a cell a
    // late choice.
    const int blocked = looker.Blueprint == "Frog" ? OccupiedWeight : BlockedWeight;  // frogs plan across gaps

    // A walker of size 2 also covers the cells to the east, north and northeast, so these are
    // tested before the cell itself. Covered cells off the map are ignored.
    if (looker.Size() == 2) {
        for (const std::string_view side : {"E", "N", "NE"}) {
            const Cell* covered = cell.GetCellFromDirection(side);
            if (!covered) continue;
            if (covered->Wall > WallTypes::Open && !ghost) return side == "NE" ? BlockedWeight : blocked;
            if (IsInTheWay(*covered, &looker)) return OccupiedWeight;
        }
    }
    // Ghosts pass walls and missing ground, but an actor tagged Solid stops them as well.
    if ((!cell.IsGround() && !ghost) || cell.HasActorWithTag("Solid")) return blocked;
    return IsInTheWay(cell, &looker) ? OccupiedWeight : FreeWeight;
}

// A greedy search: a cell's cost is its weight plus its own and its parent's distance from the goal, whatever the
// length of the way there. Monsters therefore head straight for the hero and feel their way round obstacles.
class PathSearch {
public:
    // The nodes are sized from the start's map, so the start must belong to one.
    PathSearch(Cell& start, Cell& goal, const Actor* looker, const PathOptions& options)
        : start_(start), goal_(goal), looker_(looker), options_(options), nodes_(start.ParentMap->AllCells().size()) {
        if (options.Diagonals) {
            directions_ = {"N", "E", "S", "W", "NW", "NE", "SE", "SW"};
        } else if (options.Shuffle) {
            Rules::Shuffle(directions_);
        }
    }

    bool Run() {
        // Looking at both ends first saves a long search when either is shut in. The other end
        // counts as a way out even if it is blocked.
        if (IsWalledIn(start_, goal_) || IsWalledIn(goal_, start_)) return false;
        Open(start_);
        int examinations = 0;
        for (int slot = CheapestSlot(); slot >= 0; slot = CheapestSlot()) {
            // This refers to the cell, not to its slot, because Reach may grow slots_ and move its
            // contents.
            Cell& from = *slots_[slot];
            for (const std::string_view direction : directions_) {
                // Each neighbour tried counts, even one that is refused. With four directions the
                // limit is used up after 500 cells; Unlimited lifts it, but not the limit on
                // nodes.
                if (++examinations > MaxExaminations && !options_.Unlimited) return false;
                Cell* next = from.GetCellFromDirection(direction);
                // The goal skips these tests, which is how a route can lead to a cell that is
                // occupied or blocked.
                if (next != &goal_ && (!next || NodeOf(*next).Closed || !CanEnter(*next))) continue;
                if (nodeCount_ >= MaxNodes) return false;
                Reach(*next, from, direction);
                if (next == &goal_) return true;
            }
            Close(slot);
        }
        return false;
    }

    void WriteRoute(FindPath& path) {
        // The walk ends at the start, whose parent stays null: it is closed before any other cell
        // is examined from. A route of four cells yields four steps and three directions.
        for (Cell* cell = &goal_; cell; cell = NodeOf(*cell).Parent) {
            path.Steps.push_back(cell);
            if (cell != &start_) path.Directions.emplace_back(NodeOf(*cell).Direction);
        }
        std::ranges::reverse(path.Steps);
        std::ranges::reverse(path.Directions);
    }

private:
    struct Node {
        Cell* Parent = nullptr;
        std::string_view Direction;  // from the parent
        int ToGoal = 0;
        int Total = 0;
        bool Opened = false;
        bool Closed = false;
    };

    // Numbers the cells column by column: on a map 32 high, cell (2, 5) has node 69.
    Node& NodeOf(const Cell& cell) { return nodes_[cell.x * cell.ParentMap->Height + cell.y]; }
    bool CanEnter(const Cell& cell) const { return FindPath::NavigationWeight(cell, looker_) <= OccupiedWeight; }

    bool IsWalledIn(const Cell& end, const Cell& otherEnd) const {
        return std::ranges::none_of(end.GetAdjacentCells(),
                                    [&](const Cell* next) { return next == &otherEnd || CanEnter(*next); });
    }

    void Reach(Cell& cell, Cell& from, std::string_view direction) {
        Node& node = NodeOf(cell);
        const Node& parent = NodeOf(from);
        const int weight = FindPath::NavigationWeight(cell, looker_);
        const bool avoided = std::ranges::count(options_.Avoid, Vector2i{cell.x, cell.y}) > 0;
        int toGoal = goal_.DistanceTo(cell);

        if (node.Opened) {
            if (node.Total >= (avoided ? AvoidedCost : parent.Total + toGoal + weight)) return;
        } else {
            // Keeps the search near the goal: from a start 6 cells away, cells up to 7 away are
            // opened and those at 8 are not.
            if (!options_.Unlimited && toGoal > goal_.DistanceTo(start_) + 1) return;
            // The large distance also enters the totals of the cells reached from here, so a way
            // through an avoided cell is tried late but not forbidden.
            if (avoided) toGoal = AvoidedCost;
            Open(cell);
        }
        node.Parent = &from;
        node.Direction = direction;
        node.ToGoal = toGoal;
        // From a parent at distance 5, a free cell at distance 4 totals 9, an occupied one 108,
        // and one with an arrow's target -141.
        node.Total = weight + parent.ToGoal + toGoal;
    }

    // Ties go to the earlier slot, and a newly opened cell takes the slot freed last.
    int CheapestSlot() {
        // The result stays -1 when no cell is open, which ends the search without a route.
        int cheapest = -1;
        for (int slot = 0; slot < std::ssize(slots_); ++slot) {
            if (!slots_[slot]) continue;
            if (cheapest < 0 || NodeOf(*slots_[slot]).Total < NodeOf(*slots_[cheapest]).Total) cheapest = slot;
        }
        return cheapest;
    }

    void Open(Cell& cell) {
        NodeOf(cell).Opened = true;
        ++nodeCount_;
        if (freeSlots_.empty()) {
            slots_.push_back(&cell);
        } else {
            slots_[freeSlots_.back()] = &cell;
            freeSlots_.pop_back();
        }
    }

    void Close(int slot) {
        NodeOf(*slots_[slot]).Closed = true;
        // The slot is emptied, not erased, so the numbers of the other slots stay valid.
        slots_[slot] = nullptr;
        freeSlots_.push_back(slot);
    }

    Cell& start_;
    Cell& goal_;
    const Actor* looker_;
    const PathOptions& options_;
    std::vector<std::string_view> directions_{"E", "S", "N", "W"};
    std::vector<Node> nodes_;   // one for each cell of the map
    std::vector<Cell*> slots_;  // the open cells, with gaps
    std::vector<int> freeSlots_;
    int nodeCount_ = 0;
};

}  // namespace

FindPath::FindPath(Cell& start, Cell& goal, const Actor* looker, const PathOptions& options) {
    // In these cases bFound stays false and both lists stay empty, as they do after a failed
    // search.
    if (&start == &goal || start.ParentMap != goal.ParentMap) return;
    PathSearch search(start, goal, looker, options);
    bFound = search.Run();
    if (bFound) search.WriteRoute(*this);
}

int FindPath::NavigationWeight(const Cell& cell, const Actor* looker) {
    // A null looker means the arrow, so it must be told apart before the looker is dereferenced.
    return looker == MagicArrow ? ArrowWeight(cell) : WalkerWeight(cell, *looker);
}

}  // namespace QuillonAdventures
