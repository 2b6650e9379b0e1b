/*
 * Lays pictures of cloud, fog and darkness over the map, each on a quad spanning a grid of points
 * finer than the cells. Masked layers keep one opacity per point, and changes made through
 * SetOpacity are passed on to OnOpacityChanged so that the mask can follow. The fog of war clears
 * points as cells are seen and can share or inherit its cover, while the darkness subtracts the
 * light of each bearer and adds it back when the bearer moves or goes.
 */
#include "presentation/fog/FogLayer.h"

#include "core/Actor.h"
#include "core/IPart.h"
#include "core/rules/Dice.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Time.h"
#include "engine/render/Mesh.h"

namespace QuillonAdventures {
namespace {

constexpr int PointsPerCell = 4;
constexpr float PointSpacing = Map::CellTileWidth / PointsPerCell;
constexpr int BorderCells = 9;          // on each side, as room for lights
constexpr float FogOverhang = 1000;     // past the border, so that the widest view never sees an edge
constexpr float CloudDrift = 0.02f;     // picture widths a second
constexpr int PointsPerFullLight = 18;  // the reach of an actor whose "Lit" is 1
constexpr float UnlitDarkness = 0.55f;
constexpr int FramesPerDarknessRedraw = 3;

}  // namespace

// A grid has one more point than it has steps: 10 cells and two borders of 9 make 28 cells, so 112
// steps and 113 points.
Vector2i FogLayer::PointsOver(Vector2i cells) {
    const Vector2i last = PointOfCell(cells.x + BorderCells, cells.y + BorderCells);
    return {last.x + 1, last.y + 1};
}

// The border shifts every cell: cell 0 begins at point 36, and cell -9 at point 0.
Vector2i FogLayer::PointOfCell(int x, int y) {
    return {PointsPerCell * (x + BorderCells), PointsPerCell * (y + BorderCells)};
}

Vector2 FogLayer::WorldPositionOf(int column, int row) const { return corner_ + Vector2(column, row) * PointSpacing; }

// Texture coordinates 0..1 span the grid, which is where a mask lies.
void FogLayer::Spread(std::string_view image, Vector3 offset) {
    const Vector2 gridSize = Vector2(Points().x - 1, Points().y - 1) * PointSpacing;
    corner_ = Vector2(offset) - gridSize / 2.0f;
    Owner().SetPosition({corner_, offset.z});

    engine::MeshData quad = engine::MeshData::Quad(Rect::Between(Vector2(-FogOverhang), gridSize + FogOverhang));
    // The overhang gets coordinates below 0 and above 1: on a grid 4000 wide, the left edge at
    // -1000 becomes -0.25.
    for (std::size_t i = 0; i < quad.Coords.size(); ++i) quad.Coords[i] = Vector2(quad.Vertices[i]) / gridSize;

    engine::Material& material = Owner().Add<engine::Mesh>(std::move(quad)).Material;
    material.Image = &engine::Texture::Load(image);
    material.Repeat = true;
    // One texel of the picture covers one world unit, so a grid 2000 wide repeats a picture of 500
    // four times.
    material.Tiling = gridSize / Vector2(material.Image->Width(), material.Image->Height());
    OnCreate(material);
}

void CloudLayer::FrameUpdate(const std::vector<Actor*>&) {
    Vector2& offset = Owner().Require<engine::Mesh>().Material.Offset;
    // Keeping just the fraction holds the offset below 1 however long the game runs, and a whole
    // picture's shift looks the same as none. One round takes 50 seconds.
    offset = glm::fract(offset + CloudDrift * engine::Time::Delta());
}

MaskedFogLayer::MaskedFogLayer(Vector2i cells, float opacity, std::vector<float>* shared)
    : FogLayer(cells),
      unlitOpacity_(opacity),
      ownOpacities_(shared ? 0 : static_cast<std::size_t>(Points().x) * Points().y, opacity),
      opacities_(shared ? shared : &ownOpacities_) {}

// Reads the nearest point without blending, and a place off the grid reads its edge. The clamp
// matters because overlapping lights can take a stored opacity below 0.
float MaskedFogLayer::OpacityAt(Vector2 worldPoint) const {
    const glm::ivec2 point(glm::round((worldPoint - WorldPositionOf(0, 0)) / PointSpacing));
    return engine::Clamp01(Opacity(std::clamp(point.x, 0, Points().x - 1), std::clamp(point.y, 0, Points().y - 1)));
}

// The column and row must lie on the grid: the index is not checked here, and a column equal to
// the width would land in the next row.
void MaskedFogLayer::SetOpacity(int column, int row, float opacity) {
    if (std::exchange((*opacities_)[column + row * Points().x], opacity) != opacity) OnOpacityChanged(column, row);
}

// Writes past SetOpacity on purpose of order: the mask has already been covered again by Reset, so
// OnOpacityChanged must not report these points as new changes.
void MaskedFogLayer::Restore(FogRect block) {
    const int width = Points().x;
    ForEachPoint(block, [&](int column, int row) { (*opacities_)[column + row * width] = unlitOpacity_; });
}

// Here x and y count from the corner of the grid, border included, unlike in PointOfCell: x = 2
// covers columns 8 to 11. Each point strays by up to 0.025 so that the block looks uneven.
void MaskedFogLayer::SetFogVertexColor(int x, int y, float opacity) {
    const int left = PointsPerCell * x, bottom = PointsPerCell * y;
    ForEachPoint({left, left + PointsPerCell - 1, bottom, bottom + PointsPerCell - 1}, [&](int column, int row) {
        SetOpacity(column, row, engine::Clamp01(opacity + Rules::Random(-5, 5) / 200.0f));
    });
}

void MaskedFogLayer::ClearLight() {
    ForEachPoint({0, Points().x, 0, Points().y}, [&](int column, int row) { SetOpacity(column, row, unlitOpacity_); });
}

FogOfWarLayer::Cover::Cover(glm::ivec2 points)
    : Opacities(static_cast<std::size_t>(points.x) * points.y, 1), Mask(points) {}

FogOfWarLayer::FogOfWarLayer(Vector2i cells, const FogOfWarLayer* sameCells, FogOfWarLayer* lastLevels)
    : FogOfWarLayer(cells, sameCells, sameCells ? nullptr : TakeUp(lastLevels, PointsOver(cells))) {}

// The base takes the address of the opacities before the cover is moved into own_; it stays valid
// because the cover itself does not move in memory. A layer that follows another owns no cover, so
// the other's must outlive it.
FogOfWarLayer::FogOfWarLayer(Vector2i cells, const FogOfWarLayer* sameCells, std::unique_ptr<Cover> own)
    : MaskedFogLayer(cells, 1, sameCells ? &sameCells->cover_->Opacities : &own->Opacities),
      own_(std::move(own)),
      cover_(sameCells ? sameCells->cover_ : own_.get()),
      follows_(sameCells != nullptr) {
    // Only what the last level cleared is covered again; a new cover has nothing to put back.
    if (follows_) return;
    if (const auto changes = cover_->Mask.Reset()) {
        Restore({changes->First.x, changes->Last.x, changes->First.y, changes->Last.y});
    }
}

// Taking the cover empties the last layer's own_, so it cannot be handed on twice. Another grid
// size needs a new cover, as the opacities are indexed by the width.
std::unique_ptr<FogOfWarLayer::Cover> FogOfWarLayer::TakeUp(FogOfWarLayer* last, Vector2i points) {
    const glm::ivec2 size(points.x, points.y);
    if (last && last->own_ && last->own_->Mask.Points() == size) return std::move(last->own_);
    return std::make_unique<Cover>(size);
}

void FogOfWarLayer::OnCreate(engine::Material& material) {
    material.Mask = &cover_->Mask.Mask();
    // A following layer shows the same mask, which its leader keeps up to date.
    if (follows_) return;
    if (const Map* map = AdventureController::CurrentMap_()) {
        for (const Cell* cell : map->AllCells()) CellVisChange(cell->x, cell->y, cell->Visible());
    }
}

// The hero's sight is worked out first, so that the redraw already includes the cells it clears.
void FogOfWarLayer::BeginLevel() {
    const Actor* hero = IPart::Player();
    if (hero && hero->CurrentCell()) hero->CurrentCell()->CalculateVisibilityFromHere();
    cover_->Mask.Redraw(Opacities());  // a new layer has no LateUpdate in its first frame
}

// A cell clears three points by three, and one more towards each neighbour that has been seen.
void FogOfWarLayer::CellVisChange(int x, int y, bool visible) {
    if (follows_) return;
    const Map* map = AdventureController::CurrentMap_();
    const Cell* cell = visible && map ? map->GetCell(x, y) : nullptr;
    // A cell that is no longer visible also ends here, so this method clears fog and never puts it
    // back.
    if (!cell || cell->Wall == WallTypes::Solid) return;

    // As the map tells the sight from a side: a neighbour that is seen and not solid rock.
    const auto seen = [&](int dx, int dy) {
        const Cell* neighbour = map->GetCell(x + dx, y + dy);
        return neighbour && neighbour->Wall != WallTypes::Solid && neighbour->Visible() ? 1 : 0;
    };
    // The middle of the cleared block: for cell (0, 0) that is column 36 and row 39, so columns 35
    // to 37 and rows 38 to 40 clear.
    const int column = PointOfCell(x, y).x, row = PointOfCell(x, y).y + 3;
    const FogRect block{column - 1 - seen(-1, 0), column + 1 + seen(1, 0), row - 1 - seen(0, -1), row + 1 + seen(0, 1)};

    // Solid rock is never drawn, so a corner that touches it stays covered. Only the corners of a block reach past the
    // cell and its seen sides, to a cell beside both of them.
    ForEachPoint(block, [&](int i, int j) {
        // Integer division drops offsets of 1 to 0 and turns 2 into 1, so both are nonzero just at
        // the corners of the widened block.
        const int dx = (i - column) / 2, dy = (j - row) / 2;
        if (dx != 0 && dy != 0) {
            const Cell* touched = map->GetCell(x + dx, y + dy);
            if (!touched || touched->Wall == WallTypes::Solid) return;
        }
        SetOpacity(i, j, 0);
    });
}

// The mask has one texel per point and starts at the same opacity as the points, so the two agree
// before any change is reported.
DarknessLayer::DarknessLayer(Vector2i cells)
    : MaskedFogLayer(cells, UnlitDarkness),
      mask_(Points().x, Points().y, engine::Texture::Filter::Smooth, Colors::White.WithAlpha(UnlitDarkness)) {}

void DarknessLayer::OnOpacityChanged(int column, int row) {
    mask_.SetPixel(column, row, Colors::White.WithAlpha(Opacity(column, row)));
}

void DarknessLayer::ClearLight() {
    // The lights are forgotten along with their effect; taking one away later would otherwise add
    // darkness to points already reset.
    lights_.clear();
    MaskedFogLayer::ClearLight();
}

void DarknessLayer::ObjectRemoved(const Actor& actor) {
    const auto light = std::ranges::find(lights_, &actor, &Light::Bearer);
    if (light == lights_.end()) return;
    // Uses the position and radius stored when the light was added, not the actor's present ones,
    // so that the same amounts are put back.
    Shine(*light, -1);
    lights_.erase(light);
}

void DarknessLayer::FrameUpdate(const std::vector<Actor*>& litActors) {
    if (engine::Time::FrameCount() % FramesPerDarknessRedraw != 0) return;

    for (const Actor* actor : litActors) {
        const Vector2 position(actor->WorldPosition());
        const auto known = std::ranges::find(lights_, actor, &Light::Bearer);
        // A bearer that stands still costs nothing, and a change of its "Lit" alone shows once it
        // moves.
        if (known != lights_.end() && known->Position == position) continue;

        // The old light has to go before the new one is added, or the actor would leave a trail.
        // This may erase from the list, so the iterator above is not used again.
        ObjectRemoved(*actor);
        // A "Lit" of 0.5 reaches 9 points.
        const float steps = std::floor(actor->GetFloatTag("Lit") * PointsPerFullLight);
        Shine(lights_.emplace_back(Light{actor, position, steps * PointSpacing}), 1);
    }
}

// The light falls off in a straight line from its bearer to its radius.
void DarknessLayer::Shine(const Light& light, float strength) {
    const Vector2 origin = WorldPositionOf(0, 0);
    const glm::ivec2 low((light.Position - origin - light.Radius) / PointSpacing);
    const glm::ivec2 high((light.Position - origin + light.Radius) / PointSpacing);

    ForEachPoint({low.x, high.x, low.y, high.y}, [&](int column, int row) {
        const float distance = glm::distance(light.Position, WorldPositionOf(column, row));
        // Trims the square block to a circle, and with a radius of 0 returns before the division
        // below.
        if (distance >= light.Radius) return;
        // Stored unclamped so that a strength of -1 can undo it: 3 steps from a light of 9, 0.55
        // drops by 0.67 to -0.12, and later rises back to 0.55. Clamping at 0 here would leave it
        // at 0.67.
        SetOpacity(column, row, Opacity(column, row) - strength * (1 - distance / light.Radius));
    });
}

}  // namespace QuillonAdventures
