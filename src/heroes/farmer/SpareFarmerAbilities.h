#pragma once

#include "heroes/abilities/BaseActivatedAbility.h"
#include "heroes/abilities/BaseTargetedAbility.h"
#include "heroes/abilities/MeleeAbilities.h"

namespace QuillonAdventures {

// Farmer abilities that work, but that no roster lists.

// A double stab. The hero's movement carries it out, finding it by its command.
class ClassFarmerAbilityPoke : public BaseMeleeAbility {
public:
    ClassFarmerAbilityPoke();

    int GetDamageModifier() const override { return IsSelected() ? 2 : 0; }
};

// A stampede down a line.
class ClassFarmerOxageddon : public BaseTargetedAbility {
public:
    ClassFarmerOxageddon();

    int GetRange() const override { return 6; }
    int GetRadius() const override { return 0; }
    TargetedAbilityShape GetShape() const override { return TargetedAbilityShape::Line; }
    CellCallback GetOnSelected() override {
        return [this](int, int) { Stampede(); };
    }

private:
    void Stampede();
};

// A pumpkin that bursts where it lands and hurts those around that cell.
class ClassFarmerPumpkinThrow : public BaseTargetedAbility {
public:
    ClassFarmerPumpkinThrow();

    int GetRange() const override { return 6; }
    CellCallback GetOnSelected() override {
        return [this](int x, int y) { ThrowAt(x, y); };
    }

private:
    void ThrowAt(int x, int y);
    void Explode(Cell& cell);
};

// Clears every leaf pile in sight.
class ClassFarmerWhackWeeds : public BaseActivatedAbility {
public:
    ClassFarmerWhackWeeds();

protected:
    bool OnActivated() override;
};

}  // namespace QuillonAdventures
