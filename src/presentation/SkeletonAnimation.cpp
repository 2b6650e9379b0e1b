// The part of Skeleton that starts animations.

#include "core/Actor.h"
#include "core/blueprints/ActorFactory.h"
#include "presentation/Skeleton.h"
#include "presentation/animation/SpriterAnimationBone.h"
#include "presentation/animation/SpriterAnimationManager.h"

namespace QuillonAdventures {

SpriterAnimationBone* Skeleton::PlaySpriterAnimation(std::string_view id, Action onComplete) {
    // A skeleton without an actor does not count as gone and plays as usual.
    const auto isGone = [this] { return parentActor_ && (parentActor_->Dead || parentActor_->bDestroyed); };
    if (isGone()) return nullptr;
    const SpriterAnimation& data = SpriterAnimationManager::GetAnimation(id);

    // The old body's completion may kill the actor, or start another animation that has to go in its turn.
    while (Bones.at(0) != &emptyBody_) SetBone(0, &emptyBody_);
    if (isGone()) return nullptr;

    SpriterAnimationBone* animation = SpriterAnimationBone::Take(data, &ImageRemap, colorRemap_);
    SetBone(0, animation);
    animation->SetOffset(AnimationOffset);
    // Start ends by drawing, so the parent, flip and offset are set before it.
    Start(*animation, std::move(onComplete));
    return animation;
}

SpriterAnimationBone* Skeleton::PlaySpriterTagAnimation(std::string_view tag, Action onComplete) {
    if (!parentActor_) {
        Log::Error("NULL ParentActor!");
    } else {
        // This is set even when no animation is found below. Case does not matter: a tag
        // "Idle_Left" becomes "IDLE_LEFT" and counts as idle.
        parentActor_->bIdle = engine::Contains(engine::ToUpper(tag), "IDLE");
        if (!ActorFactory::FindBlueprint(parentActor_->Blueprint)) {
            Log::Error("NULL Blueprint!");
        } else if (const std::string id = parentActor_->GetProperty(tag, parentActor_->GetTag(tag)); !id.empty()) {
            return PlaySpriterAnimation(id, std::move(onComplete));
        }
    }
    // Reached without an actor, a blueprint or an animation name, so that a caller waiting for the
    // completion can go on. A null from PlaySpriterAnimation does not come this way, and its
    // completion is not run.
    engine::RunOnce(onComplete);
    return nullptr;
}

// An animation already on that name is retired without running its completion. Unlike for the
// body, a dead actor does not prevent this one.
SpriterAnimationBone* Skeleton::PlaySpriterAnimationOnNamedBone(std::string_view name, std::string_view id,
                                                                Action onComplete) {
    SpriterAnimationBone* animation =
        SpriterAnimationBone::Take(SpriterAnimationManager::GetAnimation(id), &ImageRemap, colorRemap_);
    AddNamedBone(name, animation);
    // AddNamedBone does not pass the flip on, so it is done here; Start sees to the visibility.
    animation->SetbFlipped(hflip_);
    animation->UpdateViaShell();
    Start(*animation, std::move(onComplete));
    return animation;
}

SpriterAnimationBone* Skeleton::PlayStatusEffect(std::string_view id, float scale) {
    // The id doubles as the bone's name, so a repeated call finds the first effect and ignores the
    // new scale. The result is null if the bone of that name is not an animation.
    if (Bone* playing = GetNamedBone(id)) return playing->AsAnimation();

    SpriterAnimationBone* status = PlaySpriterAnimationOnNamedBone(id, id);
    status->SetOffset(StatusOffset());
    status->BaseScale = scale;
    return status;
}

void Skeleton::Start(SpriterAnimationBone& animation, Action onComplete) const {
    // The same factor goes to width and height while depth stays 1: a SpriteScale of 1.5 gives
    // {1.5, 1.5, 1}.
    const float scale = parentActor_ ? parentActor_->GetFloatTag("SpriteScale", 1) : 1;
    animation.BoneObject.SetLocalScale({scale, scale, 1});
    animation.OnComplete = std::move(onComplete);
    animation.SetVisible(visible_);
    animation.DrawNow();
}

Vector3 Skeleton::StatusOffset() const {
    if (!parentActor_ || !parentActor_->HasTag("StatusOffset")) return {0, 14, -100};
    const std::vector<std::string> xyz = engine::Split(parentActor_->GetTag("StatusOffset"), ',');
    // A tag of "3,20,-50" gives {3, 20, -50}. Parts after the third are ignored, and fewer than
    // three throw.
    if (xyz.size() < 3) throw engine::Error("The StatusOffset of {} needs three numbers", parentActor_->Blueprint);
    return {engine::ParseInt(xyz[0]), engine::ParseInt(xyz[1]), engine::ParseInt(xyz[2])};
}

}  // namespace QuillonAdventures
