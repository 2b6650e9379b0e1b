/*
 * Fire that breaks out around the cell an attack event names; an event without a cell does
 * nothing. The bow and the pike share one ring of flames, while the pumpkin mod burns a cross.
 * Both shapes take their damage from FlameBurstDamage, which looks for the helm anew at each hit.
 */
#include "core/Rules.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Hero.h"
#include "heroes/mods/EquipmentMod.h"

namespace QuillonAdventures {

namespace {

int FlameBurstDamage() { return Hero::Wears("AccessorymodHelmOfFlames") ? 4 : 2; }

// Burns the eight cells around the centre, but not the centre.
void BurstFlameRing(const Cell& center) {
    Hero::Self().PlaySound("Blast1");
    for (Cell* cell : center.GetAllAdjacentCells()) {
        cell->Flames(0.1f + Rules::Random(1, 6) * 0.05f);
        // The hero may stand in the ring and is spared. Damage is dealt cell by cell, so a
        // creature that fills two cells of the ring is hurt twice.
        if (Actor* victim = cell->CombatObject(); victim && !victim->IsPlayer()) Hurt(*victim, FlameBurstDamage());
    }
}

}  // namespace

struct WeaponmodInfernoBow : EquipmentMod {
    static constexpr float ArrowSeconds = 0.4f;

    WeaponmodInfernoBow() : EquipmentMod({"AfterShootArrow"}, 50) {}

    void React(ActorEvent& event) override {
        // The ring is searched when the delay ends, so it burns whoever stands there then, not at
        // the shot. The closure keeps the cell and not the event, so the cell has to outlive the
        // wait.
        if (const Cell* cell = event.GetParameter<Cell*>("Cell"))
            Hero::Self().After(ArrowSeconds, [cell] { BurstFlameRing(*cell); });
    }
};
REGISTER_PART(WeaponmodInfernoBow);

struct WeaponmodInfernoPike : EquipmentMod {
    WeaponmodInfernoPike() : EquipmentMod({"AfterWarriorCharge"}) {}

    void React(ActorEvent& event) override {
        if (const Cell* cell = event.GetParameter<Cell*>("Cell")) BurstFlameRing(*cell);
    }
};
REGISTER_PART(WeaponmodInfernoPike);

// A cross of fire from a thrown pumpkin. No roster has that throw, so no item carries this.
struct WeaponmodFlamingPumpkinChucker : EquipmentMod {
    static constexpr int Length = 6;

    WeaponmodFlamingPumpkinChucker() : EquipmentMod({"AfterPumpkinBomb"}) {}

    void React(ActorEvent& event) override {
        const Cell* center = event.GetParameter<Cell*>("Cell");
        if (!center) return;
        Hero::Self().PlaySound("Blast1");
        ActorList caught;
        // Nobody is hurt until the whole cross has been walked, so no death can change who stands
        // on the cells still to come.
        for (Cell* cell : CrossFrom(*center, Length, IsSeeThroughCell)) {
            CollectOther(*cell, caught);
            // The value grows by 0.1 with each cell of distance: 0 at distance 1, 0.5 at distance
            // 6.
            cell->Flames(0.1f * static_cast<float>(center->DistanceTo(cell) - 1));
        }
        for (Actor* victim : caught) Hurt(*victim, FlameBurstDamage());
    }
};
REGISTER_PART(WeaponmodFlamingPumpkinChucker);

}  // namespace QuillonAdventures
