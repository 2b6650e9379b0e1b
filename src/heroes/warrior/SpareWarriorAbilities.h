#pragma once

#include <string>

#include "heroes/abilities/AimedAbilities.h"
#include "heroes/abilities/BaseActivatedAbility.h"
#include "heroes/abilities/MeleeAbilities.h"

namespace QuillonAdventures {

// Warrior abilities that work, but that no roster lists.

// While selected, a bump hits everything around. The hero's movement carries it out, finding it by its command.
class ClassWarriorCleave : public BaseMeleeAbility {
public:
    ClassWarriorCleave();
};

// Pushes neighbours away, without using the turn.
class ClassWarriorShove : public BaseActivatedDirectionalAbility {
public:
    ClassWarriorShove();

    BaseAdventuringAbilityType GetAbilityType() const override { return BaseAdventuringAbilityType::Melee; }
    bool OnBeforeMove(const std::string& direction) override;
};

// Strikes and webs every neighbour, without using the turn.
class ClassWarriorSlam : public BaseActivatedAbility {
public:
    ClassWarriorSlam();

protected:
    bool OnActivated() override;
};

}  // namespace QuillonAdventures
