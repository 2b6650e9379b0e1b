/*
 * Runs a charge that ends in a delayed hit on the hero. Each turn in view raises the counter and
 * shows a charge picture; once it reaches Delay the bolts fly, the counter restarts, and a timer
 * later calls the virtual Strike(). The subclasses supply the flight time and the charge picture,
 * and may add to the strike.
 */
#include <array>

#include "dungeon/run/StatusEffects.h"
#include "monsters/PartTools.h"
#include "presentation/ParticleManager.h"

namespace QuillonAdventures {

using namespace Monsters;

// Charges up while in view, then strikes the hero at any distance and through any wall.
class Tower : public IPart {
public:
    int Delay = 4;    // it fires on every Delay-th turn
    int Counter = 0;  // turns charged

    static void Describe(PartType<Tower>& type) {
        type.Field("Delay", &Tower::Delay).Field("Counter", &Tower::Counter);
    }

    void Register(Actor&) override { Subscribe(*this, {"BeginTurn"}); }

    bool FireEvent(ActorEvent& event) override {
        Actor& tower = ParentObject();
        // Out of view the charge is kept: the counter neither rises nor goes back to zero.
        if (event.ID != "BeginTurn" || !tower.Visible() || !tower.CurrentCell()) return true;
        // With Delay 4, turns 1 to 3 charge and the fourth fires.
        if (++Counter < Delay) {
            tower.PlaySpriterAnimation(fmt::format("hills tower/tower_charge{}", ChargeStage()));
        } else {
            Fire();
        }
        return true;
    }

protected:
    static constexpr int FullCharge = 5;

    explicit Tower(float flightSeconds) : FlightSeconds_(flightSeconds) {}

    virtual void Strike() const { Hurt(Hero(), Damage); }

private:
    struct Bolt {
        float Scale;
        float HeadStart;
        float Seconds;
    };

    static constexpr int Damage = 2;
    static constexpr std::array<Bolt, 4> Volley{
        {{0.5f, 0.1f, 0.25f}, {0.4f, 0.075f, 0.25f}, {0.3f, 0.025f, 0.25f}, {0.2f, 0, 0.2f}}};

    // From 1; FullCharge is the last before the strike with the usual Delay.
    virtual int ChargeStage() const = 0;

    void Fire() {
        Actor& tower = ParentObject();
        Counter = 0;
        Hero().PlaySound("Zap1");
        tower.PlaySpriterTagAnimation("Animation_Idle");
        for (const Bolt& bolt : Volley) {
            ParticleManager::AddFreeSpliner("dararazoz_animation,purple_fireball_top", bolt.Scale, BodyOf(tower),
                                            BodyOf(Hero()), bolt.HeadStart, bolt.Seconds, {}, Colors::Magenta);
        }
        tower.CurrentCell()->PlayOneoffAnimation("spells/purple_fireball_explosion", 0, {0, 0, -15});
        // Nothing checks whether the bolts arrive: the damage falls when the timer ends, wherever
        // the hero has gone by then.
        tower.After(FlightSeconds_, [this] { Strike(); });
    }

    float FlightSeconds_;
};

class MissileShooter : public Tower {
public:
    MissileShooter() : Tower(0.25f) {}

private:
    // With the usual Delay of 4, counters 1, 2 and 3 give stages 3, 4 and 5.
    int ChargeStage() const override { return Counter + 2; }
};
REGISTER_PART(MissileShooter);

class FrostballShooter : public Tower {
public:
    FrostballShooter() : Tower(0.45f) {}

private:
    static constexpr int FreezeTurns = 3;

    int ChargeStage() const override {
        // The last turn before the shot shows stage 5 whatever the Delay. With Delay 8, counters 1
        // to 6 give 1, 1, 1, 2, 2, 3; the lower bound lifts the 0 that 1 * 4 / 8 yields.
        return Counter == Delay - 1 ? FullCharge : std::clamp(Counter * 4 / Delay, 1, 4);
    }

    void Strike() const override {
        Tower::Strike();
        Hero().ApplyEffect<Frozen>(FreezeTurns);
    }
};
REGISTER_PART(FrostballShooter);

}  // namespace QuillonAdventures
