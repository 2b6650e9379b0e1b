/*
 * Moves an actor one step and settles what it meets on the way. TryMove first asks the screen (for
 * the hero) and the actor itself, then lets a selected ability use up the hero's move, then checks
 * the cells ahead, and only then calls StepInto. The Touch result decides the cost and the
 * outcome: Passes lets the step happen, Blocks spends the mover's action on the spot, and EndsMove
 * stops without charging for it here. A slippery cell can turn one step into a further move
 * command.
 */
#include "dungeon/run/Movement.h"

#include <algorithm>

#include "core/Actor.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Strings.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "presentation/Skeleton.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {
namespace {

// The hero is drawn facing east, and monsters facing west.
void TurnToFace(const Actor& mover, std::string_view direction) {
    const bool east = engine::Contains(direction, "E"), west = engine::Contains(direction, "W");
    // A move straight north or south leaves the facing as it was.
    if (!east && !west) return;
    const bool drawnEast = mover.IsPlayer() || mover.HasTag("PlayerFlip");
    mover.GetSkeleton().SetFlip(east == drawnEast ? SkeletonAnimationFlipSetting::Unflipped
                                                  : SkeletonAnimationFlipSetting::Flipped);
}

bool AbilityTakesMove(Actor& hero, const std::string& direction) {
    BaseAdventuringAbility* ability = AdventureController::Controller()->SelectedAbility();
    // The strike is tried only if no ability is selected or OnBeforeMove lets the move through.
    return (ability && !ability->OnBeforeMove(direction)) || StrikeWithSelectedAbility(hero, direction);
}

Touch TouchOccupants(Actor& mover, const Cell& cell) {
    Touch outcome = Touch::Passes;
    // Loops over a copy, because the events may add or remove actors in the cell.
    for (Actor* thing : std::vector(cell.Actors)) {
        if (mover.IsPlayer() && !thing->FireEvent("PlayerEnteringCell", "Actor", mover)) return Touch::EndsMove;
        if (!thing->FireEvent("ActorEnteringCell", "Actor", mover)) return Touch::EndsMove;
        // Keeps the strongest result so far, which relies on the Touch values being ordered with
        // Passes lowest.
        if (mover.IsPlayer()) outcome = std::max(outcome, TouchAsHero(mover, *thing));
        if (outcome == Touch::EndsMove) break;
    }
    return outcome;
}

// Meets whatever lies ahead of each cell that the mover covers. The map's edge is a wall.
Touch MeetWhatLiesAhead(Actor& mover, const std::string& direction) {
    const Cell& from = *mover.CurrentCell();
    Touch outcome = Touch::Passes;
    for (const Cell* covered : from.ParentMap->GetBlock(from.x, from.y, mover.Size())) {
        Cell* ahead = covered->GetCellFromDirection(direction);
        // A mover larger than one cell can find itself in the cell ahead of its rear cells, and
        // must not bump into itself.
        if (Actor* other = ahead ? ahead->CombatObject() : nullptr; other && other != &mover) {
            Bump(mover, *other, direction);
            outcome = Touch::Blocks;
            // Goes on to the other covered cells, so a large mover bumps everyone in its way.
            continue;
        }
        if (ahead) outcome = std::max(outcome, TouchOccupants(mover, *ahead));
        if (outcome == Touch::EndsMove) break;

        // A ghost passes through unwalkable cells, but not off the map.
        const bool open = ahead && (ahead->IsWalkable() || mover.pPhysics()->Ghost);
        if (open || outcome == Touch::Blocks) continue;
        if (!mover.IsPlayer()) {
            outcome = Touch::Blocks;
            continue;
        }
        // Walking into a wall costs the hero nothing.
        if (ahead) ahead->FireEvent("PlayerBumpingCell");
        return Touch::EndsMove;
    }
    return outcome;
}

// Monsters wake when one of the hero's allies comes near.
void WakeFightersAround(const Cell& cell) {
    constexpr int Earshot = 2;
    for (const Cell* near : cell.GetAdjacentCells(Earshot, false)) {
        if (Actor* fighter = near->CombatObject()) AdventureController::Controller()->AddActiveActor(*fighter, false);
    }
}

// True when the mover slides on.
bool StepInto(Actor& mover, Cell& cell, const std::string& direction) {
    // Copied before the mover is added, so the list holds only what was there already.
    const std::vector<Actor*> underfoot = cell.Actors;
    Cell::bMutePlayerFootstep = std::ranges::any_of(underfoot, [](Actor* thing) { return IsSlimePuddle(*thing); });
    cell.AddActor(mover);
    // The flag is shared by all cells, so it is cleared as soon as the mover has arrived.
    Cell::bMutePlayerFootstep = false;

    if (!mover.IsPlayer() && mover.HasProperty("Friendly")) WakeFightersAround(cell);
    mover.pPhysics()->SetbActed(true);
    mover.pPhysics()->bMoved = true;

    // Arriving can kill the mover, so this is checked after AddActor.
    if (mover.Dead || mover.HasTag("NoSlip")) return false;
    const auto puddle = std::ranges::find_if(underfoot, [](Actor* thing) { return IsSlippery(*thing); });
    if (puddle == underfoot.end() || !SlipOn(mover, **puddle)) return false;
    const Cell* beyond = cell.GetCellFromDirection(direction);
    // The slide needs a free cell beyond; against a wall or another actor the mover stays where it
    // slipped.
    return beyond && beyond->IsUnoccupied();
}

}  // namespace

// False means the move was refused at the outset. A move that was blocked, or used by an ability,
// still returns true.
bool TryMove(Actor& mover, const std::string& direction) {
    if (!mover.CurrentCell()) return false;
    if (mover.IsPlayer()) {
        View* screen = AdventureController::Controller()->Views->CurrentView;
        if (screen && !screen->OnMove(direction)) return false;
    }
    if (!mover.FireEvent("BeforeMove")) return false;
    // The cocoon goes before the way ahead is checked, so even a blocked move breaks it.
    if (mover.HasEffect("Cocooned")) mover.RemoveEffect("Cocooned");
    TurnToFace(mover, direction);
    // Comes after the turn, so a strike already faces its direction.
    if (mover.IsPlayer() && AbilityTakesMove(mover, direction)) return true;

    // What the mover meets may carry it off, so the step is settled first.
    Cell* destination = mover.CurrentCell()->GetCellFromDirection(direction);
    const Touch outcome = MeetWhatLiesAhead(mover, direction);
    if (outcome == Touch::Blocks) mover.pPhysics()->SetbActed(true);
    // A missing cell ahead never gives Passes, so destination is not null when it is dereferenced
    // below.
    if (outcome != Touch::Passes) return true;
    return !StepInto(mover, *destination, direction) || mover.FireEvent("CommandMove", "Direction", direction);
}

}  // namespace QuillonAdventures
