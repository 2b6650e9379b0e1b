/*
 * Moves a building as a tinted ghost over the town and commits or undoes the move. EnterView takes
 * the building's images out of its cell and remembers the cells it covered; key, touch and drag
 * handlers then pass through MoveGhost, which recolours the tiles and updates bPlaceOK. PutDown is
 * what changes the cell that owns the building, and it empties BuildingToPlace. LeaveView uses
 * that to tell a finished placement from an abandoned one. BuildingToPlace and Moving must be set
 * before the view is entered.
 */
#include "ui/town/PlaceBuildingView.h"

#include <algorithm>
#include <cmath>

#include "core/Actor.h"
#include "core/GameController.h"
#include "engine/scene/Collider.h"
#include "presentation/Skeleton.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteManager.h"
#include "presentation/ViewEffects.h"
#include "town/TownController.h"
#include "town/map/TownCell.h"
#include "town/map/TownMap.h"
#include "ui/framework/Controls.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {
namespace {

// The ghost's body carries this name so that OnDragBegin can recognise it among the objects under
// the finger.
constexpr std::string_view GhostName = "!BuildingBeingPlaced";
// A lower z is nearer to the viewer, so a ghost at -500 covers the tiles at -400, and both cover
// the town.
constexpr Vector3 InFrontOfTown{0, 0, -500};
constexpr Vector3 TileLift{0, 0, -400};

// The gray goes from 0.5 up to 1 and back within each period: at a game time of 1.25 the phase is
// 0.5, the sine 1 and the gray 1. Without a running game the phase is 0 and the gray 0.5.
Color GhostTint() {
    constexpr double Period = 2.5;
    const GameController* game = GameController::CurrentController();
    const float phase = game ? std::fmod(game->GameTime, Period) / Period : 0;
    const float gray = 0.5f + 0.5f * std::sin(engine::Pi * phase);
    return {gray, gray, gray, 0.5f};
}

// The southern rim can carry no building.
TownCell* BuildableCellAt(Vector2 screenPosition) {
    const TownController& town = *TownController::Instance;
    TownCell* cell = town.Map->GetCell(town.CheckTileHit(screenPosition));
    return cell && cell->GetIsoCellFromDirection("S") ? cell : nullptr;
}

// The four directions map to the four diagonals of the isometric grid, so repeated steps can reach
// cells in every direction. Anything but East, West and South counts as North.
std::string_view DiagonalFor(std::string_view direction) {
    if (direction == "East") return "NE";
    if (direction == "West") return "SW";
    return direction == "South" ? "SE" : "NW";
}

}  // namespace

void PlaceBuildingView::CreateControls() {
    AddTickButton(*Panel, "BuildOKButton", BotLeft, {10, 10, 0}, "Command-BuildOk");
    AddCrossButton(*Panel, "BuildCancelButton", BotLeft, {135, 10, 0}, "Command-BuildCancel");
}

void PlaceBuildingView::EnterView() {
    // Without a building both locations are null, and the move and drag handlers test for that
    // before they touch the ghost.
    BuildingToPlaceLocation = OriginalLocation = BuildingToPlace ? TownCell::Of(*BuildingToPlace) : nullptr;
    bPlaceOK = draggingBuilding_ = false;
    if (!OriginalLocation) return;

    BuildingToPlace->SetColor(GhostTint());
    const engine::Object body = BuildingToPlace->GetSkeleton().BodyObject();
    body.SetName(GhostName);
    // The pick in OnDragBegin can find the body only if it has a collider.
    body.GetOrAdd<engine::Collider>();

    OriginalLocation->RemoveActorImages(*BuildingToPlace);
    // This must come before HighlightCells, which counts these cells as free.
    startingCells_ = Footprint();
    HighlightCells();
}

void PlaceBuildingView::LeaveView() {
    // After PutDown the pointer is null and this block is skipped. Otherwise the building still
    // belongs to its original cell: its images go back there, and a new building is then
    // destroyed.
    if (Actor* building = std::exchange(BuildingToPlace, nullptr); building && OriginalLocation) {
        building->SetColor(Colors::White);
        OriginalLocation->AddActorImages(*building);
        if (!Moving) building->Destroy();
    }
    BuildingToPlaceLocation = nullptr;
    KeepTiles(0);
    startingCells_.clear();
}

void PlaceBuildingView::Update() {
    if (InputManager::GetInputDown("Accept")) {
        OnCommand("BuildOk");
    } else if (InputManager::GetInputDown("Back")) {
        OnCommand("BuildCancel");
    }
}

