/*
 * Searches outwards from a cell, cheapest first, until a cell that isGoal accepts comes up.
 * CostToCross prices the hazards in a cell, and each queued Route carries its first step along, so
 * no path has to be traced back.
 */
#include "playtest/Route.h"

#include <map>
#include <set>

#include "core/Actor.h"
#include "core/rules/Directions.h"
#include "dungeon/map/Cell.h"
#include "dungeon/run/Movement.h"

namespace QuillonAdventures::Playtest {
namespace {

int CostToCross(const Cell& cell) {
    int cost = 1;
    for (const Actor* thing : cell.Actors) {
        if (!thing->Visible()) continue;
        if (thing->HasPart("LilypadTeleport")) cost += 200;
        if (thing->HasPart("Combat")) cost += thing->HasTag("Invulnerable") ? 100 : 4;
        if (IsSlippery(*thing) || thing->HasPart("Web") || thing->HasPart("LilypadFire")) cost += 5;
        if (thing->HasPart("PumpkinBomb") || thing->HasPart("GoatCheeseCloud")) cost += 5;
    }
    return cost;
}

}  // namespace

bool IsWayOut(const Cell& cell) {
    return cell.HasStairs() || cell.HasActor("ExitDoor") || cell.HasActor("TutorialExitDoor");
}

std::optional<Route> FindRoute(const Cell& from, const std::function<bool(const Cell&)>& isGoal) {
    std::multimap<int, Route> open{{0, {&from, "", 0}}};
    std::set<const Cell*> reached;
    while (!open.empty()) {
        Route route = open.extract(open.begin()).mapped();
        const Cell& cell = *route.Goal;
        // A cell may be queued from several neighbours; the first time out is its cheapest, so
        // later ones are dropped.
        if (!reached.insert(&cell).second) continue;
        if (&cell != &from) {
            // Tested before the line below, which would discard goals that are unseen, unwalkable
            // or a way out.
            if (isGoal(cell)) return route;
            if (!cell.Visible() || !cell.IsWalkable() || IsWayOut(cell)) continue;
        }
        // The price is for leaving a cell, so a goal's own hazards are not counted: a foe next
        // door costs 1, one beyond a bare cell 2.
        const int cost = route.Cost + (&cell == &from ? 1 : CostToCross(cell));
        for (const std::string& direction : Rules::OrdinalDirections) {
            const Cell* next = cell.GetCellFromDirection(direction);
            if (!next || reached.contains(next)) continue;
            open.emplace(cost, Route{next, route.FirstStep.empty() ? direction : route.FirstStep, cost});
        }
    }
    return std::nullopt;
}

}  // namespace QuillonAdventures::Playtest
