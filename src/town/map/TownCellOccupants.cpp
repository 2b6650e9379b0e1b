// What happens when an actor enters or leaves a town cell.
#include <algorithm>

#include "core/Actor.h"
#include "core/blueprints/ActorFactory.h"
#include "town/TownController.h"
#include "town/map/BuildingRecord.h"
#include "town/map/TownCell.h"
#include "town/map/TownMap.h"

namespace QuillonAdventures {

namespace {

// Painting and clearing both ask this, so the tags must not change while the building stands, or
// its shadow would be left behind.
bool CastsShadow(const Actor& actor) { return actor.HasPart("Building") && !actor.HasTag("NoTownShadow"); }

void PaintShadow(const IsoCellBlock& block, std::string_view sprite) {
    // Inside is the footprint itself, which gets a flat tile on the shadow mesh. The border around
    // it is made of actors, see ShadowRing.
    for (const TownCell* cell : block.Inside) {
        cell->ParentMap->PaintTile(TownController::Instance->ShadowIso, cell->x, cell->y, sprite);
    }
}

struct EdgeShadow {
    TownCell* Cell;
    std::string_view Blueprint;
};

// Lists the border cells, each with the shadow piece that fits its side. A building of 3 by 3
// cells has a block of 5 by 5, so its ring is 4 corners and 4 edges of 3, which makes 16 pieces.
std::vector<EdgeShadow> ShadowRing(const IsoCellBlock& block) {
    std::vector<EdgeShadow> ring;
    const auto add = [&ring](std::string_view blueprint, const std::vector<TownCell*>& cells) {
        for (TownCell* cell : cells) {
            // Corners off the map come in as null and are dropped, so callers may use every cell
            // of the ring.
            if (cell) ring.push_back({cell, blueprint});
        }
    };
    add("TownShadowN", {block.NCorner});
    add("TownShadowS", {block.SCorner});
    add("TownShadowE", {block.ECorner});
    add("TownShadowW", {block.WCorner});
    add("TownShadowSW", block.SWEdge);
    add("TownShadowNW", block.NWEdge);
    add("TownShadowSE", block.SEEdge);
    add("TownShadowNE", block.NEEdge);
    return ring;
}

// The names under which TownController::BuildingMap lists a building.
std::vector<std::string> KindsOf(const Actor& building) {
    // An Oak with the tag is listed under "Oak" and "Tree". A blueprint named "Tree" is listed
    // once, or the building would stand twice in the same list.
    if (building.HasTag("Tree") && building.Blueprint != "Tree") return {building.Blueprint, "Tree"};
    return {building.Blueprint};
}

}  // namespace

Actor* TownCell::AddActor(Actor& actor) {
    const bool isBuilding = actor.HasPart("Building");
    // The check comes before the first change, so that a refused building leaves the cell, the
    // tables and the save as they were.
    if (isBuilding) CheckBuilding(actor);
    actor.SetCurrentCell(this);
    AddActorImages(actor);
    for (TownCell* cell : CellsUnder(actor)) {
        // An actor larger than one cell is listed in each cell it covers. The search keeps it from
        // being listed twice when it is added again.
        if (std::ranges::find(cell->Actors, &actor) == cell->Actors.end()) cell->Actors.push_back(&actor);
    }
    if (isBuilding) EnterBuilding(actor);
    // Fired last, so that whoever listens finds the cells, the tables and the save already up to
    // date.
    actor.FireEvent("EnteredCell");
    return &actor;
}

void TownCell::RemoveActor(Actor& actor) {
    // An actor that is taken out keeps its CurrentCell, so it is taken out again when it next moves.
    if (std::ranges::find(Actors, &actor) == Actors.end()) return;
    // The cells are counted from this one, as in AddActor, so the call must come from the cell
    // that the actor was added to.
    for (TownCell* cell : CellsUnder(actor)) std::erase(cell->Actors, &actor);
    if (actor.HasPart("Building")) {
        StrikeBuilding(actor);
        RemoveActorImages(actor);
    }
    // Destruction comes last, because the steps above still read the actor's tags, blueprint and
    // ID.
    if (actor.HasTag("DestroyOnRemove")) actor.Destroy();
}

void TownCell::RemoveActor(std::string_view blueprint) {
    if (Actor* actor = GetActorWithBlueprint(blueprint)) RemoveActor(*actor);
}

void TownCell::AddActorImages(Actor& actor) {
    actor.SetPosition(PositionFor(actor));
    actor.SetVisible(Visible());
    if (!CastsShadow(actor)) return;
    const IsoCellBlock block = ShadowBlock(actor);
    PaintShadow(block, "TownShadowAtlas1,town_shadow_middle");
    if (actor.HasTag("NoEdgeShadow")) return;
    // Each piece is an actor of its own that enters its cell through AddActor, so
    // RemoveActorImages can find it there by its blueprint.
    for (const auto& [cell, blueprint] : ShadowRing(block)) {
        if (Actor* shadow = ActorFactory::CreateObject(blueprint)) cell->AddActor(*shadow);
    }
}

void TownCell::RemoveActorImages(Actor& actor) {
    if (!CastsShadow(actor)) return;
    const IsoCellBlock block = ShadowBlock(actor);
    PaintShadow(block, "TownShadowAtlas1,town_shadow_blank");
    if (actor.HasTag("NoEdgeShadow")) return;
    // Takes one piece of that blueprint from each cell. Where the rings of two buildings overlap,
    // the neighbour's piece stays.
    for (const auto& [cell, blueprint] : ShadowRing(block)) cell->RemoveActor(blueprint);
}

std::vector<TownCell*> TownCell::CellsUnder(const Actor& actor) const {
    std::vector<TownCell*> cells;
    // Counts plain columns and rows by Size, whereas the footprint follows the diagonals by IsoX
    // and IsoY. Size 1 gives this cell alone.
    for (int i = 0; i < actor.Size(); ++i) {
        for (int j = 0; j < actor.Size(); ++j) {
            if (TownCell* cell = ParentMap->GetCell(x + i, y + j)) cells.push_back(cell);
        }
    }
    return cells;
}

// The footprint with one more cell all round.
IsoCellBlock TownCell::ShadowBlock(const Actor& building) const {
    // Starting one cell south puts the border around the footprint: for 3 by 3 cells at (10,26)
    // the block is 5 by 5 from (10,24), and its Inside starts at (10,26) again. The southern cell
    // must exist, which CheckBuilding makes sure of before AddActor gets here.
    return GetIsoCellFromDirection("S")->GetIsoCellBlock(building.IsoX() + 2, building.IsoY() + 2);
}

void TownCell::CheckBuilding(const Actor& building) const {
    if (!GetIsoCellFromDirection("S")) throw engine::Error("{} is on the southern rim", ToString());
    const Actor* namesake = ParentMap->BuildingsByID.Get(building.ID);
    // The building may already hold its own ID, so adding it again passes.
    if (namesake && namesake != &building) throw engine::Error("the id {} is taken", building.ID);
}

void TownCell::EnterBuilding(Actor& building) {
    for (TownCell* cell : GetIsoBlock(building.IsoX(), building.IsoY())) cell->Building = &building;
    ParentMap->BuildingsByID.Add(building.ID, &building);
    // A kind's list begins with its first building, and StrikeBuilding takes it away with the
    // last.
    for (const std::string& kind : KindsOf(building)) TownController::Instance->BuildingMap[kind].push_back(&building);
    BuildingRecord::Add({x, y, building.Blueprint, building.ID});
}

void TownCell::StrikeBuilding(Actor& building) {
    for (TownCell* cell : GetIsoBlock(building.IsoX(), building.IsoY())) {
        // A cell that another building has claimed in the meantime keeps its new owner.
        if (cell->Building == &building) cell->Building = nullptr;
    }
    ParentMap->BuildingsByID.Remove(building.ID);
    auto& byKind = TownController::Instance->BuildingMap;
    for (const std::string& kind : KindsOf(building)) {
        std::erase(byKind[kind], &building);
        if (byKind[kind].empty()) byKind.Remove(kind);
    }
    // These must be the same four fields that EnterBuilding saved, or the entry would stay and the
    // building would be in the save still.
    BuildingRecord::Remove({x, y, building.Blueprint, building.ID});
}

}  // namespace QuillonAdventures
