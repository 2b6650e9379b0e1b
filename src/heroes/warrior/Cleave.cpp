/*
 * Strikes everyone around the hero in one swing, with a single roll that makes the whole swing
 * critical or not. OnActivated gathers the victims, rolls, and keeps the result in bCritical_,
 * which GetDamageMultiplier reads while the blows fall. The flag therefore has to be set before
 * the first strike and cleared after the last.
 */
#include <array>

#include "core/Rules.h"
#include "engine/tween/Tween.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/common/WeaponTriggers.h"
#include "heroes/warrior/ClassWarrior.h"
#include "presentation/Skeleton.h"
#include "presentation/ViewEffects.h"

namespace QuillonAdventures {

namespace {

// Percent for each victim, indexed by level: nothing at level 1, 10 at level 2, 20 at level 3.
constexpr std::array CleaveCriticalPerVictim{0, 0, 10, 20};

AbilitySheet CleaveSheet() {
    const std::string attacks = "Attacks each monster around you.";
    return {
        .Name = "Cleave",
        .ID = "UA_W_CL",
        .Sprite = "FarmerAbilityAtlas,icon_skill_cleave_highlight",
        .Description = BaseActivatedAbility::HowToUse,
        .StaminaCost = 1,
        .LevelLines = {"Attack each enemy around you.", "10% critical hit chance per enemy within 1 space of you.",
                       "20% critical hit chance per enemy within 1 space of you."},
        .LevelTexts = {
            attacks, WithNextLevel(attacks, "10% chance per adjacent monster to critical hit for 2x damage."),
            WithNextLevel(attacks + " 10% chance to critical hit per adjacent monster.", "20% chance to critical hit."),
            attacks + " 20% chance to critical hit per adjacent monster."}};
}

}  // namespace

ClassWarriorActivatedCleave::ClassWarriorActivatedCleave() : BaseActivatedAbility(CleaveSheet()) {}

bool ClassWarriorActivatedCleave::OnActivated() {
    Hero::SelectMelee();
    const ActorList victims = OthersIn(Hero::Here().GetFullAdjacentCells());
    WeaponTrigger::GenericOnOneOf(victims);
    // The chance grows with the crowd: three victims at level 2 make 3 * 10 = 30 percent, and five
    // at level 3 make 100. With no victims it is 0.
    bCritical_ = Rules::Chance(static_cast<int>(victims.size()) * AtLevel(CleaveCriticalPerVictim));
    if (bCritical_) Player().PlaySound("cleavecritical");

    for (Actor* victim : victims) {
        if (bCritical_) {
            Flourish::CriticalHit(*victim->CurrentCell());
            ViewEffects::Bloodsplatter(*victim);
        }
        WeaponTrigger::All({.Target = victim});
        Player().PlaySound("splat");
        Hero::Strike(*victim, this, "Basic");
        // One freezing trigger for the swing, on the first victim. An empty list never gets here,
        // so front() has an element to give.
        if (victim == victims.front())
            WeaponTrigger::Freezing({.Target = victim, .Direction = Hero::DirectionTo(*victim)});
    }

    Player().PlaySound("cleave");
    Player().PlaySpriterAnimation("dararazoz/warrior_cleave");
    if (bCritical_) {
        engine::Tween::PunchScale(Player().GetSkeleton().SkeletonRoot(), {1.1f, 1.1f, 1}, 0.5f);
    }
    // Left set, it would double the multiplier for anyone who asks between swings.
    bCritical_ = false;
    Hero::EndTurn();
    // Fires once after the loop, in any direction, even when nobody was hit.
    WeaponTrigger::Flaming({.Direction = WeaponTrigger::AnyDirection});
    return true;
}

}  // namespace QuillonAdventures
