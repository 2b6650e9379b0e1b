#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace QuillonAdventures {

class TownCell;
struct DecorationEntry;

// The cells that an entry would cover from this cell; none for ground.
std::vector<TownCell*> FootprintOf(const DecorationEntry& entry, const TownCell& cell);

// A faint picture of what is about to be placed, over green and red tiles.
class PlacementGhost {
public:
    void Show(const DecorationEntry& entry, const TownCell& cell);
    void Hide();

private:
    std::vector<engine::Object> sprites_;
    const TownCell* cell_ = nullptr;
};

}  // namespace QuillonAdventures
