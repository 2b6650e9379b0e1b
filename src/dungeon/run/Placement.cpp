#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "core/Actor.h"
#include "core/Rules.h"
#include "core/blueprints/ActorBlueprint.h"
#include "core/blueprints/ActorFactory.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/DungeonFactory.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/EncounterManager.h"
#include "engine/base/Strings.h"

namespace QuillonAdventures {
namespace {

constexpr int PlacementAttempts = 1000;
constexpr int HeroElbowRoom = 3;  // the hero starts this far from the map's near edges and from any fighter

// The edge of the map, water of any depth and solid props all count as walls: two props must not close a passage.
bool IsObstacle(const Cell* cell) {
    return !cell || cell->Wall != WallTypes::Open || cell->Floor != FloorTypes::Floor || cell->HasActorWithTag("Solid");
}

// The largest stretch of ground that something `size` cells wide can walk across. Solid things can wall a corner off,
// and neither the hero, the stairs nor a boss must end up in it. Islands are apart by design: there all ground counts.
class OpenGround {
public:
    // `closed` is a cell to reckon without, as if something solid already stood there.
    explicit OpenGround(const Map& map, int size = 1, const Cell* closed = nullptr)
        : OpenGround(map, size, closed, true) {}

    // Enough to ask what it contains. On a map with rooms that is all the ground, so such a map is not surveyed.
    static OpenGround ToContain(const Map& map, int size = 1) {
        return OpenGround(map, size, nullptr, map.Rooms.empty());
    }

    OpenGround(const OpenGround&) = delete;
    OpenGround& operator=(const OpenGround&) = delete;
    ~OpenGround() {
        if (borrowedSurvey_) borrowedSurvey_->InUse = false;
    }

    bool Contains(const Cell& cell) const {
        return !map_.Rooms.empty() || survey_->RegionOf[IndexOf(cell.x, cell.y)] == survey_->Largest;
    }
    int Area() const { return survey_ ? survey_->Area : 0; }

private:
    OpenGround(const Map& map, int size, const Cell* closed, bool survey) : map_(map), size_(size) {
        if (!survey) return;
        // Placing a level's monsters seldom changes where one can walk: the regions are then those of the last survey.
        // Unless the ground may have changed since, they are taken as they are. Otherwise the ground is compared with
        // that survey's as it is read, and read anew only from the first change.
        // Surveys for large monsters and with a cell closed come between the others, so each kind keeps its own last.
        // One still being read is left as it is, and a survey made meanwhile is this one's alone.
        GroundSurvey& last = map.LastSurvey(size_, closed != nullptr);
        const std::uint64_t ground = map.GroundEdition(), blueprints = ActorFactory::Edition();
        if (last.InUse) {
            Survey(map, closed, last, own_);
            survey_ = &own_;
            return;
        }
        survey_ = borrowedSurvey_ = &last;
        last.InUse = true;
        if (last.Made && last.Closed == closed && last.Ground == ground && last.Blueprints == blueprints) return;
        Survey(map, closed, last, last);
        last.Made = true;
        last.Closed = closed;
        last.Ground = ground;
        last.Blueprints = blueprints;
    }

