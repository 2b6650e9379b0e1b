#include <cmath>

#include "core/Actor.h"
#include "core/GameController.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Time.h"

namespace QuillonAdventures {
namespace {

// In halves of what the camera sees each way. The buttons lie along the screen's edges and in its corners: a boss
// on the screen or just beyond its edge is brought into its open middle, as far as the hero can be kept clear of
// the edges meanwhile; they stand tall, and the bar along the top is the deepest of the edges.
constexpr float OpenMiddle = 0.3f, FramedReach = 1.2f;
constexpr Vector2 HeroKept{0.6f, 0.45f};
constexpr float EasePerSecond = 4;  // the lead closes this share of what is left of the way, each second
constexpr float Settled = 0.5f;     // world units: closer than that, the lead is where it is wanted

// The middle of the cells an actor covers: a large one stands on the lowest, leftmost cell of its square. The
// easing smooths its steps from cell to cell.
Vector2 MiddleOf(const Actor& actor) {
    const Cell* anchor = actor.CurrentCell();
    const Cell* far = anchor->ParentMap->GetCell(anchor->x + actor.Size() - 1, anchor->y + actor.Size() - 1);
    return (Vector2(anchor->Center) + Vector2((far ? far : anchor)->Center)) / 2.0f;
}

// As little as brings the nearest boss that the hero can see into the open middle, or none.
Vector2 WantedLead(const Actor& hero, const Map& map, Vector2 halfView) {
    const Vector2 from(hero.CurrentCell()->Center);
    const Vector2 reach = halfView * FramedReach;
    const int cellsAcross = static_cast<int>(reach.x / Map::CellTileWidth) + 1;
    const int cellsUp = static_cast<int>(reach.y / Map::CellTileHeight) + 1;
    const Cell& here = *hero.CurrentCell();

    Vector2 nearest{};
    float nearestDistance = INFINITY;
    for (int x = here.x - cellsAcross; x <= here.x + cellsAcross; ++x) {
        for (int y = here.y - cellsUp; y <= here.y + cellsUp; ++y) {
            const Cell* cell = map.GetCell(x, y);
            if (!cell) continue;
            for (const Actor* actor : cell->Actors) {
                if (actor == &hero || actor->bDestroyed || !actor->IsBoss() || !actor->Visible()) continue;
                const Vector2 gap = MiddleOf(*actor) - from;
                if (std::abs(gap.x) > reach.x || std::abs(gap.y) > reach.y) continue;
                if (const float distance = glm::length(gap); distance < nearestDistance) {
                    nearestDistance = distance;
                    nearest = gap;
                }
            }
        }
    }
    const Vector2 open = halfView * OpenMiddle, kept = halfView * HeroKept;
    return glm::clamp(nearest - glm::clamp(nearest, -open, open), -kept, kept);
}

}  // namespace

// The camera is centred on the hero. A boss in sight would often stand under the compass or the buttons, so while
// one is near, the camera eases towards it as far as it must to show it in the open, and back once it is gone.
void AdventureController::LeadCamera() {
    GameController* game = GameController::CurrentController();
    Actor* hero = Player();
    if (!game || !hero || !hero->CurrentCell() || !CurrentMap) return;

    const Vector2 wanted = WantedLead(*hero, *CurrentMap, MapCamera().VisibleArea().Size() / 2.0f);
    Vector2& lead = game->HeroLead;
    if (lead == wanted) return;
    const float share = 1 - std::exp(-EasePerSecond * engine::Time::Delta());
    lead += (wanted - lead) * share;
    if (glm::length(wanted - lead) < Settled) lead = wanted;
    hero->CenterCamera();
}

}  // namespace QuillonAdventures
