// How events reach an actor's effects and parts.

#include "core/Actor.h"
#include "core/Effect.h"
#include "core/IPart.h"
#include "core/blueprints/ActorFactory.h"

namespace QuillonAdventures {
namespace {

// By position, since a handler may subscribe or unsubscribe while it runs.
template <class Table>
bool Deliver(ActorEvent& event, const Table& subscriptions) {
    // An id with no subscribers lets the event through, so a caller reads true as no objection
    // raised.
    const auto found = subscriptions.find(event.ID);
    if (found == subscriptions.end()) return true;
    const auto& subscribers = found->second;
    // The size and the element are read afresh on each pass, since a handler that subscribes can
    // make the vector move its storage. A newcomer at the end is still reached in this delivery.
    for (std::size_t i = 0; i < subscribers.size(); ++i) {
        if (!subscribers[i]->FireEvent(event)) return false;
    }
    return true;
}

template <class Table, class Subscriber>
void Unsubscribe(Table& subscriptions, std::string_view id, Subscriber& subscriber) {
    const auto found = subscriptions.find(id);
    // The emptied list stays in the map, so a reference held by a Deliver that is still running
    // remains valid. std::erase takes out each copy of the pointer, so one call undoes a double
    // registration.
    if (found != subscriptions.end()) std::erase(found->second, &subscriber);
}

}  // namespace

bool Actor::FireEvent(ActorEvent& event) {
    if (bDestroyed) return true;
    // Ticking comes before delivery, so effects that run out this turn go through RemoveEffect
    // before the handlers hear of the turn.
    if (event.ID == "BeforeBeginTurn") TickEffects();
    if (event.ID == "DestroyObject" && InterceptDestroyObject(event)) return true;
    return Deliver(event, effectEvents_) && Deliver(event, partEvents_);
}

// True when the request has been dealt with and goes no further.
bool Actor::InterceptDestroyObject(const ActorEvent& event) {
    // The parameter's presence counts, whatever its value. This branch covers the player too and
    // ignores the handlers' answer.
    if (event.HasParameter("Obliterate")) {
        FireEvent("OnDestroyObject", "Obliterate", true);
        return true;
    }
    // If either question is answered false, the result is false and DestroyObject itself goes on
    // to the subscribers. The player is asked neither.
    return !IsPlayer() && FireEvent("BeforeDestroyObject") && FireEvent("OnDestroyObject");
}

void Actor::RegisterPartEvent(IPart& part, std::string_view id) { partEvents_[std::string(id)].push_back(&part); }

void Actor::UnregisterPartEvent(IPart& part, std::string_view id) { Unsubscribe(partEvents_, id, part); }

void Actor::RegisterEffectEvent(Effect& effect, std::string_view id) {
    effectEvents_[std::string(id)].push_back(&effect);
}

void Actor::UnregisterEffectEvent(Effect& effect, std::string_view id) { Unsubscribe(effectEvents_, id, effect); }

bool Actor::HasRegisteredEvent(std::string_view id) const {
    return partEvents_.contains(id) || effectEvents_.contains(id);
}

Actor& Actor::TakeObject(Actor& object) {
    // The answer is not looked at: the caller gets the object back whether or not a part took it.
    FireEvent("CommandTakeObject", "Object", object);
    return object;
}

void Actor::TakeObject(std::string_view blueprint, int count) {
    for (int i = 0; i < count; ++i) {
        if (Actor* object = ActorFactory::CreateActor(blueprint)) TakeObject(*object);
    }
}

void Actor::TakeObject(const std::vector<Actor*>& objects) {
    for (Actor* object : objects) TakeObject(*object);
}

}  // namespace QuillonAdventures