    // Reads the ground into `fresh`, which may be `last`: only from the first cell that differs from it.
    void Survey(const Map& map, const Cell* closed, const GroundSurvey& last, GroundSurvey& fresh) const {
        const std::vector<Cell*>& cells = map.AllCells();
        const auto walkable = [closed](const Cell& cell) {
            return &cell != closed && cell.IsGround() && (cell.Actors.empty() || cell.IsWalkable());
        };
        const bool made = last.Made && last.Walkable.size() == cells.size();
        std::size_t unchanged = 0;
        while (made && unchanged < cells.size()) {
            const Cell& cell = *cells[unchanged];
            if (last.Walkable[IndexOf(cell.x, cell.y)] != walkable(cell)) break;
            ++unchanged;
        }
        if (made && unchanged == cells.size()) {
            if (&fresh != &last) fresh = last;
            return;
        }
        fresh.Walkable.resize(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int index = IndexOf(cells[i]->x, cells[i]->y);
            fresh.Walkable[index] = i < unchanged ? last.Walkable[index] : walkable(*cells[i]);
        }
        fresh.RegionOf.assign(fresh.Walkable.size(), 0);
        fresh.Largest = -1;
        fresh.Area = 0;
        int regions = 0;
        std::vector<Vector2i> found;  // kept, as a survey floods region after region
        for (const Cell* cell : cells) {
            if (fresh.RegionOf[IndexOf(cell->x, cell->y)] != 0 || !Fits(fresh, cell->x, cell->y)) continue;
            const int area = Flood(fresh, cell->x, cell->y, ++regions, found);
            if (area <= fresh.Area) continue;
            fresh.Area = area;
            fresh.Largest = regions;
        }
    }

    int IndexOf(int x, int y) const { return x * map_.Height + y; }

    bool Fits(const GroundSurvey& survey, int x, int y) const {
        if (x < 0 || y < 0 || x + size_ > map_.Width || y + size_ > map_.Height) return false;
        for (int i = 0; i < size_; ++i) {
            for (int j = 0; j < size_; ++j) {
                if (!survey.Walkable[IndexOf(x + i, y + j)]) return false;
            }
        }
        return true;
    }

    // Walks west, east, south and north. Placing a level's worth of things floods the map again and again.
    int Flood(GroundSurvey& survey, int x, int y, int region, std::vector<Vector2i>& found) const {
        constexpr std::array<Vector2i, 4> Steps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
        found.assign(1, {x, y});
        survey.RegionOf[IndexOf(x, y)] = region;
        for (std::size_t i = 0; i < found.size(); ++i) {
            for (const Vector2i step : Steps) {
                const Vector2i next{found[i].x + step.x, found[i].y + step.y};
                if (Fits(survey, next.x, next.y) &&
                    std::exchange(survey.RegionOf[IndexOf(next.x, next.y)], region) == 0) {
                    found.push_back(next);
                }
            }
        }
        return std::ssize(found);
    }

    const Map& map_;
    int size_;
    const GroundSurvey* survey_ = nullptr;
    GroundSurvey* borrowedSurvey_ = nullptr;  // the map's, marked in use while this reads it
    GroundSurvey own_;                        // when the map's is being read by another
};

// Whether something solid here would cut a large monster off from more ground than the thing itself takes up.
bool PensInGiant(const Map& map, const Cell& cell) {
    for (const Cell* lair : map.AllCells()) {
        const Actor* giant = lair->CombatObject();
        if (!giant || giant->Size() < 2) continue;
        const int size = giant->Size();
        const OpenGround left(map, size, &cell);
        return !left.Contains(*giant->CurrentCell()) || left.Area() < OpenGround(map, size).Area() - size * size;
    }
    return false;
}

// Which of a cell's neighbours are closed.
struct ClosedSides {
    bool N, S, E, W, NW, NE, SW, SE;

    explicit ClosedSides(const Cell& cell) {
        const auto closed = [&](const char* direction) { return IsObstacle(cell.GetCellFromDirection(direction)); };
        N = closed("N"), S = closed("S"), E = closed("E"), W = closed("W");
        NW = closed("NW"), NE = closed("NE"), SW = closed("SW"), SE = closed("SE");
    }

    // 1 in the open, 2 against a north wall, 3 against a south wall, otherwise 0.
    int RoomyRule() const {
        const bool northOpen = !(N || NW || NE), southOpen = !(S || SW || SE);
        if (E || W) return 0;
        if (northOpen && southOpen) return 1;
        if (N && southOpen) return 2;
        return S && northOpen ? 3 : 0;
    }

