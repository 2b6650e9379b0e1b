#include "dungeon/map/Map.h"

#include <algorithm>
#include <cstdlib>

#include "core/Actor.h"
#include "core/rules/Dice.h"
#include "dungeon/map/tiles/CellPainter.h"
#include "presentation/SpriteManager.h"

namespace QuillonAdventures {
namespace {

constexpr int CellsPerFrame = 100;
constexpr int MaxJarAttempts = 500;
// A level paints one to two and a half sprites for each cell that is drawn.
constexpr std::size_t TilesFor(std::size_t drawnCells) { return drawnCells * 5 / 2; }

Actor* FirstOfBlueprint(const std::vector<Cell*>& cells, std::string_view blueprint) {
    for (const Cell* cell : cells) {
        if (Actor* actor = cell->GetActorWithBlueprint(blueprint)) return actor;
    }
    return nullptr;
}

engine::SceneLocal<engine::Object> TilesRoot;
// The lists of bones of the last level's wall skeletons, emptied, for the next level's: a level makes a thousand.
engine::SceneLocal<std::vector<std::vector<Bone*>>> SpareBoneLists;

}  // namespace

Map::Map(int width, int height)
    : Width(width), Height(height), storage_(std::make_unique<Cell[]>(std::max(width * height, 0))) {
    cells_.reserve(width * height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            Cell* cell = cells_.emplace_back(&storage_[cells_.size()]);
            cell->x = x;
            cell->y = y;
            cell->ParentMap = this;
        }
    }
}

engine::Routine Map::Create() {
    const auto drawn = static_cast<std::size_t>(
        std::ranges::count_if(cells_, [](const Cell* cell) { return cell->Wall != WallTypes::Solid; }));
    wallSkeletons_.Reserve(drawn);
    tileBones_.Reserve(TilesFor(drawn));
    int count = 0;
    std::vector<engine::Object> sprites;
    for (Cell* cell : cells_) {
        if (count++ % CellsPerFrame == 0) co_yield engine::NextFrame;
        cell->Center = CenterOfCell(*cell);
        if (cell->Wall == WallTypes::Solid) continue;
        Skeleton& skeleton = *(cell->WallSkeleton = &wallSkeletons_.Emplace(false));
        if (!SpareBoneLists->empty()) {
            skeleton.Bones = std::move(SpareBoneLists->back());
            SpareBoneLists->pop_back();
        }
        sprites.clear();
        PaintCell(*cell, sprites);
        // The cell is hidden below. Its sprites are hidden now, while they are at hand, so that hiding finds them so
        // (but for a large pool's, which it shows again).
        const bool shown = !cell->Visible();
        skeleton.Bones.reserve(sprites.size());
        for (const engine::Object sprite : sprites) skeleton.AddBone(&tileBones_.Emplace(sprite, shown, handedBack_));
        skeleton.SetVisible(shown);
        if (!cell->StartupObject.empty()) cell->AddActor(cell->StartupObject);
        cell->SetVisible(false);
    }
}

// Each cell destroys its wall skeleton, whose tile bones hand their sprites back in the order painted; the pool
// takes them all back at once.
void Map::Destroy() {
    handedBack_.reserve(handedBack_.size() + tileBones_.Size());
    for (Cell* cell : cells_) cell->Destroy();
    SpriteManager::ReleaseSprites(std::exchange(handedBack_, {}));
    wallSkeletons_.ForEach([](Skeleton& skeleton) {
        skeleton.Bones.clear();
        SpareBoneLists->push_back(std::move(skeleton.Bones));
    });
    wallSkeletons_.Clear();
    tileBones_.Clear();
}

engine::Object Map::Tiles() {
    engine::Object& root = TilesRoot;
    if (!root) root = engine::Object::Create("[Tiles]");
    return root;
}

engine::Object Map::PrepFloor(std::string_view atlas, std::string_view tile, float x, float y, float z, float xOffset,
                              float yOffset, float zOffset) const {
    static std::string name;  // kept, as a level names a few thousand
    name.assign(atlas).append(",").append(tile);
    const engine::Object sprite = SpriteManager::CreateReusableCollidableSprite(name, engine::Anchor::BottomCenter);
    sprite.SetParent(Tiles(), {x * CellTileWidth - Width * (CellTileWidth / 2) + xOffset,
                               y * CellTileHeight - Height * (CellTileHeight / 2) + yOffset, z + zOffset});
    return sprite;
}

