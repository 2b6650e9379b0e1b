#pragma once

#include "dungeon/map/generators/RoomCarver.h"

namespace QuillonAdventures::MapMaker {

// Strews a bog's rooms with lone trees and with pools of one, four and nine cells.
void ScatterBogPools(Map& map, const RoomCarver& carver);

}  // namespace QuillonAdventures::MapMaker
