#pragma once

#include <string>

#include "core/IPart.h"

namespace QuillonAdventures {

// A bomb or trap on the floor. A monster's foot or any flame sets it off, and it hurts everyone but the hero.
class PumpkinBomb : public IPart {
public:
    std::string Style = "Pumpkin";  // or "FireTrap", or "FrostTrap"
    bool WasBurst = false;
    int Uses = 1;  // Only a fire trap counts them down.

    static void Describe(PartType<PumpkinBomb>& type);
    void Register(Actor& owner) override;
    bool FireEvent(ActorEvent& event) override;

    // Puts a new pumpkin bomb on the cell. It bursts at once under a monster.
    static void Plant(Cell& cell);

    void Burst();
    void UpdateTicker();

private:
    void BurstPumpkin(Cell& center);
    void BurstFireTrap(Cell& center);
    void BurstFrostTrap(Cell& center);
};

}  // namespace QuillonAdventures
