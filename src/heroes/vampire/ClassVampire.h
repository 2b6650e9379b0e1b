#pragma once

#include <array>
#include <string>
#include <vector>

#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/AimedAbilities.h"
#include "heroes/abilities/BaseActivatedAbility.h"

namespace QuillonAdventures {

// Pays for control with health, and drinks it back.
class ClassVampire : public BaseAdventuringClass {
public:
    static constexpr const char* NotEnoughHealth = "You don't have enough health to use that ability.";

    std::string GetName() const override { return "Vampire"; }

protected:
    std::vector<BaseAdventuringAbility*> CreateClassAbilities() const override;
};

// Moves health from every neighbour, friend or foe, to the hero.
class ClassVampireAbilityDrainLife : public BaseActivatedAbility {
public:
    ClassVampireAbilityDrainLife();

protected:
    bool OnActivated() override;
};

// Vanish into Bats: reappears beside some enemy and dazzles those there, without using the turn.
class ClassVampireAbilityCapeSpin : public BaseActivatedAbility {
public:
    ClassVampireAbilityCapeSpin();

    int GetStaminaCost() const override;
    static int GetHPCost();

protected:
    bool OnActivated() override;
};

// Makes a neighbour fight for the hero, and lets the last one go.
class ClassVampireAbilityEnthrall : public BaseActivatedDirectionalAbility {
public:
    ClassVampireAbilityEnthrall();

    Actor* Enthralled = nullptr;  // The thrall of the last use.

    static int GetHPCost();
    bool OnBeforeMove(const std::string& direction) override;

private:
    void Bind(Actor& thrall);
};

// Feeeeeeed!: kills an ordinary neighbour outright and heals.
class ClassVampireAbilityDecapitate : public BaseActivatedAbility {
public:
    ClassVampireAbilityDecapitate();

    // A share of health that is only reported: the bite kills whatever its victim has left.
    float GetHealthCap() const { return AtLevel(std::array{0.3f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.3f}); }

protected:
    bool OnActivated() override;
};

}  // namespace QuillonAdventures
