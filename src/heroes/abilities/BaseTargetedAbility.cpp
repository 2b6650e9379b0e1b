/*
 * Hands an aimed ability's range, radius, shape and callback to the targeting view, and only then
 * shows that view, so it opens with this ability's settings. Without enough stamina the press does
 * nothing.
 */
#include "heroes/abilities/BaseTargetedAbility.h"

#include "dungeon/run/AdventureController.h"
#include "heroes/common/Hero.h"
#include "ui/dungeon/ViewTargetedAbility.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

void BaseTargetedAbility::OnClicked() {
    if (!CanAfford()) return;
    ViewManager& views = *Hero::Dungeon().Views;
    auto& targeting = *views.GetView<ViewTargetedAbility>();
    targeting.Range = GetRange();
    targeting.Radius = GetRadius();
    targeting.Shape = GetShape();
    if (ShowDamageOnPicker()) targeting.Ability = this;
    targeting.OnSelected = GetOnSelected();
    views.SetView("TargetedAbility");
}

}  // namespace QuillonAdventures
