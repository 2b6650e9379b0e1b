#pragma once

#include <functional>
#include <optional>
#include <string>

namespace QuillonAdventures {
class Cell;
}

namespace QuillonAdventures::Playtest {

struct Route {
    const Cell* Goal;
    std::string FirstStep;
    int Cost;
};

// The cheapest way to any cell that `isGoal` accepts, which may be one that cannot be entered. Like a player, it
// only walks on cells it has seen and weighs only the hazards that show, so a cell in the fog can be a goal only
// at the edge of what has been seen. It keeps off hazards where it can, and never leaves the level by accident.
std::optional<Route> FindRoute(const Cell& from, const std::function<bool(const Cell&)>& isGoal);

bool IsWayOut(const Cell& cell);

}  // namespace QuillonAdventures::Playtest
