#include <array>

#include "core/Rules.h"
#include "dungeon/run/ActorPhysics.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/common/WeaponTriggers.h"
#include "heroes/warrior/ClassWarrior.h"
#include "presentation/ViewEffects.h"

namespace QuillonAdventures {

namespace {

constexpr float ChargeSeconds = 0.5f;
constexpr std::array ChargeCriticalPerCell{0, 0, 10, 20};

AbilitySheet ChargeSheet() {
    const std::string charges = "Charges in a direction and hits the first monster.";
    const std::string through = "Charges through the first monster and hits a second. ";
    const std::string ten = "10% chance to critical hit per square charged.";
    const std::string twenty = "20% chance to critical hit per square charged.";
    return {
        .Name = "Charge",
        .ID = "UA_W_CH",
        .Sprite = "FarmerAbilityAtlas,icon_skill_charge_highlight",
        .Description = BaseActivatedDirectionalAbility::HowToUse,
        .StaminaCost = 1,
        .DamageModifier = 2,
        .LevelLines = {"Charge in a direction and hit an enemy 2+ spaces away.",
                       "10% critical hit chance per space charged through.",
                       "20% critical hit chance per space charged through."},
        .LevelTexts = {charges, WithNextLevel(charges, ten), WithNextLevel(through + ten, twenty), through + twenty}};
}

// The charging pike carries a small target to the last free cell behind it. Gives the cell where the hero then
// stops, or null when the target has no room to give way.
Cell* DriveBack(Actor& target, const std::string& direction) {
    if (!Hero::Wears("WeaponmodChargingPike") || target.Size() > 1) return nullptr;
    const CellList behind = LineFrom(*target.CurrentCell(), direction, WholeMap, IsFreeCell);
    if (behind.empty()) return nullptr;

    Cell* end = behind.back();
    Cell* landing = end->GetCellFromDirection(Rules::GetOppositeDirection(direction));
    // The two meet just short of the target, so that it always has some of the charge left in which to travel.
    const float meeting = ChargeSeconds * static_cast<float>(Hero::Here().DistanceTo(target) - 1) /
                          static_cast<float>(Hero::Here().DistanceTo(landing));
    target.After(meeting, [&target, end, meeting] {
        target.PlaySound("Thud");
        RunTo(target, *end, ChargeSeconds - meeting);
    });
    return landing;
}

void LandCharge(Actor& target, Cell& impact, const std::string& direction, bool critical) {
    if (critical) Flourish::CriticalHit(impact);
    Hero::Self().FireEvent("AfterWarriorCharge", "Cell", impact);
    Hero::SelectMelee();
    if (critical && !target.Dead) {
        ViewEffects::Bloodsplatter(target);
        Hero::Strike(target);
    }
    if (!target.Dead) Hero::Strike(target);
    if (critical) Hero::Self().PlaySound("cleavecritical");

    WeaponTrigger::Generic({.Target = &target, .Cell = &impact});
    WeaponTrigger::Flaming({.Direction = direction});
    WeaponTrigger::Freezing({.Target = &target, .Cell = &impact});
}

}  // namespace

ClassWarriorCharge::ClassWarriorCharge() : BaseActivatedDirectionalAbility(ChargeSheet()) {}

bool ClassWarriorCharge::OnBeforeMove(const std::string& direction) {
    const Cell* first = Hero::Neighbor(direction);
    if (!first) return false;
    if (Actor* adjacent = first->CombatObject()) {
        // With no room for a run it is a plain, free attack.
        Hero::EndTurn();
        Hero::SelectMelee();
        Player().pPhysics()->AttackActor(nullptr, adjacent);
    } else if (first->Visible() && !first->IsOccluding()) {
        Rush(direction);
    }
    return false;
}

void ClassWarriorCharge::Rush(const std::string& direction) {
    // The first cell need not be walkable: the hero leaps a gap of one.
    Cell* first = Hero::Neighbor(direction);
    const CellList run = LineFrom(*first, direction, WholeMap, IsFreeCell);
    Cell* landing = run.empty() ? first : run.back();
    Cell* impact = landing->GetCellFromDirection(direction);
    Actor* target = impact && impact->IsWalkable() && landing->IsWalkable() ? impact->CombatObject() : nullptr;
    if (target) PayStamina();
    // Rolled even for a charge that finds nobody.
    const bool critical = Rules::Chance(Hero::Here().DistanceTo(landing) * AtLevel(ChargeCriticalPerCell));
    if (!target) return Hero::Refuse(Hero::NoEnemyThere);
    if (Cell* farther = DriveBack(*target, direction)) landing = farther;
    RunTo(Player(), *landing, ChargeSeconds);
    Player().PlaySpriterAnimation("dararazoz/warrior_charge");
    Player().After(ChargeSeconds, [=] { LandCharge(*target, *impact, direction, critical); });
}

}  // namespace QuillonAdventures
