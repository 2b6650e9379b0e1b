#pragma once

#include <string>
#include <vector>

#include "core/Vector2i.h"

namespace QuillonAdventures {

class Actor;
class Cell;

struct PathOptions {
    bool Unlimited = false;  // otherwise the search stays near the straight line and gives up early
    bool Shuffle = false;    // break ties in a random order
    bool Diagonals = false;
    std::vector<Vector2i> Avoid;  // cells to try last
};

// A route between two cells of a map:
//
//     const FindPath path(from, to, &monster, {.Unlimited = true});
//     if (path.bFound) monster.FireEvent("CommandMove", "Direction", path.Directions.front());
class FindPath {
public:
    // As the looker, it flies over pools and seeks out the cells where enemies stand.
    static constexpr const Actor* MagicArrow = nullptr;

    bool bFound = false;
    std::vector<Cell*> Steps;             // from the start to the goal, both included
    std::vector<std::string> Directions;  // from each step to the next

    // The looker is who would walk it. The goal may be blocked. There is no route from a cell to itself.
    FindPath(Cell& start, Cell& goal, const Actor* looker, const PathOptions& options = {});

    // What it costs the looker to enter a cell; above 99 it cannot.
    static int NavigationWeight(const Cell& cell, const Actor* looker);
};

}  // namespace QuillonAdventures
