/*
 * Gives the timed effects on an actor their behaviour. Constructors set duration and pictures;
 * Apply changes the carrier's look or strength and Remove undoes it, with derived effects calling
 * their base's version as well. Others listen for named events between Register and Unregister,
 * and some of those end themselves early by setting Duration to 0.
 */
#include "dungeon/run/StatusEffects.h"

#include <cmath>

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "engine/base/Time.h"
#include "heroes/BaseAdventuringClass.h"
#include "heroes/warrior/ClassWarriorShieldWall.h"
#include "presentation/Skeleton.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures {
namespace {

constexpr const char* ShadowsImage = "FarmerAbilityAtlas,icon_skill_hideinshadows";
constexpr const char* CharmAnimation = "spells/friends2";
constexpr const char* ShieldBone = "ShieldWall";

// A carrier without a Combat part takes no damage.
void HurtCarrier(const Effect& effect, int damage) {
    if (Combat* combat = effect.Object->GetPart<Combat>()) combat->Hurt(damage);
}

// Adds to the bonus already there instead of replacing it, so bonuses from several sources can
// stand together.
void AddDamageBonus(const Actor& carrier, int amount) {
    if (Combat* combat = carrier.GetPart<Combat>()) combat->SetDamageBonus(combat->DamageBonus() + amount);
}

// A mirrored picture stays mirrored.
void SwellAndTint(const Actor& actor, float scale, Color tint) {
    // A dead actor keeps the look it has, even when the reset to normal size and white is asked
    // for.
    if (actor.Dead) return;
    const engine::Object picture = actor.GetSkeleton().BodyObject();
    // Only the sign of the old x scale is kept: at -1, a scale of 1.15 gives -1.15 across and 1.15
    // up.
    picture.SetLocalScale({std::copysign(scale, picture.LocalScale().x), scale, 1});
    actor.GetSkeleton().SetColorRemap(tint);
}

}  // namespace

Hidden::Hidden(int duration) {
    Duration = duration;
    Image = ShadowsImage;
    Icon = "AdventureUIAtlas1,icon_invisibility";
}

bool Hidden::Apply(Actor& carrier) {
    carrier.pPhysics()->Opacity = 0.5f;
    return true;
}

// Sets full opacity outright, not the value the carrier had before Apply.
void Hidden::Remove(Actor& carrier) { carrier.pPhysics()->Opacity = 1; }

Cocooned::Cocooned(int duration) {
    Duration = duration;
    Image = ShadowsImage;
    Overlay = "AdventureUIAtlas1,web_wrapped";
}

Enthralling::Enthralling(int duration) {
    Duration = duration;
    Image = ShadowsImage;
}

bool Enthralling::Apply(Actor& carrier) {
    carrier.GetSkeleton().SetColorRemap(Colors::Cyan);
    return true;
}

void Enthralling::Remove(Actor& carrier) {
    carrier.GetSkeleton().SetColorRemap(Colors::White);
    carrier.pPhysics()->Opacity = 1;
}

bool Enthralled::Apply(Actor& carrier) {
    carrier.GetSkeleton().PlayStatusEffect(CharmAnimation, 1);
    return Enthralling::Apply(carrier);
}

void Enthralled::Remove(Actor& carrier) {
    // The animation's name is also the bone's name, so it must match the one Apply played.
    carrier.GetSkeleton().DestroyNamedBone(CharmAnimation);
    Enthralling::Remove(carrier);
}

Feeding::Feeding(int duration) {
    Duration = duration;
    Image = "FarmerAbilityAtlas,icon_skill_feedingtime";
}

bool Feeding::Apply(Actor& carrier) {
    AddDamageBonus(carrier, Bonus);
    return true;
}

// Takes off exactly what Apply added. The two must stay paired, or the carrier's damage drifts for
// good.
void Feeding::Remove(Actor& carrier) { AddDamageBonus(carrier, -Bonus); }

Beserk::Beserk(int duration) : Feeding(duration) { Image = "AdventureUIAtlas1,icon_feet"; }

bool Beserk::Apply(Actor& carrier) {
    carrier.PlaySound("Bull1");
    carrier.AddPart<BeserkEffect>();
    return Feeding::Apply(carrier);
}

void Beserk::Remove(Actor& carrier) {
    Feeding::Remove(carrier);
    carrier.RemovePart(carrier.GetPart<BeserkEffect>());
}

REGISTER_PART(BeserkEffect);

