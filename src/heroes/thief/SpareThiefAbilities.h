#pragma once

#include "heroes/abilities/BaseActivatedAbility.h"

namespace QuillonAdventures {

// Thief abilities that work, but that no roster lists.

// Lays a freezing trap under the hero and, at higher levels, more beside.
class ClassThiefAbilityFrostTrap : public BaseActivatedAbility {
public:
    ClassThiefAbilityFrostTrap();

    // Only reported: the trap itself decides how long it freezes.
    int GetDuration() const { return Level < 3 ? 2 : Level < 5 ? 3 : 4; }

protected:
    bool OnActivated() override;
};

// Reveals the map around the hero.
class ClassThiefAbilityScout : public BaseActivatedAbility {
public:
    ClassThiefAbilityScout();

    static void Scout(Cell* cell);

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
