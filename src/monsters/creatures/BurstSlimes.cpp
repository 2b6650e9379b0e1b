/*
 * Gives slimes and their bombs their explosions. A BurstSlime that dies puts down a bomb actor and
 * destroys itself; a BurstBomb counts down on the hero's turns, then explodes. Fire and frost
 * travel as rays through BlastRays, while poison fills the cells next to the source. A ray that
 * meets a slime of its own element calls Burst on it, which explodes at once and can set off more
 * slimes before the first blast is finished.
 */
#include <algorithm>
#include <span>
#include <utility>

#include "dungeon/run/StatusEffects.h"
#include "monsters/PartTools.h"

namespace QuillonAdventures {

using namespace Monsters;

namespace {

constexpr int BombReach = 6;
constexpr int BombFreezeTurns = 2;

// The span only views the lists held by Rules and copies nothing.
std::span<const std::string> BlastDirections(bool withDiagonals) {
    if (withDiagonals) return Rules::Directions;
    return Rules::OrdinalDirections;
}

}  // namespace

// A creature that leaves a bomb instead of dying. It ends the death sequence, so a blueprint lists it last.
class BurstSlime : public IPart {
public:
    std::string Damage = "4-6";
    bool isBurst = false;
    int Counter = 1;  // read by nothing

    static void Describe(PartType<BurstSlime>& type) {
        type.Dice("Damage", &BurstSlime::Damage)
            .Field("isBurst", &BurstSlime::isBurst)
            .Field("Counter", &BurstSlime::Counter);
    }

    // Its actions are left to the brain.
    void Register(Actor&) override { Subscribe(*this, {"BeforeDeath", "BeforeAITakeAction"}); }

    bool FireEvent(ActorEvent& event) override {
        Cell* cell = ParentObject().CurrentCell();
        // A slime that is on no cell has nowhere to leave a bomb and dies in the ordinary way.
        if (event.ID != "BeforeDeath" || !cell) return true;
        cell->AddActor(Bomb());
        ParentObject().Destroy();
        return false;
    }

    // Goes off on the spot and leaves no bomb.
    void Burst() {
        // The flag is set before Explode runs. Two slimes in line reach each other with their
        // rays, and without it A would set off B, B would set off A, and so on without end.
        if (std::exchange(isBurst, true)) return;
        Explode();
        ParentObject().Destroy();
    }

private:
    virtual std::string Bomb() const = 0;
    virtual void Explode() const = 0;
};

// Goes off as the hero's second turn begins, which leaves one step to get clear.
class BurstBomb : public IPart {
public:
    // From 2 the first player turn leaves 1 and the second leaves 0, which is below 1 and sets the
    // bomb off. A Tick of 1 would go off on the first.
    int Tick = 2;

    static void Describe(PartType<BurstBomb>& type) { type.Field("Tick", &BurstBomb::Tick); }

    void Register(Actor&) override { Subscribe(*this, {"BeforeBeginPlayerTurn"}); }
    void Unregister(Actor& owner) override { owner.UnregisterPartEvent(*this, "BeforeBeginPlayerTurn"); }

    bool FireEvent(ActorEvent& event) override {
        // The name is tested first, so other events that a subclass passes on do not shorten the
        // countdown.
        if (event.ID == "BeforeBeginPlayerTurn" && --Tick < 1) Burst();
        return true;
    }

    void Burst() const {
        // The blast starts from the bomb's own cell, so it has to come before Destroy.
        Explode();
        ParentObject().Destroy();
    }

private:
    virtual void Explode() const = 0;
};

namespace {

// Rays of fire or frost. They set off the creatures that have the part `kin`, and hand all others to `hit`.
template <class Hit>
void BlastRays(Actor& source, bool frost, bool withDiagonals, int reach, Hit hit) {
    const std::string_view kin = frost ? "IceBurst" : "FlameBurst";
    Cell& origin = *source.CurrentCell();
    source.PlaySound("Blast1");
    origin.Flames(0, frost);
    for (const std::string& direction : BlastDirections(withDiagonals)) {
        // Creatures do not stop a ray: the loop goes on behind each one up to the end of the line.
        for (Cell* cell : LineFrom(origin, direction, reach, IsSeeThroughCell)) {
            if (Actor* victim = cell->CombatObject(); victim && victim != &source) {
                // A victim without the part gives a null cast and goes to `hit`. Fire thus sets
                // off a slime with FlameBurst but merely hits one with IceBurst.
                if (auto* slime = dynamic_cast<BurstSlime*>(victim->GetPart(kin))) {
                    slime->Burst();
                } else {
                    hit(*victim);
                }
            }
            cell->Flames(0, frost);
        }
    }
}

// Fire hurts each victim once, after all the rays have gone out.
void FireBlast(Actor& source, bool withDiagonals, int reach, std::string_view damage) {
    // Each blast has its own list. A slime set off on the way runs its whole FireBlast, damage
    // included, before this one hurts anybody, and a victim standing in both blasts is hurt by
    // both.
    ActorList victims;
    BlastRays(source, false, withDiagonals, reach, [&](Actor& victim) {
        // The same victim can turn up in more than one cell, and is listed just once.
        if (std::ranges::count(victims, &victim) == 0) victims.push_back(&victim);
    });
    for (Actor* victim : victims) Hurt(*victim, Rules::Roll(damage));
}

// Sets off no other slimes: those with PoisonBurst are passed over, as is whatever carries the
// NoPoison tag. Their cells still bubble.
void PoisonBlast(Actor& source, std::string_view damage) {
    Cell& origin = *source.CurrentCell();
    source.PlaySound("Bubble");
    origin.Bubbles();
    for (Cell* cell : origin.GetAllAdjacentCellsIncludingThis()) {
        Actor* victim = cell->CombatObject();
        if (victim && victim != &source && !victim->HasPart("PoisonBurst") && !victim->HasTag("NoPoison")) {
            Hurt(*victim, Rules::Roll(damage));
        }
        cell->Bubbles();
    }
}

}  // namespace

// Its own blast keeps to the straight directions and takes its reach from Length. The bomb that it
// leaves is a separate actor with its own damage and reach.
class FlameBurst : public BurstSlime {
public:
    int Length = BombReach;
    std::string BombObject = "RedSlimeBomb";