void BeserkEffect::Update() {
    // Rises from 0 to 1 and falls back once a second: half a second in, the sine is 1 and the
    // scale 1.15.
    const float beat = std::sin(engine::Pi * std::fmod(engine::Time::Now(), 1.0));
    SwellAndTint(ParentObject(), 1 + 0.15f * beat, {1, 0.25f, 0.25f, 1});
}

// Update can stop at any point of the beat, so size and color are put back here.
void BeserkEffect::Unregister(Actor& owner) { SwellAndTint(owner, 1, Colors::White); }

Hasted::Hasted(int duration) {
    Duration = duration;
    Image = "AdventureUIAtlas1,icon_feet";
    Icon = "AdventureUIAtlas1,icon_haste";
}

Poisoned::Poisoned(int duration, int damage) : Damage(damage) {
    Duration = duration;
    Image = Overlay = "AdventureUIAtlas1,poison";
}

void Poisoned::Tick() {
    // A Tick that finds bReady false only sets it, so the damage starts with the next one.
    if (std::exchange(bReady, true)) HurtCarrier(*this, Damage);
}

EOTPoisoned::EOTPoisoned(int duration, int damage) : Damage(damage) {
    Duration = duration;
    Image = Overlay = "AdventureUIAtlas1,poison";
}

void EOTPoisoned::Register(Actor& carrier) { carrier.RegisterEffectEvent(*this, "EndTurn"); }

void EOTPoisoned::Unregister(Actor& carrier) { carrier.UnregisterEffectEvent(*this, "EndTurn"); }

bool EOTPoisoned::FireEvent(ActorEvent& event) {
    // The first EndTurn spends the whole duration: a Duration of 3 still hurts once. It is zeroed
    // before the damage, so another EndTurn fired meanwhile would not hurt again.
    if (event.ID == "EndTurn" && std::exchange(Duration, 0) > 0) HurtCarrier(*this, Damage);
    return true;
}

ShieldWallEffect::ShieldWallEffect(int duration, float damageReturn) : DamageReturn(damageReturn) {
    Duration = duration;
    Image = "FarmerAbilityAtlas,icon_skill_shield_wall_highlight";
}

bool ShieldWallEffect::Apply(Actor& carrier) {
    Skeleton& skeleton = carrier.GetSkeleton();
    // A wall already showing is kept, so applying the effect again does not put up a second one.
    if (skeleton.HasNamedBone(ShieldBone)) return true;
    if (Bone* wall = skeleton.PlaySpriterAnimationOnNamedBone(ShieldBone, "dararazoz/shield_idle"))
        wall->SetOffset({0, 78, -100});
    return true;
}

void ShieldWallEffect::Remove(Actor& carrier) { carrier.GetSkeleton().DestroyNamedBone(ShieldBone); }

TemporaryShielded::TemporaryShielded(int duration, int hits, float damageReturn)
    : ShieldWallEffect(duration, damageReturn), Hits(hits) {}

void TemporaryShielded::Register(Actor& carrier) { carrier.RegisterEffectEvent(*this, "TemporaryShieldHit"); }

void TemporaryShielded::Unregister(Actor& carrier) { carrier.UnregisterEffectEvent(*this, "TemporaryShieldHit"); }

bool TemporaryShielded::FireEvent(ActorEvent& event) {
    // Hits drops only on this event. With 2 hits, the first leaves 1 and the second ends the
    // effect.
    if (event.ID == "TemporaryShieldHit" && --Hits < 1) Duration = 0;
    return true;
}

Shielded::Shielded(int duration, float damageReturn) : ShieldWallEffect(duration, damageReturn) {
    bForceDuration = true;
}

// The right armour sometimes raises the wall anew when it is struck.
bool Shielded::FireEvent(ActorEvent& event) {
    constexpr int RenewalChance = 10;
    // The roll comes last, so it is made only for a struck shield on a carrier with the right
    // armour.
    if (event.ID != "ShieldProc" || !Object->HasPart("ArmormodShieldy") || !Rules::Chance(RenewalChance)) return true;
    Object->PlaySound("WarriorShield");
    Object->PlaySpriterAnimation("dararazoz/shield_wall_appear");
    const BaseAdventuringAbility* wall = AdventureController::Controller()->PlayerClass->FindAbility("ShieldWall");
    // Replaces the remaining duration, so renewals do not add up. A class without the ability
    // counts as level 1.
    Duration = ClassWarriorShieldWall::GetDuration(wall ? wall->Level : 1) + 1;
    Object->UpdateEffectImages();
    return true;
}

}  // namespace QuillonAdventures
