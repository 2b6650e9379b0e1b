/*
 * Adds new actors to the map in answer to turns and steps. Two of the parts run on a countdown
 * that starts from a dice roll and is rolled again when it runs out; the other two react at once
 * when a cell is entered. Only the conjuring part ever returns false, which takes the turn away
 * from the brain.
 */
#include <utility>

#include "dungeon/run/StatusEffects.h"
#include "engine/tween/Tween.h"
#include "monsters/PartTools.h"
#include "monsters/Spawning.h"
#include "presentation/SoundManager.h"

namespace QuillonAdventures {

using namespace Monsters;

// A nest that pops out creatures every few turns while the hero is near.
class Spawner : public IPart {
public:
    std::string Creature = "MushroomGuy";
    std::string Delay = "1d3";
    std::string Number = "1";
    int Count = NotStarted;  // turns until the next litter

    static void Describe(PartType<Spawner>& type) {
        type.Field("Creature", &Spawner::Creature)
            .Dice("Delay", &Spawner::Delay)
            .Dice("Number", &Spawner::Number, MostCopies)
            .Field("Count", &Spawner::Count);
    }

    void Register(Actor&) override { Subscribe(*this, {"BeginTurn", "EnteredCell"}); }

    bool FireEvent(ActorEvent& event) override {
        // A count that is already running, or was set beforehand, survives a move to another cell:
        // only the marker is replaced by a roll.
        if (event.ID == "EnteredCell" && Count == NotStarted) Count = Rules::Roll(Delay);
        // The count falls on roused turns alone, because the && stops before it otherwise. A roll
        // of 2 goes 1, 0, -1, so the litter comes on the third such turn.
        if (event.ID == "BeginTurn" && IsRoused() && --Count < 0) {
            engine::Guarded("Error during spawner BeginTurn: ", [this] { Spawn(); });
        }
        return true;
    }

private:
    static constexpr int NotStarted = -1;
    static constexpr int Range = 7;

    // Nest and hero must both be on the map before the distance is measured; 7 cells still rouses
    // the nest, 8 does not.
    bool IsRoused() const {
        const Actor& nest = ParentObject();
        return nest.CurrentCell() && Hero().CurrentCell() && nest.Visible() && nest.CellDistanceTo(Hero()) <= Range &&
               !nest.HasEffect<Frozen>();
    }

    void Spawn() {
        const Actor& nest = ParentObject();
        // Rolled before anything else, so an error further down costs this litter and does not
        // bring a new attempt on every turn.
        Count = Rules::Roll(Delay);
        SoundManager::PlaySound("Popping");
        engine::Tween::Finish(BodyOf(nest));
        engine::Tween::PunchScale(BodyOf(nest), {0.45f, 0.45f, 0}, 0.95f);
        engine::Tween::PunchRotation(BodyOf(nest), {0, 0, 4}, 0.95f);

        for (Actor* young :
             Scatter(Creature, Rules::Roll(Number), nest.CurrentCell()->GetAdjacentCells(), &Cell::IsUnoccupied)) {
            Activate(*young);
            WalkOutOf(nest, *young, 150, 0.25f);
        }
    }
};
REGISTER_PART(Spawner);

// Leaves a web, or some such thing, in most of the cells that it walks into.
class Spinner : public IPart {
public:
    std::string Object = "Web";
    int Chance = 75;

    static void Describe(PartType<Spinner>& type) {
        type.Field("Object", &Spinner::Object).Field("Chance", &Spinner::Chance, Percent);
    }

    void Register(Actor&) override { Subscribe(*this, {"EnteredCell"}); }

    bool FireEvent(ActorEvent& event) override {
        Cell* cell = ParentObject().CurrentCell();
        if (event.ID != "EnteredCell" || !cell || !Rules::Chance(Chance)) return true;
        // A cell that already has the thing gets no second one, but the animation plays all the
        // same.
        if (!cell->HasActor(Object)) cell->AddActor(Object);
        ParentObject().PlaySpriterTagAnimation("Animation_Melee");
        return true;
    }
};
REGISTER_PART(Spinner);

// Every few turns, spends its action conjuring things in the cells around it.
class Summoner : public IPart {
public:
    std::string Object = "Web";
    std::string Turns = "3-4";
    std::string Amount = "3-4";
    int Timer = NotStarted;

    static void Describe(PartType<Summoner>& type) {
        type.Field("Object", &Summoner::Object)
            .Dice("Turns", &Summoner::Turns)
            .Dice("Amount", &Summoner::Amount, MostCopies)
            .Field("Timer", &Summoner::Timer);
    }

    void Register(Actor&) override { Subscribe(*this, {"BeforeAITakeAction"}); }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID != "BeforeAITakeAction") return true;
        // The first call only starts the timer, and the brain still gets that turn.
        if (Timer == NotStarted) {
            Timer = Rules::Roll(Turns);
            return true;
        }
        // Compares before it lowers: a roll of 3 lets three turns pass, at 3, 2 and 1, and the
        // fourth, at 0, conjures.
        if (Timer-- > 0) return true;
        Timer = Rules::Roll(Turns);
        Summon();
        // The turn was ended in Summon(), so the brain must not act on top of it.
        return false;
    }

private:
    // Well away from -1, which the timer touches just before the new roll.
    static constexpr int NotStarted = -999;

    void Summon() const {
        Hero().PlaySound("poof");
        EndTurn(ParentObject());
        const CellList around = ParentObject().CurrentCell()->GetAllAdjacentCellsIncludingThis();
        for (const Actor* conjured : Scatter(Object, Rules::Roll(Amount), around, IsFreeCell)) {
            PuffOfSmoke(*conjured->CurrentCell());
        }
    }
};
REGISTER_PART(Summoner);

// An ambush in the floor, sprung once, by the hero alone.
class MushroomPatch : public IPart {
public:
    std::string Creature = "MushroomGuy";
    std::string Number = "1d3";
    bool Fired = false;

    static void Describe(PartType<MushroomPatch>& type) {
        type.Field("Creature", &MushroomPatch::Creature)
            .Dice("Number", &MushroomPatch::Number, MostCopies)
            .Field("Fired", &MushroomPatch::Fired);
    }

    void Register(Actor&) override { Subscribe(*this, {"ActorEnteredCell"}); }

    bool FireEvent(ActorEvent& event) override {
        const Actor* visitor = ArrivingFighter(event);
        // The exchange stands last, so a monster that walks over the patch does not use it up.
        if (visitor && visitor->IsPlayer() && !std::exchange(Fired, true)) {
            SpringAmbush(*ParentObject().CurrentCell(), Creature, Number);
        }
        return true;
    }
};
REGISTER_PART(MushroomPatch);

}  // namespace QuillonAdventures
