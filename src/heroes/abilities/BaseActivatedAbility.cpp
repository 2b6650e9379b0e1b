#include "heroes/abilities/BaseActivatedAbility.h"

#include "heroes/common/Hero.h"

namespace QuillonAdventures {

void BaseActivatedAbility::OnClicked() {
    if (Player().AllowedToAct()) {
        if (!CanAfford()) {
            Hero::Refuse(NotEnoughStamina);
            OnActivatedNotEnoughStamina();
        } else if (OnActivated()) {
            PayStamina();
        }
    }
    Hero::SelectMelee();
}

}  // namespace QuillonAdventures
