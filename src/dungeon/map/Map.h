#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Vector2i.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/tiles/TileBone.h"
#include "engine/base/Slab.h"
#include "engine/scene/Routine.h"
#include "presentation/Skeleton.h"

namespace QuillonAdventures {

// A rectangle of cells, both corners included.
struct MapRoom {
    Vector2i LowerLeft;
    Vector2i UpperRight;
};

// What a survey of a map's open ground found for walkers of one size, by cell in the order that the map lists them,
// and on what ground. Placing a level's actors asks again and again, so the map keeps the last of each kind.
struct GroundSurvey {
    std::vector<char> Walkable;
    std::vector<int> RegionOf;  // 0 where the walker does not fit
    int Largest = -1, Area = 0;

    // What it was last found to hold for: while all of it stays the same, so does the ground.
    bool Made = false;
    const Cell* Closed = nullptr;              // reckoned without, as if something solid stood there
    std::uint64_t Ground = 0, Blueprints = 0;  // a blueprint read anew may make or unmake a "Solid" thing
    bool InUse = false;                        // by a reader, so that a later survey must not change it
};

// A dungeon level: a grid of cells with x growing east and y growing north, centred on the world's origin.
// Make one with Make<Map>(width, height). Whole-map searches go column by column.
class Map {
public:
    static constexpr float CellTileWidth = 63;
    static constexpr float CellTileHeight = 63;

    const int Width;
    const int Height;
    std::vector<MapRoom> Rooms;                    // of island levels only
    std::string FloorImage = "tile_ground_grass";  // "Atlas,sprite", or a sprite of the forest atlas
    std::string Builders;                          // the level's builder words, which also choose its colours

    Map(int width, int height);
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // Gives every cell its place, sprites and start-up object, a hundred cells a frame, and hides it until seen.
    engine::Routine Create();
    // Destroys the occupants and the wall skeletons, whose sprites go back to be painted again on the next level.
    void Destroy();

    // "[Tiles]" at the origin, the parent of every map sprite: made on first use in each scene.
    static engine::Object Tiles();
    // A reusable collidable sprite of the picture atlas,tile under the tiles root, standing on the middle of its
    // bottom edge at cell (x, y) moved by the offsets in units, at depth z + zOffset. x and y may be fractional.
    engine::Object PrepFloor(std::string_view atlas, std::string_view tile, float x, float y, float z,
                             float xOffset = 0, float yOffset = 0, float zOffset = 0) const;

    // Marks the walls that touch no open cell as solid, so that they are never drawn.
    void Simplify();

    Cell* GetCell(int x, int y) const { return Contains(x, y) ? cells_[x * Height + y] : nullptr; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    const std::vector<Cell*>& AllCells() const { return cells_; }

    // The cells of a square that reaches north-east from (x, y), as far as they lie on the map.
    std::vector<Cell*> GetBlock(int x, int y, int size) const;

    Actor* FindObject(std::string_view blueprint) const;
    Actor* FindRandomObject(std::string_view blueprint) const;
    Actor* FindObjectWithPart(std::string_view part) const;

    // Each cell's first actor of the blueprint, so a large actor is listed once for every cell it covers.
    std::vector<Actor*> GetActors(std::string_view blueprint) const;

    // Reveals every cell of the square around a point that a clear line reaches.
    void CalculateVisibility(int x, int y, int radius);
    bool CalculateLOS(int x0, int y0, int x1, int y1) const;
    bool GetVisibilityFromDirection(int x, int y, std::string_view direction) const;

    // Scatters a dice roll of jars over cells that hold nothing.
    void AddJars(std::string_view dice);

    // Changes whenever a cell's ground may have changed for a walker: a wall or a floor rewritten, something "Solid"
    // arriving or leaving, a cell emptied. What was worked out from the ground holds while it stays the same.
    std::uint64_t GroundEdition() const { return groundEdition_; }
    void GroundChanged() { ++groundEdition_; }
    // The last survey of open ground for walkers of that size, with a cell closed or not.
    GroundSurvey& LastSurvey(int size, bool closed) const { return surveys_[{size, closed}]; }

private:
    std::unique_ptr<Cell[]> storage_;  // the cells in one block, as cells_ lists them
    std::vector<Cell*> cells_;
    engine::Slab<Skeleton> wallSkeletons_;    // of the cells that are drawn
    engine::Slab<TileBone> tileBones_;        // of all wall skeletons, in the order painted
    std::vector<engine::Object> handedBack_;  // by destroyed tile bones, to be returned together
    std::uint64_t groundEdition_ = 0;
    mutable std::map<std::pair<int, bool>, GroundSurvey> surveys_;  // what was worked out, not what the map holds
};

}  // namespace QuillonAdventures
