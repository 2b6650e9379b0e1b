#pragma once

#include <string>

#include "core/IPart.h"
#include "core/PartRegistry.h"

namespace QuillonAdventures {

// Makes an actor take up room on the town's grid. It shows the overlays of its level, brings its villagers, and offers
// the entries of its two menus: "GetRadialActions" in the town and "GetDecorateRadialActions" while decorating.
class Building : public IPart {
public:
    void Register(Actor& owner) override;
    bool FireEvent(ActorEvent& event) override;

    // Brings every standing building of this kind in line with the kind's level.
    void UpdateOverlays(bool bFadeIn);
};

// An empty plot, which a reward turns into its building.
class PlotSlot : public IPart {
public:
    std::string Building;
    std::string Dungeon;  // to be won before the plot opens; empty for none

    static void Describe(PartType<PlotSlot>& type) {
        type.Field("Building", &PlotSlot::Building).Field("Dungeon", &PlotSlot::Dungeon);
    }

    bool bEnabled() const;
};

// Names the catalogue entry and the hero class that a building's detail screens show.
class ClassBuilding : public IPart {
public:
    std::string Building = "Farm";
    std::string Class = "Farmer";

    static void Describe(PartType<ClassBuilding>& type) {
        type.Field("Building", &ClassBuilding::Building).Field("Class", &ClassBuilding::Class);
    }
};

// Marks the trader's wagon.
class TraderBuilding : public IPart {};

}  // namespace QuillonAdventures
