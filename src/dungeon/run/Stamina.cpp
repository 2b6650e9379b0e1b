/*
 * Keeps stamina between 0 and MaxStamina and has the dungeon view redraw the globes whenever
 * SetStamina is called.
 */
#include <algorithm>

#include "dungeon/run/AdventureController.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "ui/dungeon/ViewDungeon.h"

namespace QuillonAdventures {

void AdventureController::SetStamina(int value) {
    Stamina_ = std::clamp(value, 0, MaxStamina);
    UpdateStaminaGlobes();
}

void AdventureController::UpdateStaminaGlobes() { DungeonView().ShowStamina(Stamina_, MaxStamina); }

void AdventureController::PulseStaminaGlobes() {
    // With no ability selected, the cost shown is 0.
    DungeonView().ShowStaminaCost(Stamina_, SelectedAbility_ ? SelectedAbility_->GetStaminaCost() : 0);
}

}  // namespace QuillonAdventures
