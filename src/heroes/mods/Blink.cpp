/*
 * Gathers the cells in reach, strikes out the unfit and the exposed ones, and moves the actor to a
 * random one of the rest. The sound and the effects follow only a move that took place.
 */
#include "heroes/mods/Blink.h"

#include <algorithm>

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/run/ActorPhysics.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"

namespace QuillonAdventures {

bool BlinkObject(Actor& actor, int radius) {
    // The actor itself does not count as a neighbour. Otherwise the cells beside its present place
    // would all be ruled out.
    const auto isExposed = [&](const Cell* cell) {
        return !FitsAt(actor, *cell) || std::ranges::any_of(cell->GetAdjacentCells(), [&](const Cell* beside) {
            return beside->CombatObject() && beside->CombatObject() != &actor;
        });
    };
    CellList refuges = actor.CurrentCell()->GetAdjacentCells(radius, false);
    std::erase_if(refuges, isExposed);
    if (refuges.empty()) return false;

    Rules::Pick(Rules::Shuffled(std::move(refuges)))->AddActor(actor);
    actor.PlaySound("teleport");
    actor.pPhysics()->HurryWalk();
    Flourish::GrowIn(actor, 0.5f);
    return true;
}

}  // namespace QuillonAdventures
