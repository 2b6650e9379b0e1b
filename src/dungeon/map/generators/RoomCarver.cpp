/*
 * Grows a level as a tree of rooms and hallways on a byte grid. The constructor carves a first
 * room in the middle, then BuildRoom tries hallways from a room's sides and BuildHallway tries a
 * room at the far end, each calling the other until the tries run out. Carved rooms stay, while a
 * hallway that leads to no room is cleared again. Bounds are tested before the grid is touched,
 * because IsCarved does not check its index.
 */
#include "dungeon/map/generators/RoomCarver.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/Prelude.h"
#include "core/rules/Dice.h"
#include "core/rules/Directions.h"

namespace QuillonAdventures::MapMaker {
namespace {

constexpr int HallwayTriesPerPass = 10;
constexpr int RoomTriesPerHallway = 6;
constexpr int CutCornerChance = 50;
constexpr std::array<Vector2i, 4> RoomSides{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

int Draw(Range range) { return Rules::Random(range.Low, range.High); }

// A room reaches its whole size from its origin in the direction of growth, and half of it to either side.
Range Extent(int origin, int growth, int size) {
    // Both ends count, so growing from 10 by size 4 covers 10 to 14, five cells. Sideways, halves
    // round down: size 5 covers 8 to 12.
    if (growth < 0) return {origin - size, origin};
    if (growth > 0) return {origin, origin + size};
    return {origin - size / 2, origin + size / 2};
}

// Along one axis: just past the end of an extent when stepping out of it, else anywhere within it.
int Doorway(int low, int high, int step) {
    if (step < 0) return low - 1;
    return step > 0 ? high + 1 : Rules::Random(low, high);
}

}  // namespace

// Width and Height are declared before carved_, so the grid is sized from the raised values. The
// loop ends only when a room fits, so SmallestLevel must allow one: at 6 by 6 in the default
// style, size 2 growing west takes columns 1 to 3 and fits, while growing east reaches column 5
// and is refused.
RoomCarver::RoomCarver(int width, int height, const CarvingStyle& style)
    : Width(std::max(width, style.SmallestLevel)),
      Height(std::max(height, style.SmallestLevel)),
      style_(style),
      carved_(Width * Height) {
    if (Width != width || Height != height) {
        Log::Warning("No room fits in a level of {}x{}; making it {}x{}", width, height, Width, Height);
    }
    while (rooms_.empty()) BuildRoom({Width / 2, Height / 2}, Rules::DirectionOffset(Rules::GetRandomDirection()));
}

bool RoomCarver::BuildRoom(Vector2i origin, Vector2i growth) {
    const int size = Draw(style_.RoomSize);
    const Range columns = Extent(origin.x, growth.x, size);
    const Range rows = Extent(origin.y, growth.y, size);
    const MapRoom room{{columns.Low, rows.Low}, {columns.High, rows.High}};
    if (!Fits(room)) return false;

    Carve(room);
    // The limit is drawn anew before each pass: with 6 to 8, six passes are certain, a seventh
    // needs a draw of 7 or 8, an eighth a draw of 8.
    for (int pass = 0; pass < Draw(style_.HallwayPasses); ++pass) {
        BuildHallwayFrom(room, RoomSides[pass % RoomSides.size()]);
    }
    return true;
}

bool RoomCarver::Fits(const MapRoom& room) const {
    const auto [low, high] = room;
    if (std::min(low.x, low.y) < style_.LowMargin) return false;
    if (high.x >= Width - style_.HighMargin || high.y >= Height - style_.HighMargin) return false;

    const int gap = style_.Hallway == Hallways::None ? 1 : 0;  // islands may not touch
    for (int x = low.x - gap; x <= high.x + gap; ++x) {
        for (int y = low.y - gap; y <= high.y + gap; ++y) {
            if (IsCarved(x, y)) return false;
        }
    }
    return true;
}

void RoomCarver::Carve(const MapRoom& room) {
    const auto [low, high] = room;
    for (int x = low.x; x <= high.x; ++x) {
        for (int y = low.y; y <= high.y; ++y) {
            const bool corner = (x == low.x || x == high.x) && (y == low.y || y == high.y);
            carved_[x * Height + y] = !(corner && style_.Ragged && Rules::Chance(CutCornerChance));
        }
    }
    rooms_.push_back(room);
}

bool RoomCarver::BuildHallwayFrom(const MapRoom& room, Vector2i step) {
    const auto [low, high] = room;
    for (int attempt = 0; attempt < HallwayTriesPerPass; ++attempt) {
        if (BuildHallway({Doorway(low.x, high.x, step.x), Doorway(low.y, high.y, step.y)}, step)) return true;
    }
    return false;
}

bool RoomCarver::BuildHallway(Vector2i first, Vector2i step) {
    if (!MayHoldHallway(first)) return false;
    const int length = Draw(style_.HallwayLength);
    // Swapping the step's parts gives the cells to either side: a hallway going east looks north
    // and south of its first cell.
    const bool flanked = IsCarved(first.x + step.y, first.y + step.x) || IsCarved(first.x - step.y, first.y - step.x);
    if (flanked && !style_.Ragged) return false;

    // The end is the new room's origin, not part of the hallway: from column 5 going east by 3,
    // columns 5 to 7 are hallway and the room starts at 8.
    const Vector2i end{first.x + step.x * length, first.y + step.y * length};
    if (!MayHoldHallway(end)) return false;
    for (int i = 0; i < length; ++i) {
        if (IsCarved(first.x + step.x * i, first.y + step.y * i)) return false;
    }

    // Marked before the room is tried, so that whatever grows from that room finds these cells
    // taken.
    MarkHallway(first, step, length, true);
    for (int attempt = 0; attempt < RoomTriesPerHallway; ++attempt) {
        if (BuildRoom(end, step)) return true;
    }
    MarkHallway(first, step, length, false);
    return false;
}

bool RoomCarver::MayHoldHallway(Vector2i cell) const {
    return cell.x >= 1 && cell.y >= 1 && cell.x < Width - style_.HallwayHighMargin &&
           cell.y < Height - style_.HallwayHighMargin;
}

void RoomCarver::MarkHallway(Vector2i first, Vector2i step, int length, bool carved) {
    if (style_.Hallway == Hallways::None) return;
    for (int i = 0; i < length; ++i) {
        const int x = first.x + step.x * i;
        const int y = first.y + step.y * i;
        carved_[x * Height + y] = carved;
        // The second lane lies west of a vertical hallway and south of a level one. MayHoldHallway
        // keeps both coordinates at 1 or more, so this index stays in the grid.
        if (style_.Hallway == Hallways::Wide) carved_[(x - std::abs(step.y)) * Height + y - std::abs(step.x)] = carved;
    }
}

}  // namespace QuillonAdventures::MapMaker
