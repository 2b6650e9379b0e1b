#include "monsters/PartTools.h"
#include "monsters/Spawning.h"

namespace QuillonAdventures {

using namespace Monsters;

// Leaves puddles, eggs or the like where it dies.
class SlimeBurst : public IPart {
public:
    std::string Object = "Slime";
    int Radius = 0;            // 0 leaves one, in its own cell; anything else spills into the cells around too
    std::string Amount = "1";  // in all, when it spills

    static void Describe(PartType<SlimeBurst>& type) {
        type.Field("Object", &SlimeBurst::Object)
            .Field("Radius", &SlimeBurst::Radius)
            .Dice("Amount", &SlimeBurst::Amount, MostCopies);
    }

    void Register(Actor&) override { Subscribe(*this, {"BeforeDeath"}); }

    bool FireEvent(ActorEvent& event) override {
        Cell* cell = ParentObject().CurrentCell();
        if (event.ID != "BeforeDeath" || !cell) return true;
        if (Radius == 0) {
            cell->AddActor(Object);
        } else {
            Spill(*cell);
        }
        return true;
    }

private:
    // One in its own cell, then the rest around it. The first neighbour is tried whatever is left to spill.
    void Spill(Cell& center) const {
        const CellList around = Rules::Shuffled(center.GetAllAdjacentCells());
        int left = Rules::Roll(Amount) - 1;
        center.AddActor(Object);
        for (Cell* cell : around) {
            if (cell->IsWalkable() && cell->AddActor(Object)) --left;
            if (left <= 0) return;
        }
    }
};
REGISTER_PART(SlimeBurst);

// The settings of a monster that has others inside it.
class Brood : public IPart {
public:
    std::string Creature;  // a blueprint, or "#" and an encounter table; empty releases nothing
    std::string Number;    // dice

    static void Describe(PartType<Brood>& type) {
        type.Field("Creature", &Brood::Creature).Dice("Number", &Brood::Number, MostCopies);
    }

protected:
    ActorList ReleaseInto(CellList cells) const {
        return Scatter(Creature, Rules::Roll(Number), std::move(cells), &Cell::IsUnoccupied);
    }
};

// Splits into other creatures when it dies.
class CreatureBurst : public Brood {
public:
    void Register(Actor&) override { Subscribe(*this, {"BeforeDeath"}); }

    bool FireEvent(ActorEvent& event) override {
        const Actor& self = ParentObject();
        if (event.ID != "BeforeDeath" || !self.CurrentCell()) return true;
        for (Actor* creature : ReleaseInto(self.CurrentCell()->GetAdjacentCells())) {
            if (self.HasProperty("NoLoot")) creature->SetLongProperty("NoLoot", 1);
            GrowIn(*creature, 1);
        }
        return true;
    }
};
REGISTER_PART(CreatureBurst);

// Sheds creatures with every wound that it survives.
class CreatureOnDamage : public Brood {
public:
    void Register(Actor&) override { Subscribe(*this, {"OnDamage"}); }

    bool FireEvent(ActorEvent& event) override {
        const Cell* cell = ParentObject().CurrentCell();
        if (event.ID == "OnDamage" && cell) ReleaseInto(cell->GetAdjacentCells(2, false));
        return true;
    }
};
REGISTER_PART(CreatureOnDamage);

}  // namespace QuillonAdventures
