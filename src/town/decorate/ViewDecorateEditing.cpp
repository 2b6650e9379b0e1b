// What decoration mode does to the town, by finger and by cursor.
#include <algorithm>

#include "core/Actor.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "presentation/SoundManager.h"
#include "presentation/ViewEffects.h"
#include "town/TownController.h"
#include "town/buildings/BuildingManager.h"
#include "town/buildings/BuildingMenu.h"
#include "town/decorate/ViewDecorate.h"
#include "town/jobs/JobController.h"
#include "town/map/TownCell.h"
#include "town/map/TownMap.h"
#include "ui/framework/ViewManager.h"
#include "ui/town/PlaceBuildingView.h"

namespace QuillonAdventures {

namespace {

void ChangeLevel(const Actor& building, int step) {
    // The level is kept by blueprint, so this changes every building of the same kind and not just
    // the one whose menu was used.
    BuildingManager::SetBuildingLevel(building.Blueprint, BuildingManager::GetBuildingLevel(building.Blueprint) + step);
}

void Demolish(Actor& building) {
    // The job is found through the building's ID and is stopped first, so that none stays booked
    // at a building that is gone.
    if (const JobStatus* job = JobController::GetJobAtBuilding(building.ID)) {
        JobController::StopJob(job->JobTypeID(), building.ID);
    }
    building.Destroy();
}

}  // namespace

void ViewDecorate::ClickBuilding(Actor* building) {
    if (building) {
        BuildingMenu::Open(*building, "GetDecorateRadialActions");
    } else {
        PieMenuManager::Instance().CloseAll();
    }
}

void ViewDecorate::ClickTile(int x, int y) {
    TownCell* cell = TownController::Instance->Map->GetCell(x, y);
    // Refuses places off the map, cells with no neighbour to the south, and an empty catalogue,
    // for which Selected would index nothing.
    if (!cell || !cell->GetIsoCellFromDirection("S") || DecorationList.empty()) return;
    const DecorationEntry& entry = DecorationList[Selected];
    if (Tab == "Road") {
        PaintGround(*cell, DecorationCatalogue::GroundTileOf(engine::ParseInt(entry.Value)));
    } else {
        PlaceNew(*cell, entry);
    }
}

void ViewDecorate::PaintGround(TownCell& cell, char tile) {
    // The ground is held in three places, the cell, the map's characters and the drawn tile, and
    // all are changed together. Tile '3' gives Floor 2.
    cell.Floor = tile - '1';
    cell.ParentMap->SetGroundTileAt(cell.x, cell.y, tile);
    cell.ParentMap->PaintTile(TownController::Instance->TownIso, cell.x, cell.y, TownMap::CharToSpriteID(tile));
}

void ViewDecorate::PlaceNew(const TownCell& cell, const DecorationEntry& entry) {
    // Asks the same question as the ghost's tiles, so one red tile there means a refusal here.
    if (!std::ranges::all_of(FootprintOf(entry, cell), &TownCell::Kosher)) {
        SoundManager::PlaySound("AbilityFail");
        return ViewEffects::FloatingBannerText("Something's in the way.");
    }
    // The building is already in the town when its placing begins. If none could be added, the
    // screen stays as it is.
    if (Actor* building =
            TownController::Instance->AddBuilding(entry.Value, cell.x, cell.y, engine::NewGuid(), false)) {
        BeginPlacing(*building, false);
    }
}

void ViewDecorate::BeginPlacing(Actor& building, bool moving) {
    auto& placement = *Manager->GetView<PlaceBuildingView>();
    // The building and the flag are handed over before the switch, so that they are in place when
    // the view opens.
    placement.BuildingToPlace = &building;
    placement.Moving = moving;
    Manager->SetView("PlaceBuilding");
}

// These read "Command:MoveBuilding=12".
bool ViewDecorate::OnBuildingCommand(std::string_view command) {
    const std::size_t equals = command.find('=');
    // Without '=' it is no building command, and false tells the caller that it was not taken.
    if (equals == command.npos) return false;
    const std::string_view verb = command.substr(0, equals);
    // The ID is looked up before the verb is checked, so a command for a building that no longer
    // exists counts as not taken.
    Actor* building = TownController::Instance->FindBuildingByID(command.substr(equals + 1));
    if (!building) return false;

    if (verb == "Command:UpgradeBuilding") {
        ChangeLevel(*building, +1);
    } else if (verb == "Command:DowngradeBuilding") {
        ChangeLevel(*building, -1);
    } else if (verb == "Command:MoveBuilding" || verb == "Command:PlaceBuilding") {
        // Both verbs lead to the same screen and differ only in the Moving flag.
        BeginPlacing(*building, verb == "Command:MoveBuilding");
    } else if (verb == "Command:DeleteBuilding") {
        Demolish(*building);
    } else {
        return false;
    }
    return true;
}

bool ViewDecorate::Pan(std::string_view direction) {
    if (cursor_.Pan(direction)) UpdateCursor();
    // The direction counts as used even when the cursor did not move.
    return true;
}

TownCell& ViewDecorate::CellUnderCursor() const {
    const TownMap& map = *TownController::Instance->Map;
    return *map.GetCell(map.CellAt(cursor_.WorldPosition()));
}

// A building's menu opens as the cursor passes over it.
void ViewDecorate::UpdateCursor() {
    const TownController::Hit hit = TownController::HitTest(cursor_.WorldPosition());
    if (hit.Building) {
        // Over a building its menu takes the place of the ghost. Over open ground it is the other
        // way round, and when neither is hit both stay as they were.
        ghost_.Hide();
        ClickBuilding(hit.Building);
    } else if (hit.Ground) {
        ClickBuilding(nullptr);
        UpdateGhost();
    }
}

void ViewDecorate::ClickCursor() {
    const TownController::Hit hit = TownController::HitTest(cursor_.WorldPosition());
    // Over a building there is nothing to do, since its menu opened when the cursor reached it.
    if (hit.Building || !hit.Ground) return;
    ClickBuilding(nullptr);
    const TownCell& cell = CellUnderCursor();
    // Goes through ClickTile, so that cursor and finger obey the same checks.
    ClickTile(cell.x, cell.y);
}

void ViewDecorate::UpdateGhost() {
    // Called on each change of entry as well as on cursor moves, so it has to cope with a cursor
    // that is not in use and with an empty list.
    if (cursor_ && !DecorationList.empty()) ghost_.Show(DecorationList[Selected], CellUnderCursor());
}

}  // namespace QuillonAdventures
