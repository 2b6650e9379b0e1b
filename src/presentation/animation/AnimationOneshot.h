#pragma once

#include "core/IPart.h"
#include "core/Prelude.h"

namespace QuillonAdventures {

// Plays one animation on an effect actor, calls back, and destroys the actor unless it is to hold its last key.
class AnimationOneshot : public IPart {
public:
    float Scale = 1;

    AnimationOneshot(std::string_view animation, float delay, Action afterAnimation, bool hold, bool flip);
    // Only waits for an animation that someone else plays on the actor.
    explicit AnimationOneshot(Action afterAnimation) : onAfterAnimation_(std::move(afterAnimation)) {}

    void Register(Actor& owner) override;
    bool FireEvent(ActorEvent& event) override;
    void Update() override;

private:
    std::string animation_;  // empty once started
    Action onAfterAnimation_;
    float delay_ = 0;
    bool hold_ = false;
    bool flip_ = false;
};

}  // namespace QuillonAdventures
