#pragma once

#include "core/BareScene.h"
#include "dungeon/map/Map.h"

namespace QuillonAdventures {

// A map from rows of text, north first: '#' tree, ':' sky, 'o' pool, '~' water, 'f' a fighter, 's' a statue.
inline Map& Sketch(const std::vector<std::string_view>& rows) {
    Map& map = *Make<Map>(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (Cell* cell : map.AllCells()) {
        switch (rows[map.Height - 1 - cell->y][cell->x]) {
            case '#': cell->Wall = WallTypes::Tree; break;
            case ':': cell->Wall = WallTypes::Sky; break;
            case 'o': cell->Floor = FloorTypes::Pool1; break;
            case '~': cell->Floor = FloorTypes::Water; break;
            case 'f': cell->AddActor("Fighter"); break;
            case 's': cell->AddActor("Statue"); break;
            default: break;
        }
    }
    return map;
}

}  // namespace QuillonAdventures
