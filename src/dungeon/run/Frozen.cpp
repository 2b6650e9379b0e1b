/*
 * Encases an actor in ice that costs it turns, then bursts into shards. Apply fits the block to
 * the carrier and stops its walk and animation, Tick holds it still and cracks the ice near the
 * end, and Remove undoes the animation freeze that Apply began.
 */
#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/map/Cell.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/StatusEffects.h"
#include "engine/base/Strings.h"
#include "engine/tween/Tween.h"
#include "monsters/Brain.h"
#include "presentation/ParticleManager.h"
#include "presentation/Skeleton.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteManager.h"
#include "presentation/ViewEffects.h"

namespace QuillonAdventures {
namespace {

// Ice disarms a charge or a fuse.
void CalmDown(Actor& carrier) {
    Brain* brain = carrier.GetPart<Brain>();
    if (!brain) return;
    // The idle animation plays only if something was triggered, so the repeated calls from Tick do
    // not restart it.
    if (std::exchange(brain->bTriggered, false)) carrier.PlaySpriterTagAnimation("Animation_Idle");
    brain->ChargeDelay = 1;
}

void BurstIntoShards(const Cell& cell) {
    for (const char* shard :
         {"AdventureUIAtlas1,iceshard1", "AdventureUIAtlas1,iceshard2", "AdventureUIAtlas1,iceshard3"}) {
        for (int i = 0; i < 2; ++i) {
            const int angle = Rules::Random(45, 135), speed = Rules::Random(200, 500), spin = Rules::Random(1, 720);
            ParticleManager::AddProjectile(shard, cell.Center + Vector3(0, 0, -300), angle, speed, {0, -800, 0}, 1,
                                           spin, 1);
        }
    }
    SoundManager::PlaySound("Shatter");
}

}  // namespace

Frozen::Frozen(int duration) {
    Duration = duration;
    Image = Overlay = "dararazoz_animation,iceblock";
    Icon = "AdventureUIAtlas1,icon_frozen";
    OverlayOffset = {0, -40, 0};
    bUseScale = false;
}

bool Frozen::Apply(Actor& carrier) {
    constexpr int TurnsForLargeActors = 3;
    carrier.SetLongProperty("WasFrozen", 1);
    Overlay += carrier.GetTag("IceblockSize");
    // Tested after the size suffix is appended. "_xlarge" does not contain "_large", so each size
    // matches its own line alone.
    if (engine::Contains(Overlay, "_large")) OverlayOffset.y = -62;
    if (engine::Contains(Overlay, "_xlarge")) OverlayOffset.y = -108;
    // Replaces the constructor's duration, be it longer or shorter.
    if (carrier.Size() > 1) Duration = TurnsForLargeActors;

    CalmDown(carrier);
    carrier.pPhysics()->HurryWalk();
    carrier.PlaySpriterTagAnimation("Animation_Idle");
    // A count rather than a flag: Remove takes back this one step and leaves others standing.
    ++carrier.FreezeAnimation;
    return true;
}

void Frozen::Tick() {
    CalmDown(*Object);
    if (Duration <= 2 && OverlayObject) SpriteManager::SetSprite(OverlayObject, Overlay + "cracked");
    // At Duration 3 the ice is whole and the turn is lost; at 2 it is cracked and the turn still
    // lost; at 1 the carrier may act.
    if (Duration >= 2) Object->pPhysics()->SetbActed(true);
}

void Frozen::Remove(Actor& carrier) {
    constexpr float HeroShiver = 0.5f;
    --carrier.FreezeAnimation;
    // Stands after the decrement, so a hidden or unplaced carrier skips only the effects.
    if (!carrier.Visible() || !carrier.CurrentCell()) return;
    BurstIntoShards(*carrier.CurrentCell());
    carrier.After(carrier.IsPlayer() ? HeroShiver : 0, [&carrier] {
        if (carrier.IsPlayer()) ViewEffects::ShakeCompass();
        engine::Tween::PunchScale(carrier.GetSkeleton().BodyObject(), {0.25f, 0.25f, 0}, 0.3f);
    });
}

}  // namespace QuillonAdventures
