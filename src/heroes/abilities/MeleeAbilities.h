#pragma once

#include <string>

#include "heroes/abilities/BaseAdventuringAbility.h"

namespace QuillonAdventures {

// Stays selected while the hero walks, and rides along on bump attacks.
class BaseMeleeAbility : public BaseAdventuringAbility {
public:
    using BaseAdventuringAbility::BaseAdventuringAbility;

    BaseAdventuringAbilityType GetAbilityType() const override { return BaseAdventuringAbilityType::Melee; }
    void OnClicked() override { SelectOrRefuse(); }

protected:
    virtual void AfterMeleeAttack(Actor& /*target*/, Cell* /*targetCell*/) {}
};

// Like a melee ability, but every creature on the map wears a marker while it is selected.
class BaseRangedAbility : public BaseAdventuringAbility {
public:
    using BaseAdventuringAbility::BaseAdventuringAbility;

    BaseAdventuringAbilityType GetAbilityType() const override { return BaseAdventuringAbilityType::Ranged; }
    void OnClicked() override { SelectOrRefuse("You don't have enough stamina to use that ability."); }
};

// A melee ability whose blows the hero's parts hear of, and may refuse.
class BasicMeleeAbility : public BaseMeleeAbility {
public:
    using BaseMeleeAbility::BaseMeleeAbility;

    bool BeforeAttack(Actor& target) override;
    void AfterAttack(Actor& target, const std::string& direction) override;
};

// The free attack that heads every roster.
class ClassCommonAbilityMelee : public BasicMeleeAbility {
public:
    ClassCommonAbilityMelee();

    std::string GetSprite() const override;
    void OnSelected() override;
    void AfterAttack(Actor& target, const std::string& direction) override;
};

}  // namespace QuillonAdventures
