#pragma once

namespace QuillonAdventures {

class Map;

// Replaces the fog layers and the backdrop colour by those that the map's builder words ask for.
void LayLevelFog(const Map& map);

}  // namespace QuillonAdventures
