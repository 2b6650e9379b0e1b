/*
 * Creates a hero class by name, builds its ability roster on first use and scales its numbers by
 * level. GetAbilities fills abilities_ and calls FinalizeAbilities, which indexes the roster by
 * command for FindAbility and ties each ability to its class.
 */
#include "heroes/BaseAdventuringClass.h"

#include <cmath>

#include "core/Prelude.h"
#include "heroes/abilities/MeleeAbilities.h"
#include "heroes/archer/ClassArcher.h"
#include "heroes/farmer/ClassFarmer.h"
#include "heroes/thief/ClassThief.h"
#include "heroes/vampire/ClassVampire.h"
#include "heroes/warrior/ClassWarrior.h"
#include "heroes/wizard/ClassWizard.h"

namespace QuillonAdventures {

BaseAdventuringClass* BaseAdventuringClass::Create(std::string_view name) {
    if (name == "Farmer") return Make<ClassFarmer>();
    if (name == "Archer") return Make<ClassArcher>();
    if (name == "Thief") return Make<ClassThief>();
    if (name == "Vampire") return Make<ClassVampire>();
    if (name == "Warrior") return Make<ClassWarrior>();
    if (name == "Wizard") return Make<ClassWizard>();
    return nullptr;
}

std::vector<BaseAdventuringAbility*>& BaseAdventuringClass::GetAbilities() {
    if (abilities_.empty()) {
        abilities_ = CreateClassAbilities();
        // The melee attack goes in front, which puts it at MeleeSlot and moves the class's own
        // abilities up by one.
        abilities_.insert(abilities_.begin(), Make<ClassCommonAbilityMelee>());
        FinalizeAbilities();
    }
    return abilities_;
}

// This does not build the roster: before the first GetAbilities the index is empty and the result
// is null.
BaseAdventuringAbility* BaseAdventuringClass::FindAbility(std::string_view command) const {
    const auto found = AbilitiesByCommand.find(command);
    return found == AbilitiesByCommand.end() ? nullptr : found->second;
}

void BaseAdventuringClass::FinalizeAbilities() {
    AbilitiesByCommand.clear();
    for (BaseAdventuringAbility* ability : abilities_) {
        // Filled only while null, so a repeated call keeps the default already chosen.
        if (!DefaultAbility) DefaultAbility = ability;
        if (!AbilitiesByCommand.emplace(ability->GetCommand(), ability).second) {
            throw engine::Error("The {} has two abilities with the command \"{}\"", GetName(), ability->GetCommand());
        }
        ability->Class = this;
    }
}

// A tenth more for each level. Single precision and rounding halves to even decide several of the values.
int BaseAdventuringClass::ScaledByLevel(int base) const {
    // With a base of 5, level 6 gives 7.5, which rounds to 8, and level 16 gives 12.5, which
    // rounds to 12.
    const float factor = 1.0f + static_cast<float>(Level - 1) * 0.1f;
    return static_cast<int>(std::nearbyint(static_cast<float>(base) * factor));
}

}  // namespace QuillonAdventures
