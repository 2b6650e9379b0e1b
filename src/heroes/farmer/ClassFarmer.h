#pragma once

#include <string>
#include <vector>

#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/AimedAbilities.h"
#include "heroes/abilities/BaseActivatedAbility.h"

namespace QuillonAdventures {

// The first hero of every game: pitchforks, pumpkins and a good lunch.
class ClassFarmer : public BaseAdventuringClass {
public:
    std::string GetName() const override { return "Farmer"; }

protected:
    std::vector<BaseAdventuringAbility*> CreateClassAbilities() const override;
};

// Pitch Fork: hurls forks that strike the first creature in their way.
class ClassFarmerAbilityHook : public BaseActivatedDirectionalAbility {
public:
    ClassFarmerAbilityHook();

    // Counting the hero's own cell.
    static constexpr int GetRange() { return 7; }

    bool OnBeforeMove(const std::string& direction) override;

private:
    std::vector<std::string> ThrowDirections(const std::string& chosen) const;
    void Hurl(const std::string& chosen);
    void Spend() const;
    void Impale(Actor& enemy);
};

// Plants a row of pumpkin bombs.
class ClassFarmerPumpkinBomb : public BaseActivatedDirectionalAbility {
public:
    ClassFarmerPumpkinBomb();

    float GetDamageMultiplier(int level) const override;
    bool OnBeforeMove(const std::string& direction) override;
};

// Raises a scarecrow or, at the top level, a ragecrow.
class ClassFarmerScarecrow : public BaseActivatedAbility {
public:
    ClassFarmerScarecrow();

protected:
    bool OnActivated() override;
};

// Heals to full without using the turn.
class ClassFarmerCornucopia : public BaseActivatedAbility {
public:
    ClassFarmerCornucopia();

protected:
    bool OnActivated() override;

private:
    bool bAddedExtra_ = false;
};

}  // namespace QuillonAdventures
