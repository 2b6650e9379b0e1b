/*
 * Draws up the list of what stands in a new town, and places the pictures of the river and the
 * surroundings. LayOutNewTown gathers rocks, trees and fixed sites in one vector, gives each an ID
 * and writes them through BuildingRecord, without creating a building. CreateRiver and CreateWilds
 * do create actors, but set them at world positions and enter them in no cell, so they block
 * nothing and are not recorded. The map must be initialised before the first two are called.
 */
#include "town/map/TownLayout.h"

#include <algorithm>
#include <array>

#include "core/Actor.h"
#include "core/Rules.h"
#include "core/blueprints/ActorFactory.h"
#include "presentation/Skeleton.h"
#include "presentation/animation/SpriterAnimationBone.h"
#include "town/map/BuildingRecord.h"
#include "town/map/TownCell.h"
#include "town/map/TownMap.h"

namespace QuillonAdventures {

namespace {

struct Site {
    std::string_view Blueprint;
    int x;
    int y;
};

constexpr Site FixedSites[] = {
    {"Farm", 10, 26},     {"Cottage", 7, 28},     {"BuildForge", 5, 16},    {"BuildWoodmill", 5, 34},
    {"BuildInn", 17, 15}, {"BuildTower", 24, 21}, {"BuildMansion", 22, 24}, {"BuildTrader", 20, 28},
};
// Each fixed site keeps 3 by 3 cells free of trees, counted from its southern corner.
constexpr int FixedSiteSize = 3;

bool OnFixedSite(const TownMap& map, int x, int y) {
    return std::ranges::any_of(FixedSites, [&](const Site& site) {
        // The site's cell is used without a check, so the map needs at least 25 columns and 35
        // rows to hold every fixed site.
        const std::vector<TownCell*> cells = map.GetCell(site.x, site.y)->GetIsoBlock(FixedSiteSize, FixedSiteSize);
        return std::ranges::count(cells, map.GetCell(x, y)) > 0;
    });
}

bool TreesGrowAt(const TownMap& map, int x, int y) {
    // Two areas stay open, a square in the middle and the western side below row 36. The second
    // also covers the rocks' columns, so no tree lands on a rock.
    const bool onGreen = (x >= 5 && x <= 25 && y >= 5 && y <= 25) || (x < 15 && y < 36);
    const bool onBridge = x >= 16 && x <= 18 && y >= 26 && y <= 32;
    // The cell (20,30) lies outside both open areas, the bridge and the river, but is refused
    // because the block of BuildTrader at (20,28) covers it.
    return !onGreen && !onBridge && !TownMap::InRiver(x, y) && !OnFixedSite(map, x, y);
}

void ScatterRocks(std::vector<Site>& sites) {
    for (int x = 2; x <= 4; ++x) {
        for (int y = 9; y <= 15; ++y) sites.push_back({"Rock1", x, y});
    }
}

void PlantTrees(const TownMap& map, std::vector<Site>& sites) {
    // A roll beyond the table leaves the cell bare.
    constexpr std::array Trees{"Spruce", "Oak", "Oak", "Pine", "Pine", "DeadTree1", "DeadTree2", "DeadTree3"};
    constexpr int Sides = 30;
    // Every second column and row is tried, two cells in from the rim. Starting at row 2 matters,
    // since a building needs a cell to its south, two rows down.
    for (int x = 2; x <= map.Width - 3; x += 2) {
        for (int y = 2; y <= map.Height - 3; y += 2) {
            if (!TreesGrowAt(map, x, y)) continue;
            const int roll = Rules::Random(1, Sides);
            // A roll of 1 plants a Spruce, 2 or 3 an Oak, 4 or 5 a Pine and 6 to 8 a dead tree.
            // Names that stand twice in the table are twice as likely.
            if (roll <= std::ssize(Trees)) sites.push_back({Trees[roll - 1], x, y});
        }
    }
}

struct SnowyImage {
    std::string_view Plain;
    std::string_view Snowy;
};

constexpr SnowyImage SnowyRiver[] = {
    {"dararazoz_animation,river_ground_down", "TownChristmasAtlas,ground_down_snow"},
    {"dararazoz_animation,river_ground_up", "TownChristmasAtlas,ground_up_snow"},
    {"dararazoz_animation,river_bend_bg", "TownChristmasAtlas,river_bend_bg_snow"},
};

void PlaceScenery(std::string_view animation, Vector3 position) {
    Actor* scenery = ActorFactory::CreateObject("Object");
    if (!scenery) return;
    if (Rules::IsChristmas()) {
        for (const auto& [plain, snowy] : SnowyRiver) scenery->GetSkeleton().AddRemap(plain, snowy);
    }
    scenery->SetPosition(position);
    // A roll of 5 gives 0.5. Rolling for each piece keeps the river's slices from all sharing one
    // value.
    if (auto* playing = scenery->PlaySpriterAnimation(animation)) playing->FrameTime = Rules::Random(1, 20) / 10.0f;
}

// Lays slices towards the north-east, one a cell.
void PlaceRiverRun(const TownCell& first, int length) {
    // The depth of 800 puts a slice of row 0 at 5800, behind the grid and behind the wilds at
    // 5790.
    constexpr Vector3 SliceOffset{192, -28, 800};
    for (const TownCell* cell : first.GetIsoBlock(1, length))
        PlaceScenery("river/water_tile", cell->Center + SliceOffset);
}

}  // namespace

void LayOutNewTown(const TownMap& map) {
    std::vector<Site> sites;
    ScatterRocks(sites);
    PlantTrees(map, sites);
    sites.insert(sites.end(), std::begin(FixedSites), std::end(FixedSites));

    std::vector<std::string> entries;
    // IDs are handed out in the order of the list, so the fixed sites get theirs last.
    for (const auto& [blueprint, x, y] : sites) {
        entries.push_back(BuildingEntry{x, y, std::string(blueprint), Rules::GetNextBuildingID()}.ToString());
    }
    BuildingRecord::Write(entries);
}

void CreateRiver(const TownMap& map) {
    // Slices stand at the cells' centres, so TownMap::Create must have run for the columns they
    // cross. This run goes from (0,0) to (13,27).
    PlaceRiverRun(*map.GetCell(0, 0), 28);
    PlaceRiverRun(*map.GetCell(15, 37), 23);
    PlaceScenery("river/river_bend", {1088, 500, 5900});
}

void CreateWilds() {
    PlaceScenery("town/meadow", {0, 0, 5950});  // between the ground and the shadows
    PlaceScenery("town/wilds", {0, 0, 5790});   // over the river, behind all that stands on the grid
}

}  // namespace QuillonAdventures
