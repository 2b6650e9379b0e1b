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

bool IsInTheWay(const Cell& cell, const Actor* looker) {
    const Actor* occupant = cell.CombatObject();
    return occupant && occupant != looker && !occupant->IsPlayer();
}

int ArrowWeight(const Cell& cell) {
    if (cell.Wall > WallTypes::Open || cell.HasActorWithTag("Solid")) return BlockedWeight;
    return IsInTheWay(cell, nullptr) ? ArrowTargetWeight : FreeWeight;
}

int WalkerWeight(const Cell& cell, const Actor& looker) {
    const bool ghost = looker.pPhysics()->Ghost;
    const int blocked = looker.Blueprint == "Frog" ? OccupiedWeight : BlockedWeight;  // frogs plan across gaps

    if (looker.Size() == 2) {
        for (const std::string_view side : {"E", "N", "NE"}) {
            const Cell* covered = cell.GetCellFromDirection(side);
            if (!covered) continue;
            if (covered->Wall > WallTypes::Open && !ghost) return side == "NE" ? BlockedWeight : blocked;
            if (IsInTheWay(*covered, &looker)) return OccupiedWeight;
        }
    }
    if ((!cell.IsGround() && !ghost) || cell.HasActorWithTag("Solid")) return blocked;
    return IsInTheWay(cell, &looker) ? OccupiedWeight : FreeWeight;
}

// A greedy search: a cell's cost is its weight plus its own and its parent's distance from the goal, whatever the
// length of the way there. Monsters therefore head straight for the hero and feel their way round obstacles.
class PathSearch {
public:
    PathSearch(Cell& start, Cell& goal, const Actor* looker, const PathOptions& options)
        : Start_(start), Goal_(goal), Looker_(looker), Options_(options), Nodes_(start.ParentMap->AllCells().size()) {
        if (options.Diagonals) {
            Directions_ = {"N", "E", "S", "W", "NW", "NE", "SE", "SW"};
        } else if (options.Shuffle) {
            Rules::Shuffle(Directions_);
        }
    }

    bool Run() {
        if (IsWalledIn(Start_, Goal_) || IsWalledIn(Goal_, Start_)) return false;
        Open(Start_);
        int examinations = 0;
        for (int slot = CheapestSlot(); slot >= 0; slot = CheapestSlot()) {
            Cell& from = *Slots_[slot];
            for (const std::string_view direction : Directions_) {
                if (++examinations > MaxExaminations && !Options_.Unlimited) return false;
                Cell* next = from.GetCellFromDirection(direction);
                if (next != &Goal_ && (!next || NodeOf(*next).Closed || !CanEnter(*next))) continue;
                if (NodeCount_ >= MaxNodes) return false;
                Reach(*next, from, direction);
                if (next == &Goal_) return true;
            }
            Close(slot);
        }
        return false;
    }

    void WriteRoute(FindPath& path) {
        for (Cell* cell = &Goal_; cell; cell = NodeOf(*cell).Parent) {
            path.Steps.push_back(cell);
            if (cell != &Start_) path.Directions.emplace_back(NodeOf(*cell).Direction);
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

    Node& NodeOf(const Cell& cell) { return Nodes_[cell.x * cell.ParentMap->Height + cell.y]; }
    bool CanEnter(const Cell& cell) const { return FindPath::NavigationWeight(cell, Looker_) <= OccupiedWeight; }

    bool IsWalledIn(const Cell& end, const Cell& otherEnd) const {
        return std::ranges::none_of(end.GetAdjacentCells(),
                                    [&](const Cell* next) { return next == &otherEnd || CanEnter(*next); });
    }

    void Reach(Cell& cell, Cell& from, std::string_view direction) {
        Node& node = NodeOf(cell);
        const Node& parent = NodeOf(from);
        const int weight = FindPath::NavigationWeight(cell, Looker_);
        const bool avoided = std::ranges::count(Options_.Avoid, Vector2i{cell.x, cell.y}) > 0;
        int toGoal = Goal_.DistanceTo(cell);

        if (node.Opened) {
            if (node.Total >= (avoided ? AvoidedCost : parent.Total + toGoal + weight)) return;
        } else {
            if (!Options_.Unlimited && toGoal > Goal_.DistanceTo(Start_) + 1) return;
            if (avoided) toGoal = AvoidedCost;
            Open(cell);
        }
        node.Parent = &from;
        node.Direction = direction;
        node.ToGoal = toGoal;
        node.Total = weight + parent.ToGoal + toGoal;
    }

    // Ties go to the earlier slot, and a newly opened cell takes the slot freed last.
    int CheapestSlot() {
        int cheapest = -1;
        for (int slot = 0; slot < std::ssize(Slots_); ++slot) {
            if (!Slots_[slot]) continue;
            if (cheapest < 0 || NodeOf(*Slots_[slot]).Total < NodeOf(*Slots_[cheapest]).Total) cheapest = slot;
        }
        return cheapest;
    }

    void Open(Cell& cell) {
        NodeOf(cell).Opened = true;
        ++NodeCount_;
        if (FreeSlots_.empty()) {
            Slots_.push_back(&cell);
        } else {
            Slots_[FreeSlots_.back()] = &cell;
            FreeSlots_.pop_back();
        }
    }

    void Close(int slot) {
        NodeOf(*Slots_[slot]).Closed = true;
        Slots_[slot] = nullptr;
        FreeSlots_.push_back(slot);
    }

    Cell& Start_;
    Cell& Goal_;
    const Actor* Looker_;
    const PathOptions& Options_;
    std::vector<std::string_view> Directions_{"E", "S", "N", "W"};
    std::vector<Node> Nodes_;   // one for each cell of the map
    std::vector<Cell*> Slots_;  // the open cells, with gaps
    std::vector<int> FreeSlots_;
    int NodeCount_ = 0;
};

}  // namespace

FindPath::FindPath(Cell& start, Cell& goal, const Actor* looker, const PathOptions& options) {
    if (&start == &goal || start.ParentMap != goal.ParentMap) return;
    PathSearch search(start, goal, looker, options);
    bFound = search.Run();
    if (bFound) search.WriteRoute(*this);
}

int FindPath::NavigationWeight(const Cell& cell, const Actor* looker) {
    return looker == MagicArrow ? ArrowWeight(cell) : WalkerWeight(cell, *looker);
}

}  // namespace QuillonAdventures
