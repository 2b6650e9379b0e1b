#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/Vector2i.h"
#include "dungeon/map/Cell.h"

namespace QuillonAdventures {

class TownCell;
class TownMap;

// A rectangle of the isometric grid, taken apart. Cells off the map are left out, or null.
struct IsoCellBlock {
    std::vector<TownCell*> Block;
    std::vector<TownCell*> Inside;                          // without the border
    std::vector<TownCell*> NEEdge, NWEdge, SWEdge, SEEdge;  // without the corners
    TownCell* NCorner = nullptr;
    TownCell* SCorner = nullptr;
    TownCell* ECorner = nullptr;
    TownCell* WCorner = nullptr;
};

// One diamond of the town. A building stands in the cell at the southern corner of its footprint; adding and removing
// it here keeps the footprint, the shadow, the town's tables and the save in step.
class TownCell final : public Cell {
public:
    TownMap* ParentMap = nullptr;
    Actor* Building = nullptr;  // whose footprint covers this cell

    // The town cell that an actor stands in, or null.
    static TownCell* Of(const Actor& actor);

    std::string ToString() const;
    bool AnimateContents() const override { return true; }

    static Vector2i GetCellNE(int x, int y) { return {IsOddRow(y) ? x + 1 : x, y + 1}; }
    static Vector2i GetCellNW(int x, int y) { return {IsOddRow(y) ? x : x - 1, y + 1}; }
    static Vector2i GetCellSE(int x, int y) { return {IsOddRow(y) ? x + 1 : x, y - 1}; }
    static Vector2i GetCellSW(int x, int y) { return {IsOddRow(y) ? x : x - 1, y - 1}; }

    // Null off the map, and this cell for text that names no direction.
    TownCell* GetIsoCellFromDirection(std::string_view direction, int steps = 1) const;
    // One of the four diagonal neighbours; null when that one is off the map.
    TownCell* GetRandomAdjacentCell() const;
    // From this southern corner, cellsX rows towards the north-west, each of cellsY cells towards the north-east.
    std::vector<TownCell*> GetIsoBlock(int cellsX, int cellsY) const;
    IsoCellBlock GetIsoCellBlock(int cellsX, int cellsY) const;
    bool IsBlocked() const;  // by a building or the river
    // Whether a building may cover this cell.
    bool Kosher() const;

    // Where an actor's picture stands in this cell: the centre plus the offsets of its blueprint.
    Vector3 PositionFor(const Actor& actor) const;

    // Throws, and changes nothing, for a building on the map's southern rim or with an id that is taken.
    Actor* AddActor(Actor& actor) override;
    void RemoveActor(Actor& actor) override;
    void RemoveActor(std::string_view blueprint);
    // Position and shadow alone, for a building that is lifted and put down again.
    void AddActorImages(Actor& actor);
    void RemoveActorImages(Actor& actor);

private:
    static bool IsOddRow(int y) { return y % 2 == 1; }

    Vector2i Toward(std::string_view direction) const;
    std::vector<TownCell*> Walk(std::string_view direction, int steps) const;
    std::vector<TownCell*> CellsUnder(const Actor& actor) const;
    IsoCellBlock ShadowBlock(const Actor& building) const;
    void CheckBuilding(const Actor& building) const;
    void EnterBuilding(Actor& building);
    void StrikeBuilding(Actor& building);
};

}  // namespace QuillonAdventures