bool PlaceBuildingView::OnCommand(std::string_view command) {
    if (command == "BuildOk" && !bPlaceOK) {
        SoundManager::PlaySound("AbilityFail");
        ViewEffects::FloatingBannerText("Something's in the way.");
        return true;
    }
    if (command == "BuildOk") {
        PutDown(*BuildingToPlaceLocation);
    } else if (command != "BuildCancel") {
        return false;
    } else if (Moving && OriginalLocation) {
        // Only a moved building is put back here. A cancelled new one stays in BuildingToPlace,
        // for LeaveView to destroy.
        PutDown(*OriginalLocation);
    }
    Manager->SetView("Decorate");
    return true;
}

void PlaceBuildingView::PutDown(TownCell& cell) {
    Actor& building = *std::exchange(BuildingToPlace, nullptr);
    building.SetColor(Colors::White);
    // The building stayed registered in its original cell while its ghost moved, so it has to
    // leave that cell before it joins the new one. The two may be the same.
    OriginalLocation->RemoveActor(building);
    cell.AddActor(building);
}

bool PlaceBuildingView::OnUINavigate(std::string_view direction) {
    if (!BuildingToPlaceLocation) return true;
    if (TownCell* next = BuildingToPlaceLocation->GetIsoCellFromDirection(DiagonalFor(direction))) {
        MoveGhost(*next, next->Center + Vector3(0, 8, 0) + InFrontOfTown);
    }
    return true;
}

bool PlaceBuildingView::OnFinalFingerDown(int /*finger*/, Vector2 position) {
    TownCell* cell = BuildableCellAt(position);
    if (cell && BuildingToPlaceLocation) MoveGhost(*cell, cell->PositionFor(*BuildingToPlace));
    return false;
}

bool PlaceBuildingView::OnDragBegin(Vector2 position) {
    const TownCell* cell = BuildableCellAt(position);
    if (!cell || !BuildingToPlaceLocation) return false;
    const auto isGhost = [](engine::Object hit) { return hit.Name() == GhostName; };
    // The footprint covers only the ground; the pick also lets a drag start on a part of the
    // building that rises over other cells. A drag that starts elsewhere pans the town.
    draggingBuilding_ =
        std::ranges::count(Footprint(), cell) > 0 ||
        std::ranges::any_of(engine::Pick(TownController::MainCamera().ScreenToWorld(position)), isGhost);
    return true;
}

bool PlaceBuildingView::OnDragMove(Vector2 position, Vector2 delta) {
    if (!draggingBuilding_) {
        TownController::PanCamera(delta);
    } else if (TownCell* cell = BuildableCellAt(position)) {
        MoveGhost(*cell, cell->PositionFor(*BuildingToPlace) + InFrontOfTown);
    }
    return false;
}

// True is returned only when the building was being dragged, and the flag is cleared for the next
// drag.
bool PlaceBuildingView::OnDragEnd(Vector2 /*position*/) { return std::exchange(draggingBuilding_, false); }

// Both the location and the building must be set, as neither is checked here.
std::vector<TownCell*> PlaceBuildingView::Footprint() const {
    return BuildingToPlaceLocation->GetIsoBlock(BuildingToPlace->IsoX(), BuildingToPlace->IsoY());
}

void PlaceBuildingView::MoveGhost(TownCell& cell, Vector3 position) {
    BuildingToPlace->SetPosition(position);
    // The ghost follows each movement, but the tiles are worked out again only when it enters
    // another cell.
    if (std::exchange(BuildingToPlaceLocation, &cell) != &cell) HighlightCells();
}

void PlaceBuildingView::HighlightCells() {
    const std::vector<TownCell*> cells = Footprint();
    KeepTiles(cells.size());
    bPlaceOK = true;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A two-by-two building shifted by one cell still covers two of its old cells, and those
        // must not block it.
        const bool free = cells[i]->Kosher() || std::ranges::count(startingCells_, cells[i]) > 0;
        SpriteManager::SetSprite(highlights_[i], free ? "TownBaseAtlas1,greentile" : "TownBaseAtlas1,redtile");
        highlights_[i].SetPosition(cells[i]->Center + TileLift);
        bPlaceOK &= free;
    }
}

// Existing tiles are reused, and only the difference is created or destroyed. A surplus sprite is
// destroyed before its handle is dropped from the list.
void PlaceBuildingView::KeepTiles(std::size_t count) {
    for (; highlights_.size() > count; highlights_.pop_back()) highlights_.back().Destroy();
    while (highlights_.size() < count) highlights_.push_back(SpriteManager::CreateSprite("TownBaseAtlas1,greentile"));
}

}  // namespace QuillonAdventures
