/*
 * Creates an actor's shell object on first request and keeps the actor at that object's position.
 */
#include "core/ActorShell.h"

#include "core/Actor.h"
#include "presentation/Skeleton.h"

namespace QuillonAdventures {

engine::Object Actor::GetShell() {
    if (!shell_) {
        shell_ = engine::Object::Create("Shell");
        shell_.Add<ActorShell>(*this);
    }
    return shell_;
}

void ActorShell::Update() {
    const Vector3 position = Owner().Position();
    // The exchange stores the new position and yields the old, so a shell at rest never sets the
    // rider's place again.
    if (std::exchange(lastPosition_, position) != position) A.SetPosition(position);
}

void ActorShell::OnDestroy() { A.Destroy(); }

void ActorShell::ForceUpate() {
    A.SetPosition(Owner().Position());
    A.Update();
}

void ActorShell::HFlip() { A.GetSkeleton().SetFlip(SkeletonAnimationFlipSetting::Flipped); }

}  // namespace QuillonAdventures
