/*
 * Waits out a delay, starts one animation on its actor and reacts when the actor is told that it
 * has ended. Update does the starting and FireEvent the ending, linked by the
 * "SpriterAnimationComplete" event that SpriterAnimationBone fires at its parent.
 */
#include "presentation/animation/AnimationOneshot.h"

#include "core/Actor.h"
#include "engine/base/Time.h"
#include "presentation/Skeleton.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures {

AnimationOneshot::AnimationOneshot(std::string_view animation, float delay, Action afterAnimation, bool hold, bool flip)
    : animation_(animation), onAfterAnimation_(std::move(afterAnimation)), delay_(delay), hold_(hold), flip_(flip) {}

void AnimationOneshot::Register(Actor& owner) { owner.RegisterPartEvent(*this, "SpriterAnimationComplete"); }

bool AnimationOneshot::FireEvent(ActorEvent& event) {
    if (event.ID == "SpriterAnimationComplete") {
        // The callback comes before the actor is destroyed, and runs for a held animation too.
        engine::RunOnce(onAfterAnimation_);
        if (!hold_) ParentObject().Destroy();
    }
    return true;
}

void AnimationOneshot::Update() {
    // Empty once the animation has started, and from the outset when this part only waits for
    // someone else's.
    if (animation_.empty()) return;
    delay_ -= engine::Time::Delta();
    if (delay_ > 0) return;

    Actor& actor = ParentObject();
    // Has to be set before the end is reached: SpriterAnimationBone looks for it there, and then
    // stops on its last key. A value already present is kept.
    if (hold_) actor.Property.try_emplace("FreezeIdle", "1");
    if (flip_) actor.GetSkeleton().SetFlip(SkeletonAnimationFlipSetting::Flipped);
    // Taking the name out makes this a single attempt, even if no animation comes back.
    if (SpriterAnimationBone* animation = actor.PlaySpriterAnimation(std::exchange(animation_, {}))) {
        animation->BoneObject.SetLocalScale({Scale, Scale, 1});
    }
}

}  // namespace QuillonAdventures
