/*
 * Carries a melee attack from the decision to strike to the wound and its after-effects. The
 * shorter AttackActor overloads end in the longest one, which asks the target, the attacker and
 * the ability for leave, plays the swing and schedules a PendingHit. When the delay is over, Land
 * rolls the damage, lets OnMeleeHit add poison or refuse, wounds the target and then fires the
 * closing events. The target may die between swing and landing, so what was true at the start is
 * checked again there.
 */
#include <algorithm>

#include "core/Actor.h"
#include "core/ImageRemap.h"
#include "core/Rules.h"
#include "dungeon/map/Cell.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "dungeon/run/LaunchPoint.h"
#include "dungeon/run/StatusEffects.h"
#include "engine/base/Strings.h"
#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "presentation/ParticleManager.h"
#include "presentation/Skeleton.h"
#include "presentation/animation/SpriterAnimationManager.h"
#include "ui/town/PickClassView.h"

namespace QuillonAdventures {
namespace {

// The star marks the rest as the name of a tag on the attacker, not as an animation id;
// ResolveAttackAnimation looks it up.
constexpr const char* OwnMeleeAnimation = "*Animation_Melee";

// A blow that has been swung and has yet to land.
struct PendingHit {
    // The actors are held by reference and must still exist when the blow lands, even if dead. The
    // strings are copies, since the caller's may be gone by then.
    Actor& Attacker;
    Actor& Target;
    BaseAdventuringAbility* Ability;
    std::string Direction;
    std::string DamageType;
    int BonusDamage;

