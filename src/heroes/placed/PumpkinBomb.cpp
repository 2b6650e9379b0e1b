/*
 * Sets off bombs and traps lying on the floor. FireEvent turns flames, or someone other than the
 * hero on the cell, into a call to Burst, which picks the effect by Style. Each effect lists its
 * victims while it lights the cells, then hurts them, then sets off the pumpkin bombs still there.
 * WasBurst guards the whole run, because the flames and the chain can lead back to a bomb that is
 * already bursting.
 */
#include "heroes/placed/PumpkinBomb.h"

#include "dungeon/run/StatusEffects.h"
#include "engine/base/Log.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/thief/ClassThief.h"
#include "heroes/thief/SpareThiefAbilities.h"
#include "presentation/Skeleton.h"

namespace QuillonAdventures {

namespace {

constexpr const char* TickerBone = "BombTicker";
constexpr int WidePumpkinLevel = 4;
constexpr int FireTrapReach = 4;
constexpr int FrostTrapTurns = 3;
// What a trap deals when the hero no longer has the ability that laid it.
constexpr int OrphanTrapDamage = 2;

// Sets the cells alight, which also sets off the bombs on them, and lists who stood there.
ActorList Engulf(const CellList& cells, bool frost) {
    ActorList victims;
    for (Cell* cell : cells) {
        // Occupants are listed before their cell is lit, since the flames can set off another bomb
        // there and change who is left.
        CollectOther(*cell, victims);
        cell->Flames(0, frost);
    }
    return victims;
}

// Sets off the pumpkin bombs that are still left on the cells once the burst has done its damage.
void ChainPumpkins(const CellList& cells) {
    for (const Cell* cell : cells) {
        Actor* pumpkin = cell->GetActorWithBlueprint("PumpkinBomb");
        // Calling Burst on a bomb that the flames already set off does nothing, as its WasBurst is
        // set.
        if (auto* bomb = pumpkin ? pumpkin->GetPart<PumpkinBomb>() : nullptr) bomb->Burst();
    }
}

// Another ability under the trap's command lends no damage of its own: the class damage applies.
template <class TrapAbility>
void HitWithTrap(Actor& victim, std::string_view command, const std::string& damageType, int orphanDamage) {
    if (BaseAdventuringAbility* ability = Hero::Ability(command)) {
        Hero::Strike(victim, dynamic_cast<TrapAbility*>(ability), damageType);
    } else {
        Hurt(victim, orphanDamage);
    }
}

}  // namespace

REGISTER_PART(PumpkinBomb);

void PumpkinBomb::Describe(PartType<PumpkinBomb>& type) {
    type.Field("Style", &PumpkinBomb::Style)
        .Field("WasBurst", &PumpkinBomb::WasBurst)
        .Field("Uses", &PumpkinBomb::Uses);
}

void PumpkinBomb::Register(Actor& owner) {
    for (const char* id : {"Placed", "BeforeBeginPlayerTurn", "Flames"}) owner.RegisterPartEvent(*this, id);
}

bool PumpkinBomb::FireEvent(ActorEvent& event) {
    if (event.ID == "Flames") {
        Burst();
    } else if (event.ID == "BeforeBeginPlayerTurn" || event.ID == "Placed") {
        UpdateTicker();
        Cell* cell = ParentObject().CurrentCell();
        if (cell && !OthersIn({cell}).empty()) Burst();
    }
    return true;
}

void PumpkinBomb::Plant(Cell& cell) {
    if (Actor* bomb = cell.AddActor("PumpkinBomb")) bomb->FireEvent("Placed");
}

void PumpkinBomb::UpdateTicker() {
    // A single use needs no counter: a trap laid with 3 uses shows 3, then 2, then nothing.
    if (Uses < 2) {
        ParentObject().GetSkeleton().DestroyNamedBone(TickerBone);
    } else {
        engine::Guarded("Error updating bomb ticker: ", [this] {
            Flourish::ShowCounter(ParentObject(), TickerBone, {0, 32, -10}, Uses);
        });
    }
}

void PumpkinBomb::Burst() {
    Cell* center = ParentObject().CurrentCell();
    if (WasBurst || !center) return;
    // Set before the effect runs. A fire trap lights its own cell while still standing on it, and
    // that Flames event would otherwise start the burst over again.
    WasBurst = true;
    if (Style == "Pumpkin") BurstPumpkin(*center);
    if (Style == "FireTrap") BurstFireTrap(*center);
    if (Style == "FrostTrap") BurstFrostTrap(*center);
}

void PumpkinBomb::BurstPumpkin(Cell& center) {
    // Levels below 4 reach one cell out, level 4 and up reach two.
    const int radius = Hero::AbilityLevel("PumpkinBomb") < WidePumpkinLevel ? 1 : 2;
    ParentObject().PlaySound("Blast1");
    ParentObject().Destroy();
    const CellList blast = center.GetAdjacentCells(radius, true);
    for (Actor* victim : Engulf(blast, false)) Hero::Strike(*victim, Hero::Ability("PumpkinBomb"));
    ChainPumpkins(blast);
}

void PumpkinBomb::BurstFireTrap(Cell& center) {
    CellList cross = CrossFrom(center, FireTrapReach);
    // The trap's own cell goes first, so whoever stepped on it heads the list of victims.
    cross.insert(cross.begin(), &center);
    ParentObject().PlaySound("Blast1");
    // A trap with 3 uses stays after the first and second bursts and is destroyed by the third.
    if (--Uses <= 0) ParentObject().Destroy();

    // The helm raises the damage from 2 to 3, but only for a trap whose ability the hero no longer
    // has.
    const int orphanDamage = OrphanTrapDamage + (Hero::Wears("AccessorymodHelmOfFlames") ? 1 : 0);
    for (Actor* victim : Engulf(cross, false))
        HitWithTrap<ClassThiefAbilityFireTrap>(*victim, "FireTrap", "Fire", orphanDamage);
    ChainPumpkins(cross);

    if (Uses > 0) {
        // Armed again only after the flames and the chain are done. Any earlier, this burst's own
        // fire would spend the next use.
        WasBurst = false;
        UpdateTicker();
    }
}

void PumpkinBomb::BurstFrostTrap(Cell& center) {
    ParentObject().PlaySound("Crystal1");
    ParentObject().Destroy();
    const CellList blast = center.GetAdjacentCells(1, true);
    for (Actor* victim : Engulf(blast, true)) {
        HitWithTrap<ClassThiefAbilityFrostTrap>(*victim, "FrostTrap", "Ice", OrphanTrapDamage);
        // The freeze follows the hit, so the dead are passed over. A victim that is already frozen
        // is not given the effect a second time.
        if (!victim->Dead && !victim->HasEffect<Frozen>()) victim->ApplyEffect<Frozen>(FrostTrapTurns);
    }
    ChainPumpkins(blast);
}

}  // namespace QuillonAdventures
