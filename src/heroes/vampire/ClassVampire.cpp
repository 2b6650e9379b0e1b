/*
 * Makes the vampire's four abilities anew on each call and returns them as base pointers.
 */
#include "heroes/vampire/ClassVampire.h"

#include "core/Prelude.h"

namespace QuillonAdventures {

std::vector<BaseAdventuringAbility*> ClassVampire::CreateClassAbilities() const {
    return {Make<ClassVampireAbilityDrainLife>(), Make<ClassVampireAbilityCapeSpin>(),
            Make<ClassVampireAbilityEnthrall>(), Make<ClassVampireAbilityDecapitate>()};
}

}  // namespace QuillonAdventures
