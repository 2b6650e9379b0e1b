/*
 * Lists the wizard's four abilities in a fixed order: magic missile, teleport, summon yeti and
 * fireball.
 */
#include "heroes/wizard/ClassWizard.h"

#include "core/Prelude.h"

namespace QuillonAdventures {

std::vector<BaseAdventuringAbility*> ClassWizard::CreateClassAbilities() const {
    return {Make<ClassWizardMagicMissile>(), Make<ClassWizardTeleport>(), Make<ClassWizardSummonYeti>(),
            Make<ClassWizardFireball>()};
}

}  // namespace QuillonAdventures
