#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "dungeon/map/Cell.h"

namespace QuillonAdventures {

// The shapes that abilities, equipment and scrolls cover, and who stands in them.

using CellList = std::vector<Cell*>;
using ActorList = std::vector<Actor*>;
using CellTest = std::function<bool(const Cell&)>;

// Longer than any level is wide.
constexpr int WholeMap = 255;

// The cells ahead of `from`, nearest first. The line ends at the map's edge, and before the first cell that fails.
CellList LineFrom(const Cell& from, std::string_view direction, int length, const CellTest& passes = {});

// Four such lines: north, south, east and west.
CellList CrossFrom(const Cell& from, int length, const CellTest& passes = {});

// A line with a row across each of its cells, reaching `reaches[i]` cells to either side. Walls do not stop it.
CellList BandFrom(const Cell& from, std::string_view direction, std::span<const int> reaches);

// `from`, then a random walk of straight steps that never crosses itself. It ends early in a dead end.
CellList WanderFrom(Cell& from, int steps, const CellTest& passes);

// The first cell that passes, searching ever larger squares around the centre by columns; null when there is none.
Cell* NearestCell(const Cell& center, int farthest, const CellTest& passes);

// When the effect on the cell at `index` of a long blast starts, so that it rolls outwards.
float RippleDelay(std::size_t index);

// The combat objects of the cells other than the hero, each once, in the order met.
ActorList OthersIn(const CellList& cells);
// Adds the cell's combat object to such a list.
void CollectOther(const Cell& cell, ActorList& others);

// Whether the actor could stand with its lower left corner here: on walkable ground that nobody else takes up.
bool FitsAt(const Actor& actor, const Cell& corner);

bool IsWalkableCell(const Cell& cell);
bool IsFreeCell(const Cell& cell);  // walkable and without a combat object
bool IsSeeThroughCell(const Cell& cell);
bool IsUnwalledCell(const Cell& cell);

}  // namespace QuillonAdventures
