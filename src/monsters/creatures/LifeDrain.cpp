/*
 * Lets monsters heal themselves in three ways: by themselves before a turn, after an attack, or by
 * draining those around them. Regenerate and VampiricAura share MendBelow, which raises the health
 * limit when needed and heals below a ceiling. VampiricMonster does its own healing and sets the
 * limit outright.
 */
#include "dungeon/run/Combat.h"
#include "engine/tween/Tween.h"
#include "monsters/PartTools.h"

namespace QuillonAdventures {

using namespace Monsters;

namespace {

// Heals a monster that is below `ceiling` by what `amount` gives, asked only then. The last helping may take it above.
template <class Amount>
void MendBelow(Actor& monster, int ceiling, Amount amount) {
    auto* combat = monster.GetPart<Combat>();
    if (!combat || monster.Dead) return;
    // The limit is only ever raised here, so a monster that already has a higher one keeps it.
    combat->MaxHealth_ = std::max(combat->MaxHealth_, ceiling);
    // The helping is not trimmed: at 98 with a ceiling of 100, a roll of 10 is passed on as 10.
    if (combat->Health() < ceiling) combat->Heal(amount());
}

}  // namespace

// Mends before each of its turns.
class Regenerate : public IPart {
public:
    std::string Amount = "5-10";
    int MaxHealth = 100;

    static void Describe(PartType<Regenerate>& type) {
        type.Dice("Amount", &Regenerate::Amount).Field("MaxHealth", &Regenerate::MaxHealth);
    }

    void Register(Actor&) override { Subscribe(*this, {"BeforeBeginTurn"}); }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "BeforeBeginTurn") MendBelow(ParentObject(), MaxHealth, [this] { return Rules::Roll(Amount); });
        return true;
    }
};
REGISTER_PART(Regenerate);

// Mends with every blow that it lands.
class VampiricMonster : public IPart {
public:
    int MaxHealth = 4;

    static void Describe(PartType<VampiricMonster>& type) { type.Field("MaxHealth", &VampiricMonster::MaxHealth); }

    void Register(Actor&) override { Subscribe(*this, {"AfterAttack"}); }

    bool FireEvent(ActorEvent& event) override {
        auto* combat = ParentObject().GetPart<Combat>();
        if (event.ID != "AfterAttack" || !combat) return true;
        // Set on each attack even when no healing follows, and it can lower the limit too: a
        // monster with 10 and a MaxHealth of 4 ends up with 4.
        combat->MaxHealth_ = MaxHealth;
        if (combat->Health() >= MaxHealth) return true;

        // Without a target just the bite animation is left out; the healing still happens.
        if (Actor* target = event.GetParameter<Actor*>("Target")) {
            target->PlayOneoffOverlayAnimation("attacks/bite", 0, {0, 0, -10});
        }
        ParentObject().PlaySound("slurp");
        combat->Heal(HealthPerBite);
        return true;
    }

private:
    static constexpr int HealthPerBite = 2;
};
REGISTER_PART(VampiricMonster);

// Feeds on everything around it, friend or foe, as its turn begins.
class VampiricAura : public IPart {
public:
    int Radius = 1;  // 999 reaches the whole level
    int MaxHealth = 8;
    std::string Amount = "1";

    static void Describe(PartType<VampiricAura>& type) {
        type.Field("Radius", &VampiricAura::Radius)
            .Field("MaxHealth", &VampiricAura::MaxHealth)
            .Dice("Amount", &VampiricAura::Amount);
    }

    void Register(Actor&) override { Subscribe(*this, {"BeginTurn"}); }

    bool FireEvent(ActorEvent& event) override {
        // Victims measures from the monster's cell, so Feed must not run without one.
        if (event.ID == "BeginTurn" && ParentObject().CurrentCell()) Feed();
        return true;
    }

private:
    ActorList Victims() const {
        const Actor& self = ParentObject();
        const Cell& here = *self.CurrentCell();
        // Offsets count from the monster's own cell, and its size extends the far side. With a
        // Radius of 1, size 1 covers -1 to 1, a square of 3 by 3, and size 2 covers -1 to 2, a
        // square of 4 by 4.
        const auto inReach = [&](int offset) { return offset >= -Radius && offset < self.Size() + Radius; };
        CellList cells = here.ParentMap->AllCells();
        std::erase_if(cells,
                      [&](const Cell* cell) { return !inReach(cell->x - here.x) || !inReach(cell->y - here.y); });
        return FightersIn(cells, &self);
    }

    void Feed() const {
        Actor& self = ParentObject();
        // The victims are gathered before anyone is hurt, so what the damage causes does not
        // change who is fed on this turn.
        const ActorList victims = Victims();
        if (victims.empty()) return;
        for (Actor* victim : victims) {
            // Rolled afresh for each victim, and the monster is offered the number rolled,
            // whatever the victim really lost. With an Amount of 1, three victims offer 1 each
            // until the ceiling is reached.
            const int drained = Rules::Roll(Amount);
            Hurt(*victim, drained);
            MendBelow(self, MaxHealth, [drained] { return drained; });
        }
        self.PlaySound("slurp");
        engine::Tween::ColorFrom(BodyOf(self), {1, 0.5f, 0.5f, 1}, 0.5f);
        engine::Tween::PunchRotation(BodyOf(self), {0, 0, 15}, 0.2f);
    }
};
REGISTER_PART(VampiricAura);

}  // namespace QuillonAdventures