    // Whether something solid here could shut a passage.
    bool IsBottleneck() const {
        const bool betweenWalls =
            (N && (S || SE || SW)) || (S && (NW || NE)) || (E && (W || NW || SW)) || (W && (NE || SE));
        const bool beforeDoorway = (NW && SW && !W) || (NW && NE && !N) || (SW && SE && !S) || (NE && SE && !E);
        return betweenWalls || beforeDoorway;
    }
};

// Names the rule that lets a drawn cell take it, unless `blueprint` is empty.
bool TakesObstruction(const Cell& cell, std::string_view blueprint) {
    const ClosedSides sides(cell);
    const int rule = sides.RoomyRule();
    if (rule != 0 && !blueprint.empty()) Log::Info("{} by rule{}", blueprint, rule);
    return cell.Actors.empty() && !IsObstacle(&cell) && (rule != 0 || !sides.IsBottleneck());
}

// The part of the square that lies off the map does not count.
bool IsClearSquare(const Map& map, const Cell& corner, int size) {
    for (int x = std::max(corner.x, 0); x < std::min(corner.x + size, map.Width); ++x) {
        for (int y = std::max(corner.y, 0); y < std::min(corner.y + size, map.Height); ++y) {
            if (!map.GetCell(x, y)->IsReallyEmpty()) return false;
        }
    }
    return true;
}

bool IsInside(const MapRoom& area, const Cell& cell) {
    return cell.x >= area.LowerLeft.x && cell.x <= area.UpperRight.x && cell.y >= area.LowerLeft.y &&
           cell.y <= area.UpperRight.y;
}

// Null when the area is empty or the draw falls off the map.
Cell* DrawCell(const Map& map, const MapRoom& area) {
    if (area.UpperRight.x < area.LowerLeft.x || area.UpperRight.y < area.LowerLeft.y) return nullptr;
    const int x = Rules::Random(area.LowerLeft.x, area.UpperRight.x);
    const int y = Rules::Random(area.LowerLeft.y, area.UpperRight.y);
    return map.GetCell(x, y);
}

// On a crowded level the hero makes do with less room.
Cell* ChooseStartingCell(const Map& map) {
    const OpenGround ground = OpenGround::ToContain(map);
    std::vector<char> fighters(static_cast<std::size_t>(map.Width) * map.Height);
    for (const Cell* cell : map.AllCells()) fighters[cell->x * map.Height + cell->y] = cell->CombatObject() != nullptr;
    const auto fighterNear = [&](const Cell& middle, int room) {
        for (int x = std::max(middle.x - room, 0); x <= std::min(middle.x + room, map.Width - 1); ++x) {
            for (int y = std::max(middle.y - room, 0); y <= std::min(middle.y + room, map.Height - 1); ++y) {
                if (fighters[x * map.Height + y]) return true;
            }
        }
        return false;
    };
    for (int room = HeroElbowRoom; room >= 0; --room) {
        std::vector<Cell*> quiet;
        for (Cell* cell : map.AllCells()) {
            if (cell->x < HeroElbowRoom || cell->y < HeroElbowRoom || !cell->IsReallyEmpty()) continue;
            if (ground.Contains(*cell) && !fighterNear(*cell, room)) quiet.push_back(cell);
        }
        if (!quiet.empty()) return Rules::Shuffled(quiet).front();
    }
    Log::Error("Couldn't place player");
    return nullptr;
}

// As Cell::AddActor does with a blueprint's name, without looking the record up again.
Actor* AddNew(Cell& cell, const ActorBlueprint& record) {
    Actor* actor = ActorFactory::CreateActor(record);
    return actor ? cell.AddActor(*actor) : nullptr;
}

}  // namespace

bool AdventureController::WallStatus(int x, int y, std::string_view direction) const {
    const Vector2i step = Rules::DirectionOffset(direction);
    return IsObstacle(CurrentMap->GetCell(x + step.x, y + step.y));
}

Actor* AdventureController::Place(const std::string& blueprint, int count, const MapRoom* restriction) {
    const ActorBlueprint* record = ActorFactory::FindBlueprint(blueprint);
    if (!record) {
        Log::Error("Can't place unknown bluepritn: {}", blueprint);
        return nullptr;
    }
    if (!record->HasTag("PlaceByStairs")) return PlaceAtRandom(*record, count, restriction);
    for (int i = 0; i < count; ++i) PlaceByStairs(blueprint);
    return nullptr;
}

Actor* AdventureController::PlaceAtRandom(const ActorBlueprint& record, int count, const MapRoom* restriction) {
    const std::string& blueprint = record.Name;
    const bool obstructing = record.HasTag("PlaceAsStairs") || record.HasTag("PlaceAsObstructing");
    const int size = engine::ParseInt(record.GetPartParameter("ActorPhysics", "Size", "1"));
    const MapRoom area = restriction ? *restriction : MapRoom{{1, 1}, {CurrentMap->Width - 2, CurrentMap->Height - 2}};

    const OpenGround ground = OpenGround::ToContain(*CurrentMap, size);
    const auto fits = [&](const Cell& cell, bool drawn, bool spareGiants) {
        if (!ground.Contains(cell)) return false;
        if (!obstructing) return IsClearSquare(*CurrentMap, cell, size);
        return TakesObstruction(cell, drawn ? blueprint : "") && !(spareGiants && PensInGiant(*CurrentMap, cell));
    };
    Actor* last = nullptr;
    for (int attempt = 0; attempt < PlacementAttempts && count > 0; ++attempt) {
        Cell* cell = DrawCell(*CurrentMap, area);
        if (!cell || !fits(*cell, true, attempt < PlacementAttempts / 2)) continue;
        last = AddNew(*cell, record);
        --count;
    }
    // On a crowded level the draws can miss the last few cells that still fit, so those are sought out one by one.
    // Each thing placed can spoil a neighbour, hence the search afresh for every one.
    for (; count > 0; --count) {
        std::vector<Cell*> left;
        for (Cell* cell : CurrentMap->AllCells()) {
            if (IsInside(area, *cell) && fits(*cell, false, false)) left.push_back(cell);
        }
        if (left.empty()) break;
        last = AddNew(*Rules::Shuffled(left).front(), record);
    }
    if (count > 0) Unplaced(blueprint, count, "Failed adding {}");
    return last;
}

void AdventureController::Unplaced(const std::string& blueprint, int count, std::string_view why) {
    if (unplaced_) {
        (*unplaced_)[blueprint] += count;
    } else {
        Log::Error(fmt::runtime(why), blueprint);
    }
}

void AdventureController::PlaceByStairs(const std::string& blueprint) {
    const Actor* stairs = CurrentMap->FindObjectWithPart("Stairs");
    if (!stairs) {
        Log::Error("Couldn't find stairs to place {} by.", blueprint);
        if (const ActorBlueprint* record = ActorFactory::GetBlueprint(blueprint)) PlaceAtRandom(*record, 1, nullptr);
        return;
    }
    for (int radius = 1; radius < std::max(CurrentMap->Width, CurrentMap->Height); ++radius) {
        for (Cell* cell : stairs->CurrentCell()->GetAdjacentCells(radius, false)) {
            if (!cell->IsEmpty()) continue;
            cell->AddActor(blueprint);
            return;
        }
    }
    Unplaced(blueprint, 1, "No free cell by the stairs for {}");
}

void AdventureController::PlacePlayer() {
    constexpr Vector2i CouncilEntrance{8, 13};
    Actor& hero = *Player();
    if (hero.CurrentCell()) hero.CurrentCell()->RemoveActor(hero);
    Cell* start = CurrentDungeonLevel->HasWord("TreeBossMap")
                      ? CurrentMap->GetCell(CouncilEntrance.x, CouncilEntrance.y)
                      : ChooseStartingCell(*CurrentMap);
    if (!start) return;
    start->AddActor(hero);
    hero.pPhysics()->HurryWalk();
    hero.CenterCamera();
}

// An encounter that rolls more than the level has room for is told in one line, and what found no room once is not
// sought again, as each search goes over the whole level.
void AdventureController::PlaceEncounter(const std::string& id) {
    constexpr std::size_t KindsNamed = 5;
    std::map<std::string, int> unplaced;
    unplaced_ = &unplaced;
    engine::Guarded("Placing " + id + " error: ", [&] {
        for (const auto& [blueprint, table] : EncounterManager::GenerateWithTables(id)) {
            if (const auto missed = unplaced.find(blueprint); missed != unplaced.end()) {
                ++missed->second;
            } else if (ActorFactory::FindBlueprint(blueprint)) {
                Place(blueprint);
            } else {
                Log::Error("Can't place unknown bluepritn: {} (Data/Encounters: the table {})", blueprint, table);
            }
        }
    });
    unplaced_ = nullptr;
    if (unplaced.empty()) return;
    std::vector<std::string> named;
    int total = 0;
    for (const auto& [blueprint, count] : unplaced) {
        total += count;
        if (named.size() < KindsNamed) named.push_back(fmt::format("{} {}", count, blueprint));
    }
    if (unplaced.size() > KindsNamed) named.push_back(fmt::format("{} more kinds", unplaced.size() - KindsNamed));
    Log::Error("The encounter {} found no room on this level for {} of its things: {}", id, total,
               engine::Join(named, ", "));
}

// Looks for a roomy cell far from the hero, and asks for less the longer it takes.
void AdventureController::PlaceStairs(const std::string& blueprint) {
    constexpr int TakeAnyCellBelow = 250;
    if (!Player()->CurrentCell()) PlacePlayer();
    const MapRoom area{{1, 1}, {CurrentMap->Width - 1, CurrentMap->Height - 1}};
    for (int triesLeft = PlacementAttempts - 1; triesLeft > -PlacementAttempts; --triesLeft) {
        Cell* cell = DrawCell(*CurrentMap, area);
        if (!cell || !cell->IsReallyEmpty()) continue;
        const int distance = std::max(2, 2 * (triesLeft / 100) - 6);
        const bool fits = !IsObstacle(cell) && !ClosedSides(*cell).IsBottleneck() &&
                          Player()->CellDistanceTo(cell->x, cell->y) >= distance;
        if (!fits && triesLeft >= TakeAnyCellBelow) continue;
        Log::Info("Placed stairs at {},{}", cell->x, cell->y);
        cell->AddActor(blueprint);
        return;
    }
    Log::Error("Failed adding {}", blueprint);
}

bool AdventureController::PlaceBoss(const std::string& blueprint) {
    constexpr int Margin = 4, BossSize = 2;
    const MapRoom area{{Margin, Margin}, {CurrentMap->Width - Margin, CurrentMap->Height - Margin}};
    for (int attempt = 0; attempt < PlacementAttempts; ++attempt) {
        Cell* cell = DrawCell(*CurrentMap, area);
        if (!cell || !IsClearSquare(*CurrentMap, *cell, BossSize)) continue;
        cell->AddActor(blueprint);
        return true;
    }
    Log::Error("Failed to place boss");
    Close("Adventure");
    return false;
}

void AdventureController::PlaceShrines() {
    if (Rules::Chance(50)) Place("Shrine");
    if (Rules::Chance(75)) PlaceHeartShrine();
    if (Rules::Chance(25)) PlaceHeartShrine();
}

void AdventureController::PlaceHeartShrine() {
    const int draw = Rules::Random(1, 100);
    Place(draw < 15 ? "HeartShrine3" : draw < 44 ? "HeartShrine2" : "HeartShrine1");
}

}  // namespace QuillonAdventures
