#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Prelude.h"

namespace QuillonAdventures {

class Actor;
class Map;
class Skeleton;

// Every wall blocks movement, and all but Sky block sight.
namespace WallTypes {
enum : int {
    Open = 0,
    Wood = 1,
    Tree = 2,
    Cave = 3,
    Ice = 4,
    Sky = 5,
    SwampCave = 6,
    SwampTree = 7,
    DarkIce = 8,
    DarkIceCave = 10,
    IceCave = 11,
    BogTree = 13,
    GloomyTree = 40,
    Solid = 255,  // deep inside a wall: never drawn
};
}

// A floor above 0 cannot be stood on. A large pool is drawn from one anchor cell; the rest of it is Void.
namespace FloorTypes {
enum : int { Water = -1, Floor = 0, Pool1 = 1, Pool2 = 2, Pool3 = 3, Void = 120 };
}

// One square of a level, with whatever stands on it. Every list it hands out is a copy, holding only cells inside the
// map, so callers may move and destroy actors as they go through one.
class Cell {
public:
    static inline const std::array<std::string, 8> DirectionList{"NW", "N", "NE", "E", "SE", "S", "SW", "W"};
    static inline const std::array<std::string, 4> DirectionListOrdinalOnly{"N", "E", "S", "W"};
    static inline bool bMutePlayerFootstep = false;
    static constexpr int FarAway = 999999;  // the distance to a cell that is missing or on another map

    // A wall or a floor. Every change to one is counted in its map's ground edition.
    class Ground {
    public:
        Ground(Cell& cell, int value) : cell_(&cell), value_(value) {}
        Ground(const Ground&) = delete;
        Ground& operator=(const Ground& other) { return *this = other.value_; }
        Ground& operator=(int value) {
            if (std::exchange(value_, value) != value) cell_->GroundChanged();
            return *this;
        }
        operator int() const { return value_; }

    private:
        Cell* cell_;
        int value_;
    };

    int x = 0;
    int y = 0;
    Ground Wall{*this, WallTypes::Open};
    Ground Floor{*this, FloorTypes::Floor};
    Map* ParentMap = nullptr;
    Vector3 Center{};                  // where actors and effects are placed
    std::vector<Actor*> Actors;        // in order of arrival; a large actor is listed in every cell it covers
    Skeleton* WallSkeleton = nullptr;  // the cell's own sprites, in the order painted; none for a solid cell
    std::string StartupObject;         // a blueprint placed here when the level is created
    std::string FootstepSound = "Footstep Grass";
    bool bInvalidateMinimap = true;

    Cell() = default;
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;
    virtual ~Cell() = default;

    Vector3 ParticlePosition() const { return {Center.x, Center.y, ParticleDepth}; }

    // Destroys the occupants and the sprites.
    void Destroy();

    // Walks the actor here and announces it to the occupants. A dead actor is left where it is.
    virtual Actor* AddActor(Actor& actor);
    Actor* AddActor(std::string_view blueprint);  // null when no actor can be made

    // Takes the actor off the lists; its CurrentCell stays.
    virtual void RemoveActor(Actor& actor);

    // Sight. A cell once seen stays visible.
    bool Visible() const { return Visible_; }
    bool IsVisible() const { return Visible_; }
    void SetVisible(bool visible);
    void CalculateVisibilityFromHere();
    void RevealFootprint(const Actor& occupant);  // a large actor that shows is seen whole

    // Whether the occupants are near enough to the hero to be worth animating.
    virtual bool AnimateContents() const;

    // Directions: null off the map, and this cell for text that names none.
    Cell* GetCellFromDirection(std::string_view direction) const;
    Cell* GetCellFromDirection(std::string_view direction, int steps) const;       // stops at the edge
    Cell* GetSolidCellFromDirection(std::string_view direction, int steps) const;  // and on the first wall
    std::string GetDirectionFromCell(const Cell* target) const;                    // towards the target

    // Distances in king moves; very large for what is missing or on another map.
    int DistanceTo(const Cell* other) const;
    int DistanceTo(const Cell& other) const { return DistanceTo(&other); }
    int DistanceTo(const Actor* actor) const;
    int DistanceTo(const Actor& actor) const { return DistanceTo(&actor); }
    int SumDistanceTo(const Cell* other) const;

