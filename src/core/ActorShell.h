#pragma once

#include "core/Prelude.h"

namespace QuillonAdventures {

class Actor;

// Lets one actor ride on another: the shell's object becomes a bone of the carrier, and the shell moves its own actor
// after it. Destroying the object destroys the rider.
class ActorShell : public engine::Component {
public:
    Actor& A;

    explicit ActorShell(Actor& rider) : A(rider) {}

    void Update() override;
    void OnDestroy() override;

    // Brings the rider's place and picture up to date without waiting for the next frame.
    void ForceUpate();
    void HFlip();

private:
    Vector3 lastPosition_{};
};

}  // namespace QuillonAdventures
