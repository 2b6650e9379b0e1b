/*
 * Gives the Warrior his four abilities as one list: cleave, charge, shield wall and, last, the
 * ultimate, dervish.
 */
#include "heroes/warrior/ClassWarrior.h"

#include "core/Prelude.h"

namespace QuillonAdventures {

std::vector<BaseAdventuringAbility*> ClassWarrior::CreateClassAbilities() const {
    return {Make<ClassWarriorActivatedCleave>(), Make<ClassWarriorCharge>(), Make<ClassWarriorShieldWall>(),
            Make<ClassWarriorDervish>()};
}

}  // namespace QuillonAdventures
