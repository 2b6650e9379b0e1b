#pragma once

#include <cstdint>
#include <vector>

#include "dungeon/map/Map.h"

namespace QuillonAdventures::MapMaker {

// Both ends are included.
struct Range {
    int Low;
    int High;
};

enum class Hallways { Narrow, Wide, None };

// What sets one kind of random level apart from the others.
struct CarvingStyle {
    Range RoomSize{2, 6};
    Range HallwayPasses{6, 8};  // each pass tries to lead one hallway from one side of a room
    Range HallwayLength{1, 3};
    Hallways Hallway = Hallways::Narrow;  // with None, the rooms are islands a hallway's length apart
    int LowMargin = 1;                    // cells left uncarved along the south and west edges
    int HighMargin = 1;                   // and along the north and east
    int HallwayHighMargin = 1;            // likewise for the two ends of a hallway
    bool Ragged = false;                  // rooms lose corners, and hallways may run beside carved ground
    int SmallestLevel = 6;                // in which the first room can fit
};

// Carves a room in the middle of a grid, then hallways from its sides and rooms at their ends, depth first, until
// nothing more fits.
class RoomCarver {
public:
    const int Width;
    const int Height;

    // A size below the style's smallest is raised to it, with a warning.
    RoomCarver(int width, int height, const CarvingStyle& style);

    bool IsCarved(int x, int y) const { return carved_[x * Height + y] != 0; }
    const std::vector<MapRoom>& Rooms() const { return rooms_; }

private:
    bool BuildRoom(Vector2i origin, Vector2i growth);
    bool Fits(const MapRoom& room) const;
    void Carve(const MapRoom& room);
    bool BuildHallwayFrom(const MapRoom& room, Vector2i step);
    bool BuildHallway(Vector2i first, Vector2i step);
    bool MayHoldHallway(Vector2i cell) const;
    void MarkHallway(Vector2i first, Vector2i step, int length, bool carved);

    CarvingStyle style_;
    std::vector<std::uint8_t> carved_;  // a byte for each cell, column by column, which reads faster than bits
    std::vector<MapRoom> rooms_;
};

}  // namespace QuillonAdventures::MapMaker
