/*
 * Weapons that freeze and hurt what they strike. The plain freezing weapon treats the target of
 * the blow, while the spreading ones ask Spread for cells and go through them in order. Both check
 * the mark of an earlier freeze and then hand the victim to Frostbite. The glaive stands apart: it
 * freezes without that check and deals no damage of its own.
 */
#include "core/Rules.h"
#include "dungeon/run/StatusEffects.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/mods/EquipmentMod.h"
#include "presentation/SoundManager.h"

namespace QuillonAdventures {

namespace {

constexpr int WeaponFrostTurns = 2;

// Frost weapons work once on each creature; Frozen leaves this mark.
bool WasEverFrozen(const Actor& actor) { return actor.HasProperty("WasFrozen"); }

// The sound depends on the effect taking hold, but the damage lands either way. Death can be
// tested only after Hurt, and the chips need a place even then, so the caller passes the cell
// instead of leaving it to be asked of a dead victim.
void Frostbite(Actor& victim, const Cell& cell, int damage, std::string_view sound) {
    if (victim.ApplyEffect<Frozen>(WeaponFrostTurns)) victim.PlaySound(sound);
    Hurt(victim, damage);
    if (victim.Dead) Flourish::IceChips(cell);
}

}  // namespace

struct WeaponmodFreezing : EquipmentMod {
    WeaponmodFreezing() : EquipmentMod({"FreezingWeaponTrigger"}) {}

    static const char* GetText() {
        return "Deals 1-2 extra frost damage and freezes unfrozen enemies for 1 turn. Works once per enemy.";
    }

    void React(ActorEvent& event) override {
        Actor* target = event.GetParameter<Actor*>("Target");
        // The mark is tested before death is, so a creature frozen earlier gets nothing more, not
        // even the shattering when the blow kills it.
        if (!target || WasEverFrozen(*target)) return;
        if (!target->Dead && target->CurrentCell()) {
            return Frostbite(*target, *target->CurrentCell(), Rules::Random(1, 2), "Crystal1");
        }
        // The blow itself killed it: it shatters all the same.
        const Cell* cell = event.GetParameter<Cell*>("Cell");
        // The event's own cell comes first. Without one, the hero's neighbour in the direction of
        // the blow takes its place, and with neither there are no chips.
        if (!cell && event.HasParameter("Direction")) cell = Hero::Neighbor(event.GetStringParameter("Direction"));
        if (cell) Flourish::IceChips(*cell);
    }
};
REGISTER_PART(WeaponmodFreezing);

// A weapon whose frost spreads over cells around the struck one.
class FrostSpreadingWeapon : public EquipmentMod {
protected:
    explicit FrostSpreadingWeapon(std::string_view dice)
        : EquipmentMod({"GenericWeaponTrigger", "GenericWeaponTriggerUltimate"}), dice_(dice) {}

    // The order of the cells matters: React lights them and bites in that order.
    virtual CellList Spread(Cell& struck) const = 0;

private:
    void React(ActorEvent& event) override {
        Cell* struck = event.GetParameter<Cell*>("Cell");
        if (!struck) return;
        SoundManager::PlaySound("Crystal1");
        const CellList cells = Spread(*struck);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i]->Flames(0.05f * static_cast<float>(i), true);
            Actor* victim = cells[i]->CombatObject();
            // The mark is read afresh at each cell. A creature that spans several is bitten at the
            // first and passed over at the rest, once Frozen has marked it.
            if (victim && victim->IsHostile() && !WasEverFrozen(*victim))
                Frostbite(*victim, *cells[i], Rules::Roll(dice_), "Shatter");
        }
    }

    // A view and not a copy, so the text must outlive the mod. The string literals passed by the
    // subclasses do.
    std::string_view dice_;
};

struct WeaponmodFrostbarb : FrostSpreadingWeapon {
    WeaponmodFrostbarb() : FrostSpreadingWeapon("1-2") {}

    static const char* GetText() {
        return "Shoots a frost barb that deals 1-2 damage and freezes enemies for 1 turn. Works once per enemy.";
    }

    CellList Spread(Cell& struck) const override {
        // The condition keeps the barb from wandering back onto the hero's cell.
        return WanderFrom(struck, 2, [](const Cell& cell) { return &cell != &Hero::Here(); });
    }
};
REGISTER_PART(WeaponmodFrostbarb);

// It bites harder than its text admits.
struct WeaponmodBitingFrost : FrostSpreadingWeapon {
    WeaponmodBitingFrost() : FrostSpreadingWeapon("3-4") {}

    static const char* GetText() {
        return "Blasts a 3x3 area with frost that deals 1-2 damage and freezes enemies for 1 turn. Works once per "
               "enemy.";
    }

    CellList Spread(Cell& struck) const override { return struck.GetAdjacentCells(1, true); }
};
REGISTER_PART(WeaponmodBitingFrost);

// Freezes whoever is shoved. No roster has Shove, so no item carries this.
struct WeaponmodHoarfrostGlaive : EquipmentMod {
    WeaponmodHoarfrostGlaive() : EquipmentMod({"AfterShove"}) {}

    void React(ActorEvent& event) override {
        // This code asks for no mark, so it bars nobody from being frozen by one shove after
        // another.
        if (Actor* target = event.GetParameter<Actor*>("Target")) target->ApplyEffect<Frozen>(WeaponFrostTurns);
    }
};
REGISTER_PART(WeaponmodHoarfrostGlaive);

}  // namespace QuillonAdventures
