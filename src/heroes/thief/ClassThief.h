#pragma once

#include <string>
#include <vector>

#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/AimedAbilities.h"
#include "heroes/abilities/BaseActivatedAbility.h"

namespace QuillonAdventures {

// Swaps places, turns invisible and leaves traps behind.
class ClassThief : public BaseAdventuringClass {
public:
    std::string GetName() const override { return "Thief"; }

protected:
    std::vector<BaseAdventuringAbility*> CreateClassAbilities() const override;
};

// Trades places with a neighbour, hurting it on the way.
class ClassThiefAbilityJuke : public BaseActivatedDirectionalAbility {
public:
    ClassThiefAbilityJuke();

    // The enemies juked since Juke was selected: a dancing dagger never jukes one twice.
    std::vector<Actor*> DancingActors;

    float GetDamageMultiplier(int level) const override;
    // Leaves the Wait button to whichever ability comes next.
    void OnDeselected() override { DancingActors.clear(); }
    bool OnBeforeMove(const std::string& direction) override;

private:
    void JukePast(Actor& enemy);
};

// Turns invisibility on or off, without using the turn.
class ClassThiefAbilityHideInShadows : public BaseActivatedAbility {
public:
    ClassThiefAbilityHideInShadows();

    static int GetDuration(int level);
    // What the hero's armour makes of that many turns of hiding.
    static int WithCloak(int turns);

protected:
    bool OnActivated() override;
    void OnActivatedNotEnoughStamina() override;
};

// Lays a trap under the hero that bursts once for each level.
class ClassThiefAbilityFireTrap : public BaseActivatedAbility {
public:
    ClassThiefAbilityFireTrap();

protected:
    bool OnActivated() override;
};

// Stabs a random neighbour several times.
class ClassThiefAbilityBackstab : public BaseActivatedAbility {
public:
    ClassThiefAbilityBackstab();

    // Only reported: the stabs leave nothing that lasts.
    int GetDuration() const { return ClassThiefAbilityHideInShadows::GetDuration(Level); }

protected:
    bool OnActivated() override;
};

}  // namespace QuillonAdventures
