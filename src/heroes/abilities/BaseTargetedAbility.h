#pragma once

#include "heroes/abilities/BaseAdventuringAbility.h"
#include "heroes/abilities/TargetedAbilityShape.h"

namespace QuillonAdventures {

// An ability that is aimed in the targeting view.
class BaseTargetedAbility : public BaseAdventuringAbility {
public:
    using BaseAdventuringAbility::BaseAdventuringAbility;

    BaseAdventuringAbilityType GetAbilityType() const override { return BaseAdventuringAbilityType::ActiveTargeted; }
    void OnClicked() override;

    virtual int GetRange() const { return 8; }
    virtual int GetRadius() const { return 1; }
    virtual TargetedAbilityShape GetShape() const { return TargetedAbilityShape::Square; }
    virtual bool ShowDamageOnPicker() const { return true; }

    // The callback must take the stamina, end the turn and bring back the dungeon view.
    virtual CellCallback GetOnSelected() { return {}; }
};

}  // namespace QuillonAdventures
