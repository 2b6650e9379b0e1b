#pragma once

#include <vector>

#include "core/Actor.h"
#include "dungeon/map/Map.h"

namespace QuillonAdventures {

// Leaves only the hero, on lit, bare floor. The cells from `low` to `high` are open, and trees stand on the rest.
inline void SweepLevel(const Map& map, Vector2i low, Vector2i high) {
    for (Cell* cell : map.AllCells()) {
        for (Actor* actor : std::vector(cell->Actors)) {
            if (!actor->IsPlayer()) actor->Destroy();
        }
        const bool open = cell->x >= low.x && cell->x <= high.x && cell->y >= low.y && cell->y <= high.y;
        cell->Wall = open ? WallTypes::Open : WallTypes::Tree;
        cell->Floor = FloorTypes::Floor;
        if (!cell->Visible()) cell->SetVisible(true);
    }
}

}  // namespace QuillonAdventures
