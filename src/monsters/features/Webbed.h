#pragma once

#include "core/Effect.h"

namespace QuillonAdventures {

// Wrapped in a web: the carrier loses its turns until the web bursts.
class Webbed : public Effect {
public:
    explicit Webbed(int duration);

    bool Apply(Actor& carrier) override;
    void Remove(Actor& carrier) override;
    void Tick() override;
};

}  // namespace QuillonAdventures
