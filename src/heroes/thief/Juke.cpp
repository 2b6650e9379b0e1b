/*
 * Trades places with the neighbour in the chosen direction and strikes it. OnBeforeMove checks the
 * target and runs the loop, while JukePast does one swap and pays for it. With the dancing dagger
 * the loop goes on to further neighbours while stamina lasts, and DancingActors remembers who has
 * had a turn. However many swaps are made, the hero's turn ends once, after the last.
 */
#include <algorithm>
#include <array>

#include "core/Rules.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/StatusEffects.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/common/WeaponTriggers.h"
#include "heroes/placed/PumpkinBomb.h"
#include "heroes/thief/ClassThief.h"

namespace QuillonAdventures {

namespace {

// Percent chance, indexed by level: none at level 1, 50 at level 2, 100 at level 3.
constexpr std::array JukeHideChance{0, 0, 50, 100};

AbilitySheet JukeSheet() {
    const std::string swaps = "Swaps places with an adjacent enemy, dealing damage to it.";
    return {.Name = "Juke",
            .Command = "ThiefJuke",
            .ID = "UA_T_Ju",
            .Sprite = "FarmerAbilityAtlas,icon_skill_juke_highlight",
            .Description = BaseActivatedDirectionalAbility::HowToUse,
            .StaminaCost = 1,
            .LevelLines = {"Swap places with an enemy and deal damage.", "50% chance to go invisible.",
                           "100% chance to go invisible."},
            .LevelTexts = {swaps, WithNextLevel(swaps, "50% chance to go invisible."),
                           WithNextLevel(swaps + " 50 chance to go invisible.", "100% chance to go invisible."),
                           swaps + " 100% chance to go invisible."}};
}

void SlipIntoShadows() {
    using Hide = ClassThiefAbilityHideInShadows;
    // The extra turn is added before the cloak doubles and taken off after. With 10 turns of
    // hiding, that makes 10 without the cloak (11 - 1) and 21 with it (22 - 1).
    const int turns = Hide::WithCloak(Hide::GetDuration(Hero::AbilityLevel("ThiefHideInShadows")) + 1) - 1;
    // A turn that ends without a move would reveal the hero again.
    Hero::Self().pPhysics()->bMoved = true;
    Hero::Self().ApplyEffect<Hidden>(turns);
    Flourish::Poof(Hero::Self());
}

Actor* NextDancePartner(const ActorList& danced) {
    if (!Hero::Wears("WeaponmodDancingDagger")) return nullptr;
    for (Actor* enemy : Hero::Here().GetOrdinalAdjacentEnemies()) {
        // Only enemies of size 1 qualify, the same limit OnBeforeMove sets for the first partner,
        // since a swap trades one cell for one cell.
        if (enemy->Size() == 1 && std::ranges::find(danced, enemy) == danced.end()) return enemy;
    }
    return nullptr;
}

}  // namespace

ClassThiefAbilityJuke::ClassThiefAbilityJuke() : BaseActivatedDirectionalAbility(JukeSheet()) {}

float ClassThiefAbilityJuke::GetDamageMultiplier(int level) const {
    return AtLevel(std::array{1.0f, 1.0f, 1.1f, 1.1f, 1.2f, 1.2f, 1.0f}, level);
}

bool ClassThiefAbilityJuke::OnBeforeMove(const std::string& direction) {
    if (!IsSelected() || !CanAfford() || !Player().CurrentCell()) return false;
    const Cell* cell = Hero::Neighbor(direction);
    Actor* partner = cell ? cell->CombatObject() : nullptr;
    if (!partner || partner->Size() != 1) {
        Hero::Refuse(Hero::NoEnemyThere);
        return false;
    }

    // Stamina is tested again before each swap because JukePast pays each time: at a cost of 1, a
    // hero with 2 stamina gets two swaps at most.
    for (; partner && CanAfford() && !Player().Dead; partner = NextDancePartner(DancingActors)) {
        DancingActors.push_back(partner);
        JukePast(*partner);
    }
    Hero::EndTurn();
    Hero::SelectMelee();
    return false;
}

void ClassThiefAbilityJuke::JukePast(Actor& enemy) {
    // Direction and both cells are taken before anyone moves. After the swap the enemy lies the
    // other way, and Here() would no longer be the cell the hero left.
    const std::string direction = Hero::DirectionTo(enemy);
    Cell& from = Hero::Here();
    Cell& to = *enemy.CurrentCell();
    PayStamina();
    to.RemoveActor(enemy);
    to.AddActor(Player());
    from.AddActor(enemy);

    Hero::Strike(enemy, this, "Juke");
    // Seen from the hero's new cell, the enemy is now behind: after a juke to the east, the flames
    // go west.
    WeaponTrigger::Flaming({.Cell = &to, .Direction = Rules::GetOppositeDirection(direction)});
    WeaponTrigger::Freezing({.Target = &enemy, .Direction = direction});
    WeaponTrigger::Generic(WeaponTrigger::On(enemy));

    // Rolled after the strike, because attacking reveals a hidden hero and would undo the effect
    // at once. A hero who is still hidden does not roll.
    if (!Player().HasEffect<Hidden>() && Rules::Chance(AtLevel(JukeHideChance))) SlipIntoShadows();
    // The enemy has just been put on the hero's old cell, so a bomb or trap there bursts now
    // instead of waiting for its check before the next hero turn.
    if (Actor* bomb = from.FirstActorWithPart("PumpkinBomb")) bomb->GetPart<PumpkinBomb>()->Burst();
    Player().PlaySpriterAnimation("whirlwind/whirlwind");
    Player().PlaySound("juke");
}

}  // namespace QuillonAdventures
