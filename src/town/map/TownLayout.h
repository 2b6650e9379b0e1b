#pragma once

namespace QuillonAdventures {

class TownMap;

// Writes a new town into the save: its rocks, its random trees, two buildings and the plots. The list is saved in one
// change, so that an interruption cannot leave a town without its plots.
void LayOutNewTown(const TownMap& map);

// Places the river's pictures. Which cells count as river is decided by TownMap::InRiver alone.
void CreateRiver(const TownMap& map);
// Places the lanes, the flowers and the forest around the town, which are pictures only.
void CreateWilds();

}  // namespace QuillonAdventures
