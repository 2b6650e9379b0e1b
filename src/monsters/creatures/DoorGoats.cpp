/*
 * Brings new actors onto the map around two kinds of goat. DoorWizard counts down on its own
 * actions and spends one on a door each time the count runs out; GoatBell answers its owner's
 * death by placing a replacement nearby. Both need their owner to be on a cell, and both place
 * things in really empty cells only.
 */
#include "dungeon/run/StatusEffects.h"
#include "monsters/PartTools.h"
#include "monsters/Spawning.h"

namespace QuillonAdventures {

using namespace Monsters;

// Every few turns, conjures a door beside itself instead of acting.
class DoorWizard : public IPart {
public:
    std::string Object = "GoatDoor";
    int Delay = 5;           // turns until the next door; they stand still while the hero hides
    int DelayIncrement = 5;  // turns between doors, give or take one

    static void Describe(PartType<DoorWizard>& type) {
        type.Field("Object", &DoorWizard::Object)
            .Field("Delay", &DoorWizard::Delay)
            .Field("DelayIncrement", &DoorWizard::DelayIncrement);
    }

    void Register(Actor&) override { Subscribe(*this, {"BeforeAITakeAction"}); }

    bool FireEvent(ActorEvent& event) override {
        Actor& self = ParentObject();
        if (event.ID != "BeforeAITakeAction" || !self.CurrentCell()) return true;
        if (!Hero().HasEffect<Hidden>()) --Delay;
        // Starting from 5 with the hero in view, four actions pass on to the usual behaviour and
        // the fifth brings the door.
        if (Delay > 0) return true;

        // With no empty cell beside it no door appears, yet the wait starts again and the turn is
        // spent all the same.
        if (Cell* cell = PickCell(self.CurrentCell()->GetAllAdjacentCells(), &Cell::IsReallyEmpty)) {
            self.PlaySpriterTagAnimation("Animation_Melee");
            if (const Actor* door = cell->AddActor(Object)) door->PlaySound("teleport");
        }
        // With an increment of 5 the next wait is 4 to 6 actions.
        Delay = DelayIncrement + Rules::Random(-1, 1);
        EndTurn(self);
        return false;
    }
};
REGISTER_PART(DoorWizard);

// Rings in a replacement as it dies.
class GoatBell : public IPart {
public:
    std::string Object = "GoatfolkMauler_Easy";

    static void Describe(PartType<GoatBell>& type) { type.Field("Object", &GoatBell::Object); }

    void Register(Actor&) override { Subscribe(*this, {"BeforeDeath"}); }

    bool FireEvent(ActorEvent& event) override {
        const Cell* here = ParentObject().CurrentCell();
        if (event.ID != "BeforeDeath" || !here) return true;
        // If nothing within reach is empty, there is neither a bell nor a replacement. The death
        // goes ahead in both cases.
        if (Cell* cell = PickCell(here->GetAdjacentCells(Earshot, false), &Cell::IsReallyEmpty)) {
            Hero().PlaySound("Ding");
            cell->AddActor(Object);
            Hero().PlaySound("poof");
            PuffOfSmoke(*cell);
        }
        return true;
    }

private:
    static constexpr int Earshot = 6;
};
REGISTER_PART(GoatBell);

}  // namespace QuillonAdventures
