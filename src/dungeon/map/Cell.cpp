// Entering and leaving a cell, seeing it, and asking what stands on it.

#include "dungeon/map/Cell.h"

#include <algorithm>

#include "core/Actor.h"
#include "core/blueprints/ActorFactory.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "engine/render/Sprite.h"
#include "monsters/features/Chest.h"
#include "presentation/Skeleton.h"
#include "presentation/fog/FogManager.h"

namespace QuillonAdventures {
namespace {

constexpr int AnimationRange = 10;
constexpr float FootstepPitchRandomness = 0.1f;
constexpr float FootstepVolumeRandomness = 0.5f;

// The search follows the order of arrival, so of several matches the one that came first is
// returned, and null when none matches.
template <class Test>
Actor* FirstOccupant(const Cell& cell, Test matches) {
    const auto found = std::ranges::find_if(cell.Actors, matches);
    return found == cell.Actors.end() ? nullptr : *found;
}

template <class Test>
std::vector<Actor*> Occupants(const Cell& cell, Test matches) {
    std::vector<Actor*> actors;
    std::ranges::copy_if(cell.Actors, std::back_inserter(actors), matches);
    return actors;
}

// Counts how many of the comma-separated names are parts of the actor: for "Chest,Combat", an
// actor with only a Combat part gives 1.
std::size_t CountParts(const Actor& actor, std::string_view names) {
    return std::ranges::count_if(engine::Split(names, ','),
                                 [&](const std::string& name) { return actor.HasPart(name); });
}

// The cells an actor covers when its corner stands here. A cell on no map has no neighbours to ask
// for, so it answers with itself alone, whatever the actor's size.
std::vector<Cell*> Footprint(Cell& corner, const Actor& actor) {
    return corner.ParentMap ? corner.ParentMap->GetBlock(corner.x, corner.y, actor.Size()) : std::vector{&corner};
}

Vector3 CellOffsetOf(const ActorBlueprint& blueprint) {
    return {blueprint.GetIntTag("XCellOffset"), blueprint.GetIntTag("YCellOffset"), blueprint.GetIntTag("ZCellOffset")};
}

// The occupants hear of the hero before sight is worked out from the cell. Unlike the later loop
// in AddActor, this one does not skip the hero, who is already listed by then.
void WelcomeHero(Cell& cell, Actor& hero, const std::vector<Actor*>& present) {
    for (Actor* actor : present) actor->FireEvent("PlayerEnteredCell");
    cell.CalculateVisibilityFromHere();
    if (!Cell::bMutePlayerFootstep)
        hero.PlaySound(cell.FootstepSound, FootstepPitchRandomness, FootstepVolumeRandomness);
    hero.CenterCamera();
}

// A cell seen again shows its sprites whole, whatever faded them.
void ShowOpaque(const Skeleton& skeleton) {
    for (const Bone* bone : skeleton.Bones) {
        // A bone may carry no object, or one that has no sprite; both are passed over.
        if (auto* sprite = bone->BoneObject ? bone->BoneObject.Get<engine::Sprite>() : nullptr) sprite->SetAlpha(1);
    }
}

}  // namespace

// Also called when a "Solid" actor comes or goes, because IsWalkable depends on such occupants as
// much as on wall and floor.
void Cell::GroundChanged() {
    if (ParentMap) ParentMap->GroundChanged();
}

void Cell::Destroy() {
    // An occupant may set another down as it goes: a yeti drops what it holds.
    while (!Actors.empty()) {
        Actor* actor = Actors.front();
        // Taken off the list before it is destroyed, so that the loop always moves on. The front
        // is read anew each time, which also catches an actor set down meanwhile.
        Actors.erase(Actors.begin());
        actor->Destroy();
    }
    // The member is cleared before the skeleton is destroyed, so nothing that runs during that
    // call can reach it through this cell.
    if (WallSkeleton) std::exchange(WallSkeleton, nullptr)->Destroy();
    GroundChanged();
}

// The actor is placed and listed before any event is fired, so handlers find it already here. The
// order is then the hero's welcome, "ActorEnteredCell" to the others, and last "EnteredCell" to
// the actor itself. The same actor is returned even if it was dead and nothing was done.
Actor* Cell::AddActor(Actor& actor) {
    if (actor.Dead) return &actor;
    if (actor.HasTag("Solid")) GroundChanged();
    actor.SetVisible(true);
    actor.WalkTo(Center + CellOffsetOf(actor.GetBlueprint()));
    actor.SetCurrentCell(this);
    // Shown for the walk above, the actor now takes on the visibility of the cell it stands in.
    actor.SetVisible(Visible_);
    for (Cell* cell : Footprint(*this, actor)) {
        // The check keeps an actor added again from being listed twice.
        if (std::ranges::count(cell->Actors, &actor) == 0) cell->Actors.push_back(&actor);
        cell->bInvalidateMinimap = true;
    }

    const std::vector<Actor*> present = Actors;  // the handlers may move or destroy any of them
    if (actor.IsPlayer()) WelcomeHero(*this, actor, present);
    for (Actor* other : present) {
        if (other != &actor) other->FireEvent("ActorEnteredCell", "Actor", actor);
    }
    // A handler may have moved the actor on or left it without a cell, so its current cell is
    // asked for again instead of using this one.
    if (Cell* now = actor.CurrentCell()) now->RevealFootprint(actor);
    actor.FireEvent("EnteredCell");
    return &actor;
}

Actor* Cell::AddActor(std::string_view blueprint) {
    Actor* actor = ActorFactory::CreateActor(blueprint);
    // This goes through the virtual overload, so a derived cell's own handling applies here too.
    return actor ? AddActor(*actor) : nullptr;
}

// The footprint is worked out from this cell, so call this on the cell the actor was added to,
// with its size unchanged; otherwise entries stay behind in other cells.
void Cell::RemoveActor(Actor& actor) {
    if (actor.IsPlayer()) {
        // The others are told while the hero is still listed. The loop runs over a copy because a
        // handler may change the list.
        for (Actor* other : std::vector(Actors)) {
            if (other != &actor) other->FireEvent("PlayerLeavingCell");
        }
    }
    if (actor.HasTag("Solid")) GroundChanged();
    for (Cell* cell : Footprint(*this, actor)) {
        std::erase(cell->Actors, &actor);
        cell->bInvalidateMinimap = true;
    }
}

void Cell::SetVisible(bool visible) {
    // Sprites, occupants and minimap are touched only when the value really changes, so idle
    // animations are not restarted by a repeated call. The fog is told every time.
    if (std::exchange(Visible_, visible) != visible) {
        bInvalidateMinimap = true;
        // Any cell of a large pool may be seen first, so its one picture is left for the fog to hide.
        const bool drawsLargePool = Floor == FloorTypes::Pool2 || Floor == FloorTypes::Pool3;
        if (WallSkeleton) {
            WallSkeleton->SetVisible(visible || drawsLargePool);
            if (visible) ShowOpaque(*WallSkeleton);
        }
        for (Actor* actor : std::vector(Actors)) {
            actor->SetVisible(visible);
            actor->PlaySpriterTagAnimation("Animation_Idle");
        }
    }
    FogManager::CellVisChange(x, y, visible);
}

void Cell::CalculateVisibilityFromHere() {
    if (ParentMap) ParentMap->CalculateVisibility(x, y, AdventureController::Visibility);
}

void Cell::RevealFootprint(const Actor& occupant) {
    // An occupant that is hidden must not give away the cells it covers, and one smaller than 2
    // covers no others.
    if (!occupant.Visible() || occupant.Size() < 2) return;
    for (Cell* cell : Footprint(*this, occupant)) {
        if (cell != this) cell->SetVisible(true);
    }
}

bool Cell::AnimateContents() const {
    const Actor* hero = IPart::Player();
    // Without a hero on a cell there is nothing to measure from, so everything animates. Otherwise
    // 9 moves away still animates and 10 does not; a hero on another map counts as FarAway and is
    // out of range.
    return !hero || !hero->CurrentCell() || DistanceTo(hero) < AnimationRange;
}

// Unlike IsEmpty, this ignores combat objects: one without the "Solid" tag leaves the cell
// walkable.
bool Cell::IsWalkable() const { return IsGround() && !HasActorWithTag("Solid"); }

Actor* Cell::CombatObject() const {
    return FirstOccupant(*this, [](const Actor* actor) { return actor->IsPlayer() || actor->HasPart("Combat"); });
}

// Any occupant with a Combat part counts except the player; no other test of its side is made.
bool Cell::HasHostile() const {
    return std::ranges::any_of(Actors,
                               [](const Actor* actor) { return !actor->IsPlayer() && actor->HasPart("Combat"); });
}

bool Cell::HasChest() const {
    return std::ranges::any_of(Actors, [](const Actor* actor) {
        const Chest* chest = actor->GetPart<Chest>();
        // An opened chest does not end the search, so an unopened one beside it is still found.
        return chest && !chest->Opened && !actor->IsPlayer();
    });
}

bool Cell::HasActorWithTag(std::string_view tag) const {
    return std::ranges::any_of(Actors, [tag](const Actor* actor) { return actor->HasTag(tag); });
}

Actor* Cell::GetActorWithBlueprint(std::string_view blueprint) const {
    return FirstOccupant(*this, [blueprint](const Actor* actor) { return actor->Blueprint == blueprint; });
}

Actor* Cell::FirstActorWithPart(std::string_view part) const {
    return FirstOccupant(*this, [part](const Actor* actor) { return actor->HasPart(part); });
}

std::vector<Actor*> Cell::GetActorWithPart(std::string_view part) const {
    return Occupants(*this, [part](const Actor* actor) { return actor->HasPart(part); });
}

// A single unwanted part rules an occupant out. With "Chest,Combat" wanted, an actor that has both
// is inserted twice, one that has either once, and one that has neither zero times, which adds
// nothing.
std::vector<Actor*> Cell::GetActorWithPartWithoutPart(std::string_view wanted, std::string_view unwanted) const {
    std::vector<Actor*> actors;
    for (Actor* actor : Actors) {
        if (CountParts(*actor, unwanted) == 0) actors.insert(actors.end(), CountParts(*actor, wanted), actor);
    }
    return actors;
}

std::vector<Actor*> Cell::GetActorWithTag(std::string_view tag) const {
    return Occupants(*this, [tag](const Actor* actor) { return actor->HasTag(tag); });
}

std::vector<Actor*> Cell::GetActorWithProperty(std::string_view property) const {
    return Occupants(*this, [property](const Actor* actor) { return actor->HasProperty(property); });
}

std::vector<Actor*> Cell::GetActorWithRegisteredEvent(std::string_view id) const {
    return Occupants(*this, [id](const Actor* actor) { return actor->HasRegisteredEvent(id); });
}

// The copy fixes who receives the event: an actor that arrives while it is being sent does not get
// it.
void Cell::FireEvent(std::string_view id) {
    ActorEvent event(id);
    for (Actor* actor : std::vector(Actors)) actor->FireEvent(event);
}

}  // namespace QuillonAdventures
