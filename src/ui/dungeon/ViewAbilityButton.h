#pragma once

#include <string>

#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

class BaseAdventuringAbility;

// An ability's icon with its cost and level. A real one selects the ability, and slides out while it is selected;
// the others are only pictures.
class ViewAbilityButton : public ViewControl {
public:
    ViewAbilityButton(BaseAdventuringAbility& ability, ViewControlAnchor anchor, Vector3 offset, bool real, int slot);

    BaseAdventuringAbility* const Ability;
    const std::string Command;

    void Create() override;
    void Update() override;
    void DestroyElements() override;
    void Ability_OnToggled();

private:
    engine::Object AddTab(std::string_view id, std::string_view sprite, ViewControlAnchor corner, Vector3 offset);
    void AddKeyTab();
    void ShowCostAndLevel() const;
    void Slide();

    const Vector3 baseOffset_;
    const bool bReal_;
    const int slot_;
};

}  // namespace QuillonAdventures
