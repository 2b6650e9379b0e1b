#pragma once

#include <string>

#include "core/ActorEvent.h"
#include "core/Prelude.h"
#include "engine/base/Random.h"

namespace QuillonAdventures {

class Actor;

// A condition that an actor carries for a number of turns: frozen, poisoned, hidden and the like.
class Effect {
public:
    std::string ID = engine::NewGuid();
    int Duration = 0;         // turns left; the effect ends when a tick leaves none
    Actor* Object = nullptr;  // the carrier, while the effect is on it

    // The hero's effects show their turns beside an Icon overhead or, lacking one, an Image on the dungeon screen.
    std::string Icon;
    std::string Image = "BaseAtlas1,Blank";
    bool bForceDuration = false;  // show the turns overhead even without an Icon
    int nEffect = -1;             // numbers that icon or image; -1 on anyone but the hero

    std::string Overlay;  // a sprite laid over the carrier
    Vector3 OverlayOffset{};
    bool bUseScale = true;  // scale it by the carrier's "OverlayScale" tag
    engine::Object OverlayObject;

    virtual ~Effect() = default;

    // The class name, by which effects are found.
    const std::string& DisplayName() const;
    virtual std::string GetDescription() const;  // empty for a name with a "<" in it

    // False refuses the effect.
    virtual bool Apply(Actor& /*carrier*/) { return true; }
    virtual void Remove(Actor& /*carrier*/) {}

    virtual void Register(Actor& /*carrier*/) {}
    virtual void Unregister(Actor& /*carrier*/) {}

    // As the carrier's turn begins, before Duration drops.
    virtual void Tick() {}

    // False stops the event.
    virtual bool FireEvent(ActorEvent& /*event*/) { return true; }
};

}  // namespace QuillonAdventures
