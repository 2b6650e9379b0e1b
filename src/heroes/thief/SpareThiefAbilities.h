#pragma once

#include "heroes/abilities/BaseActivatedAbility.h"

namespace QuillonAdventures {

// Thief abilities that work, but that no roster lists.

// Lays a freezing trap under the hero and, at higher levels, more beside.
class ClassThiefAbilityFrostTrap : public BaseActivatedAbility {
public:
    ClassThiefAbilityFrostTrap();

protected:
    bool OnActivated() override;
};

// Reveals the map around the hero.
class ClassThiefAbilityScout : public BaseActivatedAbility {
public:
    ClassThiefAbilityScout();

protected:
    bool OnActivated() override;
};

// Strikes everything around the hero, without using the turn.
class ClassThiefAbilityShinobi : public BaseActivatedAbility {
public:
    ClassThiefAbilityShinobi();

protected:
    bool OnActivated() override;
};

}  // namespace QuillonAdventures
