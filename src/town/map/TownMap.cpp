/*
 * Holds the town's grid, translates between cells and world points, and keeps the saved ground.
 * Init comes first, as it sets the size and makes the cells, and Create then gives a column its
 * positions. Cells reach their neighbours through GetCell, which does the bounds check for them.
 * The ground is a text in the same order as the cells, cached on first use and saved again when it
 * changes, while CharToSpriteID and PaintTile turn its characters into pictures.
 */
#include "town/map/TownMap.h"

#include <algorithm>
#include <cstdlib>

#include "core/Rules.h"
#include "presentation/Geometry.h"
#include "town/map/TownCell.h"

namespace QuillonAdventures {

namespace {

constexpr std::string_view GroundKey = "TownGround";
// Each row further north lies one deeper, so that southern rows are drawn in front.
constexpr float FirstRowDepth = 5000;

struct GroundLook {
    char Tile;
    const char* Sprite;
    const char* SnowSprite;
};

constexpr GroundLook GroundLooks[] = {
    {'1', "TownTileAtlas1,town_tile_grass1", "TownTileAtlas1,town_tile_snow1"},
    {'2', "TownTileAtlas1,town_tile_grass2", "TownTileAtlas1,town_tile_snow2"},
    {'3', "TownTileAtlas1,town_tile_grass3", "TownTileAtlas1,town_tile_snow3"},
    {'4', "TownTileAtlas1,town_tile_grass_raised1", "TownTileAtlas1,town_tile_snow_raised1"},
    {'5', "TownTileAtlas1,town_tile_gravel", "TownTileAtlas1,town_tile_gravel_winter"},
    {'6', "TownTileAtlas1,town_tile_stone", "TownTileAtlas1,town_tile_stone_snow"},
    {'W', "TownTileAtlas1,town_tile_blue", "TownTileAtlas1,town_tile_snow_raised1"},
};
// Stands in for a character that the table does not know, so that a damaged ground can still be
// drawn.
constexpr GroundLook UnknownGround{'?', "TownTileAtlas1,town_tile_grass1", "TownTileAtlas1,snow_town_tile_raised1"};

}  // namespace

void TownMap::Init(int width, int height) {
    Width = width;
    Height = 2 * height;
    cells_.clear();
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Cells are made row by row, because GetCell and the ground's text both count x + y *
            // Width.
            TownCell* cell = cells_.emplace_back(Make<TownCell>());
            cell->ParentMap = this;
            cell->x = x;
            cell->y = y;
        }
    }
}

void TownMap::Create(int x) {
    for (int y = 0; y < Height; ++y) {
        // Odd rows are shifted by half a tile. The cell (3,5) gets 64 * 3 + 32 = 224 across, 16 *
        // 5 = 80 up and a depth of 5005.
        GetCell(x, y)->Center = {TileWidth * x + TileWidth / 2 * (y % 2), TileHeight / 2 * y, FirstRowDepth + y};
    }
}

TownCell* TownMap::GetCell(int x, int y) const {
    return x < 0 || y < 0 || x >= Width || y >= Height ? nullptr : cells_[x + y * Width];
}

TownCell* TownMap::RandomCell() const {
    // Stays clear of the rim, which needs a map of at least 30 columns and 10 rows. The cell may
    // be blocked.
    const int x = Rules::Random(15, Width - 15);
    return GetCell(x, Rules::Random(5, Height - 5));
}

Vector2i TownMap::Clamped(int x, int y) const { return {std::clamp(x, 0, Width - 1), std::clamp(y, 0, Height - 1)}; }

// The even rows' tiles divide the world into boxes. The corners of each box belong to the odd rows.
Vector2i TownMap::CellAt(Vector2 worldPoint) const {
    const int x = static_cast<int>(worldPoint.x), y = static_cast<int>(worldPoint.y);
    const Vector2i box = Clamped((x + TileWidth / 2) / TileWidth, 2 * (y / TileHeight));
    const int right = x - TileWidth * box.x;
    const int up = y - TileHeight / 2 * (box.y + 1);
    // Measures the distance from the middle of the box against the diamond's slope. The point
    // (100,20) falls in box (2,0) with right -28 and up 4. As 28 + 2 * 4 = 36 is more than 32, it
    // lies in the upper left corner and belongs to the cell (1,1).
    const bool inCorner = right != 0 && up != 0 && std::abs(right) + 2 * std::abs(up) > TileWidth / 2;
    return inCorner ? Clamped(right < 0 ? box.x - 1 : box.x, up < 0 ? box.y - 1 : box.y + 1) : box;
}

bool TownMap::InRiver(int x, int y) {
    constexpr int LastColumnBeforeBend = 17;
    // The river climbs two rows a column and is ten rows wide, with a jump at the bend: column 17
    // has rows 22 to 31, column 18 has rows 30 to 39.
    const int course = x <= LastColumnBeforeBend ? 2 * x : 2 * x + 6;
    return y >= course - 12 && y <= course - 3;
}

const std::string& TownMap::Ground() {
    // Init must have run before the first call, since the number of cells decides how much is
    // filled in.
    if (!ground_.empty()) return ground_;
    ground_ = Rules::GetGamestateString(GroundKey);
    // A new town has no ground, and a damaged save too little. Grass grows on what is missing.
    if (ground_.size() < cells_.size()) {
        while (ground_.size() < cells_.size()) ground_ += static_cast<char>('0' + Rules::Random(1, 4));
        Rules::SetGamestateString(GroundKey, ground_);
    }
    return ground_;
}

void TownMap::SetGroundTileAt(int x, int y, char tile) {
    // Loads and fills the text first, or the index below could lie past its end. The coordinates
    // themselves are not checked.
    Ground();
    ground_[x + y * Width] = tile;
    Rules::SetGamestateString(GroundKey, ground_);
    Rules::FlushPrefs();
}

std::string TownMap::CharToSpriteID(char tile) {
    const auto found = std::ranges::find(GroundLooks, tile, &GroundLook::Tile);
    const GroundLook& look = found == std::end(GroundLooks) ? UnknownGround : *found;
    return Rules::IsChristmas() ? look.SnowSprite : look.Sprite;
}

bool TownMap::KnowsTile(char tile) { return std::ranges::count(GroundLooks, tile, &GroundLook::Tile) > 0; }

void TownMap::PaintTile(engine::Object mesh, int x, int y, std::string_view sprite) const {
    if (!mesh) return;
    const std::size_t comma = sprite.find(',');
    // Without a comma, npos + 1 wraps to 0 and both parts are the whole text.
    Geometry::SetIsoMeshQuadTexture(mesh, Width, x, y, sprite.substr(0, comma), sprite.substr(comma + 1));
}

}  // namespace QuillonAdventures
