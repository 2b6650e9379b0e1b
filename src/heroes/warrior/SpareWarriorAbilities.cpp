/*
 * Holds a plain melee cleave, a shove that moves creatures without striking them, and a slam that
 * hits everyone around the hero. Shove is the involved one: the level decides the directions, how
 * many creatures in a row are moved and how often. For each direction RowToShove lists the
 * creatures and ShoveRow moves them one cell.
 */
#include "heroes/warrior/SpareWarriorAbilities.h"

#include <algorithm>

#include "core/Rules.h"
#include "dungeon/run/ActorPhysics.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Hero.h"
#include "monsters/features/Webbed.h"

namespace QuillonAdventures {

namespace {

constexpr int LongestShovedRow = 7;

AbilitySheet ShoveSheet() {
    const std::string one = "Pushes an enemy in a chosen direction away from you.";
    const std::string everyWay = "Pushes all enemies in all directions away from you.";
    return {
        .Name = "Shove",
        .ID = "UA_W_SH",
        .Sprite = "FarmerAbilityAtlas,icon_skill_shove_highlight",
        .StaminaCost = 1,
        .DamageMultiplier = 0,
        .LevelTexts = {
            one, WithNextLevel(one, "Also pushes an enemy in the opposite direction away from you."),
            WithNextLevel(
                "Pushes an enemy in a chosen direction, and an enemy in the opposite direction, away from you.",
                "Pushes all enemies in both directions away from you."),
            WithNextLevel(
                "Pushes all enemies in a chosen direction, and all enemies in the opposite direction, away from you.",
                everyWay),
            WithNextLevel(everyWay, "Push increased to 2 spaces."),
            "Pushes all enemies in all directions 2 spaces away from you.", ""}};
}

std::vector<std::string> ShoveDirections(const std::string& chosen, int level) {
    // Levels 4 and up push every way, levels 2 and 3 push ahead and behind, and level 1 pushes
    // only the chosen way.
    if (level >= 4) return {Rules::Directions.begin(), Rules::Directions.end()};
    if (level >= 2) return {chosen, Rules::GetOppositeDirection(chosen)};
    return {chosen};
}

// The unbroken row of creatures next to the hero, farthest first.
ActorList RowToShove(const std::string& direction, int longest) {
    ActorList row = OthersIn(LineFrom(Hero::Here(), direction, longest,
                                      [](const Cell& cell) { return cell.IsWalkable() && cell.CombatObject(); }));
    // The farthest has to go first to make room. With creatures on cells 1, 2 and 3 and cell 4
    // free, 3 goes to 4, then 2 to 3, then 1 to 2.
    std::ranges::reverse(row);
    return row;
}

void ShoveRow(const ActorList& row, const std::string& direction) {
    for (Actor* creature : row) {
        Cell* next = creature->CurrentCell()->GetCellFromDirection(direction);
        // Once one creature is stuck, those nearer the hero have no room either, so the whole row
        // stops.
        if (!next || !FitsAt(*creature, *next)) return;
        next->AddActor(*creature);
        Hero::Self().FireEvent("AfterShove", "Target", creature);
    }
}

}  // namespace

// Carries the same ID as ClassWarriorActivatedCleave, so the ID alone can't tell the two apart.
ClassWarriorCleave::ClassWarriorCleave()
    : BaseMeleeAbility({.Name = "Cleave",
                        .ID = "UA_W_CL",
                        .Sprite = "FarmerAbilityAtlas,icon_skill_cleave_highlight",
                        .StaminaCost = 1}) {}

ClassWarriorShove::ClassWarriorShove() : BaseActivatedDirectionalAbility(ShoveSheet()) {}

bool ClassWarriorShove::OnBeforeMove(const std::string& direction) {
    const Cell* first = Hero::Neighbor(direction);
    // Someone must stand in the chosen direction, even at levels that push every way. Otherwise
    // nothing moves and no stamina is paid.
    if (first && first->CombatObject()) {
        for (const std::string& way : ShoveDirections(direction, Level)) {
            // Levels 1 and 2 move only the nearest creature; from level 3 a row of up to seven
            // goes.
            const ActorList row = RowToShove(way, Level < 3 ? 1 : LongestShovedRow);
            ShoveRow(row, way);
            // The row holds creatures and not cells, so the second push starts from where the
            // first left them: cell 1 to 2, then to 3.
            if (Level == 5) ShoveRow(row, way);
        }
        Player().PlaySound("bump");
        Player().PlaySpriterAnimation("dararazoz/push");
        // Paid once for all directions, even if every row was stuck.
        PayStamina();
    } else {
        Hero::Refuse(Hero::NoEnemyThere);
    }
    Hero::SelectMelee();
    return false;
}

ClassWarriorSlam::ClassWarriorSlam()
    : BaseActivatedAbility(
          {.Name = "Slam", .ID = "UA_W_SL", .Sprite = "FarmerAbilityAtlas,icon_skill_slam", .StaminaCost = 4}) {}

bool ClassWarriorSlam::OnActivated() {
    for (Actor* victim : OthersIn(Hero::Here().GetFullAdjacentCells())) {
        Player().pPhysics()->AttackActor(this, victim);
        // Only survivors are webbed, for 1 turn, so the attack has to come first.
        if (!victim->Dead) victim->ApplyEffect<Webbed>(1);
    }
    return true;
}

}  // namespace QuillonAdventures
