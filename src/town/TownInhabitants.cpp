// The town's buildings and villagers.
#include <algorithm>
#include <limits>

#include "core/Actor.h"
#include "core/Rules.h"
#include "core/blueprints/ActorBlueprint.h"
#include "core/blueprints/ActorFactory.h"
#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "presentation/Skeleton.h"
#include "town/TownController.h"
#include "town/buildings/BuildingParts.h"
#include "town/map/TownCell.h"
#include "town/map/TownMap.h"
#include "town/villagers/TownBrain.h"
#include "ui/town/TownView.h"

namespace QuillonAdventures {

namespace {

// Turns the null that GetCell gives off the map into an exception, so that callers can take a
// reference. Both callers ask before they create an actor, so a bad coordinate leaves nothing half
// made behind.
TownCell& RequireCell(const TownMap& map, Vector2i at) {
    if (TownCell* cell = map.GetCell(at)) return *cell;
    throw engine::Error("{},{} is off the map", at.x, at.y);
}

// The slime may come from tutorial stage 4 and the spider from stage 17; any other name is
// admitted at once. AddVillager asks this for whoever isn't living here yet.
bool StoryAdmits(std::string_view villager) {
    const int stage = TownController::TutorialStage();
    if (villager == "TownSlime") return stage >= 4;
    return villager != "TownSpider" || stage >= 17;
}

}  // namespace

Actor* TownController::FindBuilding(std::string_view blueprint) const {
    // Buildings are grouped by blueprint, and the first of the group answers. A group can be
    // missing or emptied, and both give null.
    const auto* buildings = BuildingMap.Find(blueprint);
    return buildings && !buildings->empty() ? buildings->front() : nullptr;
}

Actor* TownController::FindBuildingByID(std::string_view id) const {
    Actor* building = Map->BuildingsByID.Get(id);
    // An unknown ID is logged but still comes back as null, so the caller has to test the result.
    if (!building) Log::Error("Can't find building: {}", id);
    return building;
}

std::string TownController::BuildBuilding(std::string_view blueprint, int x, int y, bool bInitial, bool bFocus) {
    std::string id = Rules::GetNextBuildingID();
    // The ID is returned even when this gives null for a blueprint that yields no actor. A cell
    // off the map throws instead.
    const Actor* building = AddBuilding(blueprint, x, y, id, bInitial);
    if (building && bFocus) building->CenterCamera();
    return id;
}

Actor* TownController::AddBuilding(std::string_view blueprint, int x, int y, std::string_view id, bool bInitial) {
    TownCell& cell = RequireCell(*Map, {x, y});
    Actor* building = ActorFactory::CreateActor(blueprint);
    if (!building) return nullptr;
    building->GO.SetName(fmt::format("building - {} id:{}", blueprint, id));
    building->ID = id;
    try {
        // If the cell refuses the building, the actor is destroyed before the exception goes on;
        // otherwise it would stay in the scene without a place on the map.
        cell.AddActor(*building);
    } catch (const std::exception&) {
        building->Destroy();
        throw;
    }
    engine::Tween::PunchScale(building->GetSkeleton().BodyObject(), {0.4f, 0.4f, 0}, 1);
    if (auto* part = building->GetPart<Building>()) part->UpdateOverlays(false);
    // Buildings restored from a saved town get this event too, so a handler can run at each visit
    // and not just when the building is first bought.
    if (bInitial) building->FireEvent("FirstPlacement");
    return building;
}

Actor* TownController::FindVillager(std::string_view blueprint) const {
    // The dead are passed over, so AddVillager can bring a new villager of the same blueprint
    // after one has died.
    const auto found = std::ranges::find_if(
        Villagers, [blueprint](const Actor* villager) { return villager->Blueprint == blueprint && !villager->Dead; });
    return found == Villagers.end() ? nullptr : *found;
}

Actor* TownController::AddVillager(std::string_view blueprint, int x, int y) {
    // One living villager for each blueprint: a second request returns the resident where it
    // stands and ignores x and y. This lets the saved list and the story name the same villager
    // twice.
    if (Actor* resident = FindVillager(blueprint)) return resident;
    if (!StoryAdmits(blueprint)) return nullptr;
    const ActorBlueprint* recipe = ActorFactory::FindBlueprint(blueprint);
    if (!recipe) {
        Log::Warning("Unknown villager: {}", blueprint);
        return nullptr;
    }
    const Vector3 standing{recipe->GetFloatTag("XCellOffset"), recipe->GetFloatTag("YCellOffset"), 0};
    // One AnyCell is enough to have the place chosen, and the other coordinate is then ignored.
    // The cell is picked before the newcomer joins Villagers, so that it can't count as crowding
    // itself.
    TownCell& cell = x == AnyCell || y == AnyCell ? FindFreeCell(FindBuilding(recipe->GetTag("TownAnchor")), standing)
                                                  : RequireCell(*Map, {x, y});
    Actor* villager = ActorFactory::CreateActor(blueprint);
    if (!villager) return nullptr;
    villager->ID = engine::NewGuid();
    // PerformClickCommand finds the owner of a tapped bubble through this ID.
    VillagersByID.Add(villager->ID, villager);
    Villagers.push_back(villager);
    cell.AddActor(*villager);
    villager->Update();
    engine::Tween::PunchRotation(villager->GetSkeleton().BodyObject(), {0, 0, 360}, 1.5f);
    return villager;
}

// Only the screen's own left edge is covered: one who stands further west, out of sight, is not behind the buttons.
bool TownController::BehindTownBar(Vector3 feet) {
    // Room for the bubble on either side of the feet. Feet at x = -40 still count as covered,
    // since the bubble reaches to 8; at -48 it ends at 0 and they don't.
    constexpr float BubbleHalfWidth = 48;
    const Vector2 seen = MainCamera().WorldToScreen(feet);
    return seen.x - BubbleHalfWidth < TownView::SideBarWidth && seen.x + BubbleHalfWidth > 0 && seen.y >= 0 &&
           seen.y <= engine::Screen::Height();
}

bool TownController::Crowded(const TownCell& cell, const Actor* apart) const {
    // A villager takes up room both where it stands and where it is heading, so two of them aren't
    // sent to the same spot. Either cell may be null.
    const auto near = [&](const Cell* other) { return other && glm::distance(other->Center, cell.Center) < Elbowroom; };
    return std::ranges::any_of(Villagers, [&](const Actor* villager) {
        if (villager == apart || villager->bDestroyed) return false;
        const auto* brain = villager->GetPart<TownBrain>();
        return near(villager->CurrentCell()) || (brain && near(brain->DestinationCell));
    });
}

// Close to the building, or anywhere in the west of the town without one; never behind the town's buttons. A cell
// drawn beside another villager gives way to the nearest one of the area with room about it, so that the folk of one
// building, pressed together where the buttons hide part of its ground, do not stand in a heap.
TownCell& TownController::FindFreeCell(const Actor* near, Vector3 standing) const {
    constexpr int Reach = 4;
    constexpr int Attempts = 50;
    Vector2i low{2, 2};
    // Without an anchor the map has to be at least 17 cells each way, or the range is empty. A
    // width of 40 gives columns 2 to 25.
    Vector2i high{Map->Width - 15, Map->Height - 15};
    if (const Cell* anchor = near ? near->CurrentCell() : nullptr) {
        // Up to nine by nine cells, cut off at the map's edges: an anchor in column 2 gives
        // columns 0 to 6. The scan below relies on this cut, as it uses each cell without a null
        // test.
        low = {std::max(anchor->x - Reach, 0), std::max(anchor->y - Reach, 0)};
        high = {std::min(anchor->x + Reach, Map->Width - 1), std::min(anchor->y + Reach, Map->Height - 1)};
    }
    const auto open = [&](const TownCell& cell) { return !cell.IsBlocked() && !BehindTownBar(cell.Center + standing); };
    const auto nearestRoomy = [&](TownCell& drawn) -> TownCell& {
        TownCell* nearest = &drawn;
        float distance = std::numeric_limits<float>::max();
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                TownCell* cell = Map->GetCell(x, y);
                const float away = glm::distance(cell->Center, drawn.Center);
                // The cheap distance test comes first, so the other two run just for cells that
                // would improve the result. Of equally near cells the first scanned stays, and if
                // none is roomy the drawn cell does.
                if (away < distance && open(*cell) && !Crowded(*cell)) {
                    nearest = cell;
                    distance = away;
                }
            }
        }
        return *nearest;
    };
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const int x = Rules::Random(low.x, high.x);
        TownCell* drawn = Map->GetCell(x, Rules::Random(low.y, high.y));
        // The first open cell ends the search, crowded or not; blocked or covered ones cost an
        // attempt. After fifty of those, the cell below is taken without either test.
        if (open(*drawn)) return Crowded(*drawn) ? nearestRoomy(*drawn) : *drawn;
    }
    return *Map->RandomCell();
}

void TownController::UpdateVillagers() {
    for (Actor* villager : Villagers) {
        // Destroyed villagers can still be in the list. A handler must not bring in a new
        // villager, because AddVillager appends to the list this loop is walking.
        if (!villager->bDestroyed) villager->FireEvent("AITownFrame");
    }
}

}  // namespace QuillonAdventures
