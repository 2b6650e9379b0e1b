/*
 * Plants up to three pumpkin bombs along a line of walkable cells that starts beside the hero.
 * OnBeforeMove finds the line, lets ChoosePumpkinCells pick from it, then ends the turn and pays.
 * The bombs themselves appear in a callback after the toss.
 */
#include <algorithm>
#include <array>

#include "core/Rules.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Hero.h"
#include "heroes/farmer/ClassFarmer.h"
#include "heroes/placed/PumpkinBomb.h"

namespace QuillonAdventures {

namespace {

constexpr float PumpkinTossSeconds = 0.2f;

AbilitySheet PumpkinBombSheet() {
    const auto plants = [](const char* pumpkins) {
        return fmt::format(
            "Plants {} in a chosen direction that explodes when an enemy steps on it. Deals damage in a 3x3 area.",
            pumpkins);
    };
    return {.Name = "Pumpkin Bomb",
            .Command = "PumpkinBomb",
            .ID = "UA_F_Pum",
            .Sprite = "FarmerAbilityAtlas,icon_skill_pumpkin_bomb_highlight",
            .Description = BaseActivatedDirectionalAbility::HowToUse,
            .StaminaCost = 2,
            .LevelLines = {"Plant a bomb in an adjacent space that explodes when an enemy steps on it.",
                           "Plant an extra bomb nearby.", "Plant two extra bombs nearby."},
            .LevelTexts = {plants("a pumpkin"), WithNextLevel(plants("a pumpkin"), "Plants 2 bombs."),
                           WithNextLevel(plants("2 pumpkins"), "Plant 3 bombs."), plants("3 pumpkins")}};
}

// The first bomb goes on the furrow's first cell, and each further one after a gap of one or two cells.
// A furrow that a wall ends early gets a last bomb on its last cell; one that reaches the map's edge does not.
CellList ChoosePumpkinCells(const CellList& furrow, bool walled, int bombs) {
    // With 3 bombs wanted, a walled furrow of 4 cells and a gap of 2, the first cell gets a bomb,
    // the next two use up the gap and the fourth gets the last bomb: two in all.
    CellList chosen;
    int gap = 0;
    for (Cell* cell : furrow) {
        if (cell == furrow.back()) {
            if (walled) chosen.push_back(cell);
        } else if (gap > 0) {
            // A cell passed over because it already holds a bomb starts no new gap, so the next
            // cell is tried at once.
            --gap;
        } else if (!cell->HasActor("PumpkinBomb")) {
            chosen.push_back(cell);
            gap = Rules::Random(1, 2);
            if (std::ssize(chosen) == bombs) break;
        }
    }
    return chosen;
}

}  // namespace

ClassFarmerPumpkinBomb::ClassFarmerPumpkinBomb() : BaseActivatedDirectionalAbility(PumpkinBombSheet()) {}

float ClassFarmerPumpkinBomb::GetDamageMultiplier(int level) const {
    return AtLevel(std::array{1.0f, 1.0f, 1.1f, 1.2f, 1.2f, 1.3f, 1.0f}, level);
}

bool ClassFarmerPumpkinBomb::OnBeforeMove(const std::string& direction) {
    if (Hero::HasActed() || !CanAfford()) return false;
    const CellList furrow = LineFrom(Hero::Here(), direction, WholeMap, IsWalkableCell);
    // An empty furrow means that the very first cell cannot be walked on. Either refusal comes
    // before the turn and stamina are touched.
    if (furrow.empty() || furrow.front()->HasActor("PumpkinBomb")) {
        Hero::Refuse("There's something blocking the way.");
        return false;
    }

    // A cell beyond the furrow's end means that something on the map stopped it; null means the
    // map's edge.
    const bool walled = furrow.back()->GetCellFromDirection(direction) != nullptr;
    CellList cells = ChoosePumpkinCells(furrow, walled, std::clamp(Level, 1, 3));
    // A furrow of one cell at the map's edge yields no bomb, and nothing is spent.
    if (cells.empty()) return false;

    Hero::EndTurn();
    PayStamina();
    Player().PlaySpriterAnimation("dararazoz/throw2");
    // The cells are moved into the callback, since it runs after this call has returned.
    Player().After(PumpkinTossSeconds, [cells = std::move(cells)] {
        for (Cell* cell : cells) PumpkinBomb::Plant(*cell);
        Player().PlaySound("poof");
        Hero::SelectMelee();
    });
    return false;
}

}  // namespace QuillonAdventures
