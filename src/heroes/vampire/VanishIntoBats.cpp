/*
 * Moves the hero to a random free cell beside an enemy and mesmerizes the enemies found there.
 * OnActivated first checks the price in health, then looks for landing cells, and only when there
 * is one does it take the health and move the hero. The dazzle comes last because it works on the
 * neighbours of the new cell.
 */
#include <algorithm>
#include <array>

#include "core/Rules.h"
#include "dungeon/run/Combat.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Hero.h"
#include "heroes/vampire/ClassVampire.h"
#include "monsters/Brain.h"

namespace QuillonAdventures {

namespace {

constexpr int VanishReach = 6;
// Indexed by level: level 1 gives 2 turns, level 2 gives 4 and level 3 gives 6.
constexpr std::array DazzleTurns{2, 2, 4, 6};

AbilitySheet VanishSheet() {
    const std::string first =
        "Teleports you to a nearby enemy and mesmerizes adjacent enemies for 2 turns. Costs 15% of your max hp.";
    const std::string later =
        "Teleports you adjacent to a nearby random enemy. Costs 15% of your max hp. mesmerize enemies for ";
    return {.Name = "Vanish into Bats",
            .Command = "VampireCapeSpin",
            .ID = "UA_V_CS",
            .Sprite = "FarmerAbilityAtlas,icon_skill_flight_highlight",
            .Description = BaseActivatedAbility::HowToUse,
            .LevelLines = {"Teleport nearby and dazzle enemies for 2 turns. Costs 15% of your max HP.",
                           "Dazzle enemies for 4 turns.", "Dazzle enemies for 6 turns."},
            .LevelTexts = {first, first + "\n\nNext level: Mesmerize enemies for 4 round",
                           later + "4 round\n\nNext level: Mesmerize enemies for 6 round", later + "6 rounds."}};
}

bool IsRoostBesideEnemy(const Cell* cell) {
    // The cell must be free itself and have at least one hostile creature next to it; peaceful
    // neighbours don't count.
    return IsFreeCell(*cell) && std::ranges::any_of(OthersIn(cell->GetAdjacentCells()), &Actor::IsHostile);
}

}  // namespace

ClassVampireAbilityCapeSpin::ClassVampireAbilityCapeSpin() : BaseActivatedAbility(VanishSheet()) {}

int ClassVampireAbilityCapeSpin::GetStaminaCost() const {
    // Its button asks while the scene is being set up, before there is a hero.
    const Actor* hero = IPart::Player();
    // Without a hero the answer is 1, the same as for a hero without the cape.
    return hero && hero->HasPart("ArmormodBatCape") ? 0 : 1;
}

int ClassVampireAbilityCapeSpin::GetHPCost() { return Hero::HealthCost(0.15f); }

bool ClassVampireAbilityCapeSpin::OnActivated() {
    if (GetHPCost() >= Hero::Vitals().Health()) {
        Hero::Refuse(ClassVampire::NotEnoughHealth);
        return true;  // the stamina goes all the same
    }
    CellList roosts = Hero::Here().GetAdjacentCells(VanishReach, false);
    std::erase_if(roosts, std::not_fn(IsRoostBesideEnemy));
    // No landing cell means no loss: the health is taken only below this line.
    if (roosts.empty()) return false;

    Hurt(Player(), GetHPCost());
    // From here on Hero::Here() is the new cell, so the loop below reaches the new neighbours and
    // not those left behind.
    Rules::Pick(Rules::Shuffled(std::move(roosts)))->AddActor(Player());
    Player().PlaySpriterAnimation("dararazoz/vampire_capespin");
    Player().PlaySound("WindChimes1");
    Player().FireEvent("AfterCapeSpin");
    Player().RemoveEffect("Cocooned");
    for (Actor* enemy : Hero::Here().GetAdjacentEnemies()) {
        // Enemies without a Brain are passed over.
        if (auto* brain = enemy->GetPart<Brain>()) brain->SetMesmerized(AtLevel(DazzleTurns));
    }
    return true;
}

}  // namespace QuillonAdventures
