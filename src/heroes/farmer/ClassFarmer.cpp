/*
 * Supplies the farmer's four abilities as base pointers, in the order hook, pumpkin bomb,
 * scarecrow, cornucopia.
 */
#include "heroes/farmer/ClassFarmer.h"

#include "core/Prelude.h"

namespace QuillonAdventures {

std::vector<BaseAdventuringAbility*> ClassFarmer::CreateClassAbilities() const {
    return {Make<ClassFarmerAbilityHook>(), Make<ClassFarmerPumpkinBomb>(), Make<ClassFarmerScarecrow>(),
            Make<ClassFarmerCornucopia>()};
}

}  // namespace QuillonAdventures