// Only walls turn solid, and none of them was open, so the order in which the cells are asked does not matter.
void Map::Simplify() {
    const auto opensNear = [&](const Cell& cell) {
        for (int x = std::max(cell.x - 1, 0); x <= std::min(cell.x + 1, Width - 1); ++x) {
            for (int y = std::max(cell.y - 1, 0); y <= std::min(cell.y + 1, Height - 1); ++y) {
                if (GetCell(x, y)->Wall == WallTypes::Open) return true;
            }
        }
        return false;
    };
    for (Cell* cell : cells_) {
        if (!opensNear(*cell)) cell->Wall = WallTypes::Solid;
    }
}

std::vector<Cell*> Map::GetBlock(int x, int y, int size) const {
    std::vector<Cell*> block;
    block.reserve(std::clamp(size, 0, Width) * std::clamp(size, 0, Height));
    for (int i = std::max(x, 0); i < std::min(x + size, Width); ++i) {
        for (int j = std::max(y, 0); j < std::min(y + size, Height); ++j) block.push_back(GetCell(i, j));
    }
    return block;
}

Actor* Map::FindObject(std::string_view blueprint) const { return FirstOfBlueprint(cells_, blueprint); }

Actor* Map::FindRandomObject(std::string_view blueprint) const {
    return FirstOfBlueprint(Rules::Shuffled(cells_), blueprint);
}

Actor* Map::FindObjectWithPart(std::string_view part) const {
    for (const Cell* cell : cells_) {
        if (Actor* actor = cell->FirstActorWithPart(part)) return actor;
    }
    return nullptr;
}

std::vector<Actor*> Map::GetActors(std::string_view blueprint) const {
    std::vector<Actor*> actors;
    for (const Cell* cell : cells_) {
        if (Actor* actor = cell->GetActorWithBlueprint(blueprint)) actors.push_back(actor);
    }
    return actors;
}

void Map::CalculateVisibility(int x, int y, int radius) {
    for (Cell* cell : GetBlock(x - radius, y - radius, 2 * radius + 1)) {
        if (!cell->Visible()) cell->SetVisible(CalculateLOS(x, y, cell->x, cell->y));
    }
}

// Bresenham's line. Neither end blocks it, so a wall is seen when the way to it is clear.
bool Map::CalculateLOS(int x0, int y0, int x1, int y1) const {
    const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    const int length = std::abs(steep ? y1 - y0 : x1 - x0);
    const int drift = std::abs(steep ? x1 - x0 : y1 - y0);
    const int stepX = x1 > x0 ? 1 : -1;
    const int stepY = y1 > y0 ? 1 : -1;

    int error = length / 2;
    for (int step = 1, x = x0, y = y0; step < length; ++step) {
        error -= drift;
        const bool sidestep = error < 0;
        if (sidestep) error += length;
        if (!steep || sidestep) x += stepX;
        if (steep || sidestep) y += stepY;
        const Cell* cell = GetCell(x, y);
        if (cell && cell->IsOccluding()) return false;
    }
    return true;
}

bool Map::GetVisibilityFromDirection(int x, int y, std::string_view direction) const {
    const Cell* cell = GetCell(x, y);
    const Cell* neighbour = cell ? cell->GetCellFromDirection(direction) : nullptr;
    return neighbour && neighbour->Wall != WallTypes::Solid && neighbour->Visible();
}

void Map::AddJars(std::string_view dice) {
    int jars = Rules::Roll(dice);
    for (int attempt = 0; jars > 0 && attempt < MaxJarAttempts; ++attempt) {
        const int x = Rules::Roll(0, Width - 1);
        Cell& cell = *GetCell(x, Rules::Roll(0, Height - 1));
        if (!cell.IsReallyEmpty()) continue;
        cell.AddActor("Jar");
        --jars;
    }
}

}  // namespace QuillonAdventures