    void Land() const;

private:
    void FeedHero() const;
    int RollDamage() const;
    void Wound(int damage) const;
    void TellAbilities(int damage) const;
    void Reflect(int damage) const;
};

void PendingHit::Land() const {
    // A blow at one who died meanwhile hits air, but the abilities behind it still have to finish.
    if (Target.Dead) return TellAbilities(0);

    // Comes before the damage roll, so a thrall's blow heals even when it does no damage or
    // OnMeleeHit refuses it.
    FeedHero();
    Attacker.PlaySound(Attacker.pPhysics()->AttackSound);
    // A negative bonus can cancel the blow but not heal the target: a roll of 2 with a bonus of -5
    // counts as 0.
    const int damage = std::max(RollDamage() + BonusDamage, 0);
    // Poison is applied in this call, before the wound, and a refusal ends the blow here.
    if (!Attacker.pPhysics()->OnMeleeHit(Target)) return;
    if (damage > 0) Wound(damage);

    TellAbilities(damage);
    // These events fire for a blow of 0 damage too; only the wound and the reflection need damage
    // above 0.
    if (engine::Contains(DamageType, "Basic")) Attacker.FireEvent("AfterBasicAttack", "Target", Target);
    Attacker.FireEvent("AfterAttack", "Target", Target);
    Target.FireEvent("AfterAttacked", "Attacker", Attacker);
    if (damage > 0) Reflect(damage);
}

// The blows of a vampire's thrall heal its master.
void PendingHit::FeedHero() const {
    constexpr int Drops = 4;
    constexpr Color Blood{0.722f, 0.074f, 0.203f, 1};
    const Combat* combat = Attacker.GetPart<Combat>();
    const int healing = combat && !Attacker.IsPlayer() ? Rules::Roll(combat->PlayerHealOnDamage) : 0;
    if (healing < 1) return;

    AdventureController::Player()->GetPart<Combat>()->Heal(healing);
    Attacker.PlaySound("slurp");
    for (int i = 0; i < Drops; ++i) {
        // The splat images are grey, and the Blood colour passed at the end tints them.
        ParticleManager::AddSpliner(fmt::format("BaseAtlas1,splat{}grey", Rules::Random(1, 3)),
                                    LaunchPoint(Attacker.CurrentCell()->Center), {}, 1, {}, Blood);
    }
}

int PendingHit::RollDamage() const {
    const Combat* combat = Attacker.GetPart<Combat>();
    // An attacker without a Combat part still deals BonusDamage, which Land adds to this 0.
    if (!combat) return 0;
    // The bonus is added after the roll: a range of 2 to 4 with a bonus of 1 gives 3 to 5.
    const auto roll = [&](int low, int high) { return Rules::Random(low, high) + combat->DamageBonus(); };
    if (!Attacker.IsPlayer()) return roll(combat->LowDamage, combat->HighDamage);
    if (Ability) return roll(Ability->GetLowerDamage(), Ability->GetUpperDamage());
    const BaseAdventuringClass& heroClass = *AdventureController::Controller()->PlayerClass;
    return roll(heroClass.GetLowerDamage(), heroClass.GetUpperDamage());
}

void PendingHit::Wound(int damage) const {
    ActorEvent dealing("BeforeDealDamage", "Target", Target, "Damage", damage, "DamageType", DamageType);
    Attacker.FireEvent(dealing);
    // The damage is read back from the event, because handlers of BeforeDealDamage may have
    // changed it.
    if (Combat* victim = Target.GetPart<Combat>()) victim->Hurt(dealing.GetIntParameter("Damage"));
    Attacker.FireEvent("AfterDealDamage", "Target", Target);
}

// The selected ability and the one behind this blow are told separately, through different calls;
// they need not be the same.
void PendingHit::TellAbilities(int damage) const {
    if (Attacker.IsPlayer()) {
        if (auto* selected = AdventureController::Controller()->SelectedAbility()) selected->OnAfterAttack(damage);
    }
    if (Ability) Ability->AfterAttack(Target, Direction);
}

void PendingHit::Reflect(int damage) const {
    if (!Target.HasEffect<Shielded>()) return;
    Shielded& shield = *Target.GetEffect<Shielded>();
    ActorEvent struck("ShieldProc");
    shield.FireEvent(struck);
    Combat* combat = Attacker.GetPart<Combat>();
    // The cast drops the fraction: a return of 0.5 on 5 damage gives back 2. The damage here is
    // the amount rolled, before any change by BeforeDealDamage handlers.
    if (combat && shield.DamageReturn > 0) combat->Hurt(static_cast<int>(shield.DamageReturn * damage));
}

std::string ResolveAttackAnimation(const Actor& attacker, const std::string& animation) {
    if (!animation.starts_with('*')) return animation;
    // A BasicMeleeOverride property wins over the tag, which serves only as the fallback.
    return attacker.GetProperty("BasicMeleeOverride", attacker.GetTag(animation.substr(1)));
}

// An archer fights at close quarters with a dagger.
void DrawDagger(const Actor& archer) {
    for (const char* weapon :
         {"dararazoz_animation,dararazoz_weapons_pitchfork", "dararazoz_animation,pitchfork_stab"}) {
        // insert_or_assign replaces a picture already mapped to the weapon; a plain insert would
        // leave the old one.
        archer.GetSkeleton().ImageRemap.insert_or_assign(weapon, ImageRemapEntry("BaseItemAtlas1,dagger_1"));
    }
}

// Plays the swing, and tells how many seconds from now the blow lands.
float Swing(Actor& attacker, const std::string& animation) {
    constexpr float FollowThrough = 0.1f;
    const std::string id = ResolveAttackAnimation(attacker, animation);
    // With no animation to wait for, the blow is scheduled without delay.
    if (id.empty()) return 0;

    const bool withDagger = attacker.IsPlayer() && PickClassView::SelectedClass == "Archer" &&
                            engine::Contains(animation, "Animation_Melee");
    attacker.PlaySpriterAnimation(id, withDagger ? AdventureController::RebuildImageRemap : Action());
    if (withDagger) DrawDagger(attacker);
    // Length is in milliseconds. A swing of 600 with no offset lands after 0.5 seconds; an offset
    // of 0.2 makes it 0.3, one of -0.3 is capped at 0.6, and one of 0.7 is raised to 0.
    const float length = SpriterAnimationManager::GetAnimation(id).Length / 1000.0f;
    // An offset brings the hit forward or holds it back, but never past the end of the swing.
    return std::max(std::min(length - FollowThrough - attacker.GetFloatTag("HitTimeOffset"), length), 0.0f);
}

}  // namespace

void ActorPhysics::AttackActor(BaseAdventuringAbility* ability, Actor* target, int, const std::string& animation,
                               const std::string& damageType, int bonusDamage) {
    Actor& self = ParentObject();
    if (!target || target->Dead || !self.CurrentCell()) return;
    const PendingHit hit{self,       *target,
                         ability,    self.CurrentCell()->GetDirectionFromCell(target->CurrentCell()),
                         damageType, bonusDamage};

    // All three are asked, whatever the others say. A refusal stops the hit, but not the swing.
    bool allowed = target->FireEvent("BeforeBeingAttacked", "Attacker", self);
    // The &= always evaluates its right side, whereas && would skip the later questions after a
    // refusal.
    allowed &= self.FireEvent("BeforeAttack", "Target", target);
    if (ability) allowed &= ability->BeforeAttack(*target);

    const float delay = Swing(self, animation);
    if (allowed) self.After(delay, [hit] { hit.Land(); });
}

// Passing the ability on makes a hero's damage come from the ability's range.
void ActorPhysics::AttackActor(BaseAdventuringAbility* ability, Actor* target) {
    AttackActor(ability, target, 0, OwnMeleeAnimation, "", 0);
}

// The given animation is for the hero only; a monster swings with its own.
void ActorPhysics::AttackActor(Actor* target, const std::string& heroAnimation) {
    AttackActor(target, IsPlayer() ? heroAnimation : OwnMeleeAnimation, "");
}

void ActorPhysics::AttackActor(Actor* target, int damageMod, const std::string& damageType) {
    AttackActor(nullptr, target, damageMod, OwnMeleeAnimation, damageType, 0);
}

// With no ability, a hero's damage comes from the range of the hero's class.
void ActorPhysics::AttackActor(Actor* target, const std::string& animation, const std::string& damageType) {
    AttackActor(nullptr, target, 0, animation, damageType, 0);
}

bool ActorPhysics::OnMeleeHit(Actor& target) {
    constexpr int PoisonTurns = 2;
    if (ParentObject().HasPart("PoisonMelee")) {
        if (target.HasEffect<Poisoned>()) {
            // A repeat hit lengthens the poison by one turn: 2 at first, then 3, if no turn has
            // passed in between.
            ++target.GetEffect<Poisoned>()->Duration;
            target.UpdateEffectImages();
        } else {
            target.ApplyEffect<Poisoned>(PoisonTurns);
        }
    }
    return ParentObject().FireEvent("OnMeleeHit", "Target", target);
}

}  // namespace QuillonAdventures