    // Neighbours.
    std::vector<Cell*> GetAdjacentCells(int radius, bool includeThis) const;  // a square by columns, this cell last
    std::vector<Cell*> GetAllAdjacentCells() const { return GetAdjacentCells(1, false); }
    std::vector<Cell*> GetAllAdjacentCellsIncludingThis() const { return GetAdjacentCells(1, true); }
    std::vector<Cell*> GetAdjacentCells() const;                              // W, E, S, N
    std::vector<Cell*> GetOrdinalAdjacentCells(bool shuffled = false) const;  // N, E, S, W
    std::vector<Cell*> GetFullAdjacentCells() const;                          // clockwise from NW
    std::vector<Cell*> GetEmptyAdjacentCells() const;                         // likewise
    std::vector<Cell*> QuickGetAdjacentCells() const;                         // this cell, then likewise

    // Random picks from the square around this cell, or null. For the last three, radius 0 means this cell itself.
    Cell* GetRandomAdjacentEmptyCell(int radius) const;  // walkable, without a combat object
    Cell* GetEmptyCellWithin(int radius) const;
    Cell* GetReallyEmptyCellWithin(int radius) const;
    Cell* GetCellWithin(int radius) const;  // open or sky, whatever stands there

    // What is here.
    bool IsGround() const { return Wall == WallTypes::Open && Floor <= FloorTypes::Floor; }
    bool IsWalkable() const;  // ground with nothing "Solid" on it
    bool IsEmpty() const { return IsGround() && !CombatObject(); }
    bool IsUnoccupied() const { return IsEmpty(); }
    bool IsReallyEmpty() const { return IsGround() && Actors.empty(); }
    bool IsOccluding() const { return Wall > WallTypes::Open && Wall != WallTypes::Sky; }
    bool IsGraveyard() const { return false; }  // the dead are destroyed, not kept in a cell

    // The first occupant that is the player or has a Combat part.
    Actor* CombatObject() const;
    bool HasStairs() const { return HasActorWithPart("Stairs"); }
    bool HasHostile() const;
    bool HasChest() const;  // not yet opened
    bool HasActor(std::string_view blueprint) const { return GetActorWithBlueprint(blueprint) != nullptr; }
    bool HasActorWithPart(std::string_view part) const { return FirstActorWithPart(part) != nullptr; }
    bool HasActorWithTag(std::string_view tag) const;
    Actor* GetActorWithBlueprint(std::string_view blueprint) const;
    Actor* FirstActorWithPart(std::string_view part) const;
    std::vector<Actor*> GetActorWithPart(std::string_view part) const;
    std::vector<Actor*> GetObjectsWithPart(std::string_view part) const { return GetActorWithPart(part); }
    // Both are part names joined by commas. An occupant is listed once for each wanted part that it has.
    std::vector<Actor*> GetActorWithPartWithoutPart(std::string_view wanted, std::string_view unwanted) const;
    std::vector<Actor*> GetActorWithTag(std::string_view tag) const;
    std::vector<Actor*> GetActorWithProperty(std::string_view property) const;
    std::vector<Actor*> GetActorWithRegisteredEvent(std::string_view id) const;

    // The combat objects next to this cell, each listed once.
    std::vector<Actor*> GetAdjacentActors() const;
    std::vector<Actor*> GetAdjacentEnemies() const;
    std::vector<Actor*> GetAdjacentNonBossEnemies() const;
    std::vector<Actor*> GetOrdinalAdjacentEnemies() const;  // in random order
    Actor* GetRandomAdjacentEnemy(int maxSize) const;
    Actor* GetRandomAdjacentNonBossEnemy(int maxSize) const;
    Actor* GetRandomOrdinalAdjacentEnemy() const;

    // Sends one event to every occupant, whatever each answers.
    void FireEvent(std::string_view id);

    // Effects played here.
    void Flames(float delay = 0, bool frost = false);
    void Bubbles(float delay = 0);
    void PlayOneoffAnimation(std::string_view animation, float delay = 0, Vector3 offset = {},
                             Action afterAnimation = {}, bool flip = false) const;
    void Bloodsplatter(Color color, int amount, float life, float velocity, std::string_view style) const;
    void CenterCamera() const;

private:
    static constexpr float ParticleDepth = 5;

    // Asking about a cell does not change it, but the asker may go on to change the cells in the answer.
    Cell* Self() const { return const_cast<Cell*>(this); }

    // Tells the map, if the cell is on one.
    void GroundChanged();

    bool Visible_ = true;
};

}  // namespace QuillonAdventures
