#pragma once

#include <string>

#include "heroes/abilities/AimedAbilities.h"
#include "heroes/abilities/BaseActivatedAbility.h"

namespace QuillonAdventures {

// Vampire abilities that work, but that no roster lists.

// A healing attack, the harder for having the victim to oneself.
class ClassVampireAbilityBite : public BaseActivatedDirectionalAbility {
public:
    ClassVampireAbilityBite();

    int nCount = 0;  // Occupied cells around the hero at the last bite.

    int GetHealAmount() const;
    float GetDamageMultiplier(int level) const override;
    bool OnBeforeMove(const std::string& direction) override;
};

// Wraps the hero up until the next move.
class ClassVampireAbilityCocoon : public BaseActivatedAbility {
public:
    ClassVampireAbilityCocoon();

protected:
    bool OnActivated() override;
};

// Gives up all but one point of health for a few turns of harder blows.
class ClassVampireAbilityFeedingTime : public BaseActivatedAbility {
public:
    ClassVampireAbilityFeedingTime();

protected:
    bool OnActivated() override;
};

// Bats bite everything on a short line, ahead and behind.
class ClassVampireAbilityFlight : public BaseActivatedDirectionalAbility {
public:
    ClassVampireAbilityFlight();

    bool OnBeforeMove(const std::string& direction) override;
};

// A cleave that heals a point for each victim.
class ClassVampireDrainLife : public BaseActivatedAbility {
public:
    ClassVampireDrainLife();

protected:
    bool OnActivated() override;
};

}  // namespace QuillonAdventures
