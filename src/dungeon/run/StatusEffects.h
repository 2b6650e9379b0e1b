#pragma once

#include "core/Effect.h"
#include "core/IPart.h"

// The status effects of the dungeon's rules. Each class only sets up and undoes its look and its own numbers;
// what an effect means is mostly decided by the code that asks for it.
namespace QuillonAdventures {

// Half transparent and overlooked by monsters, until the hero does anything but move or wait.
class Hidden : public Effect {
public:
    explicit Hidden(int duration);
    bool Apply(Actor& carrier) override;
    void Remove(Actor& carrier) override;
};

// Wrapped in web until the carrier's next move.
class Cocooned : public Effect {
public:
    explicit Cocooned(int duration);
};

// The tint of one who casts a charm.
class Enthralling : public Effect {
public:
    explicit Enthralling(int duration);
    bool Apply(Actor& carrier) override;
    void Remove(Actor& carrier) override;
};

// A charmed monster.
class Enthralled : public Enthralling {
public:
    using Enthralling::Enthralling;
    bool Apply(Actor& carrier) override;
    void Remove(Actor& carrier) override;
};

// Harder blows.
class Feeding : public Effect {
public:
    static constexpr int Bonus = 2;

    explicit Feeding(int duration);
    bool Apply(Actor& carrier) override;
    void Remove(Actor& carrier) override;
};

// Harder blows and a red pulse.
class Beserk : public Feeding {
public:
    explicit Beserk(int duration);
    bool Apply(Actor& carrier) override;
    void Remove(Actor& carrier) override;
};

// Draws the pulse of Beserk.
class BeserkEffect : public IPart {
public:
    void Update() override;
    void Unregister(Actor& owner) override;
};

// In a block of ice: the carrier loses all turns of the duration but the last.
class Frozen : public Effect {
public:
    explicit Frozen(int duration);
    bool Apply(Actor& carrier) override;
    void Tick() override;
    void Remove(Actor& carrier) override;
};

// A step does not end the hero's turn.
class Hasted : public Effect {
public:
    explicit Hasted(int duration);
};

// Hurts as each of the carrier's turns begins, from the second on.
class Poisoned : public Effect {
public:
    int Damage;
    bool bReady = false;

    explicit Poisoned(int duration, int damage = 2);
    void Tick() override;
};

// Hurts once, as the carrier's turn ends.
class EOTPoisoned : public Effect {
public:
    int Damage;

    explicit EOTPoisoned(int duration, int damage = 2);
    void Register(Actor& carrier) override;
    void Unregister(Actor& carrier) override;
    bool FireEvent(ActorEvent& event) override;
};

// What the two shields share: the wall that stands over the carrier.
class ShieldWallEffect : public Effect {
public:
    float DamageReturn;

    bool Apply(Actor& carrier) override;
    void Remove(Actor& carrier) override;

protected:
    ShieldWallEffect(int duration, float damageReturn);
};

// Stops a number of hits.
class TemporaryShielded : public ShieldWallEffect {
public:
    int Hits;

    TemporaryShielded(int duration, int hits, float damageReturn);
    void Register(Actor& carrier) override;
    void Unregister(Actor& carrier) override;
    bool FireEvent(ActorEvent& event) override;
};

// Stops all damage, and returns a share of each melee hit to the attacker.
class Shielded : public ShieldWallEffect {
public:
    Shielded(int duration, float damageReturn);
    bool FireEvent(ActorEvent& event) override;
};

}  // namespace QuillonAdventures
