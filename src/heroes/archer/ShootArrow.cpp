/*
 * Supplies the archer's bow shot, from aiming to the events that follow a hit. Selecting the
 * ability aims at the closest enemy, and once that target has died the aim moves to the next one
 * or falls back to melee. BeforeWait does the shooting: it rolls the critical, ends the turn,
 * attacks, pays stamina and then fires the weapon triggers. A critical adds a second, delayed
 * strike on whoever is still alive in the target's cell.
 */
#include <algorithm>
#include <array>

#include "core/Rules.h"
#include "dungeon/run/ActorPhysics.h"
#include "heroes/archer/ClassArcher.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/common/WeaponTriggers.h"
#include "presentation/ViewEffects.h"

namespace QuillonAdventures {

namespace {

constexpr float ArrowReleaseSeconds = 0.4f;
constexpr float CriticalArrowSeconds = 0.5f;
// Percent for each free cell. The 5 and 10 are repeated in the texts of the sheet below, so the
// two have to change together.
constexpr std::array ArrowCriticalPerFreeCell{0, 0, 5, 10, 0};

AbilitySheet ShootArrowSheet() {
    const std::string shoots = "Shoots an arrow at a chosen enemy.";
    const std::string perSpace = "% chance to crit for each space around you NOT occupied by an enemy.";
    return {.Name = "Shoot Arrow",
            .Command = "ArcherShootArrow",
            .ID = "UA_A_FA",
            .Sprite = "FarmerAbilityAtlas,icon_skill_shoot_arrow_highlight",
            .Description = BaseMarkerAbility::HowToFire,
            .StaminaCost = 1,
            .LevelLines = {"Shoot an arrow at any enemy you can see.", "5% crit hit chance per empty space around you.",
                           "10% crit hit chance per empty space around you."},
            .LevelTexts = {shoots, WithNextLevel(shoots, "+5" + perSpace),
                           WithNextLevel(shoots + " 5" + perSpace, "+10" + perSpace), shoots + " 10" + perSpace}};
}

// Looks up the cell's occupant when the delay is over, because the arrow itself may already have
// killed the victim. An empty cell or a dead occupant gets the sound alone.
void LandCriticalArrow(const Cell& cell) {
    Hero::Self().PlaySound("cleavecritical");
    if (Actor* survivor = cell.CombatObject(); survivor && !survivor->Dead) {
        ViewEffects::Bloodsplatter(*survivor);
        Hero::Strike(*survivor);
    }
}

}  // namespace

ClassArcherAbilityShootArrow::ClassArcherAbilityShootArrow() : BaseSingleTargetAbility(ShootArrowSheet()) {}

void ClassArcherAbilityShootArrow::OnSelected() {
    BaseSingleTargetAbility::OnSelected();
    SetTarget(GetClosestEnemy());
}

void ClassArcherAbilityShootArrow::MoveOnFromFallenTarget() {
    if (!Target() || !Target()->Dead) return;
    SetTarget(GetClosestEnemy());
    if (!Target()) Hero::SelectMelee();
}

// A neighbour that is not hostile counts as free, just like an empty cell. With six free cells and
// 5 percent for each, the chance is 30 percent.
bool ClassArcherAbilityShootArrow::RollCritical() const {
    const auto freeCells = std::ranges::count_if(Hero::Here().GetAllAdjacentCells(), [](const Cell* cell) {
        return !cell->CombatObject() || !cell->CombatObject()->IsHostile();
    });
    return Rules::Chance(AtLevel(ArrowCriticalPerFreeCell) * static_cast<int>(freeCells));
}

bool ClassArcherAbilityShootArrow::BeforeWait() {
    if (!Target() || !CanAfford() || Hero::HasActed()) return false;
    Cell* cell = Target()->CurrentCell();
    // Rolled before the target is looked at, even when the shot then comes to nothing.
    const bool critical = RollCritical();
    // The shot goes to the combat object found in the target's cell, and it is called off when
    // there is none or when it is the player. Nothing has been spent up to here.
    Actor* victim = cell ? cell->CombatObject() : nullptr;
    if (!victim || victim->IsPlayer()) return false;

    // From here on HasActed holds, so the guard at the top turns down another shot in the same
    // turn.
    Hero::EndTurn();
    victim->PlayOneoffOverlayAnimation("dararazoz/arrow_hit", ArrowReleaseSeconds, {0, 8, -10});
    Player().PlaySound("ArcherShoot");
    Player().pPhysics()->AttackActor(this, victim, 0, "dararazoz/shoot_bow", "Basic", 0);
    if (critical) {
        Flourish::CriticalHit(*cell, CriticalArrowSeconds);
        // The callback holds the cell and not the victim, so it does not depend on the victim
        // outliving the first hit.
        Player().After(CriticalArrowSeconds, [cell] { LandCriticalArrow(*cell); });
    }
    PayStamina();

    Player().FireEvent("AfterShootArrow", "Cell", cell);
    Player().FireEvent("AfterTargetedBaseAttack");
    WeaponTrigger::Flaming({.Cell = cell, .Direction = WeaponTrigger::AnyDirection});
    // The occupant is read again after the attack. If the cell is empty by now, the null target is
    // left out of the event.
    WeaponTrigger::Freezing({.Target = cell->CombatObject(), .Cell = cell});
    WeaponTrigger::Generic({.Target = cell->CombatObject(), .Cell = cell});
    return false;
}

}  // namespace QuillonAdventures
