#pragma once

#include <string>
#include <vector>

#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/AimedAbilities.h"
#include "heroes/abilities/BaseActivatedAbility.h"
#include "heroes/warrior/ClassWarriorShieldWall.h"

namespace QuillonAdventures {

// At home in the middle of a crowd.
class ClassWarrior : public BaseAdventuringClass {
public:
    std::string GetName() const override { return "Warrior"; }

protected:
    std::vector<BaseAdventuringAbility*> CreateClassAbilities() const override;
};

// Hits everything around the hero. The bigger the crowd, the likelier a critical hit.
class ClassWarriorActivatedCleave : public BaseActivatedAbility {
public:
    ClassWarriorActivatedCleave();

    float GetDamageMultiplier(int /*level*/) const override { return bCritical_ ? 2.0f : 1.0f; }

protected:
    bool OnActivated() override;

private:
    bool bCritical_ = false;  // Only during one swing.
};

// Rushes at a distant creature without using the turn. The longer the run, the likelier a critical hit.
class ClassWarriorCharge : public BaseActivatedDirectionalAbility {
public:
    ClassWarriorCharge();

    BaseAdventuringAbilityType GetAbilityType() const override { return BaseAdventuringAbilityType::Melee; }
    bool OnBeforeMove(const std::string& direction) override;

private:
    void Rush(const std::string& direction);
};

// Spins from enemy to enemy, striking each once.
class ClassWarriorDervish : public BaseActivatedAbility {
public:
    ClassWarriorDervish();

protected:
    bool OnActivated() override;
};

}  // namespace QuillonAdventures
