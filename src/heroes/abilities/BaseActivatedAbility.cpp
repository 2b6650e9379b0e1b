/*
 * A press acts at once: if the hero may act and can pay, OnActivated runs and a true answer costs
 * the stamina, and melee is selected again even when the press did nothing.
 */
#include "heroes/abilities/BaseActivatedAbility.h"

#include "heroes/common/Hero.h"
#include "presentation/SoundManager.h"
#include "presentation/ViewEffects.h"

namespace QuillonAdventures {

void BaseActivatedAbility::OnClicked() {
    if (Player().AllowedToAct()) {
        if (!CanAfford()) {
            ViewEffects::FloatingBannerText(NotEnoughStamina);
            OnActivatedNotEnoughStamina();
            SoundManager::PlaySound("AbilityFail");
        } else if (OnActivated()) {
            PayStamina();
        }
    }
    Hero::SelectMelee();
}

}  // namespace QuillonAdventures
