#pragma once

#include <string>

#include "core/IPart.h"
#include "core/Prelude.h"

namespace QuillonAdventures {

// A pile that scatters when the hero walks in. It may hide gold or, once the first dungeon is won, an ambush.
class Leaves : public IPart {
public:
    std::string CreatureEasy = "MushroomGuy";
    std::string CreatureHard = "MushroomGuy_Hard";
    std::string CreatureSavage = "MushroomGuy_SAVAGE";
    std::string Number = "1d2+1";
    int LootChance = 25;
    int SpawnChance = 50;  // when there is no loot
    bool Visible = true;   // an unseen pile has no leaves, only contents
    bool Fired = false;

    static void Describe(PartType<Leaves>& type);
    void Register(Actor& owner) override;
    bool FireEvent(ActorEvent& event) override;

    // An earthy tint that suits the current dungeon.
    static Color GetRandomLeafColor();

private:
    void PileUp() const;
    void Uncover();
    void BlowAway() const;
};

}  // namespace QuillonAdventures
