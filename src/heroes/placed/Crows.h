#pragma once

#include "core/IPart.h"

namespace QuillonAdventures {

// Stands for a few of the hero's turns, counted into one of the tallies that every monster's brain reads.
class Crow : public IPart {
public:
    int Tick = 3;  // Hero turns left.

    static void Describe(PartType<Crow>& type) { type.Field("Tick", &Crow::Tick); }
    void Register(Actor& owner) override;
    bool FireEvent(ActorEvent& event) override;

protected:
    virtual int& Tally() const = 0;
    virtual void ShowTurnsLeft() {}
    virtual bool IsIntact() const { return true; }
};

// While one stands, ordinary monsters flee. It falls early if it loses the label that counts its turns.
class Scarecrow : public Crow {
protected:
    int& Tally() const override;
    void ShowTurnsLeft() override;
    bool IsIntact() const override;
};

// While one stands, monsters fight each other.
class Ragecrow : public Crow {
protected:
    int& Tally() const override;
};

}  // namespace QuillonAdventures
