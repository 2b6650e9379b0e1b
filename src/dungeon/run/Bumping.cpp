/*
 * Settles what happens when one actor steps into another, and lets some of the hero's abilities
 * strike in place of the ordinary blow. Bump sends the hero to BumpAsHero, which attacks a hostile
 * and changes places with anyone else; other actors attack if PicksFight agrees, and otherwise do
 * nothing. StrikeWithSelectedAbility returns false, with nothing spent or changed, when it has no
 * strike to make.
 */
#include "core/Actor.h"
#include "dungeon/map/Cell.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "dungeon/run/Movement.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "monsters/Brain.h"

namespace QuillonAdventures {
namespace {

constexpr const char* DoubleStab = "dararazoz/pichfork_doublestab";

void SweepAllAround(Actor& hero) {
    // The fighters are listed before the first blow, so that a death or move it causes cannot
    // disturb the loop over the cells.
    std::vector<Actor*> victims;
    for (const Cell* cell : hero.CurrentCell()->GetFullAdjacentCells()) {
        if (Actor* fighter = cell->CombatObject()) victims.push_back(fighter);
    }
    for (Actor* victim : victims) {
        hero.PlaySound("Splat");
        hero.pPhysics()->AttackActor(victim, "");
    }
    hero.PlaySound("cleave");
    hero.PlaySpriterAnimation("dararazoz/warrior_cleave");
}

void SwapPlaces(Actor& hero, Actor& friendly) {
    // Both cells are noted before anyone moves, because CurrentCell changes along the way.
    Cell& heroCell = *hero.CurrentCell();
    Cell& friendCell = *friendly.CurrentCell();
    friendCell.RemoveActor(friendly);
    friendCell.AddActor(hero);
    heroCell.AddActor(friendly);
    // Only the hero is marked, so the swap uses up the hero's move and not the friend's.
    hero.pPhysics()->bMoved = true;
}

void BumpAsHero(Actor& hero, Actor& other, const std::string& direction) {
    if (!other.IsHostile()) return SwapPlaces(hero, other);
    BaseAdventuringAbility* ability = AdventureController::Controller()->SelectedAbility();
    // The attack goes ahead without a selected ability too; only the calls around it are skipped.
    if (ability) ability->BeforeBasicAttack(other, direction);
    hero.pPhysics()->AttackActor(ability, &other);
    if (ability) ability->AfterBasicAttack(other, direction);
}

// Under a ragecrow monsters fight each other instead of the hero; under a scarecrow they dare not strike the hero.
// Bosses heed neither.
bool PicksFight(const Actor& monster, const Actor& other) {
    const bool enraged = Brain::Rage > 0 && !monster.IsBoss();
    const bool scared = Brain::Scary > 0 && !monster.IsBoss();
    if (other.IsPlayer()) return monster.IsHostile() && !enraged && !scared;
    // Two hostile monsters normally leave each other alone. Rage sets them fighting unless the
    // mover is a boss, and a "Hunts" tag naming the other's blueprint does so at any time.
    return enraged || monster.IsHostile() != other.IsHostile() || monster.GetTag("Hunts") == other.Blueprint;
}

}  // namespace

bool StrikeWithSelectedAbility(Actor& hero, const std::string& direction) {
    constexpr int BiteHealing = 2;
    AdventureController& run = *AdventureController::Controller();
    BaseAdventuringAbility* ability = run.SelectedAbility();
    const Cell* ahead = hero.CurrentCell()->GetCellFromDirection(direction);
    Actor* target = ahead ? ahead->CombatObject() : nullptr;
    // Beyond the map's edge there is no cell ahead, and so no target.
    if (!ability || run.Stamina() < 1 || !target || target == &hero) return false;

    int cost = 1;
    if (ability->GetCommand() == "PitchforkPoke") {
        hero.pPhysics()->AttackActor(target, DoubleStab);
    } else if (ability->GetCommand() == "VampireBite") {
        hero.pPhysics()->AttackActor(ability, target, 0, DoubleStab, "Vampric", 0);
        // The healing is a fixed 2, whatever damage the bite does.
        hero.GetPart<Combat>()->Heal(BiteHealing);
    } else if (ability->GetCommand() == "Cleave") {
        SweepAllAround(hero);
        cost = ability->GetStaminaCost();
    } else {
        // Any other ability is left to the ordinary blow, before stamina or the turn is touched.
        return false;
    }
    // A poke or bite costs 1, so 5 stamina become 4; Cleave sets its own price.
    run.SetStamina(run.Stamina() - cost);
    hero.pPhysics()->SetbActed(true);
    return true;
}

void Bump(Actor& mover, Actor& other, const std::string& direction) {
    if (mover.IsPlayer()) {
        BumpAsHero(mover, other, direction);
    } else if (PicksFight(mover, other)) {
        mover.pPhysics()->AttackActor(&other, "");
    }
}

}  // namespace QuillonAdventures