    static void Describe(PartType<FlameBurst>& type) {
        type.Inherit<BurstSlime>().Field("Length", &FlameBurst::Length).Field("BombObject", &FlameBurst::BombObject);
    }

private:
    std::string Bomb() const override { return BombObject; }
    void Explode() const override { FireBlast(ParentObject(), false, Length, Damage); }
};
REGISTER_PART(FlameBurst);

class FlameBurstBomb : public BurstBomb {
public:
    std::string Damage = "4-6";

    static void Describe(PartType<FlameBurstBomb>& type) {
        type.Inherit<BurstBomb>().Dice("Damage", &FlameBurstBomb::Damage);
    }

private:
    // On a savage run the rays take the diagonals too.
    void Explode() const override { FireBlast(ParentObject(), IsSavageRun(), BombReach, Damage); }
};
REGISTER_PART(FlameBurstBomb);

class IceBurst : public BurstSlime {
public:
    int Length = BombReach;
    int Blast = 4;  // rays: 4 or 8
    std::string BombActor = "IceSlimeBomb";

    static void Describe(PartType<IceBurst>& type) {
        type.Inherit<BurstSlime>()
            .Field("Length", &IceBurst::Length)
            .Field("Blast", &IceBurst::Blast)
            .Field("BombActor", &IceBurst::BombActor);
    }

private:
    std::string Bomb() const override { return BombActor; }

    void Explode() const override {
        // Any Blast other than 8 gives the straight rays alone. Frost hurts as each ray passes,
        // where fire waits for the last one.
        BlastRays(ParentObject(), true, Blast == 8, Length,
                  [this](Actor& victim) { Hurt(victim, Rules::Roll(Damage)); });
    }
};
REGISTER_PART(IceBurst);

// Unlike the slime's own blast, the bomb's freezes.
class IceBurstBomb : public BurstBomb {
public:
    int Blast = 4;
    std::string Damage = "4-6";

    static void Describe(PartType<IceBurstBomb>& type) {
        type.Inherit<BurstBomb>().Field("Blast", &IceBurstBomb::Blast).Dice("Damage", &IceBurstBomb::Damage);
    }

private:
    void Explode() const override {
        BlastRays(ParentObject(), true, Blast == 8, BombReach, [this](Actor& victim) {
            Hurt(victim, Rules::Roll(Damage));
            // A victim that is already frozen takes the damage but gets no fresh count of frozen
            // turns.
            if (!victim.Dead && !victim.HasEffect<Frozen>()) victim.ApplyEffect<Frozen>(BombFreezeTurns);
        });
    }
};
REGISTER_PART(IceBurstBomb);

class PoisonBurst : public BurstSlime {
    std::string Bomb() const override { return "PoisonBurstBomb"; }
    void Explode() const override { PoisonBlast(ParentObject(), Damage); }
};
REGISTER_PART(PoisonBurst);

// A poison spider's remains, which sink down and swell.
class PoisonBurstBomb : public BurstBomb {
public:
    // This replaces the base's Register, so the player turn has to be named again; without it the
    // countdown would not run.
    void Register(Actor&) override { Subscribe(*this, {"BeforeBeginPlayerTurn", "EnteredCell"}); }

    bool FireEvent(ActorEvent& event) override {
        if (Actor& self = ParentObject(); event.ID == "EnteredCell") {
            self.PlaySpriterAnimation("spider/collapse",
                                      [&self] { self.PlaySpriterAnimation("spider/waiting_to_explode"); });
        }
        // The base still sees each event, and counts down on the player's turn alone.
        return BurstBomb::FireEvent(event);
    }

private:
    void Explode() const override { PoisonBlast(ParentObject(), "4-6"); }
};
REGISTER_PART(PoisonBurstBomb);

}  // namespace QuillonAdventures
