/*
 * Builds the archer's class abilities as one list: shooting, rolling, the piercing shot and the
 * magic arrow.
 */
#include "heroes/archer/ClassArcher.h"

#include "core/Prelude.h"

namespace QuillonAdventures {

std::vector<BaseAdventuringAbility*> ClassArcher::CreateClassAbilities() const {
    return {Make<ClassArcherAbilityShootArrow>(), Make<ClassArcherAbilityRoll>(),
            Make<ClassArcherAbilityPiercingShot>(), Make<ClassArcherAbilityMagicArrow>()};
}

}  // namespace QuillonAdventures
