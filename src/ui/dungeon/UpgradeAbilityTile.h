#pragma once

#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

class BaseAdventuringAbility;

// An ability on the level-up screen: what each of its levels brings, and a button ("Unlock") if it can be raised.
class UpgradeAbilityTile : public ViewControl {
public:
    UpgradeAbilityTile(BaseAdventuringAbility& ability, ViewControlAnchor anchor, Vector3 offset, float width,
                       float height, int tile);

    static bool IsMaxed(const BaseAdventuringAbility& ability);
    // The hero's level that the ability's next level asks for.
    static int RequiredLevel(const BaseAdventuringAbility& ability);
    static bool CanUpgrade(const BaseAdventuringAbility& ability, int heroLevel);

    void Create() override;

private:
    void AddLevelTexts(ViewControl& inset) const;
    float WriteLevelTexts(ViewControl& inset, float scale) const;
    void AddFooter();

    BaseAdventuringAbility& ability_;
    const int tile_;
};

}  // namespace QuillonAdventures
