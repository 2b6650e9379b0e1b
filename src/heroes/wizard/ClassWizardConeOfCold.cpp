/*
 * Freezes and strikes the others around the hero. Activation ends the turn and then passes the
 * ability itself to the static ring.
 */
#include "heroes/wizard/ClassWizardConeOfCold.h"

#include "dungeon/run/StatusEffects.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"

namespace QuillonAdventures {

ClassWizardConeOfCold::ClassWizardConeOfCold()
    : BaseActivatedAbility({.Name = "Frost Ring",
                            .ID = "UA_WZ_CO",
                            .Sprite = "FarmerAbilityAtlas,icon_skill_coneofcold_highlight",
                            .StaminaCost = 2}) {}

void ClassWizardConeOfCold::FrostRing(BaseAdventuringAbility* ability) {
    constexpr int FrozenTurns = 2;
    const CellList ring = Hero::Here().GetAllAdjacentCells();
    // The second argument grows by 0.05 for each cell: 0, 0.05, 0.1 and so on.
    for (std::size_t i = 0; i < ring.size(); ++i) Flourish::GroundIce(*ring[i], 0.05f * static_cast<float>(i));
    for (Actor* victim : OthersIn(ring)) {
        // The list is made before the first blow, so a victim may be dead when the loop reaches
        // it.
        if (victim->Dead) continue;
        victim->ApplyEffect<Frozen>(FrozenTurns);
        Hero::Strike(*victim, ability, "Ice");
    }
}

bool ClassWizardConeOfCold::OnActivated() {
    Hero::EndTurn();
    FrostRing(this);
    return true;
}

}  // namespace QuillonAdventures
