/*
 * Paints the level into a small texture, one pixel a cell, and shows it on a framed quad that a
 * touch enlarges. UpdateMap picks the square of cells worth showing with WindowOn, colours each
 * through ColorOf and stretches the painted part over the quad. OnCommand switches between the
 * corner and the middle of the screen, and shows or hides the veil that AddVeil put on the same
 * view under VeilID. Create must come before both, since they use its texture and mesh.
 */
#include "ui/dungeon/MinimapControl.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <fmt/format.h>
#include <tuple>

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
#include "ui/framework/View.h"
#include "ui/framework/controls/ViewImage.h"
#include "ui/framework/controls/ViewLabel.h"

namespace QuillonAdventures {

namespace {
constexpr std::string_view VeilID = "MinimapVeil";
}

MinimapControl::MinimapControl(ViewControlAnchor corner, Vector3 offset, float scale)
    : ViewControl(corner, offset), corner_(corner), originalOffset_(offset), Scale_(scale) {
    Width = Height = CellsAcross * scale;
}

void MinimapControl::Create() {
    constexpr float HalfSize = 64, FrameScale = 0.4f;
    // Point filtering keeps each cell a sharp square when the small texture is stretched.
    mapTexture_ = Make<engine::Texture>(CellsAcross, CellsAcross, engine::Texture::Filter::Point);
    // The name carries the word that OnCommand looks for, and the veil's collider has the same
    // name, so a touch on either toggles the map.
    const engine::Object map = engine::Object::Create("Command{nopunch}-Minimap");
    map.Add<engine::Mesh>(Geometry::CreateQuadMesh(HalfSize * Scale_), engine::Material{.Image = mapTexture_});
    map.Add<engine::Collider>();
    AddElement("MapMesh", map);

    // The frame lies over the map's rim, and a plate under it, so that the unexplored cells hide the level.
    for (const auto& [id, sprite, z] : {std::tuple("Frame", "AdventureUIAtlas1,minimap_frame", -1),
                                        std::tuple("Backing", "AdventureUIAtlas1,minimap_back", 1)}) {
        const engine::Object picture =
            AddElement(id, SpriteManager::CreateSprite(sprite, engine::Anchor::MiddleCenter));
        // As children of the map, both pictures grow with it when OnCommand scales the mesh.
        picture.SetParent(map, {0, -Scale_, z});
        picture.SetLocalScale({Scale_ * FrameScale, Scale_ * FrameScale, 1});
    }
    UpdateMap();
}

Color MinimapControl::ColorOf(const Cell* cell) {
    // This test has to come first, or foes, chests and stairs in unexplored cells would be given
    // away. A null cell counts as unexplored.
    if (!cell || !cell->IsVisible() || cell->Wall == WallTypes::Solid) return UnexploredDot;
    // From here the order is one of importance, as a cell has a single dot: a hero standing on
    // stairs shows as the hero, and a foe on a chest's cell as the foe.
    if (cell == AdventureController::Player()->CurrentCell()) return HeroDot;
    if (cell->HasActor("Shrine")) return ShrineDot;
    if (cell->HasStairs()) return StairsDot;
    if (cell->HasHostile()) return FoeDot;
    if (cell->HasChest()) return ChestDot;
    return cell->Wall == WallTypes::Open ? GroundDot : WallDot;
}

MinimapControl::Window MinimapControl::WindowOn(const Map& map) {
    // The limits start outside the map on the opposite sides, so the first cell that is not solid
    // sets all four. If there is none, right stays at -1 and the default window is returned.
    int left = map.Width, bottom = map.Height, right = -1, top = -1;
    for (int x = 0; x < map.Width; ++x) {
        for (int y = 0; y < map.Height; ++y) {
            if (map.GetCell(x, y)->Wall == WallTypes::Solid) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    if (right < 0) return {};
    // One for counting both ends and two for the border of rock. Columns 5 to 14 and rows 3 to 8
    // give 12 by 8, so the side is 12 and the window starts at X = 4 and Y = 2 - 2 = 0.
    const int width = right - left + 3, height = top - bottom + 3;
    // A level too large for the canvas is cropped evenly: at a width of 40 the side is 32, the
    // difference is -8, and the window starts 4 cells further in.
    const int side = std::min(std::max(width, height), static_cast<int>(CellsAcross));
    return {left - 1 - (side - width) / 2, bottom - 1 - (side - height) / 2, side};
}

void MinimapControl::UpdateMap() {
    const Map* map = AdventureController::CurrentMap_();
    if (!map) return;
    const Window window = WindowOn(*map);
    // Unexplored cells, most of a new level, are left as the fill paints them.
    mapTexture_->Fill(UnexploredDot);
    for (int y = 0; y < window.Side; ++y) {
        for (int x = 0; x < window.Side; ++x) {
            // Window cells are painted from pixel (0, 0) on, wherever the window lies in the
            // level. It can reach past the level's edge.
            const Color color = ColorOf(map->GetCell(window.X + x, window.Y + y));
            if (color != UnexploredDot) mapTexture_->SetPixel(x, y, color);
        }
    }
    if (window.Side == shownSide_) return;
    // Only the painted corner of the canvas is stretched over the frame.
    shownSide_ = window.Side;
    // A side of 12 on the canvas of 32 gives 0.375, so only that share of the texture is shown in
    // each direction.
    const float part = static_cast<float>(window.Side) / CellsAcross;
    engine::MeshData& quad = Element("MapMesh").Require<engine::Mesh>().Edit();
    quad.Coords = {{0, 0}, {part, 0}, {0, part}, {part, part}};
}

bool MinimapControl::OnCommand(std::string_view command) {
    if (!engine::Contains(command, "Minimap")) return false;
    bBig_ = !bBig_;
    const float zoom = bBig_ ? 4 : 1;
    Element("MapMesh").SetLocalScale({zoom, zoom, 1});
    // Anchor and Offset change together, because an offset meant for the corner would misplace the
    // map in the middle. They take effect with InternalLayout below.
    Anchor = bBig_ ? MidCenter : corner_;
    Offset = bBig_ ? Vector3(32, 32, BigDepth) : originalOffset_;
    // A view without a veil still gets its map enlarged.
    if (View && View->HasChild(VeilID)) (*View)[VeilID].SetHidden(!bBig_);
    // The level's title, still fading over the middle of the screen, would show across the map.
    const AdventureController* run = AdventureController::Controller();
    if (bBig_ && run && run->LevelText) run->LevelText.SetActive(false);
    // Repainted on each toggle, so the map that opens shows the hero and foes where they are now.
    UpdateMap();
    InternalLayout();
    return true;
}

void MinimapControl::AddVeil(ViewControl& screen) {
    // The key's words sit in a row under the big map's frame, each in the colour of its dot.
    constexpr float KeyAbove = 40, KeySpacing = 150;
    const std::pair<const char*, Color> key[] = {
        {"You", HeroDot}, {"Foe", FoeDot}, {"Stairs", StairsDot}, {"Chest", ChestDot}, {"Shrine", ShrineDot}};
    auto& veil = screen.Add<ViewBackground>(VeilID, "TownUIAtlas1,BackDark", VeilDepth);
    // A touch beside the map folds it away, rather than reach the compass beneath the veil.
    veil.AddCollider(4 * veil.Width, 4 * veil.Height, "Command{nopunch}-Minimap");
    // Centres the five words on 32, the big map's own sideways offset: 32 - 150 * 4 / 2 = -268,
    // then -118, 32, 182 and 332.
    const float first = 32 - KeySpacing * (std::size(key) - 1) / 2;
    for (int i = 0; i < static_cast<int>(std::size(key)); ++i) {
        auto& word = veil.Add<ViewLabel>(fmt::format("Key{}", i), key[i].first, Small, BotCenter,
                                         Vector3(first + KeySpacing * i, KeyAbove, -1));
        word.Font().SetColor(key[i].second);
    }
    // Starts hidden to match the small map; OnCommand reveals it when the map grows.
    veil.SetHidden(true);
}

}  // namespace QuillonAdventures
