#pragma once

#include "heroes/abilities/BaseAdventuringAbility.h"

namespace QuillonAdventures {

// An ability that acts the moment it is pressed and is never left selected.
class BaseActivatedAbility : public BaseAdventuringAbility {
public:
    static constexpr const char* HowToUse = "Press icon to use.";

    using BaseAdventuringAbility::BaseAdventuringAbility;

    BaseAdventuringAbilityType GetAbilityType() const override { return BaseAdventuringAbilityType::Activated; }
    void OnClicked() override;
    // None: there is no cell to choose.
    virtual CellCallback GetOnSelected() { return {}; }

protected:
    // True has the stamina cost taken afterwards; an ability that answers false pays, or not, by itself.
    virtual bool OnActivated() { return true; }
    virtual void OnActivatedNotEnoughStamina() {}
};

}  // namespace QuillonAdventures
