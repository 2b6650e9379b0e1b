#pragma once

#include "core/IPart.h"
#include "core/Prelude.h"

namespace QuillonAdventures {

// Keeps its actor's picture at an offset from another actor, for as long as both live.
class Follow : public IPart {
public:
    Actor* FollowTarget;
    Vector3 FollowOffset;

    Follow(Actor& target, Vector3 offset) : FollowTarget(&target), FollowOffset(offset) {}

    void Update() override;
};

}  // namespace QuillonAdventures
