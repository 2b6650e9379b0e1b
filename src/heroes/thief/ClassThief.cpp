/*
 * Makes the thief's four abilities anew on each call and returns them as base pointers.
 */
#include "heroes/thief/ClassThief.h"

#include "core/Prelude.h"

namespace QuillonAdventures {

std::vector<BaseAdventuringAbility*> ClassThief::CreateClassAbilities() const {
    return {Make<ClassThiefAbilityJuke>(), Make<ClassThiefAbilityHideInShadows>(), Make<ClassThiefAbilityFireTrap>(),
            Make<ClassThiefAbilityBackstab>()};
}

}  // namespace QuillonAdventures
