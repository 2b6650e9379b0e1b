/*
 * Changes which cell holds an actor without walking it there; FlingAway tries nearby cells in
 * random order and hands the first that fits to TeleportTo.
 */
#include "monsters/Relocation.h"

#include "dungeon/run/ActorPhysics.h"
#include "heroes/common/Flourishes.h"
#include "monsters/PartTools.h"

namespace QuillonAdventures::Monsters {

void TeleportTo(Actor& actor, Cell& cell) {
    cell.AddActor(actor);
    actor.pPhysics()->HurryWalk();
}

bool FlingAway(Actor& actor) {
    constexpr int Radius = 7;
    if (actor.Dead || !actor.CurrentCell()) return false;
    for (Cell* cell : Rules::Shuffled(actor.CurrentCell()->GetAdjacentCells(Radius, false))) {
        if (!FitsAt(actor, *cell)) continue;
        TeleportTo(actor, *cell);
        Flourish::TeleportFlash(*cell);
        return true;
    }
    return false;
}

void TakeOffMap(Actor& actor) {
    if (Cell* cell = actor.CurrentCell()) cell->RemoveActor(actor);
    // Null is how code such as FlingAway tells that an actor is off the map.
    actor.SetCurrentCell(nullptr);
}

}  // namespace QuillonAdventures::Monsters
