/*
 * Carries the hooks that run around a melee blow. BeforeAttack lets listeners to an event on the
 * hero refuse the hit, AfterAttack reports it and calls AfterMeleeAttack for a subclass's own
 * effect, and the common attack runs the weapon triggers in AfterAttack instead.
 */
#include "heroes/abilities/MeleeAbilities.h"

#include "heroes/BaseAdventuringClass.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/common/WeaponTriggers.h"

namespace QuillonAdventures {

bool BasicMeleeAbility::BeforeAttack(Actor& target) {
    return Player().FireEvent("BeforeBasicMeleeAttack", "Target", target);
}

void BasicMeleeAbility::AfterAttack(Actor& target, const std::string& /*direction*/) {
    // Read before the event, because a listener may move or remove the target and the hook needs
    // the cell where the blow landed.
    Cell* struckCell = target.CurrentCell();
    Player().FireEvent("AfterBasicMeleeAttack", "Target", target);
    AfterMeleeAttack(target, struckCell);
}

ClassCommonAbilityMelee::ClassCommonAbilityMelee()
    : BasicMeleeAbility({.Name = "Melee Attack", .Command = "MeleeAttack"}) {
    // Lets the attack be pressed at level 0, which OnClickedInternal would otherwise refuse.
    bCanLevel = false;
}

std::string ClassCommonAbilityMelee::GetSprite() const {
    const std::string heroClass = Class ? Class->GetName() : "";
    if (heroClass == "Warrior" || heroClass == "Vampire")
        return "FarmerAbilityAtlas,icon_skill_warrior_attack_highlight";
    if (heroClass == "Thief" || heroClass == "Archer") return "FarmerAbilityAtlas,icon_skill_thief_attack_highlight";
    if (heroClass == "Wizard") return "FarmerAbilityAtlas,icon_skill_wizard_attack_highlight";
    return "FarmerAbilityAtlas,icon_skill_pitchfork_highlight";
}

void ClassCommonAbilityMelee::OnSelected() { Flourish::ResetWaitButton(); }

void ClassCommonAbilityMelee::AfterAttack(Actor& target, const std::string& direction) {
    WeaponTrigger::Generic({.Target = &target, .Cell = Hero::Neighbor(direction)});
    WeaponTrigger::Flaming({.Direction = direction});
    WeaponTrigger::Freezing({.Target = &target, .Direction = direction});
}

}  // namespace QuillonAdventures
