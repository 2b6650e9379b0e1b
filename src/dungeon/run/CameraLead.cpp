#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "core/Actor.h"
#include "core/GameController.h"
#include "core/blueprints/ActorBlueprint.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Time.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "presentation/Skeleton.h"
#include "ui/dungeon/ViewDungeon.h"

namespace QuillonAdventures {
namespace {

constexpr float FramedReach = 1.2f;  // in halves of the view: a boss whose picture comes this near the hero is framed
constexpr int TallestBoss = 4;       // in cells: how far a boss's picture may reach beyond the cell it stands on
constexpr float HeroReach = 1.5f;    // in cells from the hero's middle: the hero and all that stands beside it
constexpr float BossMargin = 0.25f;  // in cells, around a boss's picture
constexpr float HeroWeight = 100;    // the hero and its surroundings are never given up to show a boss
constexpr float Stillness = 0.001f;  // the farthest lead's own cost, so that of leads that show as much the least wins
constexpr int Steps = 24;            // leads tried each way, out to half the view
constexpr int Squares = 64;          // the screen is mapped in this many squares each way
constexpr float EasePerSecond = 4;   // the lead closes this share of what is left of the way, each second
constexpr float Settled = 0.5f;      // world units: closer than that, the lead is where it is wanted
constexpr float HeldAway = 1;        // world units: a camera this far from the hero's has been moved by a scene

// Which squares of the screen the buttons cover, summed so that a box of them is counted at once.
class ButtonMap {
public:
    void Cover(Rect screenArea) {
        const auto [low, high] = SquaresOf(screenArea);
        for (int x = std::max(low.x, 0); x < std::min(high.x, Squares); ++x) {
            for (int y = std::max(low.y, 0); y < std::min(high.y, Squares); ++y) covered_[x][y] = true;
        }
    }

    void Sum() {
        for (int x = 0; x < Squares; ++x) {
            for (int y = 0; y < Squares; ++y)
                sums_[x + 1][y + 1] = covered_[x][y] + sums_[x][y + 1] + sums_[x + 1][y] - sums_[x][y];
        }
    }

    // The share of the box that a button covers or the screen's edge cuts off.
    float HiddenShare(Rect screenArea) const {
        const auto [low, high] = SquaresOf(screenArea);
        const int all = (high.x - low.x) * (high.y - low.y);
        const glm::ivec2 from = glm::clamp(low, 0, Squares), to = glm::clamp(high, 0, Squares);
        const int onScreen = (to.x - from.x) * (to.y - from.y);
        const int covered = sums_[to.x][to.y] - sums_[from.x][to.y] - sums_[to.x][from.y] + sums_[from.x][from.y];
        return all > 0 ? static_cast<float>(all - onScreen + covered) / static_cast<float>(all) : 0;
    }

private:
    // Every square that the area touches.
    static std::pair<glm::ivec2, glm::ivec2> SquaresOf(Rect screenArea) {
        const Vector2 perSquare = engine::Screen::Size() / static_cast<float>(Squares);
        return {glm::ivec2(glm::floor(screenArea.Min() / perSquare)),
                glm::ivec2(glm::ceil(screenArea.Max() / perSquare))};
    }

