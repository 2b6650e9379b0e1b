/*
 * Sends one or two arrows to a chosen cell by shuffled paths, hitting the creatures on the way.
 * BeforeWait starts the sound and animation and schedules Loose, which flies the arrows, pays,
 * ends the turn and returns to melee. FlyArrow finds a path, strikes along it and draws the bolt.
 */
#include "dungeon/map/FindPath.h"
#include "heroes/archer/ClassArcher.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/common/WeaponTriggers.h"
#include "presentation/effects/Bolts.h"

namespace QuillonAdventures {

namespace {

constexpr float LightningDrawSeconds = 0.5f;

AbilitySheet LightningArrowSheet() {
    const std::string one =
        "Shoots a lightning arrow along a random path between you and the chosen space. Deals 1.5x base damage.";
    return {.Name = "Lightning Arrow",
            .Command = "ArcherMagicArrow",
            .ID = "UA_A_TS",
            .Sprite = "FarmerAbilityAtlas,icon_skill_truestrike_highlight",
            .Description = BaseMarkerAbility::HowToFire,
            .StaminaCost = 3,
            .DamageMultiplier = 1.5f,
            .bUltimate = true,
            .LevelLines = {"Shoot a lightning arrow along a random path (1.5x damage).",
                           "Shoot an additional lightning arrow."},
            .LevelTexts = {one, WithNextLevel(one, "Shoots an additional lightning arrow."),
                           "Shoots two lightning arrows along random paths between you and the chosen space. Each "
                           "arrow deals 1.5x base damage."}};
}

}  // namespace

ClassArcherAbilityMagicArrow::ClassArcherAbilityMagicArrow() : BaseCellTargetAbility(LightningArrowSheet()) {}

void ClassArcherAbilityMagicArrow::OnSelected() {
    BaseCellTargetAbility::OnSelected();
    const Actor* closest = GetClosestEnemy();
    SetTarget(closest ? closest->CurrentCell() : Hero::Neighbor("E"));
}

bool ClassArcherAbilityMagicArrow::BeforeWait() {
    // Both returns are false, so the press never also counts as a wait.
    if (!CanAfford()) return false;
    Player().PlaySound("ArcherShoot");
    Player().PlaySpriterAnimation("dararazoz/shoot_bow");
    Player().After(LightningDrawSeconds, [this] { Loose(); });
    return false;
}

void ClassArcherAbilityMagicArrow::Loose() {
    // The target is read when the arrow leaves, not when the button is pressed; if it is null, no
    // stamina is paid and the turn goes on.
    Cell* goal = Target();
    if (!goal) return;
    for (int arrows = Level < 2 ? 1 : 2; arrows > 0; --arrows) FlyArrow(*goal);
    // Paid once however many arrows flew, and also when no path was found.
    PayStamina();
    Hero::EndTurn();
    Player().PlaySound("zap");
    Hero::SelectMelee();
}

void ClassArcherAbilityMagicArrow::FlyArrow(Cell& goal) {
    // Each arrow searches afresh, so the two arrows of level 2 can take different routes to the
    // same goal.
    const FindPath path(Hero::Here(), goal, FindPath::MagicArrow, {.Unlimited = true, .Shuffle = true});
    if (!path.bFound) return;

    const ActorList struck = OthersIn(path.Steps);
    if (!struck.empty()) WeaponTrigger::GenericOnOneOf(struck);
    for (Actor* victim : struck) {
        // Taken before the strike, which may kill or move the victim, so that the flames below
        // still get the cell where it stood.
        const WeaponTrigger::Blow blow = WeaponTrigger::On(*victim);
        WeaponTrigger::All(blow);
        WeaponTrigger::Ultimate(blow);
        Hero::Strike(*victim, this, "lightning");
        WeaponTrigger::Flaming({.Cell = blow.Cell, .Direction = WeaponTrigger::AnyDirection});
        WeaponTrigger::Freezing(blow);
    }
    LightningBolt::Bolt("", Flourish::BoltPoints(path.Steps, 500), 1, 18);
}

}  // namespace QuillonAdventures
