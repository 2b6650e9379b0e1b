/*
 * Holds where an actor's body stands and carries it smoothly to a new place. SetWalkTarget notes
 * the goal and starts the walking animation; Update then lets Walk cover a little of the way on
 * each call until the goal is reached. Positions go through SetPosition, which keeps the stored
 * value, the skeleton and the scene object together.
 */
#include "dungeon/run/ActorPhysics.h"

#include "core/Actor.h"
#include "dungeon/map/Cell.h"
#include "dungeon/run/Movement.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "presentation/Skeleton.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures {

REGISTER_PART(ActorPhysics);

namespace {

// Cells a side that one actor covers: the largest ships at 2, and the smallest level is 16 a side.
constexpr int LargestActorSize = 4;

}  // namespace

ActorPhysics::ActorPhysics() : Skeleton(Make<QuillonAdventures::Skeleton>()) {}

void ActorPhysics::Describe(PartType<ActorPhysics>& type) {
    type.Field("Size", &ActorPhysics::Size, {1, LargestActorSize})
        .Field("Ghost", &ActorPhysics::Ghost)
        .Field("Stun", &ActorPhysics::Stun)
        .Field("bMoved", &ActorPhysics::bMoved)
        .Field("bWaited", &ActorPhysics::bWaited)
        .Field("_bActed", &ActorPhysics::bActed_)
        .Field("Opacity", &ActorPhysics::Opacity, {0, 1})
        .Field("WalkSpeed", &ActorPhysics::WalkSpeed, {1, LargestDataNumber})
        .Field("HurryWalkSpeed", &ActorPhysics::HurryWalkSpeed, {0, LargestDataNumber})
        .Field("SurpressWalkAnimation", &ActorPhysics::SurpressWalkAnimation)
        .Field("AnimationFrameskip", &ActorPhysics::AnimationFrameskip, {1, 100})
        .Field("AttackSound", &ActorPhysics::AttackSound);
}

void ActorPhysics::Register(Actor& owner) {
    Skeleton->SetParentActor(&owner);
    owner.RegisterPartEvent(*this, "CommandMove");
}

bool ActorPhysics::FireEvent(ActorEvent& event) {
    return event.ID != "CommandMove" || TryMove(ParentObject(), event.GetStringParameter("Direction"));
}

// The dead stay where they fell: neither the stored position nor the picture changes, so a walk
// under way gets no further.
void ActorPhysics::SetPosition(Vector3 position) {
    const Actor& self = ParentObject();
    if (self.Dead) return;
    Position_ = position;
    Skeleton->SetPosition(position);
    if (self.GO) self.GO.SetPosition(position);
}

void ActorPhysics::SetWalkTarget(Vector3 target) {
    // The zero vector stands for a body not yet placed, which jumps to its first target instead of
    // gliding in from the origin.
    const bool neverPlaced = Position_ == Vector3(0);
    if (neverPlaced) {
        WalkTarget_ = target;
        return SetPosition(target);
    }
    // Finishes the earlier walk before its target is overwritten, so that the new one starts from
    // there and not from midway.
    if (bWalking_) HurryWalk();
    bWalking_ = true;
    WalkTarget_ = target;

    // Reads the flag and clears it in one go, so that it silences a single walk.
    if (std::exchange(SurpressWalkAnimation, false)) return;
    const std::string playing = ParentObject().CurrentAnimation();
    // A walk animation already playing is not started afresh at each step.
    if (!playing.empty() && !engine::Contains(engine::ToUpper(playing), "WALK")) {
        ParentObject().PlaySpriterTagAnimation("Animation_Walk");
    }
}

// Leaves bWalking_ set; the next Walk finds the target reached and ends the walk.
void ActorPhysics::HurryWalk() { SetPosition(WalkTarget_); }

void ActorPhysics::Update() {
    Animate();
    if (bWalking_) Walk();
}

// Nobody is animated out of the hero's sight.
void ActorPhysics::Animate() {
    const Actor& self = ParentObject();
    if (!self.Visible() || (self.CurrentCell() && !self.CurrentCell()->AnimateContents())) return;
    // The count runs from 1 up to the frameskip: with 3, two calls return here and the third
    // updates the animation; with 1, every call does.
    if (AnimationFramecount_++ < AnimationFrameskip) return;
    AnimationFramecount_ = 1;
    if (SpriterAnimationBone* animation = Skeleton->RootAnimation()) animation->Update();
}

void ActorPhysics::Walk() {
    const float speed = HurryWalkSpeed != 0 ? HurryWalkSpeed : WalkSpeed;
    SetPosition(engine::MoveTowards(Position_, WalkTarget_, speed * engine::Time::Delta()));
    // The exact comparison needs MoveTowards to stop on the target and not pass it.
    if (Position_ == WalkTarget_) {
        HurryWalkSpeed = 0;
        bWalking_ = false;
    }
    if (IsPlayer()) ParentObject().CenterCamera();
}

}  // namespace QuillonAdventures
