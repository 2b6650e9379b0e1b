/*
 * Small helpers that the monster parts share: they hook a part to its owner's events, mark turns
 * as spent, pass damage and healing on to Combat and look up fighters. They keep no state of their
 * own; a turn counts as spent through the bActed flag in the actor's physics.
 */
#include "monsters/PartTools.h"

#include <algorithm>

#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/Combat.h"
#include "presentation/Skeleton.h"

namespace QuillonAdventures::Monsters {

void Subscribe(IPart& part, std::initializer_list<std::string_view> events) {
    for (const std::string_view event : events) part.ParentObject().RegisterPartEvent(part, event);
}

void EndTurn(Actor& actor) { actor.pPhysics()->SetbActed(true); }

bool HasActed(const Actor& actor) { return actor.pPhysics()->bActed(); }

void Hurt(Actor& actor, int damage) {
    if (auto* combat = actor.GetPart<Combat>()) combat->Hurt(damage);
}

void Heal(Actor& actor, int amount) {
    if (auto* combat = actor.GetPart<Combat>()) combat->Heal(amount);
}

Actor* ArrivingFighter(const ActorEvent& event) {
    if (event.ID != "ActorEnteredCell") return nullptr;
    Actor* actor = event.GetParameter<Actor*>("Actor");
    return actor && actor->HasPart<Combat>() ? actor : nullptr;
}

engine::Object BodyOf(const Actor& actor) { return actor.GetSkeleton().BodyObject(); }

ActorList FightersIn(const CellList& cells, const Actor* except) {
    ActorList fighters;
    for (const Cell* cell : cells) {
        Actor* fighter = cell->CombatObject();
        // A fighter met again in a later cell is skipped, so cells holding A, A and B give A, B.
        if (fighter && fighter != except && std::ranges::count(fighters, fighter) == 0) fighters.push_back(fighter);
    }
    return fighters;
}

}  // namespace QuillonAdventures::Monsters
