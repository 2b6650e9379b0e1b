#pragma once

#include <string>

#include "core/IPart.h"
#include "core/Prelude.h"

namespace QuillonAdventures {

class BaseAdventuringAbility;
class Skeleton;

// Every actor's body: where it is drawn, how it walks, and what it has done this turn.
// It answers "CommandMove" (Movement.cpp) and strikes in melee (MeleeAttack.cpp).
class ActorPhysics : public IPart {
public:
    int Size = 1;        // covers Size x Size cells, from its own towards the north-east
    bool Ghost = false;  // walks through walls
    int Stun = 0;        // turns still to be skipped
    bool bMoved = false;
    bool bWaited = false;

    QuillonAdventures::Skeleton* Skeleton;
    float Opacity = 1;
    float WalkSpeed = 500;
    float HurryWalkSpeed = 0;            // unless 0, the speed of the current walk only
    bool SurpressWalkAnimation = false;  // for the next walk only
    int AnimationFrameskip = 1;
    std::string AttackSound = "Splat";

    ActorPhysics();
    static void Describe(PartType<ActorPhysics>& type);
    void Register(Actor& owner) override;
    bool FireEvent(ActorEvent& event) override;
    void Update() override;

    bool bActed() const { return bActed_; }
    void SetbActed(bool acted) { bActed_ = acted; }

    Vector3 Position() const { return Position_; }
    Vector2 Position2D() const { return {Position_.x, Position_.y}; }
    float Positionx() const { return Position_.x; }
    float Positiony() const { return Position_.y; }
    void SetPosition(Vector3 position);
    void SetPositionx(float x) { SetPosition({x, Position_.y, Position_.z}); }
    void SetPositiony(float y) { SetPosition({Position_.x, y, Position_.z}); }

    void SetWalkTarget(Vector3 target);
    bool IsWalking() const { return bWalking_; }
    // Jumps to the end of the walk.
    void HurryWalk();

    // Plays the animation and lands the hit near its end, or at once when there is none. An animation
    // that begins with "*" names a blueprint tag. The damage modifier has no effect on the damage.
    void AttackActor(BaseAdventuringAbility* ability, Actor* target, int damageMod, const std::string& animation,
                     const std::string& damageType, int bonusDamage);
    void AttackActor(BaseAdventuringAbility* ability, Actor* target);
    void AttackActor(Actor* target, const std::string& heroAnimation);  // monsters play their own
    void AttackActor(Actor* target, int damageMod, const std::string& damageType);
    void AttackActor(Actor* target, const std::string& animation, const std::string& damageType);
    bool OnMeleeHit(Actor& target);

private:
    void Animate();
    void Walk();

    Vector3 Position_{};
    Vector3 WalkTarget_{};
    int AnimationFramecount_ = 1;
    bool bActed_ = false;
    bool bWalking_ = false;
};

}  // namespace QuillonAdventures
