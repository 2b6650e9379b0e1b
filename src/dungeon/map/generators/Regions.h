#pragma once

namespace QuillonAdventures {

class Map;

namespace MapMaker {

// Makes all of a map's ground one walkable region, so that nothing placed on it can be out of the hero's reach.
// A piece that was cut off gets a passage to the rest; a mere pocket is filled with the wall.
void JoinRegions(Map& map, int wall);

}  // namespace MapMaker
}  // namespace QuillonAdventures
