#include "presentation/animation/AnimationOneshot.h"

#include "core/Actor.h"
#include "engine/base/Time.h"
#include "presentation/Skeleton.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures {

AnimationOneshot::AnimationOneshot(std::string_view animation, float delay, Action afterAnimation, bool hold, bool flip)
    : Animation_(animation), OnAfterAnimation_(std::move(afterAnimation)), Delay_(delay), Hold_(hold), Flip_(flip) {}

void AnimationOneshot::Register(Actor& owner) { owner.RegisterPartEvent(*this, "SpriterAnimationComplete"); }

bool AnimationOneshot::FireEvent(ActorEvent& event) {
    if (event.ID == "SpriterAnimationComplete") {
        engine::RunOnce(OnAfterAnimation_);
        if (!Hold_) ParentObject().Destroy();
    }
    return true;
}

void AnimationOneshot::Update() {
    if (Animation_.empty()) return;
    Delay_ -= engine::Time::Delta();
    if (Delay_ > 0) return;

    Actor& actor = ParentObject();
    if (Hold_) actor.Property.try_emplace("FreezeIdle", "1");
    if (Flip_) actor.GetSkeleton().SetFlip(SkeletonAnimationFlipSetting::Flipped);
    if (SpriterAnimationBone* animation = actor.PlaySpriterAnimation(std::exchange(Animation_, {}))) {
        animation->BoneObject.SetLocalScale({Scale, Scale, 1});
    }
}

}  // namespace QuillonAdventures
