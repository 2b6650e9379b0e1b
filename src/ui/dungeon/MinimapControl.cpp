#include "ui/dungeon/MinimapControl.h"

#include "core/Actor.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Strings.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Collider.h"
#include "presentation/Geometry.h"
#include "presentation/SpriteManager.h"

namespace QuillonAdventures {

MinimapControl::MinimapControl(ViewControlAnchor corner, Vector3 offset, float scale)
    : ViewControl(corner, offset), corner_(corner), originalOffset_(offset), Scale_(scale) {
    Width = Height = CellsAcross * scale;
}

void MinimapControl::Create() {
    constexpr float HalfSize = 64, FrameScale = 0.4f;
    mapTexture_ = Make<engine::Texture>(CellsAcross, CellsAcross, engine::Texture::Filter::Point);
    const engine::Object map = engine::Object::Create("Command{nopunch}-Minimap");
    map.Add<engine::Mesh>(Geometry::CreateQuadMesh(HalfSize * Scale_), engine::Material{.Image = mapTexture_});
    map.Add<engine::Collider>();
    AddElement("MapMesh", map);

    const engine::Object frame = AddElement(
        "Frame", SpriteManager::CreateSprite("AdventureUIAtlas1,minimap_frame", engine::Anchor::MiddleCenter));
    frame.SetParent(map, {0, -Scale_, -1});
    frame.SetLocalScale({Scale_ * FrameScale, Scale_ * FrameScale, 1});
    UpdateMap();
}

Color MinimapControl::ColorOf(const Cell* cell) {
    if (!cell || !cell->IsVisible() || cell->Wall == WallTypes::Solid) return UnexploredDot;
    if (cell == AdventureController::Player()->CurrentCell()) return HeroDot;
    if (cell->HasActor("Shrine")) return ShrineDot;
    if (cell->HasStairs()) return StairsDot;
    if (cell->HasHostile()) return FoeDot;
    if (cell->HasChest()) return ChestDot;
    return cell->Wall == WallTypes::Open ? GroundDot : WallDot;
}

void MinimapControl::UpdateMap() {
    const Map* map = AdventureController::CurrentMap_();
    if (!map) return;
    for (int x = 0; x < CellsAcross; ++x) {
        for (int y = 0; y < CellsAcross; ++y) mapTexture_->SetPixel(x, y, ColorOf(map->GetCell(x, y)));
    }
}

bool MinimapControl::OnCommand(std::string_view command) {
    if (!engine::Contains(command, "Minimap")) return false;
    bBig_ = !bBig_;
    const float zoom = bBig_ ? 4 : 1;
    Element("MapMesh").SetLocalScale({zoom, zoom, 1});
    Anchor = bBig_ ? MidCenter : corner_;
    Offset = bBig_ ? Vector3(32, 32, -100) : originalOffset_;
    UpdateMap();
    InternalLayout();
    return true;
}

}  // namespace QuillonAdventures
