/*
 * Stabs one random enemy beside the hero several times and uses up the turn. The victim is chosen
 * once, so all the stabs land on the same enemy. Without a victim the method leaves before any
 * animation, sound or end of turn. The weapon's own triggers come last, after the turn has been
 * ended.
 */
#include "heroes/common/Hero.h"
#include "heroes/common/WeaponTriggers.h"
#include "heroes/thief/ClassThief.h"
#include "presentation/ViewEffects.h"

namespace QuillonAdventures {

namespace {

constexpr int LargestBackstabbed = 2;

AbilitySheet BackstabSheet() {
    const std::string twice = "Deal 2x damage to a random adjacent enemy.";
    const std::string thrice = "Deal 3x damage to a random adjacent enemy.";
    return {.Name = "Backstab",
            .Command = "ThiefBackstab",
            .ID = "UA_T_Bak",
            .Sprite = "FarmerAbilityAtlas,icon_skill_backstab_highlight",
            .Description = BaseActivatedAbility::HowToUse,
            .StaminaCost = 2,
            .bUltimate = true,
            .LevelLines = {"Deal 1.5x damage to a random adjacent enemy.", thrice},
            .LevelTexts = {twice, WithNextLevel(twice, thrice), thrice}};
}

}  // namespace

ClassThiefAbilityBackstab::ClassThiefAbilityBackstab() : BaseActivatedAbility(BackstabSheet()) {}

bool ClassThiefAbilityBackstab::OnActivated() {
    Actor* victim = Hero::Here().GetRandomAdjacentEnemy(LargestBackstabbed);
    if (!victim) return false;

    victim->CurrentCell()->PlayOneoffAnimation("spells/thief_backstab", 0, {0, 0, -10});
    victim->CurrentCell()->PlayOneoffAnimation("spells/blood_splatter", 0.25f, {0, 0, -12});
    ViewEffects::Bloodsplatter(*victim);
    ViewEffects::Bloodsplatter(*victim);
    // Two stabs at level 1 and three from level 2 on. The loop stops early if the victim dies, so
    // a kill on the first stab leaves the others unused.
    for (int stabs = Level < 2 ? 2 : 3; stabs > 0 && !victim->Dead; --stabs) Hero::Strike(*victim, this);

    Player().PlaySound("cleavecritical");
    Player().PlaySpriterAnimation("whirlwind/whirlwind");
    Hero::EndTurn();
    WeaponTrigger::Toward(Hero::DirectionTo(*victim));
    return true;
}

}  // namespace QuillonAdventures
