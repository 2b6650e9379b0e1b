// What can be played at a cell.

#include "core/Actor.h"
#include "core/GameController.h"
#include "core/blueprints/ActorFactory.h"
#include "core/rules/Dice.h"
#include "core/rules/SaveSlots.h"
#include "dungeon/map/Cell.h"
#include "presentation/ParticleManager.h"
#include "presentation/Skeleton.h"
#include "presentation/animation/AnimationOneshot.h"

namespace QuillonAdventures {
namespace {

// This shifts an effect along z only, so it stays centred on its cell.
constexpr Vector3 AboveOccupants{0, 0, -50};

constexpr float SplatterAngle = 90;
constexpr int SplatterSpread = 45;
constexpr float SplatterGravity = 3500;

}  // namespace

void Cell::Flames(float delay, bool frost) {
    FireEvent("Flames");
    PlayOneoffAnimation(frost ? "spells/groundice" : "spells/groundfire", delay, AboveOccupants);
    // Fire and frost both destroy a web standing here. It goes last, after the event has been
    // fired and the animation started.
    if (Actor* web = GetActorWithBlueprint("Web")) web->Destroy();
}

void Cell::Bubbles(float delay) {
    FireEvent("Bubbles");
    PlayOneoffAnimation("spells/poison", delay, AboveOccupants);
}

void Cell::PlayOneoffAnimation(std::string_view animation, float delay, Vector3 offset, Action afterAnimation,
                               bool flip) const {
    Actor* carrier = ActorFactory::CreateActor("Object");
    // Without a carrier nothing is played, and afterAnimation is dropped without being run.
    if (!carrier) return;
    carrier->SetWorldPosition(Center + offset);
    // The callback is moved into the part, so afterAnimation must not be used below this line.
    carrier->AddPart<AnimationOneshot>(animation, delay, std::move(afterAnimation), false, false);
    if (flip) carrier->GetSkeleton().SetFlip(SkeletonAnimationFlipSetting::Flipped);
}

// The style is "chunk" or "droplet".
void Cell::Bloodsplatter(Color color, int amount, float life, float velocity, std::string_view style) const {
    const bool chunks = style == "chunk";
    // An unknown style yields no particles at all rather than a default sprite.
    if (Rules::GetGamestateInt("Gore", 1) == 0 || (!chunks && style != "droplet")) return;
    for (int i = 0; i < amount; ++i) {
        // Both ends of a roll can come up, so the names run from splatter1 to splatter5 and from
        // splat1grey to splat3grey.
        const std::string sprite = chunks ? fmt::format("BaseAtlas1,splatter{}", Rules::Random(1, 5))
                                          : fmt::format("BaseAtlas1,splat{}grey", Rules::Random(1, 3));
        const Vector3 farBelow{Center.x, Center.y + static_cast<float>(Rules::Random(-7000, -4000)), 0};
        // The velocity is a multiplier, not a speed: 2 gives speeds from 600 to 1000, rolled
        // afresh for each particle.
        const float speed = static_cast<float>(Rules::Random(300, 500)) * velocity;
        ParticleManager::AddGore(sprite, life, Center, SplatterAngle, SplatterSpread, farBelow, speed, SplatterGravity,
                                 "", color);
    }
}

void Cell::CenterCamera() const {
    if (const GameController* game = GameController::CurrentController()) game->CenterMapCamera(Center);
}

}  // namespace QuillonAdventures