    bool covered_[Squares][Squares] = {};
    int sums_[Squares + 1][Squares + 1] = {};
};

// The area that a drawn object covers, in the space that `place` takes world points to; none while it is not shown.
template <class Place>
std::optional<Rect> AreaDrawn(const engine::Drawable& drawn, Place place) {
    const engine::Object object = drawn.Owner();
    if (!drawn.Enabled || drawn.Alpha() <= 0 || !object.Active()) return std::nullopt;
    const Rect local = drawn.Bounds();
    Vector2 low(INFINITY), high(-INFINITY);
    for (const Vector2& corner :
         {local.Min(), local.Max(), Vector2(local.x, local.Max().y), Vector2(local.Max().x, local.y)}) {
        const Vector2 point = place(object.ToWorld({corner, 0}));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::Between(low, high);
}

// The buttons, the compass and the bars, as the dungeon's screen lays them out. What fills a quarter of the screen
// or more, such as the veil behind the large minimap, is a backdrop and not a button.
void CoverButtons(const ViewControl& control, ButtonMap& buttons) {
    if (control.bHidden()) return;
    const engine::Camera& screen = engine::Camera::Interface();
    const float quarterScreen = engine::Screen::Width() * engine::Screen::Height() / 4;
    for (const auto& [id, element] : control.Elements) {
        if (!element || !element.Active()) continue;
        for (const engine::Drawable* drawn : element.DrawablesInTree()) {
            const std::optional<Rect> area =
                AreaDrawn(*drawn, [&](Vector3 point) { return screen.WorldToScreen(point); });
            if (area && area->width * area->height < quarterScreen) buttons.Cover(*area);
        }
    }
    for (const auto& [id, child] : control.Controls) CoverButtons(*child, buttons);
}

// Changes whenever a button comes, goes or moves, but not while one only swells as it is pressed or glows.
void AddLayout(const ViewControl& control, std::size_t& layout) {
    if (control.bHidden()) return;
    for (const float number : {control.Position().x, control.Position().y, control.Width, control.Height})
        layout = layout * 31 + std::hash<float>{}(number);
    layout = layout * 31 + std::hash<std::string>{}(control.ID);
    for (const auto& [id, child] : control.Controls) AddLayout(*child, layout);
}

// The picture of a boss around the middle of the cell it stands on: bosses stand taller than their cells, and the
// frozen demon's ice towers over its own. It is measured where the boss stands at rest, a little aside of that
// middle, though it may still be on its way there.
Rect PictureOf(const Actor& actor) {
    const ActorBlueprint& blueprint = actor.GetBlueprint();
    const Vector2 at = Vector2(actor.pPhysics()->Position()) -
                       Vector2(blueprint.GetIntTag("XCellOffset"), blueprint.GetIntTag("YCellOffset"));
    Vector2 low(INFINITY), high(-INFINITY);
    for (const engine::Drawable* drawn : actor.GetSkeleton().SkeletonRoot().DrawablesInTree()) {
        const std::optional<Rect> area = AreaDrawn(*drawn, [&](Vector3 point) { return Vector2(point) - at; });
        if (!area) continue;
        low = glm::min(low, area->Min());
        high = glm::max(high, area->Max());
    }
    // Without a picture yet, its cells.
    const Vector2 cell(Map::CellTileWidth, Map::CellTileHeight);
    return low.x <= high.x ? Rect::Between(low, high)
                           : Rect::Between(-cell / 2.0f, cell * (static_cast<float>(actor.Size()) - 0.5f));
}

struct FramedBoss {
    const Actor* Boss;
    const Cell* Stand;
    Rect Picture;

    // A boss's picture stirs as it breathes; only a change of shape, as it rises into sight or grows, counts.
    bool operator==(const FramedBoss& other) const {
        const float stir = Map::CellTileWidth / 4;
        return Boss == other.Boss && Stand == other.Stand &&
               glm::all(glm::lessThanEqual(glm::abs(Picture.Min() - other.Picture.Min()), Vector2(stir))) &&
               glm::all(glm::lessThanEqual(glm::abs(Picture.Max() - other.Picture.Max()), Vector2(stir)));
    }
};

// The bosses that the hero can see whose pictures come into the screen or a little beyond its edges. A tall boss
// standing further off than that shows its head over the screen's edge, and is framed too.
std::vector<FramedBoss> BossesInSight(const Actor& hero, const Map& map, Vector2 halfView) {
    const Cell& here = *hero.CurrentCell();
    const Vector2 reach = halfView * FramedReach;
    const Rect near = Rect::Between(-reach, reach);
    const int cellsAcross = static_cast<int>(reach.x / Map::CellTileWidth) + 1 + TallestBoss;
    const int cellsUp = static_cast<int>(reach.y / Map::CellTileHeight) + 1 + TallestBoss;
    std::vector<FramedBoss> bosses;
    for (int x = here.x - cellsAcross; x <= here.x + cellsAcross; ++x) {
        for (int y = here.y - cellsUp; y <= here.y + cellsUp; ++y) {
            const Cell* cell = map.GetCell(x, y);
            if (!cell) continue;
            for (const Actor* actor : cell->Actors) {
                // A large actor stands in each of its cells, and is framed by the one it stands on.
                if (actor == &hero || actor->CurrentCell() != cell || actor->bDestroyed || !actor->IsBoss() ||
                    !actor->Visible())
                    continue;
                const Vector2 gap = Vector2(cell->Center - here.Center);
                const Rect picture = PictureOf(*actor);
                const Rect seen = near.Intersection(Rect::Between(gap + picture.Min(), gap + picture.Max()));
                if (seen.width > 0 && seen.height > 0) bosses.push_back({actor, cell, picture});
            }
        }
    }
    return bosses;
}

// What the lead is worked out from. It is worked out again only once one of these changes, so that it stays put
// between the hero's steps.
struct Situation {
    const Cell* HeroCell = nullptr;
    std::vector<FramedBoss> Bosses;
    Vector2 HalfView;
    std::size_t Layout = 0;

    bool operator==(const Situation&) const = default;
};

struct Framing {
    Situation Seen;
    Vector2 Lead;
};

SceneLocal<Framing> LastFraming;

// As little of a lead as shows the bosses in sight clear of the buttons and the screen's edges, with the hero and
// the cells around it clear as well; when not all of that fits, the hero comes first.
Vector2 BestLead(const ButtonMap& buttons, const Situation& situation) {
    const Vector2 heroAt(situation.HeroCell->Center), cell(Map::CellTileWidth, Map::CellTileHeight);
    const Rect hero = Rect::Between(-cell * HeroReach, cell * HeroReach);
    std::vector<Rect> bosses;
    for (const auto& [boss, stand, picture] : situation.Bosses) {
        const Vector2 at = Vector2(stand->Center) - heroAt;
        bosses.push_back(Rect::Between(at + picture.Min() - cell * BossMargin, at + picture.Max() + cell * BossMargin));
    }

    const Vector2 perScreenUnit = situation.HalfView / (engine::Screen::Size() / 2.0f);
    Vector2 lead;
    float least = INFINITY;
    for (int i = -Steps; i <= Steps; ++i) {
        for (int j = -Steps; j <= Steps; ++j) {
            const Vector2 tried = situation.HalfView * Vector2(i, j) / static_cast<float>(Steps);
            // The map camera stands half a unit up and to the right of what it is centred on.
            const auto onScreen = [&](const Rect& area) {
                const Vector2 from = tried + 0.5f;
                return Rect::Between((area.Min() - from) / perScreenUnit + engine::Screen::Size() / 2.0f,
                                     (area.Max() - from) / perScreenUnit + engine::Screen::Size() / 2.0f);
            };
            float hidden = HeroWeight * buttons.HiddenShare(onScreen(hero)) +
                           Stillness * static_cast<float>(i * i + j * j) / (Steps * Steps);
            for (const Rect& boss : bosses) hidden += buttons.HiddenShare(onScreen(boss));
            if (hidden < least) {
                least = hidden;
                lead = tried;
            }
        }
    }
    return lead;
}

}  // namespace

// The camera is centred on the hero. A boss in sight would often stand under the compass or the buttons, so while
// one is near, the camera eases to where it shows both the boss and the hero in the open, and back once it is gone.
// A scene that moves the camera itself, as the frozen demon's does, keeps it until the hero's next step.
void AdventureController::LeadCamera() {
    GameController* game = GameController::CurrentController();
    Actor* hero = Player();
    if (!game || !hero || !hero->CurrentCell() || !CurrentMap) return;
    Vector2& lead = game->HeroLead;
    // Where centring on the hero leaves the camera: half a unit up and to the right of it, and the lead beyond.
    const Vector2 heroCamera = Vector2(hero->pPhysics()->Position()) + lead + 0.5f;
    if (glm::length(Vector2(MapCamera().Owner().Position()) - heroCamera) > HeldAway) return;

    // Measured without the turn that a shake gives the camera.
    const Vector2 halfView = engine::Screen::Size() * (MapCamera().Size / engine::Screen::Height());
    Situation now{hero->CurrentCell(), BossesInSight(*hero, *CurrentMap, halfView), halfView};
    Framing& last = LastFraming;
    if (now.Bosses.empty()) {
        last.Seen = {};
        last.Lead = {};
    } else {
        for (const auto& [id, control] : DungeonView().Controls()) AddLayout(*control, now.Layout);
        if (now != last.Seen) {
            ButtonMap buttons;
            for (const auto& [id, control] : DungeonView().Controls()) CoverButtons(*control, buttons);
            buttons.Sum();
            last.Lead = BestLead(buttons, now);
            last.Seen = std::move(now);
        }
    }

    const Vector2 wanted = last.Lead;
    if (lead == wanted) return;
    const float share = 1 - std::exp(-EasePerSecond * engine::Time::Delta());
    lead += (wanted - lead) * share;
    if (glm::length(wanted - lead) < Settled) lead = wanted;
    hero->CenterCamera();
}

}  // namespace QuillonAdventures
