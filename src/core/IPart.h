#pragma once

#include <string>
#include <utility>

#include "core/ActorEvent.h"
#include "core/PartRegistry.h"

namespace QuillonAdventures {

class Actor;
class GameController;

// One piece of an actor's behaviour. A part subscribes to events in Register and answers them in FireEvent.
// It lists its blueprint settings in a static Describe (see PartType), and REGISTER_PART makes it known by name.
class IPart {
public:
    virtual ~IPart() = default;

    // The class name. An actor holds at most one part of each name.
    const std::string& Name() const;

    // Set before Register runs, and still set after Unregister.
    Actor& ParentObject() const { return *ParentObject_; }
    void SetParentObject(Actor& owner) { ParentObject_ = &owner; }

    virtual void Register(Actor& /*owner*/) {}
    virtual void Unregister(Actor& /*owner*/) {}

    // False stops the event. Every part is also sent "InitSkeleton", subscribed or not, so test the event's ID.
    virtual bool FireEvent(ActorEvent& /*event*/) { return true; }

    // Once per frame.
    virtual void Update() {}

    // A hook for a part to read more of its actor's blueprint; Actor::LoadBlueprint calls it.
    virtual void LoadBlueprint() {}

    // A new part of this class with the same fields, meant for that actor but not yet attached to it.
    // Null, with an error logged, for a class that is not registered.
    IPart* DeepCopy(Actor& parent) const;

    bool SameAs(const IPart& other) const { return Name() == other.Name(); }
    bool IsPlayer() const;

    // Both are null outside a play scene, and the town has no player.
    static GameController* CurrentController();
    static Actor* Player();

    static void AddPlayerMessage(std::string_view message) { Log::Info("{}", message); }

private:
    Actor* ParentObject_ = nullptr;
    mutable const std::string* Name_ = nullptr;
};

// A part paired with an id of its own.
struct AACopyFinalEntry {
    std::string ID;
    IPart* Part;

    AACopyFinalEntry(std::string id, IPart* part) : ID(std::move(id)), Part(part) {}
};

}  // namespace QuillonAdventures
